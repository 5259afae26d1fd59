// The layout of the game screen and the wiring of its views to the scene's assets.
//
// Canvas units of the 1080-wide column, y up. From the top: the counters, the level readout,
// the bar and its marker labels; from the bottom: the upgrade card, the row of round buttons
// and the cooldown heart; the character in the middle. Taller columns add room between the
// groups; wider screens show the same column with the backdrop beside it.
#include "game/glowpost_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/input/text_input.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/float_away.h"
#include "game/glowpost_scene.h"
#include "game/key_tap.h"
#include "game/panel_host.h"
#include "game/settings_panel.h"
#include "game/screenshot_button.h"
#include "game/view_celebration.h"
#include "game/view_followers.h"
#include "game/view_level_bar.h"
#include "game/view_level_up_banner.h"
#include "game/view_like_effect.h"
#include "game/view_like_progress.h"
#include "game/view_marker.h"
#include "game/view_pose_sprite.h"
#include "game/view_tap_feedback.h"
#include "game/view_total_likes.h"
#include "game/view_upgrade_gain.h"
#include "game/view_upgrade_item.h"
#include "game/view_upgrade_max.h"
#include "game/view_upgrade_refusal.h"
#include "game/welcome_back.h"
#include "progression/view_gem_coin_score_text.h"
#include "settings/settings_module.h"
#include "visuals/view_color_changer.h"
#include "visuals/view_print_screen_button.h"
#include "visuals/view_safe_area.h"

