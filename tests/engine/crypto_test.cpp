/*
 * Checks the MD5, Base64 and GUID helpers against fixed digests, encodings and a pattern.
 */
#include "engine/io/crypto.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(CryptoTest, Md5MatchesKnownDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(CryptoTest, Base64KeepsEveryLengthAndTrailingZeroBytes) {
    // Lengths 0 to 3 cover each kind of padding; the explicit 4 keeps the zero bytes in the
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\0\0\0", 4), "/wAAAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

TEST(CryptoTest, AnythingButPaddedBase64IsRefused) {
    // Missing, excess or early padding, blanks, line ends and the URL alphabet must each fail.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", " Zm9", "Zm9\n", "Z-_v"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

TEST(CryptoTest, GuidsAreWellFormedAndDiffer) {
    // The 4 marks a random GUID, and 8 to b its variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace engine
