// The exports from the window: the board's Export entry and its box, filled in and confirmed as a
// user does, with each kind read back by another reader; a refused and a failed export explained
// in a box, with no file left behind.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/export_readers.h"
#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

// What the user types into the Export box; an empty field is left as the box fills it.
struct Typed {
    QString file;
    QString from;
    QString count;
    int view = -1;  // 0 discs, 1 numbers
    int pace = 0;
};

class WindowExport : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Chooses Export… from the board's menu, fills the box in as `typed` says and presses
    // Export. What the boxes that follow say is kept in `answered`.
    void exportAs(const Typed& typed) {
        WhenOpen<QDialog> filling(
            [&typed](QDialog& box) {
                auto* file = box.findChild<QLineEdit*>(QStringLiteral("ExportFile"));
                ASSERT_NE(file, nullptr);
                file->setText(typed.file);
                if (!typed.from.isEmpty()) {
                    box.findChild<QLineEdit*>(QStringLiteral("ExportFrom"))->setText(typed.from);
                }
                if (!typed.count.isEmpty()) {
                    box.findChild<QLineEdit*>(QStringLiteral("ExportCount"))->setText(typed.count);
                }
                if (typed.view >= 0) {
                    box.findChild<QComboBox*>(QStringLiteral("ExportView"))
                        ->setCurrentIndex(typed.view);
                }
                if (typed.pace > 0) {
                    box.findChild<QSpinBox*>(QStringLiteral("ExportPace"))->setValue(typed.pace);
                }
                auto* buttons = box.findChild<QDialogButtonBox*>();
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                // A box that stays open after Export has explained why in a message.
                boxStayedOpen = box.isVisible();
            },
            Times::First);
        entry(QStringLiteral("Export\u2026"))->trigger();
        EXPECT_EQ(filling.opened(), 1);
    }

    [[nodiscard]] QString path(const QString& name) const { return folder.filePath(name); }
    [[nodiscard]] QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    BoxAnswerer answerer{QMessageBox::Ok};
    static inline bool boxStayedOpen = false;
};

struct WindowCase {
    const char* name;
    const char* discs;
    bool showDiscs;
    QString file;
    Typed typed;
    std::function<void(const QString& file, QSize board)> check;
};
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowExportKinds : public WindowExport, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowExportKinds, WritesWhatAnotherReaderReadsBack) {
    const WindowCase& c = GetParam();
    startHeld(QString::fromLatin1(c.discs));
    if (c.showDiscs) {
        entry(QStringLiteral("Show discs"))->trigger();
    }
    // Two moves on, where the picture starts unless told.
    entry(QStringLiteral("Next move"))->trigger();
    entry(QStringLiteral("Next move"))->trigger();
    Typed typed = c.typed;
    typed.file = path(c.file);
    exportAs(typed);
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    EXPECT_FALSE(boxStayedOpen);
    EXPECT_EQ(files(), QStringList{c.file});
    c.check(path(c.file), board()->size());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowExportKinds,
    ::testing::Values(WindowCase{"png_of_the_discs_shown",
                                 "4",
                                 true,
                                 "shown.png",
                                 {},
                                 [](const QString& file, QSize board) {
                                     const QImage image = readPng(file);
                                     ASSERT_FALSE(image.isNull());
                                     // The board's size on the screen.
                                     EXPECT_EQ(image.size(), board);
                                 }},
                      WindowCase{"svg_of_the_numbers",
                                 "4",
                                 false,
                                 "numbers.svg",
                                 {},
                                 [](const QString& file, QSize) {
                                     const QImage image = readSvg(file);
                                     ASSERT_FALSE(image.isNull());

                                     EXPECT_FALSE(image.allGray());
                                 }},
                      WindowCase{"gif_of_part_of_the_run",
                                 "5",
                                 true,
                                 "part.gif",
                                 {{}, "3", "6", 0, 200},
                                 [](const QString& file, QSize board) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     EXPECT_EQ(gif.frames, 6);
                                     EXPECT_EQ(gif.size, board);
                                     EXPECT_EQ(gif.delays, std::vector<int>(6, 20));
                                 }},
                      WindowCase{"gif_of_the_whole_run_by_default",
                                 "3",
                                 false,
                                 "whole.gif",
                                 {},
                                 [](const QString& file, QSize) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     // Five moves and the start.
                                     EXPECT_EQ(gif.frames, 6);
                                 }},
                      WindowCase{"pdf_handout",
                                 "4",
                                 true,
                                 "handout.pdf",
                                 {{}, {}, {}, 1, 0},
                                 [](const QString& file, QSize) {
                                     const PdfRead pdf = readPdf(file);
                                     ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
                                     EXPECT_GE(pdf.pages, 1);
                                     EXPECT_TRUE(pdf.title.contains(QStringLiteral("4 discs")));
                                     EXPECT_FALSE(pdf.firstPage.isNull());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowExport, TooLargeAnExportIsRefusedWithHowToNarrowIt) {
    startHeld("40");
    exportAs({path(QStringLiteral("long.gif")), {}, {}, -1, 0});
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("65,530 displays")))
        << answerer.seen.text.toStdString();
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("From move")));
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("Displays")));
    // The box stays for the range to be narrowed.
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(WindowExport, AFailedWriteSaysWhyAndLeavesNoFile) {
    startHeld("4");
    QFile plain(path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    exportAs({path(QStringLiteral("plain/board.pdf")), {}, {}, -1, 0});
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("could not be written")))
        << answerer.seen.text.toStdString();
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_EQ(files(), QStringList{QStringLiteral("plain")});
}

TEST_F(WindowExport, AGameByHandIsExportedAsItsPosition) {
    type(text1(), "3");
    entry(QStringLiteral("Play by hand"))->trigger();
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Playing);
    form->run().command(window::RunControl::Command::Move{1, 4});
    exportAs({path(QStringLiteral("game.png")), {}, {}, 0, 0});
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    const QImage image = readPng(path(QStringLiteral("game.png")));
    ASSERT_FALSE(image.isNull());
    // The smallest disc stands on peg 4, the last column: left of its rod, a colour that is
    // neither the board's nor the rod's.
    const auto discBeside = [&image](int peg) {
        const int x = image.width() * (2 * peg - 1) / 8 - 6;
        for (int y = 0; y < image.height(); ++y) {
            const QColor seen(image.pixel(x, y));
            if (seen != QColor(0x3A, 0x6E, 0xA5) && seen != QColor(0xE0, 0xE0, 0xE0) &&
                seen != Qt::white) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(discBeside(4));
    EXPECT_FALSE(discBeside(2));
}

TEST_F(WindowExport, TheEntryWaitsForABoardToExport) {
    EXPECT_FALSE(entry(QStringLiteral("Export\u2026"))->isEnabled());
    startHeld("3");
    EXPECT_TRUE(entry(QStringLiteral("Export\u2026"))->isEnabled());
}

}  // namespace
}  // namespace hanoi4::testing
