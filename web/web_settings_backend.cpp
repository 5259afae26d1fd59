/*
 * Holds the settings as a map in memory and mirrors it to a text place as JSON. The constructor
 * reads the place once and fills the map through Parse; after that, reads are answered from the
 * map alone. Write edits a copy of the map, stores the copy's whole text through TextOf, and
 * adopts it only if the place took it.
 */
#include "web/web_settings_backend.h"

#include <cstdint>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace Zorvikon::Web {
namespace {

std::string TimestampForName()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// False when the text is not a settings object at all (damage, not a single bad entry).
bool Parse(const std::string& text, const std::string& place, std::map<std::string, StoredValue>& entries)
{
    // With exceptions switched off, broken or empty text gives a discarded value, which is no
    // object and so fails the next test, as a bare array or number does.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) return false;
    for (const auto& [key, value] : stored.items()) {
        // Must come before the integer test, which is also true for unsigned values.
        // 9223372036854775808 is one past the int64 maximum and becomes a double; 3 falls through
        // and stays an integer.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            entries[key] = static_cast<double>(value.get<std::uint64_t>());
        else if (value.is_number_integer())
            entries[key] = value.get<std::int64_t>();
        else if (value.is_number_float())
            entries[key] = value.get<double>();
        else if (value.is_string())
            entries[key] = value.get<std::string>();
        else
            Log::Warning("The settings store " + place + " has the row \"" + key +
                         "\", which holds no number nor text; it is skipped.");
    }
    return true;
}

}  // namespace

WebSettingsBackend::WebSettingsBackend(std::unique_ptr<TextPlace> place) : place_(std::move(place))
{
    const std::optional<std::string> text = place_->Read();
    // No text at all is a normal first start, not damage.
    if (!text || Parse(*text, place_->Describe(), stored_)) return;
    stored_.clear();
    // Describe gives the place's full name or path, so the damaged text lands beside the original.
    const std::string aside = place_->Describe() + ".damaged-" + TimestampForName();
    // The map starts empty either way. If the move fails, the damaged text stays until the next
    // successful Write replaces it.
    if (place_->MoveAside(aside))
        Log::Error("The settings store " + place_->Describe() + " was damaged; it was moved to " + aside +
                   " and a fresh store begins.");
    else
        Log::Error("The settings store " + place_->Describe() + " is damaged and could not be moved aside.");
}

std::string WebSettingsBackend::TextOf(const std::map<std::string, StoredValue>& entries)
{
    // Made an object explicitly: a default json value would dump an empty map as null, which Parse
    // rejects as damage.
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const std::int64_t* whole = std::get_if<std::int64_t>(&value))
            stored[key] = *whole;
        else if (const double* real = std::get_if<double>(&value))
            stored[key] = *real;
        else
            stored[key] = std::get<std::string>(value);
    }
    // A text that is not UTF-8 is stored with replacement characters rather than failing every
    // commit from then on.
    return stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

WriteOutcome WebSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    // With a and b stored, a change without a value for b leaves a alone, or nothing when
    // clearFirst is set. Changes apply in order, so the last one for a key wins.
    std::map<std::string, StoredValue> next = clearFirst ? std::map<std::string, StoredValue>{} : stored_;
    for (const SettingChange& change : changes) {
        if (change.value)
            next[change.key] = ToStoredValue(*change.value);
        else
            next.erase(change.key);
    }
    WriteOutcome outcome = place_->Write(TextOf(next));
    // After a failed write the map keeps its old entries, still matching the place.
    if (outcome.Written()) stored_ = std::move(next);
    return outcome;
}

}  // namespace Zorvikon::Web
