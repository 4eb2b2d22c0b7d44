/*
 * Enciphers and deciphers byte strings with AES-256 in CBC mode, through a libcrypto that is
 * loaded at run time. Both public functions run one routine and differ in a single flag. That
 * routine checks the lengths, loads the library, and feeds the whole input through a cipher
 * context that lives for that one call. What goes wrong comes back as a Failure with a reason.
 */
#include "Platform/Cipher.h"

#include <climits>

#include <openssl/evp.h>

#include "Platform/Desktop/System/LateLibrary.h"

namespace zorvan::platform {
namespace {

constexpr std::size_t KeyBytes = 32, BlockBytes = 16;

// clang-format off
#define ZORVAN_CRYPTO_FUNCTIONS(X) \
    X(EVP_CIPHER_CTX_free) \
    X(EVP_CIPHER_CTX_new) \
    X(EVP_CipherFinal_ex) \
    X(EVP_CipherInit_ex) \
    X(EVP_CipherUpdate) \
    X(EVP_aes_256_cbc)
// clang-format on

/// The functions of libcrypto that we call. It is loaded with the first save that is read or written.
struct CryptoLibrary {
    ZORVAN_CRYPTO_FUNCTIONS(ZORVAN_LATE_FUNCTION)
};

const CryptoLibrary& crypto = LateTable<CryptoLibrary>();

const unsigned char* Octets(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Result<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view vector, bool encipher) {
    if (key.size() != KeyBytes || vector.size() != BlockBytes) return Failure{"the key or vector has the wrong length"};
    // OpenSSL takes and gives lengths as int. The room kept for one more block lets `body + tail`
    // fit as well.
    if (input.size() > INT_MAX - BlockBytes) return Failure{"too much data for the cipher"};
    const Result<>& loaded = LoadLate<CryptoLibrary>(
        "libcrypto.so.3", [](LateLibrary& library, CryptoLibrary& table) { ZORVAN_CRYPTO_FUNCTIONS(ZORVAN_FIND_LATE) });
    if (!loaded) return Failure{loaded.Reason()};

    const LateOwned<EVP_CIPHER_CTX, &CryptoLibrary::EVP_CIPHER_CTX_free> context(crypto.EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes when enciphering, so one spare block is enough: 20 bytes become
    // 32, with 16 in `body` and 16 in `tail`. Deciphering those gives 16 and 4, and the resize
    // below cuts off the rest.
    std::string output(input.size() + BlockBytes, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!crypto.EVP_CipherInit_ex(context.get(), crypto.EVP_aes_256_cbc(), nullptr, Octets(key), Octets(vector),
                                  encipher) ||
        !crypto.EVP_CipherUpdate(context.get(), target, &body, Octets(input), static_cast<int>(input.size())) ||
        !crypto.EVP_CipherFinal_ex(context.get(), target + body, &tail)) {
        return Failure{encipher ? "the cipher failed" : "the data is damaged or was enciphered with another key"};
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Result<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunCipher(plain, key, vector, true);
}

Result<std::string> Decipher(std::string_view ciphered, std::string_view key, std::string_view vector) {
    return RunCipher(ciphered, key, vector, false);
}

}  // namespace zorvan::platform
