/*
 * Checks the two numeric text fields against a plain reference. The fuzz bytes are split at the
 * first newline into the disc-count text and the delay text, and each is decoded from UTF-8 to
 * UTF-16. Each text then goes through platform::toInt16, which is compared with a slow reference
 * parser and with a write-and-read-again round trip. Once both texts pass, the same readings go to
 * rules::checkStart. Its verdict must match an independent rule: start exactly when the count is
 * 1..maxDiscs and the delay parses. The first problem found is returned as text.
 */
#include "fuzz/field_check.h"

#include <string_view>
#include <variant>

#include "engine/tower_state.h"
#include "platform/conversions.h"
#include "rules/start_check.h"

namespace hanoi4::fuzz {
namespace {

using platform::Int16Reading;
using platform::ParseError;

// Decodes UTF-8 into UTF-16 as a text field would hold it; bytes that are not UTF-8 become U+FFFD.
std::u16string decodeUtf8(std::string_view bytes) {
    std::u16string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte's high bits give the sequence length: 0xxxxxxx is one byte, 110xxxxx two,
        // 1110xxxx three, 11110xxx four; continuation bytes and leads from 0xF8 up get 0, which is
        // always invalid.
        const int length = lead < 0x80         ? 1
                           : lead >> 5 == 0x6  ? 2
                           : lead >> 4 == 0xE  ? 3
                           : lead >> 3 == 0x1E ? 4
                                               : 0;
        // Masks off the length prefix: for a three-byte lead, 0x7F >> 3 is 0x0F, keeping its four
        // payload bits; for a two-byte lead, 0x1F keeps five.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // A bad or truncated sequence replaces only its lead byte and resumes at the next byte, so
        // each stray continuation byte after it becomes its own U+FFFD.
        if (!valid || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            text += u'\uFFFD';
            ++i;
            continue;
        }
        // Above U+FFFF the point becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
        // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (point > 0xFFFF) {
            point -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (point >> 10));
            text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            text += static_cast<char16_t>(point);
        }
        i += length;
    }
    return text;
}

// The conversion written the slow, obvious way.
Int16Reading reference(std::u16string_view text) {
    const std::u16string_view blanks = u" \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::u16string_view::npos) {
        return ParseError::Empty;
    }
    // find_last_not_of cannot return npos here, because find_first_not_of already found a
    // non-blank character.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    bool negative = false;
    if (text.front() == u'+' || text.front() == u'-') {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of(u"0123456789") != std::u16string_view::npos) {
        return ParseError::NotWholeNumber;
    }
    // Leading zeros are dropped before the length test, so "000012" reads as 12 and an all-zero
    // text becomes "0"; "-0" then gives 0.
    const auto significant = text.find_first_not_of(u'0');
    text = significant == std::u16string_view::npos ? u"0" : text.substr(significant);
    // Five digits at most keeps the value well inside long before the 16-bit range test; 99999,
    // for example, passes here and fails that test.
    if (text.size() > 5) {
        return ParseError::OutOfRange;
    }
    long value = 0;
    for (const char16_t digit : text) {
        value = value * 10 + (digit - u'0');
    }
    value = negative ? -value : value;
    if (value < -32768 || value > 32767) {
        return ParseError::OutOfRange;
    }
    return static_cast<std::int16_t>(value);
}

std::string compare(std::u16string_view text, const char* field) {
    const Int16Reading got = platform::toInt16(text);
    const Int16Reading want = reference(text);
    // Int16Reading equality compares the whole variant, so the kind of error must match as well as
    // the value.
    if (got != want) {
        return std::string(field) + ": conversion differs from the reference";
    }
    // Only values get the round trip: int16ToText writes ASCII, widened character by character
    // into UTF-16, which must read back as the same reading.
    if (got.ok()) {
        const std::string written = platform::int16ToText(got.value());
        if (platform::toInt16(std::u16string(written.begin(), written.end())) != got) {
            return std::string(field) + ": value does not survive being written and read again";
        }
    }
    return {};
}

}  // namespace

std::string checkFieldTexts(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Without a newline the whole input is the disc count and the delay is empty, which reads as
    // Empty.
    const auto split = bytes.find('\n');
    const std::u16string discs = decodeUtf8(bytes.substr(0, split));
    const std::u16string delay =
        split == std::string_view::npos ? std::u16string() : decodeUtf8(bytes.substr(split + 1));

    // Both texts are compared before the start rule runs, and a disc problem is reported ahead of
    // a delay problem.
    for (const std::string& problem : {compare(discs, "discs"), compare(delay, "delay")}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    const Int16Reading count = platform::toInt16(discs);
    const Int16Reading pace = platform::toInt16(delay);
    const rules::StartCheck check = rules::checkStart(count, pace);
    const bool shouldRun =
        count.ok() && count.value() >= 1 && count.value() <= engine::maxDiscs && pace.ok();
    if (const auto* runDiscs = std::get_if<std::int16_t>(&check)) {
        // An accepted start must carry exactly the disc count that was read.
        if (!shouldRun || *runDiscs != count.value()) {
            return "Start accepted fields it must refuse";
        }
    } else if (shouldRun) {
        return "Start refused fields it must accept";
    } else if (rules::refusalMessage(std::get<rules::Refusal>(check)).empty()) {
        return "a refusal without a message";
    }
    return {};
}

}  // namespace hanoi4::fuzz
