/*
 * Feeds Sha256Hex generated inputs of chosen lengths and compares the hexadecimal text with fixed
 * digests. The inputs follow from their length alone, so a failure can be repeated from the length
 * in its message.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"

namespace Zorvikon {
namespace {

// Lengths around the block (64 bytes) and the padding (56) boundaries, where a digest goes
// wrong first; the expected digests are from another implementation.
TEST(Sha256Portable, MatchesKnownDigestsAcrossBlockBoundaries)
{
    struct Case {
        std::size_t length;
        const char* digest;
    };
    // The padding needs 9 bytes, one marker and eight for the length. So 55 bytes still fit one
    // block (55 + 9 = 64) and 56 need a second; 119 and 120 are the same step one block later.
    const Case cases[] = {
        {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {1, "084fed08b978af4d7d196a7446a86b58009e636b611db16211b65a9aadff29c5"},
        {3, "6ab0dba1f4f1dfbb37b4f9eeb092c09fca4900ad32bdcd147d8dde35d6c87c35"},
        {55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {57, "35df609437dcfea3279283ab79fd554e2bf78f8f7ae2de532d8ee300b09e8f73"},
        {63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {65, "aacca6ff74fdbb296d165a45cecfa04e5127bc008770fbbdd48006f2d2fae95e"},
        {119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {120, "7836b787757e95e58b3ca5aec90b1b004e8deba1e50e9675af9cabf1a13a04b5"},
        {127, "a8d23e75d936f303d248888d9b165ee543f4cbafcad3c9dd2a79bd84faa11d07"},
        {128, "d2742f1f4ac6bb7ca2b239ee18402ba8b3f9f8e652d2a72973c2b9ba11c08cf6"},
        {1000, "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // Bytes run 3, 10, 17 and so on, wrapping at 256. As 7 is odd, 256 steps visit every byte
        // value, so the longest input includes those above 127.
        for (std::size_t i = 0; i < c.length; ++i) bytes.push_back(static_cast<char>((i * 7 + 3) % 256));
        EXPECT_EQ(Sha256Hex(bytes), c.digest) << c.length << " bytes";
    }
}

}  // namespace
}  // namespace Zorvikon
