// The creator XP: a progression every finished selfie feeds with the likes it earned, shown
// under the level bar as "Lv N" and a bar of the level's XP, and a badge beside the bar that
// a one-time reaction reveals at a chosen level, for good.
//
// Saved: the XP total under "GLP_CreatorXP" (a 64-bit value), and the reaction's "EV_" entry.
#pragma once

#include <memory>
#include <string>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Engine;
class Object;
namespace Progression {
class Behaviour_OnProgressionLevel;
class Behaviour_Progression;
class View_Progression;
}  // namespace Progression
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct GlowpostScene;
struct GlowpostScreen;
class Behaviour_GLP_PanelHost;

inline constexpr const char* kCreatorXpId = "CreatorXP";
inline constexpr const char* kCreatorBadgeId = "GLP_CreatorBadge";

// Adds the likes of every finished selfie (the likes manager's likes per selfie) to the
// creator XP.
class Behaviour_GLP_CreatorXpFeed : public Component {
public:
    std::shared_ptr<FloatChannel> onLike;  // the selfie-finished channel
    Handle<Progression::Behaviour_Progression> _xp;

protected:
    void OnEnabled() override;

private:
    void Feed(float value);

    bool warnedOfLikes_ = false;
};

// The badge beside the XP bar: hidden until its reaction happens, then announced by a
// banner and popped in once the banner is gone; in later runs shown from the start.
class View_GLP_CreatorBadge : public Component {
public:
    static constexpr const char* TITLE = "New badge!";

    Handle<Progression::Behaviour_OnProgressionLevel> _reaction;
    Handle<Object> _badge;  // the picture, activated by the reaction
    Handle<Behaviour_GLP_PanelHost> _host;
    float _popSeconds = 0.45f;

    // For the reaction's OnReachLevel.
    void Reveal();
    // Grows the badge from small to its size.
    void Pop();

protected:
    void OnFirstFrame() override;
};

struct CreatorXpSetup {
    std::string levels = "Glowpost/CreatorXp";  // the thresholds, a level progress list
    int badgeLevel = 5;
};

struct CreatorXp {
    Handle<Progression::Behaviour_Progression> xp;
    Handle<Object> row;  // under the level bar: the level chip, the bar, its texts, the badge
    Handle<Progression::View_Progression> bar;
    Handle<Progression::View_Progression> level;   // the N of "Lv N"
    Handle<Progression::View_Progression> amount;  // "12 / 20"
    Handle<Progression::Behaviour_OnProgressionLevel> badgeReaction;
    Handle<View_GLP_CreatorBadge> badgeView;
    Handle<Object> badge;
};

// Call it after BuildGlowpostScreen, in the same scene builder (the game manager collects
// the badge as an identified object when the build ends).
CreatorXp BuildCreatorXp(Engine& engine, const GlowpostScene& scene, const GlowpostScreen& screen,
                         const CreatorXpSetup& setup = {});

}  // namespace Zorvikon::Glowpost
