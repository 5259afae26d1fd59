/*
 * Walks a text's colour round a list, a little each frame. The first frame finds the text; if that
 * or the list is missing it clears the handle, which later frames take as nothing to do. After
 * that the four channels move by the same step, and the index of the colour last reached advances
 * only once the blend arrives.
 */
#include "visuals/behaviour_text_color_randomizer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/text.h"

namespace Zorvikon {
namespace {

float MoveTowards(float from, float to, float step)
{
    // The min and max stop at the target: from 0.9 towards 1.0 by 0.25 gives 1.0, not 1.15.
    return to > from ? std::min(to, from + step) : std::max(to, from - step);
}

}  // namespace

void Behaviour_TextColorRandomizer::OnFirstFrame()
{
    text_ = GetComponent<Text>();
    if (!text_ || colorRange.empty()) {
        Log::Warning("\"" + object().Name() + "\" needs a text and colours to cycle through; its colour stays.");
        text_.Reset();
        return;
    }
    currentColor = colorRange.front();
    text_->color = currentColor;
}

void Behaviour_TextColorRandomizer::OnFrame()
{
    Text* text = text_.Get();
    if (!text || colorRange.empty()) return;
    const int count = static_cast<int>(colorRange.size());
    if (currentColorID < 0 || currentColorID >= count) currentColorID = 0;
    const int next = currentColorID + 1 < count ? currentColorID + 1 : 0;
    const Color target = colorRange[static_cast<std::size_t>(next)];
    const float step = switchSpeed * engine().time().DeltaTime();
    currentColor = {MoveTowards(currentColor.r, target.r, step), MoveTowards(currentColor.g, target.g, step),
                    MoveTowards(currentColor.b, target.b, step), MoveTowards(currentColor.a, target.a, step)};
    text->color = currentColor;
    if (ApproximatelyEqual(currentColor, target)) currentColorID = currentColorID + 1 < count ? currentColorID + 1 : 0;
}

}  // namespace Zorvikon
