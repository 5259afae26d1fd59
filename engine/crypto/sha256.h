// SHA-256 digests as text: 64 lowercase hexadecimal digits, two per byte in byte order.
#pragma once

#include <string>
#include <string_view>

namespace Zorvikon {

// The digest of the bytes as given (UTF-8 text stays as it is: nothing is trimmed or
// folded).
std::string Sha256Hex(std::string_view bytes);

// True for exactly 64 lowercase hexadecimal digits, the form Sha256Hex writes.
bool IsSha256Hex(std::string_view text);

}  // namespace Zorvikon
