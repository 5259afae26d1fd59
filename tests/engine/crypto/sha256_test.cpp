// Digests against the standard test vectors, non-ASCII text, and the digest form check.
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"

namespace Zorvikon::Testing {
namespace {

// Checks the SHA-256 helper from two sides: the digests it computes, and the predicate that tells
// whether a string has the form of such a digest. Known inputs are compared with fixed digests,
// near-identical inputs with each other, and the predicate is given both a computed digest and
// malformed ones.
TEST(Sha256, MatchesTheStandardVectorsAndUtf8Text)
{
    struct Case {
        std::string input;
        const char* digest;
    };
    // The 56-byte input leaves no room for padding and length in one 64-byte block, so it needs a
    // second. In the last input the literal is split after \xB3 because a hex escape would also
    // swallow the "d" of "digo".
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"C\xC3\xB3" "digo", "f58b85570398c0cc9dc6fddc8a36ecde212e9a568002f87cc3767699094c86c3"},
    };
    // The cut at 60 characters keeps a failure message from printing the million-letter input.
    for (const Case& test : cases) EXPECT_EQ(Sha256Hex(test.input), test.digest) << test.input.substr(0, 60);
}

TEST(Sha256, LetterCaseAndSpacesMakeOtherDigests)
{
    const std::string code = Sha256Hex("code");
    EXPECT_NE(Sha256Hex("Code"), code);
    EXPECT_NE(Sha256Hex("code "), code);
    EXPECT_NE(Sha256Hex(" code"), code);
}

TEST(Sha256, TheDigestFormIsSixtyFourLowercaseHexDigits)
{
    EXPECT_TRUE(IsSha256Hex(Sha256Hex("anything")));
    EXPECT_FALSE(IsSha256Hex(""));
    // After the empty string, the refused forms are uppercase digits, 63 digits, a trailing space,
    // and a first letter outside a to f.
    EXPECT_FALSE(IsSha256Hex("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    EXPECT_FALSE(IsSha256Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b85"));
    EXPECT_FALSE(IsSha256Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 "));
    EXPECT_FALSE(IsSha256Hex("g3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

}  // namespace
}  // namespace Zorvikon::Testing
