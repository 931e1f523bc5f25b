// The Export box and the export written from what it holds.
#include "export_box.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "window/export/board_export.h"
#include "window/run/run_control.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

// The board's looks that the export takes, and the view it shows.
struct BoxLook {
    ExportLook look;
    bool showsDiscs;
};

class ExportBox final : public QDialog {
public:
    ExportBox(QWidget& window, const RunControl& run, BoxLook look)
        : QDialog(&window), model_(run.model()), look_(std::move(look)) {
        setWindowTitle(window.windowTitle());
        const BoardModel::Position& shown = model_.position();
        game_ = model_.phase() == BoardModel::Phase::Playing || model_.solving();
        file_->setObjectName(QStringLiteral("ExportFile"));
        from_->setObjectName(QStringLiteral("ExportFrom"));
        count_->setObjectName(QStringLiteral("ExportCount"));
        view_->setObjectName(QStringLiteral("ExportView"));
        pace_->setObjectName(QStringLiteral("ExportPace"));

        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) {
            folder = QDir::homePath();
        }
        file_->setText(QDir(folder).filePath(QStringLiteral("tower-of-hanoi.png")));
        //: The Export box: shown in the Displays field while it is empty.
        count_->setPlaceholderText(
            QCoreApplication::translate("hanoi4::window::Form1", "to the end"));
        //: The Export box: the view that draws the export, as the board's menu names them.
        view_->addItem(QCoreApplication::translate("hanoi4::window::Form1", "Discs"));
        view_->addItem(QCoreApplication::translate("hanoi4::window::Form1", "Numbers"));
        view_->setCurrentIndex(look_.showsDiscs ? 0 : 1);
        pace_->setRange(minPace, maxPace);
        pace_->setSingleStep(10);
        pace_->setValue(defaultPace);
        //: The Export box: the unit after the pace of an animation; keep the space before it.
        pace_->setSuffix(QCoreApplication::translate("hanoi4::window::Form1", " ms"));

        //: The Export box: opens the desktop's box for choosing where to save.
        auto* choose = new QPushButton(
            QCoreApplication::translate("hanoi4::window::Form1", "Choose\u2026"), this);
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(file_, 1);
        fileRow->addWidget(choose);
        auto* form = new QFormLayout;
        //: The Export box: the file to write; its suffix tells the kind.
        auto* fileLabel = new QLabel(
            QCoreApplication::translate("hanoi4::window::Form1", "&File (.png, .svg, .gif, .pdf):"),
            this);
        // Its key reaches the field, which a row of two widgets would not give it by itself.
        fileLabel->setBuddy(file_);
        form->addRow(fileLabel, fileRow);
        //: The Export box: the display the export starts with, the position after that move.
        form->addRow(QCoreApplication::translate("hanoi4::window::Form1", "&From move:"), from_);
        //: The Export box: how many displays an animation or a handout takes.
        form->addRow(QCoreApplication::translate("hanoi4::window::Form1", "&Displays:"), count_);
        form->addRow(QCoreApplication::translate("hanoi4::window::Form1", "&View:"), view_);
        //: The Export box: how long an animation shows each move.
        form->addRow(QCoreApplication::translate("hanoi4::window::Form1", "&Pace of an animation:"),
                     pace_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        //: The Export box's button that writes the file.
        buttons->button(QDialogButtonBox::Ok)
            ->setText(QCoreApplication::translate("hanoi4::window::Form1", "Export"));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);

        shown_ = shown.steps;
        connect(choose, &QPushButton::clicked, this, &ExportBox::chooseFile);
        connect(file_, &QLineEdit::textChanged, this, &ExportBox::kindChanged);
        connect(from_, &QLineEdit::textEdited, this, [this] { fromEdited_ = true; });
        connect(buttons, &QDialogButtonBox::accepted, this, &ExportBox::tryExport);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        kindChanged();
    }

private:
    void chooseFile() {
        //: The filter of the box for choosing where an export is saved.
        const QString filter = QCoreApplication::translate(
            "hanoi4::window::Form1", "Pictures, animations and handouts (*.png *.svg *.gif *.pdf)");
        const QString chosen =
            QFileDialog::getSaveFileName(this, windowTitle(), file_->text(), filter);
        if (!chosen.isEmpty()) {
            file_->setText(chosen);
        }
    }

    // A picture shows the position on the board; an animation or a handout starts with the run.
    void kindChanged() {
        const std::optional<ExportKind> kind = exportKindOf(file_->text());
        const bool picture = !kind || isPicture(*kind);
        from_->setEnabled(!game_);
        count_->setEnabled(!game_ && !picture);
        pace_->setEnabled(kind == ExportKind::Gif);
        if (!fromEdited_) {
            from_->setText(numberText(picture ? shown_ : 0));
        }
    }

    void tryExport() {
        ExportRequest request;
        request.file = file_->text();
        request.discs = model_.position().discs;
        request.method = model_.method();
        request.view = view_->currentIndex() == 0 ? ExportView::Discs : ExportView::Numbers;
        request.pace = pace_->value();
        request.look = look_.look;
        const std::optional<ExportKind> kind = exportKindOf(request.file);
        std::optional<ExportProblem> problem;
        if (game_) {
            request.position = model_.position();
        } else {
            const auto from = readTypedMove(from_->text(), model_.lastMove());
            if (const auto* move = std::get_if<std::int64_t>(&from)) {
                request.from = *move;
            } else {
                problem = ExportProblem{ExportProblem::Why::NoSuchMove, model_.lastMove(), 0, {}};
            }
            if (count_->isEnabled() && !count_->text().trimmed().isEmpty()) {
                const auto count =
                    readTypedMove(count_->text(), std::numeric_limits<std::int64_t>::max());
                if (const auto* displays = std::get_if<std::int64_t>(&count)) {
                    request.count = *displays;
                } else {
                    problem = ExportProblem{ExportProblem::Why::NoDisplays, 0, 0, {}};
                }
            }
        }
        if (!problem && kind) {
            // A large animation takes a moment.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            problem = exportBoard(request);
            QApplication::restoreOverrideCursor();
        } else if (!problem) {
            problem = checkExport(request);
        }
        if (!problem) {
            accept();
            return;
        }
        QMessageBox::warning(this, windowTitle(),
                             explain(*problem, request.file, Narrowing::Fields));
    }

    const BoardModel& model_;
    BoxLook look_;
    bool game_ = false;
    std::int64_t shown_ = 0;
    bool fromEdited_ = false;
    QLineEdit* file_ = new QLineEdit(this);
    QLineEdit* from_ = new QLineEdit(this);
    QLineEdit* count_ = new QLineEdit(this);
    QComboBox* view_ = new QComboBox(this);
    QSpinBox* pace_ = new QSpinBox(this);
};

}  // namespace

void exportAsked(QWidget& window, RunControl& run, const QWidget& board, bool highlight) {
    ExportLook look;
    look.palette = board.palette();
    look.font = board.font();
    look.size = board.size();
    look.highlight = highlight;
    const bool showsDiscs = board.inherits("hanoi4::window::DiscView");
    const auto ask = [&window, &run, look, showsDiscs] {
        ExportBox box(window, run, {look, showsDiscs});
        box.exec();
    };
    if (run.playing()) {
        ask();
    } else {
        run.holdThen(ask);
    }
}

}  // namespace hanoi4::window
