#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// Writes JSON text on one line, piece by piece, and puts in the commas.
class JsonWriter {
public:
    /// `bracket` is one of "{[" here and one of "}]" there.
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view name);

    void Write(bool value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);

    std::string Take() { return std::move(text_); }

private:
    /// The text, ready for the next value.
    std::string& Next();

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace zorvan
