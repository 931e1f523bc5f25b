#pragma once
// The window's game files: Open, Save, Save as, Open recent and Resume last game in the board's
// menu, a file dropped on the window or named on the command line, and the game in progress kept
// after every move. Event thread only.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace hanoi4::window {

class RunControl;

class GameFiles final : public QObject {
    Q_OBJECT

public:
    struct Window {
        QWidget* window;
        RunControl* run;
        // The disc field, which a file opened sets to its discs.
        QLineEdit* discs;
        // The board's views, whose menu gets the entries.
        QList<QWidget*> boards;
        // Asks the user whether a game with moves may be given up.
        std::function<bool()> askToGiveUp;
    };

    // Puts the entries at the end of the boards' menu and takes files dropped on the window; a
    // child of the window.
    explicit GameFiles(const Window& window);

    // Opens the game or run in `path`, as the user asked for it: a file that cannot be read or
    // is not a good game is refused with a message and changes nothing. True when it is shown.
    bool open(const QString& path);
    // Writes the board shown to `path` at once or not at all; a failure says why.
    bool saveTo(const QString& path);
    // Brings back the game kept after its last move, from the last start or this one.
    bool resumeLast();

    // Where the game in progress is kept after every move.
    [[nodiscard]] static QString keptGamePath();
    // The file the board shown was opened from or last saved to, if any.
    [[nodiscard]] const QString& currentPath() const noexcept { return current_; }
    [[nodiscard]] const QStringList& recent() const noexcept { return recent_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads and checks `path`; shows the game when it is good and `remember`s it as the file
    // shown and among the recent ones.
    bool openFile(const QString& path, bool remember);
    void save();
    void saveAs();
    void askToOpen();
    // Writes the game in progress where keptGamePath() says, after each of its moves.
    void keep();
    void enable();
    void remember(const QString& path);
    void fillRecent();
    void refuse(const QString& message);

    QWidget& window_;
    RunControl& run_;
    QLineEdit& discs_;
    std::function<bool()> askToGiveUp_;
    QString current_;
    QStringList recent_;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* recentEntry_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* resume_ = nullptr;
};

}  // namespace hanoi4::window
