/*
 * Converts between three forms of a four-peg position: the compact Position (one peg per disc),
 * the text form, and a TowerState's grid of pegs and levels. parsePosition and positionOf each
 * gather every peg's discs bottom up into PegLists, and both hand them to fromLists. fromLists
 * runs the checks in the order of PositionError and builds a Position through fromPegs only when
 * all pass. formatPosition and placePosition go the other way and read only Position's public
 * accessors. quoted and describe turn a problem into text a terminal can show without being
 * steered by it.
 */
#include "positions/position.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <stdexcept>

namespace hanoi4::engine {

namespace {

// A part of a text that does not fit is quoted up to this many characters: enough to find it,
// and no flood from a file that is not a position at all.
constexpr std::size_t nearShown = 40;

bool isPeg(int peg) noexcept {
    // pegCount is 4, so this is 1..4.
    return peg >= 1 && peg <= pegCount;
}

void requirePeg(int peg) {
    if (!isPeg(peg)) {
        throw std::out_of_range("a peg is numbered 1 to 4, not " + std::to_string(peg));
    }
}

void requireCount(std::size_t count) {
    // A count of 0 is refused here too, so tower(0) and fromPegs({}) both throw.
    if (count < 1 || count > static_cast<std::size_t>(maxDiscs)) {
        throw std::out_of_range("a position holds 1 to " + std::to_string(maxDiscs) +
                                " discs, not " + std::to_string(count));
    }
}

// Each peg's discs bottom up, as the text and the TowerState both give them.
using PegLists = std::array<std::vector<int>, pegCount>;

// The checks the text and the TowerState share, each over every peg before the next, so that the
// problem reported is the first of the enumeration's order. The discs are 1..`expected` (at most
// maxDiscs), or 1..the largest named where nothing else says how many.
PositionOrProblem fromLists(const PegLists& pegs, int expected = 0) {
    // With `expected` at 0, as for a parsed text, the count is not known yet, and only maxDiscs
    // bounds what may be named.
    const int limit = expected > 0 ? expected : maxDiscs;
    std::size_t named = 0;
    int largest = 0;
    for (const auto& discs : pegs) {
        named += discs.size();
        for (const int disc : discs) {
            largest = std::max(largest, disc);
        }
    }
    if (named == 0) {
        return PositionProblem{PositionError::NoDiscs};
    }
    // Both bounds are checked before pegOf is indexed, so every disc used as an index below lies
    // in 1..limit.
    if (largest > limit || named > static_cast<std::size_t>(limit)) {
        return PositionProblem{PositionError::TooManyDiscs, largest};
    }
    // Zero marks a disc not yet seen; a second sighting is reported at the peg where it came
    // second.
    std::array<int, gridSize> pegOf{};
    bool belowOne = false;
    for (int peg = 1; peg <= pegCount; ++peg) {
        for (const int disc : pegs[peg - 1]) {
            // A disc below 1 is only noted here, so that a missing or duplicated real disc is
            // reported first.
            if (disc < 1) {
                belowOne = true;
            } else if (pegOf[disc] != 0) {
                return PositionProblem{PositionError::DiscTwice, disc, peg};
            } else {
                pegOf[disc] = peg;
            }
        }
    }
    // For a TowerState, `expected` makes every disc up to its count required even where the
    // largest named is smaller. For text such as "1:3 2:1 3: 4:", discs is 3, pegOf[2] is 0, and
    // disc 2 is reported missing.
    const int discs = std::max(largest, expected);
    for (int disc = 1; disc <= discs; ++disc) {
        if (pegOf[disc] == 0) {
            return PositionProblem{PositionError::DiscMissing, disc};
        }
    }
    if (belowOne) {
        // Disc 0 named, which no position holds: the problem names it as the user wrote it.
        return PositionProblem{PositionError::DiscMissing, 0};
    }
    for (int peg = 1; peg <= pegCount; ++peg) {
        const auto& onPeg = pegs[peg - 1];
        // Bottom up, each disc must be larger than the one above it, so the first adjacent pair
        // with a <= b is wrong. For "1:3,5" the pair is (3,5), and disc 5 on peg 1 is reported.
        // Equal neighbours cannot reach this point after the DiscTwice check.
        const auto wrong = std::adjacent_find(onPeg.begin(), onPeg.end(), std::less_equal<>{});
        if (wrong != onPeg.end()) {
            return PositionProblem{PositionError::LargerOnSmaller, *(wrong + 1), peg};
        }
    }
    // pegOf[1..discs] is exactly the peg of each disc in the order fromPegs wants; every entry is
    // non-zero after the DiscMissing check.
    std::vector<int> pegList(pegOf.begin() + 1, pegOf.begin() + 1 + discs);
    return Position::fromPegs(pegList);
}

// The length of the UTF-8 character at the start of `text` (1 to 4), or 0 where the bytes there
// are not one: a stray or missing continuation byte, an overlong form, a surrogate, or past
// U+10FFFF.
std::size_t utf8Length(std::string_view text) noexcept {
    // Called only on a non-empty text. Bytes past the first are read only after the size check
    // below.
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 fall to the else branch, since they could only start an overlong two-byte
    // form.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // The narrowed range of the second byte refuses overlong three-byte forms after 0xE0 and
        // the surrogates after 0xED.
        low = first == 0xE0 ? 0xA0 : low;
        high = first == 0xED ? 0x9F : high;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        // After 0xF0 this refuses overlong four-byte forms, and after 0xF4 anything past U+10FFFF.
        low = first == 0xF0 ? 0x90 : low;
        high = first == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The code point of the well-formed UTF-8 character of `length` bytes at the start of `text`.
char32_t codePoint(std::string_view text, std::size_t length) noexcept {
    // leadBits[length] keeps the payload bits of the lead byte, and each continuation byte adds
    // its low six bits. For C3 A9: 0xC3 & 0x1F is 3, shifted by 6 it is 0xC0, and with 0x29 added
    // the code point is 0xE9.
    constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(text[0]) & leadBits[length];
    for (std::size_t at = 1; at < length; ++at) {
        point = (point << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    return point;
}

// Characters a terminal does not show as themselves: controls, and those that turn the direction
// of what follows or take no room.
bool unseen(char32_t point) noexcept {
    // Covers the C0 controls, DEL and the C1 controls, the zero-width and direction marks, the
    // line and paragraph separators and direction embeddings, the word joiner and direction
    // isolates, and the byte-order mark.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) ||
           (point >= 0x200B && point <= 0x200F) || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2060 && point <= 0x2069) || point == 0xFEFF;
}

// A number of digits only; anything past maxDiscs reads as maxDiscs + 1, which is refused later.
std::optional<int> discNumber(std::string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        // Clamping at every digit keeps the value within a few times maxDiscs, so no run of digits
        // overflows. Leading zeros are allowed: "05" reads as 5, and "0" reads as 0, which
        // fromLists reports.
        value = std::min(value * 10 + (c - '0'), maxDiscs + 1);
    }
    return value;
}

}  // namespace

Position Position::tower(int discs, int peg) {
    // A negative count is raised to 0 first, so it throws here instead of turning into a huge
    // size_t.
    requireCount(static_cast<std::size_t>(std::max(discs, 0)));
    // The peg is checked once per disc inside fromPegs.
    return fromPegs(std::vector<int>(static_cast<std::size_t>(discs), peg));
}

Position Position::fromPegs(const std::vector<int>& pegs) {
    // The count is checked before anything is written. A bad peg throws part way, but only the
    // local Position is left half filled.
    requireCount(pegs.size());
    Position position;
    position.discs_ = static_cast<std::int16_t>(pegs.size());
    for (std::size_t i = 0; i < pegs.size(); ++i) {
        requirePeg(pegs[i]);
        position.peg_[i + 1] = static_cast<std::int8_t>(pegs[i]);
    }
    return position;
}

int Position::pegOf(int disc) const noexcept {
    assert(disc >= 1 && disc <= discs_);
    return peg_[static_cast<std::size_t>(disc)];
}

int Position::top(int peg) const noexcept {
    // Smaller discs always stand above larger ones, so the first disc found from 1 upward is the
    // top of the peg.
    for (int disc = 1; disc <= discs_; ++disc) {
        if (peg_[static_cast<std::size_t>(disc)] == peg) {
            return disc;
        }
    }
    return 0;
}

std::vector<std::int16_t> Position::discsOn(int peg) const {
    std::vector<std::int16_t> discs;
    // Going from the largest disc down gives the discs bottom up.
    for (int disc = discs_; disc >= 1; --disc) {
        if (peg_[static_cast<std::size_t>(disc)] == peg) {
            discs.push_back(static_cast<std::int16_t>(disc));
        }
    }
    return discs;
}

bool Position::allOn(int peg) const noexcept {
    // top(peg) == 1 is a cheap first check, since disc 1 must be on the peg if every disc is.
    return top(peg) == 1 && std::all_of(peg_.begin() + 1, peg_.begin() + 1 + discs_,
                                        [peg](std::int8_t p) { return p == peg; });
}

std::optional<Move> Position::moveBetween(int from, int to) const noexcept {
    if (!isPeg(from) || !isPeg(to) || from == to) {
        return std::nullopt;
    }
    const int disc = top(from);
    const int onto = top(to);
    // An empty target (onto 0) takes any disc; otherwise its top disc must be larger than the one
    // moved.
    if (disc == 0 || (onto != 0 && onto < disc)) {
        return std::nullopt;
    }
    return Move{static_cast<std::int16_t>(disc), static_cast<std::int16_t>(from),
                static_cast<std::int16_t>(to)};
}

void Position::apply(const Move& move) {
    // The whole Move is compared, disc included, so a move naming the wrong disc for its pegs also
    // throws, and the position is left as it was.
    if (moveBetween(move.from, move.to) != move) {
        throw std::invalid_argument("disc " + std::to_string(move.disc) + " cannot go from peg " +
                                    std::to_string(move.from) + " to peg " +
                                    std::to_string(move.to) + " here");
    }
    peg_[static_cast<std::size_t>(move.disc)] = static_cast<std::int8_t>(move.to);
}

std::string describe(const PositionProblem& problem) {
    const auto disc = std::to_string(problem.disc);
    const auto peg = std::to_string(problem.peg);
    switch (problem.error) {
        case PositionError::Malformed: {
            const std::string form =
                "a position is written as four groups such as \"1:5,4,3 2: 3:2,1 4:\", each "
                "peg's discs from the bottom up";
            if (!problem.near.empty()) {
                return form + "; " + quoted(problem.near, nearShown) + " does not fit";
            }
            // With no part quoted, only a missing group remains. A missing group of peg 1 means
            // the text held nothing but white space.
            return problem.peg <= 1 ? "the position is empty; " + form
                                    : form + "; the group of peg " + peg + " is missing";
        }
        case PositionError::NoDiscs:
            return "the position names no disc";
        case PositionError::TooManyDiscs:
            return "a position holds at most " + std::to_string(maxDiscs) + " discs";
        case PositionError::DiscTwice:
            return "disc " + disc + " is named twice";
        case PositionError::DiscMissing:
            if (problem.disc < 1) {
                return "there is no disc " + disc + ": the discs are numbered from 1";
            }
            return "disc " + disc + " is missing";
        case PositionError::LargerOnSmaller:
            return "on peg " + peg + ", disc " + disc + " stands on a smaller disc";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::string quoted(std::string_view text, std::size_t longest) {
    std::string shown = "'";
    std::size_t characters = 0;
    // Each pass takes one character, and an invalid byte counts as one. The check at the top adds
    // "..." only when more text remains after `longest` characters: with longest 40, a
    // 40-character text is shown whole. The default npos never cuts the text.
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == longest) {
            return shown + "...'";
        }
        const std::size_t length = utf8Length(text.substr(at));
        if (length != 0 && !unseen(codePoint(text.substr(at), length))) {
            shown += text.substr(at, length);
            at += length;
            continue;
        }
        // A well-formed but unseen character is written as all its bytes, for example a tab as
        // \x09. A byte that starts no character is written alone, for example \xFF, and the scan
        // moves on by one.
        for (std::size_t byte = at; byte < at + std::max<std::size_t>(length, 1); ++byte) {
            constexpr char digits[] = "0123456789ABCDEF";
            const auto value = static_cast<unsigned char>(text[byte]);
            shown += "\\x";
            shown += digits[value >> 4];
            shown += digits[value & 0xF];
        }
        at += std::max<std::size_t>(length, 1);
    }
    return shown + "'";
}

PositionOrProblem parsePosition(std::string_view text) {
    // `near` is the part that does not fit; none where the text ends before the group of `peg`.
    const auto malformed = [](std::string_view near, int peg = 0) {
        return PositionProblem{PositionError::Malformed, 0, peg, std::string(near)};
    };
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    PegLists pegs;
    std::size_t at = 0;
    for (int peg = 1; peg <= pegCount; ++peg) {
        // Groups are split at any white space, so nothing inside a group may be a space.
        while (at < text.size() && isSpace(text[at])) {
            ++at;
        }
        const std::size_t end =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), isSpace) -
            text.begin();
        const std::string_view group = text.substr(at, end - at);
        at = end;
        const std::string label = std::to_string(peg) + ":";
        if (!group.starts_with(label)) {
            // An empty group means the text ended before this peg's group, and the problem then
            // names the peg instead of a part of the text.
            return group.empty() ? malformed({}, peg) : malformed(group);
        }
        std::string_view rest = group.substr(label.size());
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            // An empty piece, as in "1:5,,3", fails discNumber; npos as the length takes the rest
            // of the group.
            const auto disc = discNumber(rest.substr(0, comma));
            if (!disc) {
                return malformed(group);
            }
            pegs[peg - 1].push_back(*disc);
            if (comma == std::string_view::npos) {
                break;
            }
            rest = rest.substr(comma + 1);
            // A trailing comma, as in "1:5,", leaves nothing after it and is refused.
            if (rest.empty()) {
                return malformed(group);
            }
        }
    }
    while (at < text.size() && isSpace(text[at])) {
        ++at;
    }
    // Anything after the fourth group is quoted from its first non-space character to the end of
    // the text.
    if (at != text.size()) {
        return malformed(text.substr(at));
    }
    // No count is passed, so the number of discs is the largest disc named.
    return fromLists(pegs);
}

