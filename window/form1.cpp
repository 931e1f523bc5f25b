#include "window/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "display/step_display.h"
#include "engine/solver.h"
#include "platform/surface_view.h"
#include "window/start_check.h"

namespace hanoi4::window {
namespace {

// Places and sizes are kept in twips, as designed; 15 twips make a pixel at 96 dpi.
constexpr int twipsPerPixel = 15;
constexpr QRect fromTwips(int left, int top, int width, int height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}
constexpr QSize clientSize{10635 / twipsPerPixel, 6975 / twipsPerPixel};
constexpr int surfaceWidth = 7320 / twipsPerPixel;  // the controls start here

// Qt offers no desktop colour, so the classic desktop blue stands in, with white text on it.
constexpr QColor desktopColour{0x3A, 0x6E, 0xA5};
constexpr QColor desktopText{0xFF, 0xFF, 0xFF};

constexpr std::int16_t defaultDiscs = 5;
constexpr std::int16_t defaultDelay = 250;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Form1::Form1(std::function<void()> quit, QWidget* parent)
    : QWidget(parent),
      label1_(new QLabel(QStringLiteral("Tower of Hanoi with 4 Pegs"), this)),
      label2_(new QLabel(QStringLiteral("Enter number of discs (1-100):"), this)),
      label3_(new QLabel(QStringLiteral("Enter the delay time (1-500):"), this)),
      text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)),
      command1_(new QPushButton(QStringLiteral("EXIT"), this)),
      command2_(new QPushButton(QStringLiteral("Start"), this)),
      command3_(new QPushButton(QStringLiteral("Pause"), this)),
      view_(new platform::SurfaceView(this)),
      services_({this, view_, text1_, text2_}, std::move(quit)) {
    layOut();
    connectHandlers();
    load();
}

const platform::TextSurface& Form1::surface() const noexcept {
    return view_->surface();
}

void Form1::defaultQuit() {
    QCoreApplication::exit(0);
}

void Form1::layOut() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tower of Hanoi"));
    // The same drawing that the menu entry shows, so the running window is recognised as it.
    setWindowIcon(QIcon(QStringLiteral(":/icons/io.github.hanoi4.hanoi4.svg")));
    resize(clientSize);
    setMinimumSize(clientSize);

    QPalette desktop = palette();
    desktop.setColor(QPalette::Window, desktopColour);
    desktop.setColor(QPalette::WindowText, desktopText);
    setPalette(desktop);
    setAutoFillBackground(true);

    const struct {
        QWidget* widget;
        const char* name;
        QRect place;
    } controls[] = {
        {label1_, "Label1", fromTwips(7920, 840, 2295, 615)},
        {label2_, "Label2", fromTwips(7920, 2520, 1575, 375)},
        {text1_, "Text1", fromTwips(9840, 2520, 495, 375)},
        {label3_, "Label3", fromTwips(7800, 3000, 1695, 375)},
        {text2_, "Text2", fromTwips(9840, 3000, 495, 375)},
        {command2_, "Command2", fromTwips(7320, 4560, 1335, 495)},
        {command3_, "Command3", fromTwips(7320, 5280, 1335, 375)},
        {command1_, "Command1", fromTwips(9600, 5160, 735, 495)},
    };
    for (const auto& control : controls) {
        control.widget->setObjectName(QLatin1String(control.name));
        control.widget->setGeometry(control.place);
    }

    QFont title = label1_->font();
    title.setFamilies({QStringLiteral("Sans Serif")});
    title.setStyleHint(QFont::SansSerif);
    title.setPointSize(12);
    title.setBold(true);
    label1_->setFont(title);
    label1_->setAlignment(Qt::AlignCenter);
    // The prompts get two lines in a rectangle one field high, so they take a smaller font.
    for (QLabel* prompt : {label2_, label3_}) {
        QFont small = prompt->font();
        small.setPointSizeF(7.5);
        prompt->setFont(small);
    }
    for (QLabel* label : {label1_, label2_, label3_}) {
        label->setWordWrap(true);
    }
    label2_->setBuddy(text1_);
    label3_->setBuddy(text2_);

    view_->setObjectName(QStringLiteral("Surface"));
    // A screen reader gets the grid as bare numbers; the description says how to read them.
    view_->setAccessibleName(QStringLiteral("Board"));
    view_->setAccessibleDescription(
        QStringLiteral("The step count, then one row per level with the top level first, and one "
                       "column per peg from peg 1 to peg 4. Each number is the size of the disc "
                       "at that place, 1 the smallest; 0 is an empty place."));

    setTabOrder(command1_, command2_);
    setTabOrder(command2_, text1_);
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, command3_);
    setTabOrder(command3_, view_);
    command1_->setFocus();
}

void Form1::connectHandlers() {
    connect(command2_, &QPushButton::clicked, this, &Form1::startClicked);
    connect(command3_, &QPushButton::clicked, this, &Form1::pauseClicked);
    connect(command1_, &QPushButton::clicked, this, &Form1::exitClicked);
}

void Form1::load() {
    text1_->setText(fromStd(platform::int16ToText(defaultDiscs)));
    text2_->setText(fromStd(platform::int16ToText(defaultDelay)));
}

void Form1::startClicked() {
    // The event pump of a running step lets clicks through; one run at a time.
    if (running_ || services_.ended()) {
        return;
    }
    const StartCheck check = checkStart(services_.readField(platform::Field::DiscCount),
                                        services_.readField(platform::Field::Delay));
    if (const auto* refusal = std::get_if<Refusal>(&check)) {
        refuse(*refusal);
        return;
    }
    running_ = true;
    display::StepDisplay display(state_, services_);
    try {
        engine::Solver(state_, display).run(std::get<std::int16_t>(check));
    } catch (const display::RunEnded&) {
        // The program has ended in the middle of the run; the event loop finishes next.
    }
    running_ = false;
}

void Form1::pauseClicked() {
    state_.pausing = true;
}

void Form1::exitClicked() {
    services_.end();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The controls keep their places; a taller window shows more of a tall board.
    view_->setGeometry(0, 0, surfaceWidth, height());
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    services_.end();
}

void Form1::refuse(Refusal refusal) {
    QMessageBox::warning(this, windowTitle(), fromStd(refusalMessage(refusal)));
    QLineEdit* field = refusal.field == platform::Field::Delay ? text2_ : text1_;
    field->setFocus();
    field->selectAll();
}

}  // namespace hanoi4::window
