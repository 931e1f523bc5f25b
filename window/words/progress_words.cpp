// The sentences of where a run or a game is, as the progress line shows them and screen readers
// hear them.
#include "window/words/progress_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "tables/exact_tables.h"
#include "window/model/board_model.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

QString number(std::int64_t value) {
    return numberText(value);
}

}  // namespace

QString timeLeftText(std::chrono::seconds left) {
    using namespace std::chrono;
    const double seconds = std::max<double>(1.0, static_cast<double>(left.count()));
    const auto about = [](double amount) { return std::max<qlonglong>(1, std::llround(amount)); };
    constexpr double secondsPerYear = 365.25 * 86400;
    // Each count chooses its sentence's plural form; the units are the international symbols.
    qlonglong count = 0;
    QString sentence;
    // Each unit is chosen by the count it rounds to, so that 59.6 min reads "about 1 h".
    if (std::llround(seconds) < 60) {
        count = about(seconds);
        //: The time a run still needs at its present pace; %1 is a number of seconds.
        sentence =
            QCoreApplication::translate("Progress", "about %1 s left", nullptr, pluralCount(count));
    } else if (std::llround(seconds / 60) < 60) {
        count = about(seconds / 60);
        //: %1 is a number of minutes.
        sentence = QCoreApplication::translate("Progress", "about %1 min left", nullptr,
                                               pluralCount(count));
    } else if (seconds < 2 * 86400) {
        count = about(seconds / 3600);
        //: %1 is a number of hours.
        sentence =
            QCoreApplication::translate("Progress", "about %1 h left", nullptr, pluralCount(count));
    } else if (seconds < secondsPerYear) {
        count = about(seconds / 86400);
        //: %1 is a number of days, 2 or more.
        sentence = QCoreApplication::translate("Progress", "about %1 days left", nullptr,
                                               pluralCount(count));
    } else {
        count = about(seconds / secondsPerYear);
        //: %1 is a number of years, written with the user's digit grouping.
        sentence = QCoreApplication::translate("Progress", "about %1 years left", nullptr,
                                               pluralCount(count));
    }
    return sentence.arg(number(count));
}

QString progressText(std::int64_t move, std::int64_t last,
                     std::optional<std::chrono::seconds> left) {
    // Rounded down to tenths in whole numbers, so that it reads 100 only once the last move is
    // made, however many moves are left.
    const std::int64_t tenths =
        last > 0 ? std::clamp<std::int64_t>(move, 0, last) * 1000 / last : 1000;
    const double percent = static_cast<double>(tenths) / 10.0;
    //: How far a run has got: move %1 of %2 moves, %3 the share done in per cent. The space
    //: before the per cent sign does not break.
    QString text = QCoreApplication::translate("Progress", "Move %1 of %2 (%3\u00a0%)")
                       .arg(number(move), number(last), numberLocale().toString(percent, 'f', 1));
    if (left) {
        text += QLatin1Char('\n') + timeLeftText(*left);
    }
    return text;
}

QString heldText(std::int64_t move, std::int64_t last) {
    //: The run is held (stopped for browsing) with move %1 of %2 moves shown.
    return QCoreApplication::translate("Progress", "Held at move %1 of %2")
        .arg(number(move), number(last));
}

QString stoppedText(std::int64_t move, std::int64_t last) {
    //: The run was given up (Stop) with move %1 of %2 moves shown; a new run starts afresh.
    return QCoreApplication::translate("Progress", "Stopped at move %1 of %2")
        .arg(number(move), number(last));
}

QString moveSentence(std::int64_t move, std::int64_t last, engine::Move made) {
    //: What a screen reader says of a move: move %1 of %2 moves moved disc %3 (its size) from
    //: peg %4 to peg %5.
    return QCoreApplication::translate("Progress", "Move %1 of %2: disc %3 from peg %4 to peg %5")
        .arg(number(move), number(last))
        .arg(made.disc)
        .arg(made.from)
        .arg(made.to);
}

