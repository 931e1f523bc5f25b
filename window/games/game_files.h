#pragma once
// The window's game files: Open, Save, Save as, Open recent and Resume last game in the board's
// menu, a file dropped on the window or named on the command line, and the game in progress kept
// after its moves. Event thread only, but for the keeping's writes.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "positions/position.h"
#include "engine/random_access.h"
#include "rules/game_file.h"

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
    // Keeps the game shown, if it has changed since it was last kept, once the keeping's writes
    // are done: the program is ending, by EXIT, the close box or otherwise.
    ~GameFiles() override;
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;

    // A game is kept at most once in this long as it changes (and less often when keeping it
    // takes long), and whenever it gives way to something else or the program ends.
    static constexpr std::chrono::milliseconds keepInterval{500};

    // Opens the game or run in `path`, as the user asked for it: a file that cannot be read or
    // is not a good game is refused with a message and changes nothing. True when it is shown.
    bool open(const QString& path);
    // Opens `path` once the window is on the screen where the window system placed it, so that a
    // refusal's message stands over the window: a file named on the command line.
    void openWhenShown(const QString& path);
    // Writes the board shown to `path` at once or not at all; a failure says why.
    bool saveTo(const QString& path);
    // Brings back the game kept after its last move, from the last start or this one.
    bool resumeLast();

    // Whether the game in progress is kept: always in the program, which a benchmark weighs
    // against not at all. The game shown until then is kept first.
    void setKeeping(bool on);

    // Where the game in progress is kept.
    [[nodiscard]] static QString keptGamePath();
    // The file the board shown was opened from or last saved to, if any.
    [[nodiscard]] const QString& currentPath() const noexcept { return current_; }
    [[nodiscard]] const QStringList& recent() const noexcept { return recent_; }

signals:
    // A keep of the game in progress has been written, or has failed; for tests.
    void kept(bool written);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads and checks `path`; shows the game when it is good and `remember`s it as the file
    // shown and among the recent ones.
    bool openFile(const QString& path, bool remember);
    void save();
    void saveAs();
    void askToOpen();
    // What the writer is handed to bring its copy of the game to the game shown: a new start
    // when the game is another, the moves it keeps, those that follow them and how many are
    // shown.
    struct Keep {
        std::optional<engine::Position> start;
        std::size_t same = 0;
        std::vector<engine::Move> added;
        std::size_t shown = 0;
    };
    // Notes that the game shown has changed, to be kept at the next keepInterval.
    void changed();
    // The change since the game was last kept, if it has changed and is to be kept.
    [[nodiscard]] std::optional<Keep> takeChange();
    // Brings `game` to what `keep` says and writes it to `path`; the reason when it could not.
    [[nodiscard]] static std::optional<QString> write(const Keep& keep, const QString& path,
                                                      std::optional<rules::GameRecord>& game);
    // Hands the change since the game was last kept to the writer.
    void keepChanged();
    // Another game, a run or a file is about to be shown.
    void gameReplaced();
    // On the event thread, once a keep has been written or has failed: a failure is told once,
    // until a keep is written again.
    void keepDone(const std::optional<QString>& failure, std::chrono::milliseconds cost);
    void enable();
    void remember(const QString& path);
    void fillRecent();
    void refuse(const QString& message);

    QWidget& window_;
    RunControl& run_;
    QLineEdit& discs_;
    std::function<bool()> askToGiveUp_;
    bool keeping_ = true;
    // The game shown has changed since it was last kept.
    bool changed_ = false;
    // The writer's copy is of the game shown, the same as it up to move `same_`.
    bool writerHasGame_ = false;
    std::size_t same_ = 0;
    // The writer's copy of the game, which only the writer's task touches while one runs.
    std::optional<rules::GameRecord> writerGame_;
    // Keeps are written at most once in keepInterval, the last change always among them.
    QTimer keepTimer_;
    // The user has been told that the game cannot be kept, and no keep has been written since.
    bool failureTold_ = false;
    // The window is being taken down: a failure is told on standard error alone.
    bool ending_ = false;
    // A file to open once the window is on the screen.
    QString openWhenShown_;
    QString current_;
    QStringList recent_;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* recentEntry_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* resume_ = nullptr;
    // Writes the keeps off the event thread, one at a time and in the order handed over, so that
    // the last one written is the last one kept. Last, so that it is the first to go, once its
    // writes are done.
    QThreadPool writer_;
};

}  // namespace hanoi4::window