std::string formatPosition(const Position& position) {
    std::string text;
    for (int peg = 1; peg <= pegCount; ++peg) {
        if (peg > 1) {
            text += ' ';
        }
        text += std::to_string(peg) + ':';
        const auto discs = position.discsOn(peg);
        for (std::size_t i = 0; i < discs.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(discs[i]);
        }
    }
    return text;
}

PositionOrProblem positionOf(const TowerState& state) {
    // Beyond maxDiscs, the heights would lead the reading past the grid.
    if (state.discs > maxDiscs) {
        return PositionProblem{PositionError::TooManyDiscs, state.discs};
    }
    if (state.discs < 1) {
        return PositionProblem{PositionError::NoDiscs};
    }
    PegLists pegs;
    for (int peg = 1; peg <= pegCount; ++peg) {
        const int height = state.tower[peg][0];
        // A negative height or one above the count is reported as TooManyDiscs, with the height as
        // its disc and the peg it was read from.
        if (height < 0 || height > state.discs) {
            return PositionProblem{PositionError::TooManyDiscs, height, peg};
        }
        for (int level = 1; level <= height; ++level) {
            pegs[peg - 1].push_back(state.tower[peg][level]);
        }
    }
    // Passing the count makes every disc 1..discs required, whatever the largest disc found.
    return fromLists(pegs, state.discs);
}

void placePosition(TowerState& state, const Position& position) noexcept {
    for (int peg = 1; peg <= pegCount; ++peg) {
        auto& levels = state.tower[peg];
        // Clearing the peg's whole column resets its height at level 0 and empties the cells above
        // the new height.
        levels.fill(0);
        // Going from the largest disc down puts the bottom disc at level 1. The pre-increment
        // raises the height and then writes at the new top.
        for (int disc = position.discs(); disc >= 1; --disc) {
            if (position.pegOf(disc) == peg) {
                levels[++levels[0]] = static_cast<std::int16_t>(disc);
            }
        }
    }
    state.pegs = pegCount;
    state.discs = static_cast<std::int16_t>(position.discs());
    state.peg1 = 1;
    state.peg2 = 2;
    state.peg3 = 3;
    state.peg4 = 4;
}

TowerState towerStateOf(const Position& position) noexcept {
    // The TowerState starts from its defaults, so the fields placePosition leaves alone keep those
    // defaults.
    TowerState state;
    placePosition(state, position);
    return state;
}

}  // namespace hanoi4::engine
