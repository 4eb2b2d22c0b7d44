/*
 * Checks the cipher and the image codecs by round trips, by comparison with fixed expected bytes,
 * and by input that has to be refused. The functions under test report failure through their
 * result, so a refusal is tested as a false result and, where the cause matters, by its reason.
 * FromHex builds the binary samples, and TinyJpeg uses it to make a JPEG whose stated size can
 * differ from its real content.
 */
#include <gmock/gmock.h>

#include "Platform/Bitmap.h"
#include "Platform/Cipher.h"

namespace zorvan::platform {
namespace {

using testing::HasSubstr;

// Takes two digits per byte, so "2bc0" becomes the bytes 2b and c0. A pair that does not start
// with a hex digit makes std::stoi throw, which fails the test that uses it.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

constexpr std::string_view TestKey = "0123456789abcdef0123456789abcdef", TestVector = "fedcba9876543210";

TEST(Cipher, AgreesWithTheOpenSslCommand) {
    // The text fills one block of 16 bytes exactly, yet the result has 32, because the padding
    // then takes a whole block of its own.
    const std::string ciphered = FromHex("2bc03630c9b00ac459664b585022e11655083ba306cae586c2c08050e4338e89");
    EXPECT_EQ(*Encipher("Sixteen letters!", TestKey, TestVector), ciphered);
    EXPECT_EQ(*Decipher(ciphered, TestKey, TestVector), "Sixteen letters!");
}

TEST(Cipher, RefusesDamagedDataAndWrongKeys) {
    const std::string ciphered = *Encipher("Sixteen letters!", TestKey, TestVector);
    // Without its first byte the data has 31 bytes, which is no multiple of the 16-byte block.
    EXPECT_FALSE(Decipher(ciphered.substr(1), TestKey, TestVector));
    EXPECT_FALSE(Decipher("", TestKey, TestVector));
    EXPECT_FALSE(Decipher(ciphered, std::string(32, 'x'), TestVector));
    EXPECT_FALSE(Encipher("text", "short", TestVector));
    EXPECT_FALSE(Encipher("text", TestKey, "short"));
}

TEST(Images, PngKeepsPremultipliedPixels) {
    // No colour exceeds its alpha, as premultiplied pixels require. PNG stores straight alpha, so
    // each value is divided and multiplied again: 2 at alpha 3 becomes 170 in the file and must
    // return as 2, not as 1.
    const Bitmap bitmap{2, 2, {{255, 0, 10, 255}, {128, 64, 0, 128}, {0, 0, 0, 0}, {3, 2, 1, 3}}};
    const Result<Bitmap> decoded = DecodeImage(*EncodePng(bitmap));
    ASSERT_TRUE(decoded) << decoded.Reason();
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->pixels, bitmap.pixels);
}

/// A grey picture of 8 x 8 with the least of tables: one block whose brightness is 128 + 64.
std::string TinyJpeg(const std::string& heightAndWidth = "00080008") {
    const std::string oneCode = "01" + std::string(30, '0');
    // Only the stated size varies, with four hex digits for the height and then four for the
    // width. The picture data stays that of one block.
    return FromHex("ffd8ffdb004300") + std::string(64, '\x08') + FromHex("ffc0000b08" + heightAndWidth + "01011100") +
           FromHex("ffc4001400" + oneCode + "07ffc4001410" + oneCode + "00ffda0008010100003f00407fffd9");
}

TEST(Images, DecodesJpeg) {
    const Result<Bitmap> decoded = DecodeImage(TinyJpeg());
    ASSERT_TRUE(decoded) << decoded.Reason();
    EXPECT_EQ(decoded->pixels, std::vector<Rgba>(64, {192, 192, 192, 255}));
}

TEST(Images, RefusesOversizeAndDamagedFiles) {
    // The limit is inclusive: nine pixels in a row pass at 9 and fail at 8.
    const std::string png = *EncodePng({9, 1, std::vector<Rgba>(9)});
    EXPECT_TRUE(DecodeImage(png, 9));
    EXPECT_THAT(DecodeImage(png, 8).Reason(), HasSubstr("too large"));
    // f000 is 61440, so a file of little more than a hundred bytes claims 61440 x 61440 pixels.
    // The refusal has to come from the stated size, as the data could never fill it.
    EXPECT_THAT(DecodeImage(TinyJpeg("f000f000")).Reason(), HasSubstr("too large"));
    // The PNG is cut once behind its complete header, which ends at byte 33, and once right after
    // its signature. The JPEG ends within its first code table.
    for (const std::string& bytes :
         {png.substr(0, 45), png.substr(0, 8), TinyJpeg().substr(0, 90), std::string("GIF89a"), std::string()}) {
        EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();
    }
    EXPECT_FALSE(EncodePng({2, 2, {}}));
}

}  // namespace
}  // namespace zorvan::platform
