/*
 * Rewrites the text on its own object from a repeating call, with dotCount as the state carried
 * between steps.
 */
#include "scenes/view_loading_text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace Zorvikon {
namespace {
constexpr int kMostDots = 4;
}  // namespace

void View_LoadingText::OnCreated()
{
    _text = GetComponent<Text>();
    if (!_text) Log::Warning("The loading text on `" + object().Name() + "` has no text to write to.");
}

void View_LoadingText::OnFirstFrame()
{
    // Without a usable interval the text is still written once.
    if (!std::isfinite(dotTime) || dotTime <= 0.0f) {
        Log::Warning("The loading text on `" + object().Name() + "` has no valid dot time; its dots stand still.");
        UpdateDot();
        return;
    }
    CallRepeating("UpdateDot", 0.0f, dotTime, [this] { UpdateDot(); });
}

void View_LoadingText::UpdateDot()
{
    // dotCount cycles 0 to 3 and shows one dot more. The clamp keeps a negative dotCount from
    // becoming a huge unsigned length.
    if (Text* text = _text.Get()) text->text = "Loading" + std::string(static_cast<std::size_t>(std::clamp(dotCount + 1, 1, kMostDots)), '.');
    dotCount = dotCount >= kMostDots - 1 ? 0 : dotCount + 1;
}

}  // namespace Zorvikon
