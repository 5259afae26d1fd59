// The layout of the game screen and the wiring of its views to the scene's assets.
#include "game/glowpost_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/float_away.h"
#include "game/glowpost_scene.h"
#include "game/screen_elements.h"
#include "game/view_followers.h"
#include "game/view_pose_sprite.h"
#include "progression/view_gem_coin_score_text.h"
#include "game/view_like_effect.h"
#include "game/view_like_progress.h"
#include "game/view_marker.h"
#include "game/view_progress_bar.h"
#include "game/view_total_likes.h"
#include "game/view_upgrade_item.h"

namespace Zorvikon::Glowpost {
namespace {

// Canvas units of a 1080 x 1920 portrait screen, y up, centre at the middle.
constexpr glm::vec2 kCharacterSize{520.0f, 780.0f};  // the looks' 2:3 sprites

template <class View>
View& Counter(Engine& engine, Object& canvas, const std::string& name, float anchorX, const std::string& label)
{
    Object& group = Element(engine, name, canvas, {{anchorX, 1.0f}, {0.5f, 1.0f}, {340.0f, 170.0f}, {0.0f, -60.0f}});
    Object& number = Element(engine, name + " Count", group, {{0.5f, 1.0f}, {0.5f, 1.0f}, {340.0f, 100.0f}, {}});
    AddText(number, 64, kInk, TextAlignment::MiddleCenter, "0");
    Object& caption = Element(engine, name + " Label", group, {{0.5f, 0.0f}, {0.5f, 0.0f}, {340.0f, 60.0f}, {}});
    AddText(caption, 34, kSoftInk, TextAlignment::MiddleCenter, label);
    return number.AddComponent<View>();
}

void BuildCounters(Engine& engine, Object& canvas, const GlowpostAssets& assets, GlowpostScreen& screen)
{
    auto& followers = Counter<View_GLP_Followers>(engine, canvas, "Followers", 0.18f, "followers");
    followers._numberOfFollowers = assets.followers;
    followers.OnGainFollowers = assets.followersGained;
    screen.followers = followers;

    auto& likes = Counter<View_GLP_TotalLikes>(engine, canvas, "Likes", 0.5f, "likes");
    likes.OnAddLike = assets.likesAdded;
    likes.OnRemoveLike = assets.likesRemoved;
    screen.likes = likes;

    auto& coins = Counter<View_GemCoinScoreText>(engine, canvas, "Coins", 0.82f, "coins");
    coins.textType = View_GemCoinScoreText::TextType::Coin;
    coins._textPrefix = "";
    screen.coins = coins;
}

void BuildProgressBar(Engine& engine, Object& canvas, const GlowpostAssets& assets, const GlowpostScreenSetup& setup,
                      GlowpostScreen& screen)
{
    Object& bar = Element(engine, "Level Bar", canvas, {{0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, 44.0f}, {0.0f, -330.0f}});
    AddPicture(bar, "white", kTrack);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetInteractable(false);  // a display: fingers do not move it
    ColorBlock untinted;
    untinted.disabled = Color::White();
    slider.SetColors(untinted);
    Object& fillArea = Stretched(engine, "Fill Area", bar);
    Object& fill = Stretched(engine, "Fill", fillArea);
    AddPicture(fill, "white", kAccent);
    slider.SetFillRect(fill.GetComponent<RectTransform>());

    auto& view = bar.AddComponent<View_GLP_ProgressBar>();
    view._delay = setup.progressDelay;
    view._tweenTime = setup.progressTweenTime;
    view._currentProgress = assets.fill;
    view.OnProgressUpdate = assets.fillChanged;
    screen.progressBar = view;

    for (float mark : setup.markers) {
        const std::string name = "Marker " + std::to_string(screen.markers.size());
        Object& tick = Element(engine, name + " Tick", bar, {{mark, 0.5f}, {0.5f, 0.5f}, {4.0f, 44.0f}, {}});
        AddPicture(tick, "white", kFaint);
        Object& label = Element(engine, name, bar, {{mark, 1.0f}, {0.5f, 0.0f}, {120.0f, 48.0f}, {0.0f, 8.0f}});
        AddText(label, 28, kSoftInk, TextAlignment::LowerCenter);
        auto& marker = label.AddComponent<View_GLP_Marker>();
        marker._percentageMark = mark;
        marker._maxProgress = assets.goal;
        marker.OnMaxValueUpdate = assets.goalChanged;
        screen.markers.emplace_back(marker);
    }
}

void ShowLooks(Object& area, const GlowpostScene& scene)
{
    Object* character = scene.character.Get();
    if (!character) {
        Log::Warning("The game screen found no character; its area stays empty.");
        return;
    }
    character->SetParent(&area, false);
    // Each look object is named after its sprite.
    for (const Handle<Object>& lookHandle : scene.lookObjects) {
        Object* look = lookHandle.Get();
        if (!look) continue;
        if (!look->GetComponent<RectTransform>()) look->AddComponent<RectTransform>().Stretch();
        if (!look->GetComponent<Image>()) AddPicture(*look, look->Name(), Color::White());
        auto& pose = look->AddComponent<View_GLP_PoseSprite>();
        pose._lookSprite = look->Name();
        pose._animator = scene.animator;
        pose.OnPoseChange = scene.assets.poseChanged;
    }
}

ObjectTemplate LikeTextTemplate()
{
    return ObjectTemplate("Like Text", [](Object& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.Place({0.5f, 0.5f}, {400.0f, 120.0f});
        AddText(root, 84, kAccent, TextAlignment::MiddleCenter);
        auto& floating = root.AddComponent<Behaviour_GLP_FloatAway>();
        floating._lifetime = 1.0f;
        floating._rise = 220.0f;
    });
}

ObjectTemplate HeartTemplate()
{
    return ObjectTemplate("Heart", [](Object& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.Place({0.5f, 0.5f}, {72.0f, 64.0f});
        AddPicture(root, "heart", kAccent);
        auto& floating = root.AddComponent<Behaviour_GLP_FloatAway>();
        floating._lifetime = 1.2f;
        floating._rise = 240.0f;  // faded before it reaches the level bar
        floating._maxDrift = 220.0f;
    });
}

void BuildCharacter(Engine& engine, Object& canvas, const GlowpostScene& scene, const GlowpostScreenSetup& setup,
                    GlowpostScreen& screen)
{
    const GlowpostAssets& assets = scene.assets;
    Object& area = Element(engine, "Character Area", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, kCharacterSize, {0.0f, 60.0f}});
    screen.characterArea = area;
    ShowLooks(area, scene);

