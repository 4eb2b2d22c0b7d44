/*
 * Text helpers that work on plain bytes and handle UTF-8 by hand. `ToUpper` cuts its text with
 * `CodePoints`, turns each piece into a number, and encodes the capital only where it differs.
 * Text that is no number, or a pattern that does not fit its arguments, is answered through the
 * return value.
 */
#include "Engine/Core/Strings.h"

#include <charconv>
#include <clocale>
#include <cwctype>

#include <fmt/format.h>

namespace zorvan {
namespace {

bool ContinuesCodePoint(char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t DecodeCodePoint(std::string_view bytes) {
    char32_t value = static_cast<unsigned char>(bytes[0]);
    // A lead byte of n bytes starts with n ones and a zero, which the mask removes. C3 A9 keeps 3
    // of its first byte, and 3 << 6 | 0x29 gives 0xE9.
    if (bytes.size() > 1) value &= 0xFF >> (bytes.size() + 1);
    for (const char byte : bytes.substr(1)) value = value << 6 | (byte & 0x3F);
    return value;
}

std::string EncodeCodePoint(char32_t value) {
    if (value < 0x80) return std::string(1, static_cast<char>(value));
    std::string bytes(value < 0x800 ? 2 : value < 0x10000 ? 3 : 4, '\0');
    for (std::size_t i = bytes.size() - 1; i > 0; --i, value >>= 6) bytes[i] = static_cast<char>(0x80 | (value & 0x3F));
    // The loop has left only the lead byte's own bits in `value`. For two bytes 0xFF00 >> 2 is
    // 0x3FC0, and the cast keeps its low byte, the mark 0xC0.
    bytes[0] = static_cast<char>(0xFF00 >> bytes.size() | value);
    return bytes;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest counts even when empty, so "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Space);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at once without moving forward, so it replaces nothing.
    // Replacements are not searched again, so "a" can become "aa".
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Both tests are needed: "12px" parses as 12 but stops early, and a number too large for an
    // int sets the error.
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    while (!text.empty()) {
        // The first byte is taken whatever it is, so a stray continuation byte still moves the
        // loop on.
        std::size_t length = 1;
        while (length < text.size() && length < 4 && ContinuesCodePoint(text[length])) ++length;
        points.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return points;
}

std::string ToUpper(std::string_view text) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string result;
    for (const std::string_view bytes : CodePoints(text)) {
        const char32_t lower = DecodeCodePoint(bytes);
        const char32_t upper = unicode ? towupper_l(lower, unicode) : std::towupper(lower);
        // Keeping the bytes leaves malformed text alone: a lone byte 0x80 would be encoded as two.
        result += upper == lower ? std::string(bytes) : EncodeCodePoint(upper);
    }
    return result;
}

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace zorvan
