// The list of promoted games as the promotion server sends it:
//
//   {"urls": [{"title": "...", "sub": "...", "android_url": "...", "ios_url": "...", "ad_url": "..."}]}
//
// A member left out reads as empty text (so does null), other members are ignored; a list
// left out is an empty list. Anything else (no JSON, no object, "urls" not an array, an entry
// that is no object, a member that is no text) is not a list at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameUrl {
    std::string title;        // the promoted game's name
    std::string sub;          // a line under it
    std::string android_url;  // its store page, opened on every platform
    std::string ios_url;      // read by nothing
    std::string ad_url;       // its promotion video
};

struct GameUrls {
    std::vector<GameUrl> urls;

    // The list, or nothing with the reason in `error`.
    static std::optional<GameUrls> Parse(std::string_view body, std::string& error);
    // Indented JSON, members in the order above.
    std::string ToJson() const;
};
