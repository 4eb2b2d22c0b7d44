/*
 * Converts colours to and from hexadecimal text, which on output always has all eight digits.
 */
#include "Engine/Core/Color.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Core/Math.h"

namespace zorvan {

Color Color::FromText(std::string_view text) {
    std::uint32_t value = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing stops at the first character that is no hexadecimal digit, so "#12G456" ends early
    // and is rejected.
    if (!shaped || std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    }
    // "#FF000080" splits into FF0000 and an opacity of 128 / 255.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8).WithAlpha((value & 255) / 255.0f);
}

std::string Color::ToText() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace zorvan
