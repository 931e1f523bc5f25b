// Opens and saves the window's game files, and keeps the game in progress as it changes.
#include "game_files.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "rules/game_file.h"
#include "window/run/run_control.h"

namespace hanoi4::window {
namespace {

// A keep that takes long is made at most once in this many times as long: the writer takes a
// tenth of a processor at most, whatever the game's length.
constexpr int keepShare = 10;
// No game of the program's comes near it; a larger file is not read into memory.
constexpr qint64 largestGameFile = 64 * 1024 * 1024;
constexpr qsizetype recentKept = 8;

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/hanoi4");
}

QString recentListPath() {
    return dataFolder() + QStringLiteral("/recent");
}

// Writes `text` to `path` whole or not at all; the reason when it could not.
std::optional<QString> writeAtOnce(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

// Writes `saved` to `path`, making its folder first; the reason when it could not. Any thread.
std::optional<QString> keepGame(const QString& path, const rules::SavedGame& saved) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        //: Why the game in progress cannot be kept: the folder it is kept in cannot be made.
        return GameFiles::tr("its folder cannot be made");
    }
    return writeAtOnce(path, rules::writeGameFile(saved));
}

// The last `count` folders of the path of the folder `path` is in.
QString lastFolders(const QString& path, qsizetype count) {
    const QStringList folders = QFileInfo(path).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return QDir::toNativeSeparators(
        folders.mid(std::max<qsizetype>(0, folders.size() - count)).join(QLatin1Char('/')));
}

// What Open recent calls each of `paths`: its name, and where two or more share it, as many of
// the last folders of each as tell them apart.
QStringList recentLabels(const QStringList& paths) {
    QStringList labels;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QStringList twins;
        for (const QString& other : paths) {
            if (QFileInfo(other).fileName() == name) {
                twins.append(other);
            }
        }
        if (twins.size() == 1) {
            labels.append(name);
            continue;
        }
        const qsizetype deepest = QFileInfo(path).path().count(QLatin1Char('/')) + 1;
        qsizetype count = 1;
        const auto apart = [&twins, &path, &count] {
            for (const QString& twin : twins) {
                if (twin != path && lastFolders(twin, count) == lastFolders(path, count)) {
                    return false;
                }
            }
            return true;
        };
        while (count < deepest && !apart()) {
            ++count;
        }
        //: An entry of Open recent where two files share a name: %1 is the name, %2 the folders
        //: that tell it from the other.
        labels.append(GameFiles::tr("%1 (in %2)").arg(name, lastFolders(path, count)));
    }
    return labels;
}

QString fileFilter() {
    //: The kind of file in the Open and Save boxes; keep the pattern in brackets as it is.
    return GameFiles::tr("Tower of Hanoi games (*.hanoi4)");
}

}  // namespace

