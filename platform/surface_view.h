#pragma once

#include <QAbstractScrollArea>

#include "platform/text_surface.h"

namespace hanoi4::platform {

// Draws the printed lines in the window's own font and colours, from the top-left corner, with a
// vertical scroll bar when the text is taller than the view.
class SurfaceView final : public QAbstractScrollArea {
public:
    explicit SurfaceView(const TextSurface& surface, QWidget* parent = nullptr);

    // Shows the surface's current text now, keeping the reader's scroll position.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollRange();

    const TextSurface& surface_;
};

}  // namespace hanoi4::platform