namespace Zorvikon::Glowpost {
namespace {


constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
constexpr glm::vec2 kCharacterSize{540.0f, 810.0f};  // the looks' 2:3 sprites

template <class G>
G& Themed(GlowpostScreen& screen, const char* label, G& graphic)
{
    FollowTheme(screen, label, graphic);
    return graphic;
}

// A soft shadow under a card: the same rounded shape, a little lower.
void ShadowUnder(Engine& engine, Object& parent, glm::vec2 size, glm::vec2 position, GlowpostScreen& screen,
                 float corner = 40.0f)
{
    Object& shadow = Element(engine, "Shadow", parent, {kMiddle, kMiddle, size, position + glm::vec2(0.0f, -10.0f)});
    Themed(screen, "shadow", AddRoundedPicture(shadow, kShadow, corner));
}

Canvas& BuildBackdrop(Engine& engine, Object& root, int sortingOrder, bool opaque)
{
    auto& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 1.0f;  // the sides' hearts keep their size with the height
    canvas.sortingOrder = sortingOrder;
    // Painted, so a screen can recolour it; an opaque one also takes the fingers.
    Object& fill = Stretched(engine, "Fill", root);
    AddPicture(fill, "white", kBackdrop).raycastTarget = opaque;
    // Faint hearts beside the column, at fractions of the screen; a portrait screen hides them.
    struct Dot {
        glm::vec2 anchor;
        float size;
    };
    for (const Dot& dot : {Dot{{0.06f, 0.82f}, 170.0f}, Dot{{0.17f, 0.55f}, 260.0f}, Dot{{0.08f, 0.22f}, 200.0f},
                           Dot{{0.25f, 0.12f}, 120.0f}, Dot{{0.27f, 0.88f}, 110.0f}, Dot{{0.94f, 0.76f}, 220.0f},
                           Dot{{0.83f, 0.45f}, 150.0f}, Dot{{0.93f, 0.16f}, 250.0f}, Dot{{0.75f, 0.90f}, 120.0f},
                           Dot{{0.76f, 0.14f}, 110.0f}}) {
        Object& heart = Element(engine, "Heart", root, {dot.anchor, kMiddle, {dot.size, dot.size * 0.9f}, {}});
        AddPicture(heart, "heart", Color{1.0f, 1.0f, 1.0f, 0.22f});
    }
    return canvas;
}

template <class View>
View& Counter(Engine& engine, Object& parent, const std::string& name, float anchorX, const std::string& icon,
              const std::string& label, GlowpostScreen& screen)
{
    constexpr glm::vec2 kSize{316.0f, 150.0f};
    const glm::vec2 position{0.0f, -36.0f - kSize.y / 2.0f};
    Object& group = Element(engine, name, parent, {{anchorX, 1.0f}, kMiddle, kSize, position});
    ShadowUnder(engine, group, kSize, {}, screen, 36.0f);
    Object& face = Stretched(engine, "Face", group);
    Themed(screen, "card", AddRoundedPicture(face, kCard, 36.0f));
    Object& picture = Element(engine, "Icon", group, {kLeft, kLeft, {78.0f, 78.0f}, {22.0f, 0.0f}});
    AddPicture(picture, icon, Color::White());
    Object& number = Element(engine, name + " Count", group, {{0.0f, 1.0f}, {0.0f, 1.0f}, {196.0f, 84.0f}, {110.0f, -12.0f}});
    Themed(screen, "ink", AddText(number, 60, kInk, TextAlignment::MiddleLeft, "0"));
    Object& caption = Element(engine, name + " Label", group, {{0.0f, 0.0f}, {0.0f, 0.0f}, {196.0f, 50.0f}, {112.0f, 14.0f}});
    Themed(screen, "softInk", AddText(caption, 32, kSoftInk, TextAlignment::MiddleLeft, label));
    return number.AddComponent<View>();
}

void BuildCounters(Engine& engine, Object& column, const GlowpostAssets& assets, GlowpostScreen& screen)
{
    auto& followers = Counter<View_GLP_Followers>(engine, column, "Followers", 0.175f, "icon_followers", "followers", screen);
    followers._numberOfFollowers = assets.followers;
    followers.OnGainFollowers = assets.followersGained;
    screen.followers = followers;

    auto& likes = Counter<View_GLP_TotalLikes>(engine, column, "Likes", 0.5f, "icon_likes", "likes", screen);
    likes.OnAddLike = assets.likesAdded;
    likes.OnRemoveLike = assets.likesRemoved;
    screen.likes = likes;

    auto& coins = Counter<View_GemCoinScoreText>(engine, column, "Coins", 0.825f, "coin", "coins", screen);
    coins.textType = View_GemCoinScoreText::TextType::Coin;
    coins._textPrefix = "";
    screen.coins = coins;
}

void BuildLevelBar(Engine& engine, Object& column, const GlowpostScene& scene, const GlowpostScreenSetup& setup,
                   GlowpostScreen& screen)
{
    const GlowpostAssets& assets = scene.assets;
    Object& readout = Element(engine, "Level Readout", column, {kTop, kTop, {900.0f, 64.0f}, {0.0f, -204.0f}});
    Text& readoutText = Themed(screen, "ink", AddText(readout, 44, kInk, TextAlignment::MiddleCenter));

    constexpr glm::vec2 kBarSize{900.0f, 56.0f};
    Object& bar = Element(engine, "Level Bar", column, {kTop, kTop, kBarSize, {0.0f, -280.0f}});
    Themed(screen, "track", AddRoundedPicture(bar, kTrack, 28.0f));
    auto& slider = bar.AddComponent<Slider>();
    slider.SetInteractable(false);  // a display: fingers do not move it
    ColorBlock untinted;
    untinted.disabled = Color::White();
    slider.SetColors(untinted);
    Object& fillArea = Stretched(engine, "Fill Area", bar);
    Object& fill = Stretched(engine, "Fill", fillArea);
    Themed(screen, "accent", AddRoundedPicture(fill, kAccent, 28.0f));
    slider.SetFillRect(fill.GetComponent<RectTransform>());

    auto& view = bar.AddComponent<View_GLP_LevelBar>();
    view._delay = setup.progressDelay;
    view._tweenTime = setup.progressTweenTime;
    view._currentProgress = assets.fill;
    view._maxProgress = assets.goal;
    view.OnProgressUpdate = assets.fillChanged;
    view._followers = scene.followers;
    view._readout = readoutText;
    view.onShownGoal = std::make_shared<FloatChannel>("GLP Shown Goal", 1);
    screen.levelBar = view;

    // Quarter ticks; the ends are the bar's own rounded ends.
    for (float quarter : {0.25f, 0.5f, 0.75f}) {
        Object& tick = Element(engine, "Tick", bar, {{quarter, 0.5f}, kMiddle, {4.0f, kBarSize.y}, {}});
        Themed(screen, "faint", AddPicture(tick, "white", kFaint));
    }
    for (float mark : setup.markers) {
        const std::string name = "Marker " + std::to_string(screen.markers.size());
        Object& label = Element(engine, name, bar, {{mark, 0.0f}, {0.5f, 1.0f}, {150.0f, 46.0f}, {0.0f, -6.0f}});
        Themed(screen, "softInk", AddText(label, 30, kSoftInk, TextAlignment::UpperCenter));
        auto& marker = label.AddComponent<View_GLP_Marker>();
        marker._percentageMark = mark;
        marker._maxProgress = assets.goal;
        // With the bar, not with the manager: the scale turns when the bar starts again.
        marker.OnMaxValueUpdate = view.onShownGoal;
        screen.markers.emplace_back(marker);
    }
}

// Moves the character under the screen's area and gives its looks what they need to be drawn. Rect
// transforms and images are added only where absent, but the pose view is added without a check,
// so this should run once per scene.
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
        // All looks share the character's one animator.
        pose._animator = scene.animator;
        pose.OnPoseChange = scene.assets.poseChanged;
    }
}

