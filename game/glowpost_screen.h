// The game screen over the game scene: a portrait canvas with the follower and like
// counters, the level bar and its markers, the character with its looks, the selfie
// cooldown, the floating like effect and the upgrade button.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/handle.h"

namespace Zorvikon {
class Button;
class Canvas;
class Engine;
class Object;
}  // namespace Zorvikon

class View_GemCoinScoreText;

namespace Zorvikon::Glowpost {

struct GlowpostScene;
class View_GLP_Followers;
class View_GLP_LikeEffect;
class View_GLP_LikeProgress;
class View_GLP_Marker;
class View_GLP_ProgressBar;
class View_GLP_TotalLikes;
class View_GLP_UpgradeItem;

// The light pastel the screen's colours are chosen against, for the front-end to clear to.
inline constexpr Color kGlowpostBackground{1.0f, 0.93f, 0.95f, 1.0f};

struct GlowpostScreenSetup {
    float progressDelay = 0.2f;      // real seconds before the bar follows a new fill
    float progressTweenTime = 0.4f;  // seconds of the bar's tween
    std::vector<float> markers = {0.25f, 0.5f, 0.75f, 1.0f};  // fractions of the goal
    bool particlePerLike = true;     // one heart per like of a selfie, or one heart
};

struct GlowpostScreen {
    Handle<Canvas> canvas;
    Handle<View_GLP_Followers> followers;
    Handle<View_GLP_TotalLikes> likes;
    Handle<View_GemCoinScoreText> coins;
    Handle<View_GLP_ProgressBar> progressBar;
    std::vector<Handle<View_GLP_Marker>> markers;
    // The character and its looks are moved under this element.
    Handle<Object> characterArea;
    Handle<View_GLP_LikeProgress> cooldown;
    Handle<View_GLP_LikeEffect> likeEffect;
    Handle<View_GLP_UpgradeItem> upgradeItem;
    Handle<Button> upgradeButton;
};

// Builds the screen into the engine's current scene, on the scene's assets. Call it after
// BuildGlowpostScene, in the same scene builder. Only the upgrade button catches fingers:
// a tap anywhere else still reaches the tap input.
GlowpostScreen BuildGlowpostScreen(Engine& engine, const GlowpostScene& scene, const GlowpostScreenSetup& setup = {});

}  // namespace Zorvikon::Glowpost