QString gameText(std::int64_t move, std::optional<std::int64_t> fewestFromHere, bool atMost) {
    if (!fewestFromHere) {
        //: How far a game played by hand has got: %1 moves made.
        return QCoreApplication::translate("Progress", "Move %1").arg(number(move));
    }
    if (atMost) {
        //: How far a game played by hand of more discs than the fewest moves are known for has
        //: got: %1 moves made, %2 the moves of a way that finishes the game from the position
        //: shown (the fewest may be fewer), %3 the two together.
        return QCoreApplication::translate("Progress", "Move %1; at most %2 from here (%3 in all)")
            .arg(number(move), number(*fewestFromHere), number(move + *fewestFromHere));
    }
    //: How far a game played by hand has got: %1 moves made, %2 the fewest moves that finish
    //: the game from the position shown, %3 the two together.
    return QCoreApplication::translate("Progress", "Move %1; fewest from here: %2 (%3 in all)")
        .arg(number(move), number(*fewestFromHere), number(move + *fewestFromHere));
}

QString gameDoneText(std::int64_t moves, std::optional<std::int64_t> fewest) {
    if (!fewest) {
        //: A game played by hand is finished in %n moves; the fewest from where it started are
        //: not known.
        return QCoreApplication::translate("Progress", "Done in %n moves", nullptr,
                                           pluralCount(moves));
    }
    //: A game played by hand is finished in %n moves; %1 is the fewest moves from the position
    //: it started from.
    return QCoreApplication::translate("Progress", "Done in %n moves; the fewest is %1", nullptr,
                                       pluralCount(moves))
        .arg(number(*fewest));
}

QString cannotWorkOutText(BoardModel::Play::Unknown why) {
    if (why == BoardModel::Play::Unknown::OutOfMemory) {
        //: A game by hand whose table of the fewest moves could not be built, since the
        //: computer lacks the memory for it (about 1 GiB for 17 discs). The game goes on.
        return QCoreApplication::translate(
            "Progress", "The fewest moves cannot be worked out: there is not enough memory.");
    }
    //: A game by hand whose table of the fewest moves could not be built, for a reason other
    //: than memory. The game goes on.
    return QCoreApplication::translate(
        "Progress", "The fewest moves cannot be worked out: the work failed unexpectedly.");
}

QString setUpText(std::int16_t disc, std::int16_t peg) {
    //: While a position is set up: disc %1 (its size) is chosen, and stands on peg %2; the
    //: next peg asked for takes it.
    return QCoreApplication::translate("Progress", "Setting up: disc %1 chosen, on peg %2")
        .arg(disc)
        .arg(peg);
}

QString gameMoveSentence(std::int64_t move, engine::Move made) {
    //: What a screen reader says of a move of a game played by hand: move %1 moved disc %2 (its
    //: size) from peg %3 to peg %4.
    return QCoreApplication::translate("Progress", "Move %1: disc %2 from peg %3 to peg %4")
        .arg(number(move))
        .arg(made.disc)
        .arg(made.from)
        .arg(made.to);
}

QString refusalText(rules::MoveRefusal why, std::int16_t from, std::int16_t to,
                    std::int16_t fromTop, std::int16_t toTop) {
    switch (why) {
        case rules::MoveRefusal::SamePeg:
            //: A move by hand refused: the disc was put back on the peg it was taken from.
            return QCoreApplication::translate("Progress", "The disc is already on peg %1.")
                .arg(from);
        case rules::MoveRefusal::EmptyPeg:
            //: A move by hand refused: the peg to take from holds no disc.
            return QCoreApplication::translate("Progress", "There is no disc on peg %1.").arg(from);
        case rules::MoveRefusal::LargerOnSmaller:
            //: A move by hand refused: disc %1 from peg %2 is larger than disc %3 on top of
            //: peg %4.
            return QCoreApplication::translate("Progress",
                                               "Disc %1 from peg %2 cannot go on the smaller disc "
                                               "%3 on peg %4.")
                .arg(fromTop)
                .arg(from)
                .arg(toTop)
                .arg(to);
    }
    return {};
}

QString startSentence(std::int64_t last) {
    //: What a screen reader says when a run starts; %1 is its number of moves.
    return QCoreApplication::translate("Progress", "Run started: %1 moves", nullptr,
                                       pluralCount(last))
        .arg(number(last));
}

QString progressSentence(std::int64_t move, std::int64_t last,
                         std::optional<std::chrono::seconds> left) {
    //: What a screen reader says now and then of a running run: move %1 of %2 moves.
    QString sentence =
        QCoreApplication::translate("Progress", "Move %1 of %2").arg(number(move), number(last));
    if (left) {
        //: Joins the move and the time left (the time-left text) in a screen reader's sentence.
        sentence =
            QCoreApplication::translate("Progress", "%1, %2").arg(sentence, timeLeftText(*left));
    }
    return sentence;
}

