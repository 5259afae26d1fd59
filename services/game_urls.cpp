// Reading and writing the promotion list.
#include "services/game_urls.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Ties a JSON member name to the field it fills, so that ReadEntry and ToJson walk one shared
// table.
struct Member {
    const char* name;
    std::string GameUrl::*field;
};
// ToJson writes members in this order, because ordered_json keeps insertion order. A new text
// field needs a row here to be read and written.
constexpr Member kMembers[] = {{"title", &GameUrl::title},
                               {"sub", &GameUrl::sub},
                               {"android_url", &GameUrl::android_url},
                               {"ios_url", &GameUrl::ios_url},
                               {"ad_url", &GameUrl::ad_url}};

// Stops at the first member that is no text. The message counts entries from one, so index 0 is
// reported as "promotion 1".
std::optional<GameUrl> ReadEntry(const Json& entry, std::size_t index, std::string& error)
{
    const std::string where = "promotion " + std::to_string(index + 1);
    if (!entry.is_object()) {
        error = where + " is no JSON object";
        return std::nullopt;
    }
    GameUrl read;
    for (const Member& member : kMembers) {
        const auto found = entry.find(member.name);
        if (found == entry.end() || found->is_null()) continue;
        if (!found->is_string()) {
            error = where + " has a \"" + member.name + "\" that is no text";
            return std::nullopt;
        }
        read.*member.field = found->get<std::string>();
    }
    return read;
}

}  // namespace

// All or nothing: one bad entry rejects the whole list, so a caller gets no partial result.
std::optional<GameUrls> GameUrls::Parse(std::string_view body, std::string& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const Json json = Json::parse(body.begin(), body.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "it is no JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "it is no JSON object";
        return std::nullopt;
    }
    GameUrls list;
    const auto urls = json.find("urls");
    if (urls == json.end() || urls->is_null()) return list;
    if (!urls->is_array()) {
        error = "its \"urls\" is no array";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < urls->size(); ++i) {
        std::optional<GameUrl> entry = ReadEntry((*urls)[i], i, error);
        if (!entry) return std::nullopt;
        list.urls.push_back(std::move(*entry));
    }
    return list;
}

std::string GameUrls::ToJson() const
{
    // Created as an array explicitly, since a default value is null: an empty list is then written
    // as [].
    Json entries = Json::array();
    for (const GameUrl& url : urls) {
        Json entry = Json::object();
        for (const Member& member : kMembers) entry[member.name] = url.*member.field;
        entries.push_back(std::move(entry));
    }
    // Text that is not UTF-8 is written with replacement characters, never thrown over.
    return Json{{"urls", std::move(entries)}}.dump(4, ' ', false, Json::error_handler_t::replace);
}