// A short-lived picture or text that rises, drifts and fades.
void FloatingEffect(Object& root, float lifetime, float rise, float drift)
{
    auto& floating = root.AddComponent<Behaviour_GLP_FloatAway>();
    floating._lifetime = lifetime;
    floating._rise = rise;
    floating._maxDrift = drift;
}

ObjectTemplate LikeTextTemplate()
{
    return ObjectTemplate("Like Text", [](Object& root) {
        // Starting above the hearts, rimmed in white, so many hearts never hide it.
        root.AddComponent<RectTransform>().Place(kMiddle, {460.0f, 130.0f}, {0.0f, 70.0f});
        Text& text = AddText(root, 88, kAccent, TextAlignment::MiddleCenter);
        text.outlineWidth = 7.0f;
        FloatingEffect(root, 1.0f, 80.0f, 0.0f);  // faded before it reaches the creator XP row
    });
}

ObjectTemplate HeartTemplate()
{
    return ObjectTemplate("Heart", [](Object& root) {
        root.AddComponent<RectTransform>().Place(kMiddle, {72.0f, 64.0f});
        AddPicture(root, "heart", kAccent);
        FloatingEffect(root, 1.2f, 170.0f, 220.0f);  // faded about the creator XP row
    });
}

ObjectTemplate SparkleTemplate()
{
    return ObjectTemplate("Sparkle", [](Object& root) {
        root.AddComponent<RectTransform>().Place(kMiddle, {70.0f, 70.0f});
        AddPicture(root, "sparkle", kGold);
        FloatingEffect(root, 0.9f, 300.0f, 340.0f);
    });
}

ObjectTemplate MissingCoinsTemplate()
{
    return ObjectTemplate("Missing Coins", [](Object& root) {
        // Over the chip, ending at its right edge, so it stays on the card's side of the screen.
        auto& rect = root.AddComponent<RectTransform>();
        rect.Place({1.0f, 1.0f}, {560.0f, 60.0f}, {0.0f, 10.0f});
        rect.pivot = {1.0f, 0.0f};
        Text& text = AddText(root, 38, kRefused, TextAlignment::MiddleRight);
        text.outlineWidth = 5.0f;
        FloatingEffect(root, 1.3f, 110.0f, 0.0f);
    });
}