QString resumeSentence(std::int64_t move, std::int64_t last) {
    //: What a screen reader says when a held run goes on from move %1 of %2 moves.
    return QCoreApplication::translate("Progress", "Going on from move %1 of %2")
        .arg(number(move), number(last));
}

QString displaySentence(const BoardModel& model) {
    const BoardModel::Position& shown = model.position();
    const std::int64_t last = model.lastMove();
    if (shown.closed) {
        //: What a screen reader says at the run's closing display; %1 is its number of moves.
        return QCoreApplication::translate("Progress", "The end: %1 moves made", nullptr,
                                           pluralCount(last))
            .arg(number(last));
    }
    if (shown.steps == 0 || shown.steps > last) {
        //: What a screen reader says at the run's first display, before move 1 of %1 moves.
        return QCoreApplication::translate("Progress", "Move 0 of %1: the start").arg(number(last));
    }
    // A solution's moves are its own: the run names each as it shows it.
    if (model.solving()) {
        const auto made = model.play().made;
        return made ? moveSentence(shown.steps, last, *made)
                    : progressText(shown.steps, last, std::nullopt);
    }
    return moveSentence(shown.steps, last,
                        engine::moveAt(shown.discs, shown.steps, model.method()));
}

GameLine gameLine(const BoardModel& model) {
    const BoardModel::Position& shown = model.position();
    const BoardModel::Play& play = model.play();
    QString text;
    if (play.refused) {
        // A refusal may name a peg outside 1..4, which has no disc to tell.
        const auto top = [&shown](std::int16_t peg) -> std::int16_t {
            if (peg < 1 || peg > 4) {
                return 0;
            }
            const auto& levels = shown.pegs[static_cast<std::size_t>(peg - 1)];
            return levels[static_cast<std::size_t>(levels[0])];
        };
        text = refusalText(play.refused->why, play.refused->from, play.refused->to,
                           top(play.refused->from), top(play.refused->to));
    } else if (shown.closed) {
        text = gameDoneText(shown.steps, play.fewestFromStart);
    } else if (play.hint) {
        // Beyond the exact range the fewest moves are not known: the hint is the move of the
        // method that finishes the game there, and is told as no more than that.
        if (shown.discs <= engine::exactRange) {
            //: A hint in a game by hand: the first of the fewest moves from the position shown.
            text = QCoreApplication::translate("Progress", "Hint: disc %1 from peg %2 to peg %3");
        } else {
            //: A hint in a game by hand of more discs than the fewest moves are known for: a
            //: move that leads on to every disc on peg 4, but not always by the fewest moves.
            text = QCoreApplication::translate("Progress",
                                               "Hint: disc %1 from peg %2 to peg %3, on the way to "
                                               "peg 4 (not always by the fewest moves)");
        }
        text = text.arg(play.hint->disc).arg(play.hint->from).arg(play.hint->to);
    } else if (play.picked) {
        //: A game by hand: the user has picked the peg to take a disc from, and picks the peg
        //: to put it on next.
        text =
            QCoreApplication::translate("Progress", "From peg %1 to which peg?").arg(*play.picked);
    } else if (play.workingOut) {
        //: A hint or a solution asked for in a game by hand waits while the program works out
        //: the fewest moves; %1 is how much of that is done, in per cent. The space before the
        //: per cent sign does not break.
        text = QCoreApplication::translate("Progress",
                                           "Working out the fewest moves\u2026 (%1\u00a0%)")
                   .arg(number(*play.workingOut));
    } else if (play.cannotWorkOut) {
        text = cannotWorkOutText(*play.cannotWorkOut);
    } else {
        // Above the exact range the count is the fewest only at the start, a whole tower on
        // peg 1; elsewhere it is the moves of a way that finishes (RunControl::fewestFromHere).
        const bool atMost = shown.discs > engine::exactRange && shown.pegs[0][0] != shown.discs;
        text = gameText(shown.steps, play.fewestFromHere, atMost);
        if (play.made) {
            return {text, gameMoveSentence(shown.steps, *play.made)};
        }
    }
    return {text, text};
}

}  // namespace hanoi4::window
