// Base64: the standard vectors both ways, and only canonical text reads.
#include <gtest/gtest.h>

#include "engine/base64.h"

namespace Zorvikon {
namespace {

// Checks Base64 both ways: known texts, a round trip of the 256 byte values, and texts that must
// be refused. Bytes turns a literal into the byte vector that Encode takes and Decode gives.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, StandardVectorsWriteAndReadBack)
{
    struct Case {
        const char* bytes;
        const char* text;
    };
    for (const Case& test : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                             Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(Bytes(test.bytes)), test.text);
        EXPECT_EQ(Base64::Decode(test.text), Bytes(test.bytes)) << test.text;
    }
}

TEST(Base64, EveryByteValueRoundTrips)
{
    std::vector<std::uint8_t> all;
    for (int value = 0; value < 256; ++value) all.push_back(static_cast<std::uint8_t>(value));
    const std::string text = Base64::Encode(all);
    // Finding both signs shows that the data reaches the last two characters of the alphabet.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, TextThatIsNotCanonicalDoesNotRead)
{
    // The last character before the padding must leave its unused bits at zero: "Zg==" reads as
    // "f", but "Zh==" sets one of those bits and is refused. The last two use the URL alphabet.
    for (const char* text : {"Aw", "Aw=", "Awx", "@@@@", "Zm9v YmFy", "Zg==Zg==", "Z===", "=Zg=", "Zh==", "Zm9=",
                             "Zm-v", "Zm_v"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace Zorvikon