    // After the character, so the effect draws over the looks.
    Object& effectObject = Element(engine, "Like Effect", area, {{0.5f, 0.9f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {}});
    auto& effect = effectObject.AddComponent<View_GLP_LikeEffect>();
    effect._multiplyByLikes = setup.particlePerLike;
    effect._text = LikeTextTemplate();
    effect._likeParticle = HeartTemplate();
    if (assets.selfieFinished) assets.selfieFinished->Register(FloatChannel::Callback(&effect, &View_GLP_LikeEffect::SpawnText));
    screen.likeEffect = effect;

    Object& cooldown = Element(engine, "Cooldown", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {110.0f, 98.0f}, {0.0f, -400.0f}});
    AddPicture(cooldown, "heart", kFaint);
    Object& timer = Stretched(engine, "Cooldown Fill", cooldown);
    Image& timerImage = AddPicture(timer, "heart", kAccent);
    timerImage.type = ImageType::Filled;
    timerImage.fillMethod = FillMethod::Vertical;  // the heart fills up from the bottom
    timerImage.SetFillAmount(0.0f);
    auto& progress = timer.AddComponent<View_GLP_LikeProgress>();
    progress._selfieCooldown = assets.selfieCooldown;
    progress.onWaitingLike = assets.selfieProgress;
    if (assets.selfieFinished)
        assets.selfieFinished->Register(FloatChannel::Callback(&progress, &View_GLP_LikeProgress::ResetTimer));
    screen.cooldown = progress;
}

void BuildUpgradeButton(Engine& engine, Object& canvas, const GlowpostAssets& assets, GlowpostScreen& screen)
{
    Object& root = Element(engine, "Upgrade Button", canvas, {{0.5f, 0.0f}, {0.5f, 0.0f}, {920.0f, 260.0f}, {0.0f, 170.0f}});
    auto& background = root.AddComponent<Image>();
    background.sprite = "white";
    auto& button = root.AddComponent<Button>();
    // The view's own colours tell ready from waiting; the disabled tint would only fade them.
    ColorBlock colors;
    colors.disabled = Color::White();
    button.SetColors(colors);
    button.SetTargetGraphic(&background);

    Object& icon = Element(engine, "Icon", root, {{0.0f, 0.5f}, {0.0f, 0.5f}, {140.0f, 210.0f}, {30.0f, 0.0f}});
    auto& iconImage = icon.AddComponent<Image>();
    Object& name = Element(engine, "Name", root, {{0.0f, 1.0f}, {0.0f, 1.0f}, {520.0f, 76.0f}, {200.0f, -24.0f}});
    Text& nameText = AddText(name, 50, kInk, TextAlignment::MiddleLeft);
    Object& likesLabel = Element(engine, "Likes Label", root, {{0.0f, 0.0f}, {0.0f, 0.0f}, {330.0f, 50.0f}, {200.0f, 110.0f}});
    AddText(likesLabel, 30, kSoftInk, TextAlignment::MiddleLeft, "likes per selfie");
    Object& likes = Element(engine, "Likes", root, {{0.0f, 0.0f}, {0.0f, 0.0f}, {330.0f, 70.0f}, {200.0f, 36.0f}});
    Text& likesText = AddText(likes, 52, kInk, TextAlignment::MiddleLeft);
    Object& priceLabel = Element(engine, "Price Label", root, {{1.0f, 0.0f}, {1.0f, 0.0f}, {260.0f, 50.0f}, {-30.0f, 110.0f}});
    AddText(priceLabel, 30, kSoftInk, TextAlignment::MiddleRight, "coins");
    Object& price = Element(engine, "Price", root, {{1.0f, 0.0f}, {1.0f, 0.0f}, {260.0f, 70.0f}, {-30.0f, 36.0f}});
    Text& priceText = AddText(price, 52, kInk, TextAlignment::MiddleRight);

    auto& view = root.AddComponent<View_GLP_UpgradeItem>();
    view._interactableColor = kButtonReady;
    view._notInteractableColor = kButtonWaiting;
    view._icon = iconImage;
    view._name = nameText;
    view._quantity = likesText;
    view._price = priceText;
    view._buyButton = button;
    view._currentUpgradeIndex = assets.currentUpgradeIndex;
    view.onUpgrade = assets.upgradeIndex;
    screen.upgradeItem = view;
    screen.upgradeButton = button;
}

}  // namespace

GlowpostScreen BuildGlowpostScreen(Engine& engine, const GlowpostScene& scene, const GlowpostScreenSetup& setup)
{
    GlowpostScreen screen;
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject("Game Screen");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1080.0f, 1920.0f};
    // Portrait phones differ in height, not in width: the width is kept, taller screens
    // get more room between the groups anchored at the top, middle and bottom.
    canvas.matchWidthOrHeight = 0.0f;
    screen.canvas = canvas;

    BuildCounters(engine, root, scene.assets, screen);
    BuildProgressBar(engine, root, scene.assets, setup, screen);
    BuildCharacter(engine, root, scene, setup, screen);
    BuildUpgradeButton(engine, root, scene.assets, screen);
    return screen;
}

}  // namespace Zorvikon::Glowpost