void BuildCharacter(Engine& engine, Object& column, const GlowpostScene& scene, const GlowpostScreenSetup& setup,
                    GlowpostScreen& screen)
{
    const GlowpostAssets& assets = scene.assets;
    Object& area = Element(engine, "Character Area", column, {kMiddle, kMiddle, kCharacterSize, {0.0f, 50.0f}});
    screen.characterArea = area;
    ShowLooks(area, scene);

    // After the character, so the effects draw over the looks; the texts last, over the hearts.
    Object& celebration = Element(engine, "Celebration", area, {{0.5f, 0.6f}, kMiddle, {10.0f, 10.0f}, {}});
    auto& celebrate = celebration.AddComponent<View_GLP_Celebration>();
    celebrate.onUpgrade = assets.upgradeIndex;
    celebrate._sparkle = SparkleTemplate();
    celebrate._pops = {Handle<Object>(area)};
    screen.celebration = celebrate;

    // Over the top of the head, low enough that what floats up fades out under the creator XP row.
    const Placement likeEffects{{0.5f, 0.9f}, kMiddle, {10.0f, 10.0f}, {0.0f, -170.0f}};
    Object& heartsObject = Element(engine, "Like Hearts", area, likeEffects);
    auto& hearts = heartsObject.AddComponent<View_GLP_LikeEffect>();
    hearts._multiplyByLikes = setup.particlePerLike;
    hearts._maxParticles = setup.maxHeartsPerSelfie;
    hearts._likeParticle = HeartTemplate();
    Object& textObject = Element(engine, "Like Effect", area, likeEffects);
    auto& text = textObject.AddComponent<View_GLP_LikeEffect>();
    text._text = LikeTextTemplate();
    for (View_GLP_LikeEffect* effect : {&hearts, &text})
        if (assets.selfieFinished)
            assets.selfieFinished->Register(FloatChannel::Callback(effect, &View_GLP_LikeEffect::SpawnText));
    screen.likeEffect = text;
    screen.likeHearts = hearts;

    Object& cooldown = Element(engine, "Cooldown", column, {kBottom, kBottom, {104.0f, 92.0f}, {0.0f, 500.0f}});
    Object& rings = Stretched(engine, "Tap Rings", column);
    auto& feedback = area.AddComponent<View_GLP_TapFeedback>();
    feedback.onTap = assets.tap;
    feedback.onLikeStart = assets.selfieStarted;
    feedback._player = scene.player;
    feedback._squashed = area;
    feedback._throbbing = cooldown;
    feedback._canvas = column.GetComponent<Canvas>();
    feedback._rings = rings;
    screen.tapFeedback = feedback;
    Themed(screen, "faint", AddPicture(cooldown, "heart", kFaint));
    Object& timer = Stretched(engine, "Cooldown Fill", cooldown);
    Image& timerImage = Themed(screen, "accent", AddPicture(timer, "heart", kAccent));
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

// What the card shows of an upgrade: its picture, name and likes per selfie.
struct UpgradeFace {
    Image& icon;
    Text& name;
    Text& likes;
};

UpgradeFace BuildUpgradeFace(Engine& engine, Object& parent)
{
    Object& icon = Element(engine, "Icon", parent, {kLeft, kLeft, {160.0f, 240.0f}, {30.0f, 0.0f}});
    Image& iconImage = AddPicture(icon, "", Color::White());
    Object& name = Element(engine, "Name", parent, {{0.0f, 1.0f}, {0.0f, 1.0f}, {470.0f, 80.0f}, {215.0f, -34.0f}});
    Text& nameText = AddText(name, 52, kInk, TextAlignment::MiddleLeft);
    Object& likes = Element(engine, "Likes", parent, {{0.0f, 0.0f}, {0.0f, 0.0f}, {230.0f, 74.0f}, {345.0f, 90.0f}});
    Text& likesText = AddText(likes, 58, kAccent, TextAlignment::MiddleLeft);
    Object& label = Element(engine, "Likes Label", parent, {{0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 50.0f}, {215.0f, 40.0f}});
    AddText(label, 32, kSoftInk, TextAlignment::MiddleLeft, "likes per selfie");
    return {iconImage, nameText, likesText};
}

// A rounded chip at the card's right with a label on top.
Object& Chip(Engine& engine, Object& parent, const std::string& name, Color color, const std::string& label, Image*& face)
{
    Object& chip = Element(engine, name, parent, {kRight, kRight, {270.0f, 190.0f}, {-30.0f, 0.0f}});
    face = &AddRoundedPicture(chip, color, 40.0f);
    Object& text = Element(engine, name + " Label", chip, {kTop, kTop, {250.0f, 70.0f}, {0.0f, -18.0f}});
    AddText(text, 48, kOnAccent, TextAlignment::MiddleCenter, label);
    return chip;
}

// The face's texts in the theme's ink, accent and soft ink.
void ThemeFace(const UpgradeFace& face, GlowpostScreen& screen)
{
    Themed(screen, "ink", face.name);
    Themed(screen, "accent", face.likes);
    if (Object* label = face.name.object().Parent()->FindChild("Likes Label"))
        if (Text* text = label->GetComponent<Text>()) Themed(screen, "softInk", *text);
}

void BuildOffer(Engine& engine, Object& card, const GlowpostAssets& assets, GlowpostScreen& screen)
{
    // The whole card is the button; its chip shows whether it can be pressed.
    Object& offer = Stretched(engine, "Upgrade Button", card);
    auto& catcher = offer.AddComponent<Image>();
    catcher.color = Color::Clear();  // invisible, but it catches the fingers on the card
    const UpgradeFace face = BuildUpgradeFace(engine, offer);
    ThemeFace(face, screen);
    // What the current upgrade gives, just before what the next one will: "1 → 2".
    Object& gain = Element(engine, "Gain", offer, {{0.0f, 0.0f}, {0.0f, 0.0f}, {122.0f, 74.0f}, {215.0f, 90.0f}});
    Themed(screen, "softInk", AddText(gain, 44, kSoftInk, TextAlignment::MiddleRight));
    auto& gainView = gain.AddComponent<View_GLP_UpgradeGain>();
    gainView.onUpgrade = assets.upgradeIndex;

    Image* chipImage = nullptr;
    Object& chip = Chip(engine, offer, "Buy", kBuyWaiting, "Buy", chipImage);
    Object& flash = Stretched(engine, "Refused", chip);
    Image& flashImage = AddRoundedPicture(flash, Color{kRefused.r, kRefused.g, kRefused.b, 0.0f}, 40.0f);
    Object& coin = Element(engine, "Coin", chip, {{0.0f, 0.0f}, {0.0f, 0.0f}, {58.0f, 58.0f}, {24.0f, 32.0f}});
    AddPicture(coin, "coin", Color::White());
    Object& price = Element(engine, "Price", chip, {{0.0f, 0.0f}, {0.0f, 0.0f}, {170.0f, 70.0f}, {90.0f, 26.0f}});
    Text& priceText = AddText(price, 52, kOnAccent, TextAlignment::MiddleLeft);

    auto& button = offer.AddComponent<Button>();
    // The view's own colours tell ready from waiting; the disabled tint would only fade them.
    ColorBlock colors;
    colors.disabled = Color::White();
    button.SetColors(colors);
    button.SetTargetGraphic(chipImage);

    auto& view = offer.AddComponent<View_GLP_UpgradeItem>();
    view._interactableColor = kBuyReady;
    view._notInteractableColor = kBuyWaiting;
    view._icon = face.icon;
    view._name = face.name;
    view._quantity = face.likes;
    view._price = priceText;
    view._buyButton = button;
    view._currentUpgradeIndex = assets.currentUpgradeIndex;
    view.onUpgrade = assets.upgradeIndex;
    screen.upgradeItem = view;
    screen.upgradeButton = button;

    auto& refusal = offer.AddComponent<View_GLP_UpgradeRefusal>();
    refusal._upgradeItem = view;
    refusal._buyButton = button;
    refusal._chip = chip.GetComponent<RectTransform>();
    refusal._flash = flashImage;
    refusal._note = MissingCoinsTemplate();
}

void BuildUpgradeCard(Engine& engine, Object& column, const GlowpostAssets& assets, GlowpostScreen& screen)
{
    constexpr glm::vec2 kCardSize{980.0f, 290.0f};
    constexpr glm::vec2 kCardPlace{0.0f, 36.0f + kCardSize.y / 2.0f};
    Object& card = Element(engine, "Upgrade Card", column, {kBottom, kMiddle, kCardSize, kCardPlace});
    ShadowUnder(engine, card, kCardSize, {}, screen);
    Object& background = Stretched(engine, "Face", card);
    Themed(screen, "card", AddRoundedPicture(background, kCard, 40.0f));
    BuildOffer(engine, card, assets, screen);

    // Once the chain is complete the offer hides itself, and the card shows the last look.
    Object& maxed = Stretched(engine, "Maxed", card);
    maxed.SetActive(false);
    const UpgradeFace face = BuildUpgradeFace(engine, maxed);
    ThemeFace(face, screen);
    Image* chipImage = nullptr;
    Object& chip = Chip(engine, maxed, "Max", kGold, "MAX", chipImage);
    Object& note = Element(engine, "Max Note", chip, {kBottom, kBottom, {250.0f, 60.0f}, {0.0f, 34.0f}});
    AddText(note, 32, kOnAccent, TextAlignment::MiddleCenter, "all bought");
    auto& max = card.AddComponent<View_GLP_UpgradeMax>();
    max._maxed = maxed;
    max._icon = face.icon;
    max._name = face.name;
    max._quantity = face.likes;
    max.onUpgrade = assets.upgradeIndex;
    screen.upgradeMax = max;
    if (View_GLP_Celebration* celebrate = screen.celebration.Get()) celebrate->_pops.emplace_back(card);
}

void BuildPanelHost(Engine& engine, Object& column, const GlowpostScene& scene, GlowpostScreen& screen)
{
    Object& row = Element(engine, "Panel Buttons", column, {kBottom, kBottom, {1000.0f, 132.0f}, {0.0f, 346.0f}});
    // A canvas of its own, the column's shape, drawn after the column: panels and popups are
    // over everything the column holds, whatever is added to it later.
    Object& layer = engine.CreateObject("Panels and Popups");
    const Canvas* columnCanvas = column.GetComponent<Canvas>();
    auto& layerCanvas = layer.AddComponent<Canvas>();
    if (columnCanvas) {
        layerCanvas.scaleMode = columnCanvas->scaleMode;
        layerCanvas.referenceResolution = columnCanvas->referenceResolution;
        layerCanvas.matchWidthOrHeight = columnCanvas->matchWidthOrHeight;
        layerCanvas.maxAspect = columnCanvas->maxAspect;
        layerCanvas.sortingOrder = columnCanvas->sortingOrder + 1;
    }
    auto& host = column.AddComponent<Behaviour_GLP_PanelHost>();
    host._row = row;
    host._layer = layer;
    screen.panels = host;
    if (Behaviour_GLP_KeyTap* keys = scene.keyTap.Get()) {
        keys->_blocked = [panels = Handle<Behaviour_GLP_PanelHost>(host), &engine] {
            const Behaviour_GLP_PanelHost* alive = panels.Get();
            return (alive && alive->Blocking()) || TextInput::Of(engine).WantsText() || SettingsScreenShown(engine);
        };
    }

    auto& banner = layer.AddComponent<View_GLP_LevelUpBanner>();
    banner.OnConversionEnd = scene.assets.conversionFinished;
    banner._followers = scene.followers;
    banner._host = host;
    screen.levelUpBanner = banner;

    if (Behaviour_GLP_WelcomeBack* welcomeBack = scene.welcomeBack.Get()) {
        welcomeBack->_host = host;
        welcomeBack->_quietWhileGranting = {Handle<Component>(banner)};
    }
}

// What the theme recolours of the column and the backdrop that BuildScreenColumn made.
void ThemeColumn(const ScreenColumn& column, GlowpostScreen& screen)
{
    struct Part {
        const Object& under;
        const char* name;
        const char* label;
    };
    for (const Part& part : {Part{column.backdrop.object(), "Fill", "backdrop"}, Part{column.root, "Column Edge", "shadow"},
                             Part{column.root, "Background", "background"}})
        if (Object* found = part.under.FindChild(part.name))
            if (Image* image = found->GetComponent<Image>()) FollowTheme(screen, part.label, *image);
}

}  // namespace

