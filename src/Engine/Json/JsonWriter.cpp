/*
 * Builds JSON as text, with one flag that tells whether the next value needs a comma before it.
 */
#include "Engine/Json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace zorvan {
namespace {

void AppendNumber(std::string& text, auto number) {
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

}  // namespace

std::string& JsonWriter::Next() {
    // In [1,2] the bracket clears the flag, 1 sets it, and so 2 gets the comma.
    if (std::exchange(needsComma_, true)) text_ += ',';
    return text_;
}

void JsonWriter::Open(char bracket) {
    Next() += bracket;
    needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    // A key takes a comma as a value does, but the value after its colon must not.
    Write(name);
    text_ += ':';
    needsComma_ = false;
}

void JsonWriter::Write(bool value) {
    Next() += value ? "true" : "false";
}
void JsonWriter::Write(std::int64_t value) {
    AppendNumber(Next(), value);
}
void JsonWriter::Write(float value) {
    // JSON has no infinity or NaN, so they become 0.
    AppendNumber(Next(), std::isfinite(value) ? value : 0);
}
void JsonWriter::Write(double value) {
    AppendNumber(Next(), std::isfinite(value) ? value : 0);
}

void JsonWriter::Write(std::string_view value) {
    const auto plain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, plain)) {
        Next().append(1, '"').append(value).append(1, '"');
    } else {
        // Escapes what needs it, and puts a replacement character for broken UTF-8, where the
        // default would throw.
        Next() += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace zorvan
