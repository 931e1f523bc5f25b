#pragma once
// How the window looks and where its controls go: their fonts and colours, and their places,
// kept in twips as designed and widened where a text needs more room. Event thread only.

#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hanoi4::window {

// The window and what the layout places in it.
struct FormControls {
    QWidget* window;
    QLabel* label1;
    QLabel* label2;
    QLabel* label3;
    QLineEdit* text1;
    QLineEdit* text2;
    QPushButton* command1;
    QPushButton* command2;
    QPushButton* command3;
    QWidget* progress;
    // The two views of the board, one shown at a time.
    QWidget* numbers;
    QWidget* discs;
};

class FormLayout {
public:
    explicit FormLayout(const FormControls& controls) : controls_(controls) {}

    // Gives the window and its labels their designed colours and fonts.
    void style() const;
    // Works out the controls' places from their designed ones and what their texts need, and
    // gives the window its smallest size.
    void arrange();
    // Places the controls in the window as it is now.
    void place() const;
    // The method pane below the board, made when it is first shown: a window that never shows it
    // never pays for it.
    void addPane(QFrame& pane);

    // The window's smallest size without the pane, and the pane's height.
    [[nodiscard]] QSize smallest() const noexcept { return smallest_; }
    [[nodiscard]] int paneHeight() const noexcept { return paneHeight_; }

private:
    FormControls controls_;
    QFrame* pane_ = nullptr;
    QSize smallest_;
    int paneHeight_ = 0;
    // Where each control goes in a window of the designed width.
    std::vector<std::pair<QWidget*, QRect>> places_;
};

}  // namespace hanoi4::window
