// The creator XP's objects: the progression and its feed, the row under the level bar (the
// level chip, the bar, its caption and amount, the badge) and the badge's reaction.
#include "game/creator_xp.h"

#include <string>

#include "core/behaviour_id.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "progression/behaviour_on_progression_level.h"
#include "progression/behaviour_progression.h"
#include "progression/data_level_progress_list.h"
#include "progression/view_progression.h"

namespace Zorvikon::Glowpost {

using Progression::Behaviour_OnProgressionLevel;
using Progression::Behaviour_Progression;
using Progression::Data_LevelProgressList;
using Progression::View_Progression;

void Behaviour_GLP_CreatorXpFeed::OnEnabled()
{
    if (onLike) KeepUntilDisabled(onLike->Register(FloatChannel::ValueCallback(this, &Behaviour_GLP_CreatorXpFeed::Feed)));
}

void Behaviour_GLP_CreatorXpFeed::Feed(float /*value*/)
{
    // The channel's value is the used upgrade's quantity, not what the selfie earned: the
    // likes manager adds its likes per selfie, and the XP follows the same figure.
    Behaviour_Progression* xp = _xp.Get();
    const Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!likes) {
        if (!warnedOfLikes_) Log::Warning("\"" + Name() + "\" found no likes manager; selfies earn no creator XP.");
        warnedOfLikes_ = true;
        return;
    }
    // A selfie earns what it earned, never less than nothing.
    if (xp && likes->likesOfItem() > 0) xp->AddProgress(likes->likesOfItem());
}

void View_GLP_CreatorBadge::OnFirstFrame()
{
    // Revealed in an earlier run: the reaction will not happen again, the badge stays.
    const Behaviour_OnProgressionLevel* reaction = _reaction.Get();
    if (Object* badge = _badge.Get(); badge && reaction && reaction->_happened) badge->SetActive(true);
}

void View_GLP_CreatorBadge::Reveal()
{
    Behaviour_GLP_PanelHost* host = _host.Get();
    if (!host) {
        Pop();
        return;
    }
    // The banner shows over the XP row: the badge waits, unseen, and pops in once it is gone.
    if (Object* badge = _badge.Get()) badge->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    PopupSpec banner;
    banner.title = TITLE;
    banner.style = PopupStyle::Banner;
    banner.seconds = 2.5f;
    banner.onClosed = [view = Handle<View_GLP_CreatorBadge>(this)] {
        if (View_GLP_CreatorBadge* alive = view.Get()) alive->Pop();
    };
    banner.build = [](PanelContext& popup) {
        Object& line = Stretched(popup.engine, "Badge Line", popup.body);
        AddText(line, 40, kOnAccent, TextAlignment::MiddleCenter, "Rising creator: your XP earned a badge");
    };
    host->QueuePopup(std::move(banner));
}

void View_GLP_CreatorBadge::Pop()
{
    Object* badge = _badge.Get();
    if (!badge) return;
    Transform& transform = badge->transform();
    transform.SetLocalScale({0.2f, 0.2f, 1.0f});
    Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, _popSeconds).SetEase(Ease::OutBack);
}

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
// Canvas units of the row, from its top left corner: the chip, then the bar with its caption
// and amount under it, then the badge.
constexpr float kRowHeight = 60.0f;
constexpr float kChipWidth = 150.0f;
constexpr float kChipHeight = 56.0f;
constexpr float kBarLeft = kChipWidth + 16.0f;
constexpr float kBarWidth = 330.0f;
constexpr float kBarHeight = 20.0f;
constexpr float kBadgeLeft = kBarLeft + kBarWidth + 16.0f;
constexpr float kBadgeSize = 84.0f;
constexpr float kRowWidth = kBadgeLeft + kBadgeSize;

// An element of the row with its left edge at `left` and its middle `down` below the row's top.
Object& InRow(Engine& engine, const std::string& name, Object& row, glm::vec2 size, float left, float down)
{
    return Element(engine, name, row, {kTopLeft, kLeft, size, {left, -down}});
}

View_Progression& ShowXp(Object& object, ExhibitionMode mode, const Handle<Behaviour_Progression>& xp)
{
    auto& view = object.AddComponent<View_Progression>();
    view._exhibitionMode = mode;
    view._progressionId = kCreatorXpId;
    view._progression = xp;
    return view;
}

