/*
 * Describes the rising text as a template (rectangle, wording, float-away motion) and instantiates
 * it once under the parent.
 */
#include "game/coin_gain_text.h"

#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/ui/rect_transform.h"
#include "game/float_away.h"
#include "game/screen_elements.h"

namespace Zorvikon::Glowpost {

void SpawnCoinGainText(Engine& engine, Object& parent, glm::vec2 position, float coins)
{
    // Captured by value, so the builder holds no reference to this call's arguments.
    const ObjectTemplate gain("Coin Gain", [coins, position](Object& root) {
        root.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {600.0f, 110.0f}, position);
        AddText(root, 72, kAccent, TextAlignment::MiddleCenter, "+" + DisplayNumber(coins) + " coins");
        auto& floating = root.AddComponent<Behaviour_GLP_FloatAway>();
        floating._lifetime = 1.4f;
        floating._rise = 260.0f;
    });
    engine.Instantiate(gain, &parent);
}

}  // namespace Zorvikon::Glowpost
