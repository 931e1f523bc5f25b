// The window's boxes of refusal and of giving up a game; their texts are the window's own.
#include "refusal_boxes.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

namespace hanoi4::window {

void showRefusal(QWidget& window, rules::Refusal refusal, const platform::Translator& translator,
                 QLineEdit& discs, QLineEdit& delay) {
    QMessageBox::warning(&window, window.windowTitle(),
                         QString::fromStdString(rules::refusalMessage(refusal, translator)));
    QLineEdit& field = refusal.field == platform::Field::Delay ? delay : discs;
    field.setFocus();
    field.selectAll();
}

bool askToGiveUpGame(QWidget& window) {
    const auto answer = QMessageBox::question(
        &window, window.windowTitle(),
        //: Asked when Start or Play by hand would throw away a game in which moves have been made.
        QCoreApplication::translate("hanoi4::window::Form1", "Give up the game you are playing?"));
    return answer == QMessageBox::Yes;
}

}  // namespace hanoi4::window
