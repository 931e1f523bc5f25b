#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include "platform/text_surface.h"

namespace hanoi4::platform {

// Draws the printed lines in the window's own font and colours, from the top-left corner, with a
// vertical scroll bar when the text is taller than the view.
class SurfaceView final : public QAbstractScrollArea {
public:
    explicit SurfaceView(const TextSurface& surface, QWidget* parent = nullptr);

    // Shows the surface's current text now, keeping the reader's scroll position, and tells
    // assistive technology what changed when one is listening.
    void refresh();

    // The surface's current text, every line ended by a newline, as screen readers get it.
    [[nodiscard]] QString text() const;
    [[nodiscard]] const TextSurface& surface() const noexcept { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollRange();
    void announceChange();

    const TextSurface& surface_;
    // The text assistive technology was last told of, so that the next change can be described.
    QString announced_;
};

// A line of the surface as Qt text; the surface only ever holds ASCII.
[[nodiscard]] QString fromLatin1(const std::string& line);

}  // namespace hanoi4::platform
