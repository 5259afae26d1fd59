// The game screen over the game scene: a portrait column (kept whole on any screen, the
// sides filled by a backdrop) with the counters and the level bar at the top, the character
// with its looks, cooldown and like effect in the middle, the round panel buttons and the
// upgrade card at the bottom, and the layer where panels and popups show.
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/handle.h"
#include "game/screen_elements.h"

namespace Zorvikon {
class Button;
class Canvas;
class Engine;
class Graphic;
class Object;
class View_PrintScreenButton;
namespace ColorChanger {
class View_ColorChanger;
}
}  // namespace Zorvikon

class View_GemCoinScoreText;

namespace Zorvikon::Glowpost {

struct GlowpostScene;
class Behaviour_GLP_PanelHost;
class View_GLP_Celebration;
class View_GLP_Followers;
class View_GLP_LevelBar;
class View_GLP_LevelUpBanner;
class View_GLP_LikeEffect;
class View_GLP_LikeProgress;
class View_GLP_Marker;
class View_GLP_TapFeedback;
class View_GLP_TotalLikes;
class View_GLP_UpgradeItem;
class View_GLP_UpgradeMax;

// What the front-end clears to: the backdrop beside the game's column.
inline constexpr Color kGlowpostBackground = kBackdrop;

// The shape of the game's column: as wide as a portrait phone at most.
inline constexpr float kGlowpostMaxAspect = 9.0f / 16.0f;

struct GlowpostScreenSetup {
    float progressDelay = 0.2f;      // real seconds before the bar follows a new fill
    float progressTweenTime = 0.4f;  // seconds of the bar's tween
    std::vector<float> markers = {0.0f, 0.5f, 1.0f};  // fractions of the goal
    bool particlePerLike = true;     // one heart per like of a selfie, or one heart
    int maxHeartsPerSelfie = 12;
};

struct GlowpostScreen {
    Handle<Canvas> canvas;    // the game's column
    Handle<Canvas> backdrop;  // the whole screen, behind the column
    // The counters and the level bar, kept inside the device's safe area.
    Handle<Object> topBar;
    // The screen's colours by palette label ("background", "card", "ink", "accent", ...),
    // for the theme to recolour.
    Handle<ColorChanger::View_ColorChanger> colors;
    Handle<View_GLP_Followers> followers;
    Handle<View_GLP_TotalLikes> likes;
    Handle<View_GemCoinScoreText> coins;
    Handle<View_GLP_LevelBar> levelBar;  // with its readout and markers
    std::vector<Handle<View_GLP_Marker>> markers;
    // The character and its looks are moved under this element.
    Handle<Object> characterArea;
    Handle<View_GLP_LikeProgress> cooldown;
    Handle<View_GLP_LikeEffect> likeEffect;  // the "+N" texts, drawn over
    Handle<View_GLP_LikeEffect> likeHearts;  // the hearts
    Handle<View_GLP_Celebration> celebration;
    Handle<View_GLP_TapFeedback> tapFeedback;
    Handle<View_GLP_UpgradeItem> upgradeItem;
    Handle<Button> upgradeButton;
    Handle<View_GLP_UpgradeMax> upgradeMax;  // the card once the chain is complete
    // The row of round buttons and the panels and popups they open (see panel_host.h).
    Handle<Behaviour_GLP_PanelHost> panels;
    Handle<View_GLP_LevelUpBanner> levelUpBanner;
    Handle<View_PrintScreenButton> screenshot;
};

// A screen of the game: its portrait column (the root its parts are built under, with the
// column's background) over a backdrop that fills the rest of the screen. An opaque screen,
// drawn over another (the load screen), paints its backdrop and lets no finger through.
struct ScreenColumn {
    Object& root;
    Canvas& canvas;
    Canvas& backdrop;
};
ScreenColumn BuildScreenColumn(Engine& engine, const std::string& name, int sortingOrder = 0, bool opaque = false);
// The same with the backdrop on an object made already (the root of a template).
ScreenColumn BuildScreenColumn(Engine& engine, Object& backdropRoot, const std::string& name, int sortingOrder,
                               bool opaque);

// The graphic takes the theme's colour of that palette label ("ink", "accent", ...) from
// now on: for parts other code adds to the screen.
void FollowTheme(const GlowpostScreen& screen, const std::string& label, Graphic& graphic);

// Builds the screen into the engine's current scene, on the scene's assets. Call it after
// BuildGlowpostScene, in the same scene builder. Only controls catch fingers (the upgrade
// card, the round buttons, what panels and popups show): a tap anywhere else still reaches
// the tap input.
GlowpostScreen BuildGlowpostScreen(Engine& engine, const GlowpostScene& scene, const GlowpostScreenSetup& setup = {});

}  // namespace Zorvikon::Glowpost
