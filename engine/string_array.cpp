/*
 * Turns a list of texts into one settings string and back. Set encodes through Write before it
 * touches the store, and Get decodes through ReadText. Write and ReadText report trouble in an
 * error text that is empty on success; Get and Set turn it into a log line.
 */
#include "engine/string_array.h"

#include <cstdint>
#include <optional>

#include "engine/base64.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/utf16.h"

namespace Zorvikon::StringArray {
namespace {

constexpr std::uint8_t kTextArrayType = 3;
// The most that one length byte can hold; the cast in Write relies on this limit.
constexpr std::size_t kMaxUnits = 255;
// Base64 of the type byte alone takes four characters, so the separator is never earlier.
constexpr std::size_t kFirstSeparatorPosition = 4;

Read Unreadable(std::string why) { return {{}, std::move(why)}; }

}  // namespace

Written Write(const std::vector<std::string>& texts)
{
    // For "hi" and "abc" the bytes are 3, 2, 3, which encode to "AwID", so the result is
    // "AwID|hiabc".
    std::vector<std::uint8_t> bytes{kTextArrayType};
    std::string joined;
    for (const std::string& text : texts) {
        const std::optional<std::size_t> units = Utf16::CountUnits(text);
        if (!units) return {{}, "\"" + text + "\" is not valid UTF-8"};
        if (*units > kMaxUnits)
            return {{}, "\"" + text + "\" is " + std::to_string(*units) + " characters long; at most 255 fit"};
        bytes.push_back(static_cast<std::uint8_t>(*units));
        joined += text;
    }
    return {Base64::Encode(bytes) + "|" + joined, {}};
}

Read ReadText(std::string_view text)
{
    // Base64 has no "|", so the first one ends the lengths and the texts may contain more of them.
    const std::size_t separator = text.find('|');
    if (separator == std::string_view::npos || separator < kFirstSeparatorPosition)
        return Unreadable("no \"|\" after the lengths");
    const std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text.substr(0, separator));
    if (!bytes) return Unreadable("the lengths are not Base64");
    if (bytes->empty() || bytes->front() != kTextArrayType) return Unreadable("it is not a list of texts");
    std::string_view rest = text.substr(separator + 1);
    Read read;
    // Index 0 is the type byte. With "AwID|hiabc", length 2 takes "hi" off the front of `rest` and
    // length 3 takes "abc".
    for (std::size_t i = 1; i < bytes->size(); ++i) {
        const std::optional<std::size_t> length = Utf16::PrefixBytes(rest, (*bytes)[i]);
        // Texts already taken are dropped, so a caller never gets part of a list.
        if (!length) return Unreadable("text " + std::to_string(i) + " does not fit the characters stored");
        read.texts.emplace_back(rest.substr(0, *length));
        rest.remove_prefix(*length);
    }
    return read;
}

std::vector<std::string> Get(const SettingsStore& settings, std::string_view key)
{
    // Checked first so that a missing entry stays silent, while an unreadable one is logged.
    if (!settings.HasKey(key)) return {};
    Read read = ReadText(settings.GetString(key));
    if (!read.error.empty())
        Log::Error("The list stored under \"" + std::string(key) + "\" is unreadable (" + read.error +
                   "); it reads as an empty list.");
    return std::move(read.texts);
}

bool Set(SettingsStore& settings, std::string_view key, const std::vector<std::string>& texts)
{
    const Written written = Write(texts);
    if (!written.error.empty()) {
        Log::Error("The list under \"" + std::string(key) + "\" was not stored: " + written.error + ".");
        return false;
    }
    settings.SetString(key, written.text);
    return true;
}

}  // namespace Zorvikon::StringArray
