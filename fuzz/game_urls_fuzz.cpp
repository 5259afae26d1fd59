// Promotion lists on arbitrary bytes: reading never crashes, and a list that reads is
// written and read back to the same promotions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/game_urls.h"

namespace {

bool Same(const GameUrl& a, const GameUrl& b)
{
    return a.title == b.title && a.sub == b.sub && a.android_url == b.android_url && a.ios_url == b.ios_url &&
           a.ad_url == b.ad_url;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<GameUrls> list = GameUrls::Parse(body, error);
    if (!list) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::optional<GameUrls> again = GameUrls::Parse(list->ToJson(), error);
    if (!again || again->urls.size() != list->urls.size()) std::abort();
    for (std::size_t i = 0; i < list->urls.size(); ++i)
        if (!Same(list->urls[i], again->urls[i])) std::abort();
    return 0;
}
