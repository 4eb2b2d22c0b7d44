#pragma once

#include <string>
#include <string_view>

#include "Platform/Result.h"

namespace zorvan::platform {

/// AES-256 in CBC mode with PKCS#7 padding. The key has 32 bytes and the vector 16.
Result<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view vector);
Result<std::string> Decipher(std::string_view ciphered, std::string_view key, std::string_view vector);

}  // namespace zorvan::platform
