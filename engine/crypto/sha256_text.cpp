// The digest form check, apart from the digest itself so every build of the digest shares it.
#include "engine/crypto/sha256.h"

namespace Zorvikon {

bool IsSha256Hex(std::string_view text)
{
    if (text.size() != 64) return false;
    for (char digit : text)
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'))) return false;
    return true;
}

}  // namespace Zorvikon