void FollowTheme(const GlowpostScreen& screen, const std::string& label, Graphic& graphic)
{
    if (ColorChanger::View_ColorChanger* colors = screen.colors.Get())
        colors->_objectsToChangeColor.emplace_back(label, ColorChanger::ColoObject::Type::image, &graphic.object());
}

ScreenColumn BuildScreenColumn(Engine& engine, const std::string& name, int sortingOrder, bool opaque)
{
    return BuildScreenColumn(engine, engine.CreateObject(name + " Backdrop"), name, sortingOrder, opaque);
}

ScreenColumn BuildScreenColumn(Engine& engine, Object& backdropRoot, const std::string& name, int sortingOrder,
                               bool opaque)
{
    Engine::BuildScope build(engine);
    Canvas& backdrop = BuildBackdrop(engine, backdropRoot, sortingOrder - 1, opaque);
    Object& root = engine.CreateObject(name);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1080.0f, 1920.0f};
    // Portrait phones differ in height, not in width: the width is kept, taller screens get
    // more room between the groups anchored at the top, middle and bottom. Wider screens
    // show the column whole, the backdrop beside it.
    canvas.matchWidthOrHeight = 0.0f;
    canvas.maxAspect = kGlowpostMaxAspect;
    canvas.sortingOrder = sortingOrder;
    // The column's own background, with a soft edge where the backdrop shows beside it.
    Object& edge = Stretched(engine, "Column Edge", root, -14.0f);
    AddPicture(edge, "white", kShadow);
    Object& background = Stretched(engine, "Background", root);
    AddPicture(background, "white", kBackground).raycastTarget = opaque;
    return {root, canvas, backdrop};
}

