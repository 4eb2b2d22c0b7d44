/*
 * Turns the text of a save into cipher bytes and back, with failures returned as results. The
 * outer pair of methods reduces the key and the build's vector to ASCII, calls the inner pair, and
 * logs a failure before passing it on. Both directions go through one check for empty arguments
 * before they reach the platform's cipher.
 */
#include "ZorvanPlugins/GameFlow/Saving/Rijndael.h"

#include "BuildSettings.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Platform/Cipher.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

// Goes by code point, not by byte, so a character outside ASCII becomes a single '?': "clé" takes
// four bytes in UTF-8 but gives the three bytes "cl?".
std::string AsciiBytes(std::string_view text) {
    std::string bytes;
    for (const std::string_view point : CodePoints(text)) bytes += point.front() & 0x80 ? '?' : point.front();
    return bytes;
}

// The order of the checks decides which name is reported: when both text and key are empty, the
// failure names the text.
Result<std::string> RunChecked(decltype(&platform::Encipher) cipher, const char* inputName, std::string_view input,
                               std::string_view key, std::string_view vector) {
    if (input.empty()) return Failure{inputName};
    if (key.empty()) return Failure{"Key"};
    if (vector.empty()) return Failure{"IV"};
    return cipher(input, key, vector);
}

}  // namespace

Result<std::string> Rijndael::Encrypt(std::string_view text, std::string_view key) {
    Result<std::string> bytes = EncryptStringToBytes(text, AsciiBytes(key), AsciiBytes(build::SaveVector));
    if (!bytes) Trace::LogFormat("Error: {0}", bytes.Reason());
    return bytes;
}

Result<std::string> Rijndael::Decrypt(std::string_view soup, std::string_view key) {
    Result<std::string> text = DecryptStringFromBytes(soup, AsciiBytes(key), AsciiBytes(build::SaveVector));
    if (!text) Log::Error("Error: " + text.Reason());
    return text;
}

Result<std::string> Rijndael::EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                                   std::string_view IV) {
    return RunChecked(&platform::Encipher, "plainText", plainText, Key, IV);
}

Result<std::string> Rijndael::DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                                     std::string_view IV) {
    // A leading mark is cut off, so the caller's text begins with its first real character.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    Result<std::string> text = RunChecked(&platform::Decipher, "cipherText", cipherText, Key, IV);
    if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace zorvan
