// The window's looks and the places of its controls.
#include "form_layout.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "window/board/board_colours.h"
#include "window/board/design.h"

namespace hanoi4::window {
namespace {

// Places and sizes are kept in twips, as designed; 15 twips make a pixel at 96 dpi.
constexpr int twipsPerPixel = 15;
constexpr QRect fromTwips(int left, int top, int width, int height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}
constexpr QSize clientSize = designedSize;
constexpr int surfaceWidth = designedBoardWidth;  // the controls start here

// The widest texts the fields must show whole: the largest count, and the lowest delay.
const QString widestCount = QStringLiteral("100");
const QString widestDelay = QStringLiteral("-32768");
// Qt keeps two pixels free at either side of a field's text, and the cursor takes one more.
constexpr int fieldSideMargin = 2;
constexpr int cursorWidth = 1;

// The width in which `field` shows its text without scrolling it.
int textRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return contents.marginsRemoved(field.textMargins()).width() - 2 * fieldSideMargin - cursorWidth;
}

// `designed`, widened where `button`'s caption needs more room in the style's frame; the edge
// `kept` stays in its place, so that the button grows away from its neighbours.
QRect roomForCaption(const QPushButton& button, QRect designed, Qt::Edge kept) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QSize frame =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), &button);
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + frame.width();
    if (needed > designed.width()) {
        kept == Qt::RightEdge ? designed.setLeft(designed.right() - needed + 1)
                              : designed.setWidth(needed);
    }
    return designed;
}

}  // namespace

void FormLayout::style() const {
    const FormControls& c = controls_;
    QPalette desktop = c.window->palette();
    desktop.setColor(QPalette::Window, desktopColour);
    desktop.setColor(QPalette::WindowText, desktopText);
    c.window->setPalette(desktop);
    c.window->setAutoFillBackground(true);

    QFont title = c.label1->font();
    // Fontconfig, which finds every font here, takes "Sans Serif" for the desktop's sans-serif
    // face. No style hint: it would make Qt work out the family's fallbacks again at start-up,
    // where the window's own font, which has none, has already had them worked out.
    title.setFamilies({QStringLiteral("Sans Serif")});
    title.setPointSize(12);
    title.setBold(true);
    c.label1->setFont(title);
    c.label1->setAlignment(Qt::AlignCenter);
    // The prompts get two lines in a rectangle one field high, so they take a smaller font.
    for (QLabel* prompt : {c.label2, c.label3}) {
        QFont small = prompt->font();
        small.setPointSizeF(7.5);
        prompt->setFont(small);
    }
    for (QLabel* label : {c.label1, c.label2, c.label3}) {
        label->setWordWrap(true);
    }
}

void FormLayout::arrange() {
    const FormControls& c = controls_;
    // The fields show their widest values whole in the window's own font, growing to the left of
    // their designed places where they must; the labels keep clear of them and wrap instead.
    constexpr QRect field1 = fromTwips(9840, 2520, 495, 375);
    constexpr QRect field2 = fromTwips(9840, 3000, 495, 375);
    constexpr int labelGap = 6;
    for (QLineEdit* field : {c.text1, c.text2}) {
        field->setFont(c.window->font());
    }
    c.text2->setGeometry(field2);
    const int frame = field2.width() - textRoom(*c.text2);
    const QFontMetrics digits(c.window->font());
    const int fieldWidth = std::max({field2.width(), frame + digits.horizontalAdvance(widestDelay),
                                     frame + digits.horizontalAdvance(widestCount)});
    const int fieldHeight = std::max(field2.height(), c.text2->sizeHint().height());

    places_.clear();
    // How far everything below has moved down to make room for what grew above it.
    int down = 0;
    const auto place = [this, &down](QWidget* widget, QRect designed, int height) {
        const QRect at(designed.left(), designed.top() + down, designed.width(),
                       std::max(designed.height(), height));
        places_.push_back({widget, at});
        return at;
    };
    constexpr QRect title = fromTwips(7920, 840, 2295, 615);
    down +=
        place(c.label1, title, c.label1->heightForWidth(title.width())).height() - title.height();
    const struct {
        QLabel* label;
        QLineEdit* field;
        QRect labelPlace;
        QRect fieldPlace;
    } rows[] = {
        {c.label2, c.text1, fromTwips(7920, 2520, 1575, 375), field1},
        {c.label3, c.text2, fromTwips(7800, 3000, 1695, 375), field2},
    };
    for (const auto& row : rows) {
        QRect field = row.fieldPlace;
        field.setLeft(field.right() - fieldWidth + 1);
        QRect label = row.labelPlace;
        label.setRight(std::min(label.right(), field.left() - labelGap - 1));
        const int labelHeight =
            place(row.label, label, row.label->heightForWidth(label.width())).height();
        place(row.field, field, fieldHeight);
        down += std::max(labelHeight, fieldHeight) - row.labelPlace.height();
    }
    // A caption longer than the designed button, as some languages have, widens it: Start and
    // Pause to the right, EXIT to the left, into the free space between them.
    constexpr QRect start = fromTwips(7320, 4560, 1335, 495);
    down += place(c.command2, roomForCaption(*c.command2, start, Qt::LeftEdge),
                  c.command2->sizeHint().height())
                .height() -
            start.height();
    constexpr QRect pause = fromTwips(7320, 5280, 1335, 375);
    constexpr QRect exit = fromTwips(9600, 5160, 735, 495);
    const int pauseGrowth = place(c.command3, roomForCaption(*c.command3, pause, Qt::LeftEdge),
                                  c.command3->sizeHint().height())
                                .height() -
                            pause.height();
    const int exitGrowth = place(c.command1, roomForCaption(*c.command1, exit, Qt::RightEdge),
                                 c.command1->sizeHint().height())
                               .height() -
                           exit.height();
    down += std::max(pauseGrowth, exitGrowth);
    // In the free space below the buttons, clear of the board and of every control.
    const QRect progress = place(c.progress, fromTwips(7320, 5760, 3015, 1140), 0);

    smallest_ = QSize(clientSize.width(), std::max(clientSize.height(), progress.bottom() + 1));
    c.window->setMinimumSize(smallest_);
    c.window->resize(smallest_);
    this->place();
}

void FormLayout::place() const {
    const FormControls& c = controls_;
    // The controls keep to the right edge and the top as one group; the board takes the rest.
    const int shift = c.window->width() - clientSize.width();
    for (const auto& [widget, place] : places_) {
        widget->setGeometry(place.translated(shift, 0));
    }
    const int pane = pane_ == nullptr || pane_->isHidden() ? 0 : paneHeight_;
    c.numbers->setGeometry(0, 0, surfaceWidth + shift, c.window->height() - pane);
    c.discs->setGeometry(c.numbers->geometry());
    if (pane_ != nullptr) {
        pane_->setGeometry(0, c.window->height() - pane, c.window->width(), pane);
    }
}

void FormLayout::addPane(QFrame& pane) {
    pane_ = &pane;
    // Room for seven lines, which keeps the window within a screen 600 pixels high; a 100-disc
    // run's deeper calls scroll into them.
    constexpr int paneLines = 7;
    paneHeight_ = paneLines * pane.fontMetrics().lineSpacing() + 2 * pane.frameWidth() + 4;
}

}  // namespace hanoi4::window
