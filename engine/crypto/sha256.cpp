// SHA-256 by OpenSSL's libcrypto.
#include "engine/crypto/sha256.h"

#include <openssl/evp.h>

#include <array>

#include "engine/log.h"

namespace Zorvikon {

// Failure gives an empty string, which IsSha256Hex rejects for its length, so a caller can tell it
// from a digest.
std::string Sha256Hex(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != 32) {
        Log::Error("SHA-256 is not available from the crypto library.");
        return {};
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0x3F is written as "3f".
        text.push_back(kDigits[digest[i] >> 4]);
        text.push_back(kDigits[digest[i] & 0x0F]);
    }
    return text;
}

}  // namespace Zorvikon
