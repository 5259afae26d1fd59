/*
 * Turns settings entries into a JSON document and back. Each entry becomes an object with its key
 * and one field named after its type, so an int 1 and a float 1 come back as what they were.
 * Reading checks the header fields, then goes entry by entry through ValueOf and stops at the
 * first fault; the result then holds an error and no entries.
 */
#include "engine/settings_transfer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/number_text.h"

namespace Zorvikon {
namespace {

constexpr const char* kFormat = "zorvikon-settings";
// The reader accepts exactly this number, so raising it shuts out every document written before.
constexpr int kVersion = 1;

using Json = nlohmann::json;

// A float goes in through its text so that the document carries FloatToText's digits; 0.1f widened
// to a double would print as 0.10000000149011612.
Json EntryOf(const std::string& key, const SettingValue& value)
{
    Json entry = {{"key", key}};
    if (const int* number = std::get_if<int>(&value))
        entry["int"] = *number;
    else if (const float* real = std::get_if<float>(&value))
        entry["float"] = Json::parse(FloatToText(*real));  // the store holds finite floats only
    else
        entry["text"] = std::get<std::string>(value);
    return entry;
}

// The value of one entry, or why it has none.
std::optional<SettingValue> ValueOf(const Json& entry, std::string& error)
{
    // The two fields are the key, which the caller has found, and one value. An entry with both
    // "int" and "float" has three and is refused here; one with an unknown second field gets as
    // far as the last error.
    if (entry.size() != 2) {
        error = "it must hold its key and exactly one of \"int\", \"float\" and \"text\"";
        return std::nullopt;
    }
    if (auto found = entry.find("int"); found != entry.end()) {
        if (!found->is_number_integer()) {
            error = "its \"int\" is not a whole number";
            return std::nullopt;
        }
        // The parser keeps non-negative numbers as unsigned, and each kind is compared in its own
        // type: 18446744073709551615 read as signed would become -1 and pass.
        const bool fits = found->is_number_unsigned()
                              ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : found->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    found->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            error = "its \"int\" is beyond what an entry holds";
            return std::nullopt;
        }
        return SettingValue(static_cast<int>(found->get<std::int64_t>()));
    }
    if (auto found = entry.find("float"); found != entry.end()) {
        // NaN stands for a value that is not a number, so the next test refuses both. The range is
        // checked before the cast to float, since 1e39 is beyond the largest float, about 3.4e38.
        const double real = found->is_number() ? found->get<double>() : std::nan("");
        if (!std::isfinite(real) || std::abs(real) > static_cast<double>(std::numeric_limits<float>::max())) {
            error = "its \"float\" is not a finite number a float holds";
            return std::nullopt;
        }
        return SettingValue(static_cast<float>(real));
    }
    if (auto found = entry.find("text"); found != entry.end()) {
        if (!found->is_string()) {
            error = "its \"text\" is not a text";
            return std::nullopt;
        }
        return SettingValue(found->get<std::string>());
    }
    error = "it must hold exactly one of \"int\", \"float\" and \"text\"";
    return std::nullopt;
}

}  // namespace

std::string WriteSettingsDocument(const std::map<std::string, SettingValue>& entries)
{
    // An explicit array, so that no entries give [] and not null, which the reader would refuse.
    Json list = Json::array();
    for (const auto& [key, value] : entries) list.push_back(EntryOf(key, value));
    const Json document = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    return document.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

SettingsDocument ReadSettingsDocument(std::string_view text)
{
    SettingsDocument read;
    // With exceptions off, broken text gives a discarded value, which is tested below.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    const auto fail = [&read](std::string why) {
        read.entries.clear();
        read.error = std::move(why);
        return read;
    };
    if (document.is_discarded() || !document.is_object()) return fail("it is not a JSON object");
    const auto format = document.find("format");
    if (format == document.end() || *format != kFormat) return fail("it is not a saved progress (no \"format\": \"" + std::string(kFormat) + "\")");
    const auto version = document.find("version");
    if (version == document.end() || *version != kVersion)
        return fail("it is of a version this game does not read (it reads version " + std::to_string(kVersion) + ")");
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) return fail("it has no list of \"entries\"");
    if (entries->size() > kMaxTransferredEntries)
        return fail("it has more than " + std::to_string(kMaxTransferredEntries) + " entries");

    for (std::size_t index = 0; index < entries->size(); ++index) {
        const Json& entry = (*entries)[index];
        const std::string where = "entry " + std::to_string(index + 1);
        const auto key = entry.is_object() ? entry.find("key") : entry.end();
        if (!entry.is_object() || key == entry.end() || !key->is_string() || key->get_ref<const std::string&>().empty())
            return fail(where + " has no key");
        const std::string& name = key->get_ref<const std::string&>();
        // Counted in bytes, not letters: "é" in UTF-8 takes two.
        if (name.size() > kMaxTransferredKeyBytes)
            return fail(where + " has a key longer than " + std::to_string(kMaxTransferredKeyBytes) + " bytes");
        std::string why;
        std::optional<SettingValue> value = ValueOf(entry, why);
        if (!value) return fail(where + " (\"" + name + "\"): " + why);
        // emplace leaves an existing key alone and reports it through second, so a duplicate is an
        // error and not a value dropped without notice.
        if (!read.entries.emplace(name, std::move(*value)).second)
            return fail(where + " (\"" + name + "\") repeats a key given before");
    }
    return read;
}

}  // namespace Zorvikon