GameFiles::GameFiles(const Window& window)
    : QObject(window.window),
      window_(*window.window),
      run_(*window.run),
      discs_(*window.discs),
      askToGiveUp_(window.askToGiveUp) {
    const auto entry = [this](const QString& text, QKeySequence key) {
        auto* action = new QAction(text, &window_);
        action->setShortcut(key);
        // As the board's other entries: the keys act where the board has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    //: Board menu: open a game saved in a file.
    open_ = entry(tr("Open\u2026"), QKeySequence::Open);
    //: Board menu: save the game or run shown to its file.
    save_ = entry(tr("Save"), QKeySequence::Save);
    //: Board menu: save the game or run shown to a file to choose.
    saveAs_ = entry(tr("Save as\u2026"), Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    //: Board menu: a list of the game files opened or saved last.
    recentEntry_ = entry(tr("Open recent"), {});
    recentMenu_ = new QMenu(&window_);
    // Each entry's whole path shows as the pointer rests on it.
    recentMenu_->setToolTipsVisible(true);
    recentEntry_->setMenu(recentMenu_);
    //: Board menu: bring back the game that was being played when the program last ended.
    resume_ = entry(tr("Resume last game"), {});
    connect(open_, &QAction::triggered, this, &GameFiles::askToOpen);
    connect(save_, &QAction::triggered, this, &GameFiles::save);
    connect(saveAs_, &QAction::triggered, this, &GameFiles::saveAs);
    connect(resume_, &QAction::triggered, this, &GameFiles::resumeLast);

    auto* between = new QAction(&window_);
    between->setSeparator(true);
    // Last, so that the run's entries keep their places, the first of them where the menu opens.
    const QList<QAction*> entries = {between, open_, recentEntry_, save_, saveAs_, resume_};
    for (QWidget* board : window.boards) {
        board->addActions(entries);
    }

    QFile list(recentListPath());
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
            if (!line.isEmpty() && recent_.size() < recentKept) {
                recent_.append(line);
            }
        }
    }
    fillRecent();

    // A game that changes is kept a moment after its first change, with every change made by
    // then: a move costs no write, and keys held down a write each keepInterval, off the event
    // thread. Whatever comes next, a run, another game or a file, is told to the views first by
    // runStarted, while the game is still the run's to give.
    keepTimer_.setSingleShot(true);
    keepTimer_.setInterval(keepInterval);
    connect(&keepTimer_, &QTimer::timeout, this, &GameFiles::keepChanged);
    connect(&run_.model(), &BoardModel::displayChanged, this, &GameFiles::changed);
    connect(&run_.model(), &BoardModel::runStarted, this, &GameFiles::gameReplaced);
    writer_.setMaxThreadCount(1);
    connect(&run_, &RunControl::abilitiesChanged, this, &GameFiles::enable);
    enable();
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

GameFiles::~GameFiles() {
    ending_ = true;
    // The last change is kept here, on the event thread, as the program ends: after the writes
    // already handed over, so that it is the one that stays.
    writer_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (const auto keep = takeChange()) {
        keepDone(write(*keep, keptGamePath(), writerGame_), {});
    }
}

QString GameFiles::keptGamePath() {
    return dataFolder() + QStringLiteral("/last-game.hanoi4");
}

bool GameFiles::open(const QString& path) {
    return openFile(path, true);
}

void GameFiles::openWhenShown(const QString& path) {
    QWindow* shown = window_.windowHandle();
    if (shown != nullptr && shown->isExposed()) {
        QMetaObject::invokeMethod(
            this, [this, path] { open(path); }, Qt::QueuedConnection);
        return;
    }
    // Exposed only once the window system has placed the window: a box shown before that would
    // stand over the place the window had before it was placed, the screen's corner.
    openWhenShown_ = path;
    window_.winId();
    window_.windowHandle()->installEventFilter(this);
}

bool GameFiles::resumeLast() {
    if (!QFile::exists(keptGamePath())) {
        //: Said when Resume last game finds no game kept from a start before.
        refuse(tr("No game has been kept yet: one is kept after every move of a game."));
        return false;
    }
    return openFile(keptGamePath(), false);
}

bool GameFiles::openFile(const QString& path, bool remember) {
    if (run_.running() || run_.ended()) {
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: A file could not be opened; %1 is its name, %2 the system's reason.
        refuse(tr("%1 cannot be opened: %2").arg(name, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.read(largestGameFile + 1);
    const auto read = bytes.size() > largestGameFile
                          ? rules::GameOrProblem(rules::GameFileProblem{
                                rules::GameFileError::NotAGame, 1, 0, "too large"})
                          : rules::readGameFile(std::string_view(
                                bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* problem = std::get_if<rules::GameFileProblem>(&read)) {
        const QString line = QString::number(problem->line);
        switch (problem->error) {
            case rules::GameFileError::NotAGame:
                //: %1 is a file's name.
                refuse(tr("%1 is not a Tower of Hanoi game.").arg(name));
                break;
            case rules::GameFileError::LaterVersion:
                refuse(tr("%1 was saved by a later version of the program.").arg(name));
                break;
            case rules::GameFileError::Damaged:
                //: %1 is a file's name, %2 the number of the line where it is damaged.
                refuse(tr("%1 is damaged at line %2.").arg(name, line));
                break;
            case rules::GameFileError::ImpossiblePosition:
                //: %1 is a file's name, %2 the line of the position no discs can stand in.
                refuse(tr("%1 holds an impossible position at line %2.").arg(name, line));
                break;
            case rules::GameFileError::IllegalMove:
                //: %1 is a file's name, %2 a line number, %3 the move's number in the game.
                refuse(tr("%1 holds an illegal move at line %2: move %3 is not allowed.")
                           .arg(name, line, QString::number(problem->move)));
                break;
        }
        return false;
    }
    if (run_.gameHasMoves() && !(askToGiveUp_() && !run_.ended())) {
        return false;
    }
    const auto& saved = std::get<rules::SavedGame>(read);
    if (!run_.open(saved)) {
        return false;
    }
    discs_.setText(QString::number(rules::discsOf(saved)));
    if (remember) {
        current_ = QFileInfo(path).absoluteFilePath();
        this->remember(current_);
    }
    return true;
}

bool GameFiles::saveTo(const QString& path) {
    const auto saved = run_.saved();
    if (!saved) {
        return false;
    }
    if (const auto failure = writeAtOnce(path, rules::writeGameFile(*saved))) {
        //: A save failed; %1 is the file's name, %2 the system's reason. The game is kept.
        refuse(tr("The game could not be saved to %1: %2.\nThe game shown is as it was.")
                   .arg(QFileInfo(path).fileName(), *failure));
        return false;
    }
    current_ = QFileInfo(path).absoluteFilePath();
    remember(current_);
    return true;
}

void GameFiles::save() {
    if (current_.isEmpty()) {
        saveAs();
    } else {
        saveTo(current_);
    }
}

void GameFiles::saveAs() {
    if (!run_.saved()) {
        return;
    }
    //: The title of the box that chooses where to save a game.
    QString path =
        QFileDialog::getSaveFileName(&window_, tr("Save the game"), current_, fileFilter());
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1String(rules::gameFileSuffix.data(),
                              static_cast<qsizetype>(rules::gameFileSuffix.size()));
    }
    saveTo(path);
}

void GameFiles::askToOpen() {
    //: The title of the box that chooses a game file to open.
    const QString path = QFileDialog::getOpenFileName(&window_, tr("Open a game"),
                                                      QFileInfo(current_).path(), fileFilter());
    if (!path.isEmpty()) {
        open(path);
    }
}

void GameFiles::setKeeping(bool on) {
    if (!on) {
        keepChanged();
    }
    keeping_ = on;
}

void GameFiles::changed() {
    // A game is kept, not a position being set up: that is no game until Return.
    if (!keeping_ || !run_.playing()) {
        return;
    }
    // A move changes the game's moves from the one the board showed before it on; an undo or a
    // redo, none. The writer's copy is the same as the game up to the fewest shown since.
    same_ = std::min(same_, run_.gameShown());
    changed_ = true;
    if (!keepTimer_.isActive()) {
        keepTimer_.start();
    }
}

void GameFiles::gameReplaced() {
    // The game that goes is kept as it was; the writer's copy of it is no base for the next.
    keepChanged();
    changed_ = false;
    writerHasGame_ = false;
}

std::optional<GameFiles::Keep> GameFiles::takeChange() {
    keepTimer_.stop();
    // Only a game's displays change it, and whatever replaces the game keeps it first: the run's
    // game is the one changed, even once the phase has moved on (to setting up, say) or the
    // program has ended.
    if (!std::exchange(changed_, false) || !keeping_ || !run_.gameStart()) {
        return std::nullopt;
    }
    const std::vector<engine::Move>& moves = run_.gameMoves();
    Keep keep;
    if (!writerHasGame_ || same_ > moves.size()) {
        keep.start = run_.gameStart();
        same_ = 0;
    }
    // Only the moves from the first that can have changed are copied: a move, an undo or a redo
    // costs the event thread what it costs the run, whatever the game's length.
    keep.same = same_;
    keep.added.assign(moves.begin() + static_cast<std::ptrdiff_t>(same_), moves.end());
    keep.shown = run_.gameShown();
    writerHasGame_ = true;
    same_ = keep.shown;
    return keep;
}

std::optional<QString> GameFiles::write(const Keep& keep, const QString& path,
                                        std::optional<rules::GameRecord>& game) {
    if (keep.start) {
        game.emplace(rules::GameRecord{*keep.start, {}, 0});
    }
    game->moves.resize(keep.same);
    game->moves.insert(game->moves.end(), keep.added.begin(), keep.added.end());
    game->shown = keep.shown;
    return keepGame(path, *game);
}

void GameFiles::keepChanged() {
    auto keep = takeChange();
    if (!keep) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The text of the game and the write to disk are the writer's, on its copy of the game.
    writer_.start([this, path = keptGamePath(), keep = std::move(*keep)] {
        const Clock::time_point writing = Clock::now();
        const std::optional<QString> failure = write(keep, path, writerGame_);
        const auto cost =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - writing);
        QMetaObject::invokeMethod(
            this, [this, failure, cost] { keepDone(failure, cost); }, Qt::QueuedConnection);
    });
}

void GameFiles::keepDone(const std::optional<QString>& failure, std::chrono::milliseconds cost) {
    // A game so long that keeping it takes a while is kept less often, so that the keeping takes
    // a small share of a processor whatever the game's length.
    keepTimer_.setInterval(std::max(keepInterval, cost * keepShare));
    emit kept(!failure);
    if (!failure) {
        failureTold_ = false;
        resume_->setEnabled(!run_.running() && !run_.ended());
        return;
    }
    if (std::exchange(failureTold_, true)) {
        return;
    }
    qWarning().noquote()
        //: On standard error when the game in progress cannot be written where it is kept; %1
        //: is the program's name, %2 the file, %3 the system's reason.
        << tr("%1: the game in progress could not be kept in %2: %3.")
               .arg(QCoreApplication::applicationName(), keptGamePath(), *failure);
    // Said in the window while it is there to say it in, without holding up what goes on.
    if (ending_ || run_.ended()) {
        return;
    }
    auto* box = new QMessageBox(
        QMessageBox::Warning, window_.windowTitle(),
        //: The game in progress could not be written where it is kept; %1 is that file, %2 the
        //: system's reason. The game goes on.
        tr("The game in progress cannot be kept in %1: %2.\nResume last game will not bring it "
           "back; Save as\u2026 keeps it in a file of your choice.")
            .arg(keptGamePath(), *failure),
        QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void GameFiles::enable() {
    const bool shown = !run_.running() && !run_.ended() && !run_.settingUp() &&
                       run_.phase() != RunControl::Phase::Idle;
    const bool free = !run_.running() && !run_.ended();
    open_->setEnabled(free);
    recentEntry_->setEnabled(free && !recent_.isEmpty());
    save_->setEnabled(shown);
    saveAs_->setEnabled(shown);
    resume_->setEnabled(free && QFile::exists(keptGamePath()));
}

void GameFiles::remember(const QString& path) {
    recent_.removeAll(path);
    recent_.prepend(path);
    while (recent_.size() > recentKept) {
        recent_.removeLast();
    }
    fillRecent();
    if (QDir().mkpath(dataFolder())) {
        (void)writeAtOnce(recentListPath(), recent_.join(QLatin1Char('\n')).toStdString() + "\n");
    }
}

void GameFiles::fillRecent() {
    recentMenu_->clear();
    const QStringList labels = recentLabels(recent_);
    for (qsizetype i = 0; i < recent_.size(); ++i) {
        const QString& path = recent_[i];
        QAction* entry = recentMenu_->addAction(labels[i]);
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { open(path); });
    }
    enable();
}

void GameFiles::refuse(const QString& message) {
    QMessageBox::warning(&window_, window_.windowTitle(), message);
}

bool GameFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
        !openWhenShown_.isEmpty() && window_.windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // Opened from the event loop, once the window has been painted where it stands.
        QMetaObject::invokeMethod(
            this, [this, path = std::exchange(openWhenShown_, QString())] { open(path); },
            Qt::QueuedConnection);
        return false;
    }
    if (watched == &window_ &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (urls.size() != 1 || !urls.first().isLocalFile() || run_.running()) {
            return false;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            const QString path = urls.first().toLocalFile();
            // Opened from the event loop, so that the drop ends before any box opens.
            QMetaObject::invokeMethod(
                this, [this, path] { open(path); }, Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hanoi4::window
