#pragma once

#include <string>
#include <string_view>

#include "Platform/Result.h"

namespace zorvan {

/// The cipher of the save files: AES-256 in CBC mode over UTF-8 text.
struct Rijndael {
    /// With the ASCII bytes of `key` and of the build's vector.
    static Result<std::string> Encrypt(std::string_view text, std::string_view key);
    static Result<std::string> Decrypt(std::string_view soup, std::string_view key);

    /// An empty argument is a failure that names it.
    static Result<std::string> EncryptStringToBytes(std::string_view plainText, std::string_view Key,
                                                    std::string_view IV);
    static Result<std::string> DecryptStringFromBytes(std::string_view cipherText, std::string_view Key,
                                                      std::string_view IV);
};

}  // namespace zorvan