// "Lv" and the level's number on an accent chip.
View_Progression& BuildLevelChip(Engine& engine, Object& row, const GlowpostScreen& screen,
                                 const Handle<Behaviour_Progression>& xp)
{
    Object& chip = InRow(engine, "Creator Level", row, {kChipWidth, kChipHeight}, 0.0f, kRowHeight / 2.0f);
    FollowTheme(screen, "accent", AddRoundedPicture(chip, kAccent, kChipHeight / 2.0f));
    Object& label = Element(engine, "Lv", chip, {{0.5f, 0.5f}, kRight, {70.0f, kChipHeight}, {-2.0f, 0.0f}});
    AddText(label, 32, kOnAccent, TextAlignment::MiddleRight, "Lv");
    Object& number = Element(engine, "Creator Level Number", chip, {{0.5f, 0.5f}, kLeft, {76.0f, kChipHeight}, {8.0f, 0.0f}});
    AddText(number, 38, kOnAccent, TextAlignment::MiddleLeft, "1");
    View_Progression& level = ShowXp(number, ExhibitionMode::TextCurrent, xp);
    level._currentAsLevel = true;
    return level;
}

// The badge's slot beside the bar: the picture waits there, inactive, under its id.
Object& BuildBadge(Engine& engine, Object& row, CreatorXp& built)
{
    Object& slot = InRow(engine, "Creator Badge", row, {kBadgeSize, kBadgeSize}, kBadgeLeft, kRowHeight / 2.0f);
    Object& badge = Stretched(engine, "Badge", slot);
    AddPicture(badge, "badge", Color::White());
    badge.AddComponent<Behaviour_ID>(kCreatorBadgeId);
    badge.SetActive(false);
    built.badge = badge;
    return slot;
}

}  // namespace

CreatorXp BuildCreatorXp(Engine& engine, const GlowpostScene& scene, const GlowpostScreen& screen,
                         const CreatorXpSetup& setup)
{
    CreatorXp built;
    Object* topBar = screen.topBar.Get();
    if (!topBar) {
        Log::Warning("The creator XP found no top bar to show in; the game runs without it.");
        return built;
    }
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject("Creator XP");
    auto& xp = root.AddComponent<Behaviour_Progression>();
    xp._id = kCreatorXpId;
    xp.SAVE_KEY = "GLP_";
    xp._dataProgress = engine.resources().Load<Data_LevelProgressList>(setup.levels);
    built.xp = xp;
    auto& feed = root.AddComponent<Behaviour_GLP_CreatorXpFeed>();
    feed.onLike = scene.assets.selfieFinished;
    feed._xp = xp;

    // Under the level bar's marker labels, between the camera button and the mystery box
    // (left of the middle, clear of the box), above the character.
    Object& row = Element(engine, "Creator XP Row", *topBar, {{0.5f, 1.0f}, {0.5f, 1.0f}, {kRowWidth, kRowHeight}, {-72.0f, -412.0f}});
    built.row = row;
    built.level = BuildLevelChip(engine, row, screen, xp);

    Object& bar = InRow(engine, "Creator XP Bar", row, {kBarWidth, kBarHeight}, kBarLeft, 16.0f);
    Slider& slider = AddDisplayBar(engine, bar, kTrack, kAccent, kBarHeight / 2.0f);
    FollowTheme(screen, "track", *bar.GetComponent<Image>());
    if (Object* fill = bar.FindChild("Fill")) FollowTheme(screen, "accent", *fill->GetComponent<Image>());
    slider.SetValue(0.0f);
    built.bar = ShowXp(bar, ExhibitionMode::Slider, xp);

    Object& caption = InRow(engine, "Creator XP Caption", row, {200.0f, 30.0f}, kBarLeft + 2.0f, 44.0f);
    FollowTheme(screen, "softInk", AddText(caption, 28, kSoftInk, TextAlignment::MiddleLeft, "creator XP"));
    Object& amount = InRow(engine, "Creator XP Amount", row, {200.0f, 30.0f}, kBarLeft + kBarWidth - 200.0f, 44.0f);
    FollowTheme(screen, "softInk", AddText(amount, 28, kSoftInk, TextAlignment::MiddleRight));
    built.amount = ShowXp(amount, ExhibitionMode::TextCurrentAndTotal, xp);

    Object& slot = BuildBadge(engine, row, built);
    auto& reaction = slot.AddComponent<Behaviour_OnProgressionLevel>();
    reaction.SetCustomAction(kCreatorXpId, setup.badgeLevel, "ENA", kCreatorBadgeId);
    reaction.SetOneTime(true);
    reaction.SetRemain(true);  // a level jumped over still earns it
    built.badgeReaction = reaction;
    auto& view = slot.AddComponent<View_GLP_CreatorBadge>();
    view._reaction = reaction;
    view._badge = built.badge;
    view._host = screen.panels;
    reaction.OnReachLevel.AddAuthored({&view, &View_GLP_CreatorBadge::Reveal});
    built.badgeView = view;
    return built;
}

}  // namespace Zorvikon::Glowpost
