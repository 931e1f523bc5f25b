// Opens and saves the window's game files, and keeps the game in progress after every move.
#include "game_files.h"

#include <QAction>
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
#include <string>
#include <variant>

#include "rules/game_file.h"
#include "window/run/run_control.h"

namespace hanoi4::window {
namespace {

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

    connect(&run_.model(), &BoardModel::displayChanged, this, &GameFiles::keep);
    connect(&run_, &RunControl::abilitiesChanged, this, &GameFiles::enable);
    enable();
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

QString GameFiles::keptGamePath() {
    return dataFolder() + QStringLiteral("/last-game.hanoi4");
}

bool GameFiles::open(const QString& path) {
    return openFile(path, true);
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
        refuse(tr("The game could not be saved to %1: %2\nThe game shown is as it was.")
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

void GameFiles::keep() {
    // A game is kept, not a position being set up: that is no game until Return.
    if (!run_.playing()) {
        return;
    }
    const auto saved = run_.saved();
    if (!saved || !QDir().mkpath(dataFolder())) {
        return;
    }
    // A full disk or a folder that cannot be written only costs the game's return after a
    // restart; the game goes on.
    (void)writeAtOnce(keptGamePath(), rules::writeGameFile(*saved));
    resume_->setEnabled(true);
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
    for (const QString& path : recent_) {
        QAction* entry = recentMenu_->addAction(QFileInfo(path).fileName());
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { open(path); });
    }
    enable();
}

void GameFiles::refuse(const QString& message) {
    QMessageBox::warning(&window_, window_.windowTitle(), message);
}

bool GameFiles::eventFilter(QObject* watched, QEvent* event) {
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