GlowpostScreen BuildGlowpostScreen(Engine& engine, const GlowpostScene& scene, const GlowpostScreenSetup& setup)
{
    GlowpostScreen screen;
    Engine::BuildScope build(engine);
    const ScreenColumn column = BuildScreenColumn(engine, "Game Screen");
    screen.backdrop = column.backdrop;
    screen.canvas = column.canvas;
    Object& root = column.root;
    root.AddComponent<RectTransform>().Stretch();  // the screenshot button lays it out by it
    screen.colors = root.AddComponent<ColorChanger::View_ColorChanger>();
    ThemeColumn(column, screen);

    // Clear of notches and rounded corners, whatever the device reports.
    Object& topBar = Stretched(engine, "Top Bar", root);
    topBar.AddComponent<View_SafeArea>();
    screen.topBar = topBar;
    BuildCounters(engine, topBar, scene.assets, screen);
    BuildLevelBar(engine, topBar, scene, setup, screen);
    BuildCharacter(engine, root, scene, setup, screen);
    BuildUpgradeCard(engine, root, scene.assets, screen);
    BuildPanelHost(engine, root, scene, screen);
    screen.panels->AddPanel(SettingsPanel());
    BuildSecretCodeCorner(engine, root);
    // Under the level bar at the left edge, clear of the character (the mystery box takes the right).
    screen.screenshot = BuildScreenshotButton(engine, topBar, {{0.0f, 1.0f}, kMiddle, {112.0f, 112.0f}, {84.0f, -480.0f}},
                                              root, screen.panels);
    return screen;
}

}  // namespace Zorvikon::Glowpost
