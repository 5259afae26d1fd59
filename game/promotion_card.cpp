// The promotion card's layout and wiring.
#include "game/promotion_card.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "game/screen_elements.h"
#include "services/view_internal_ad_video_player.h"
#include "services/zorvik_analytics.h"

namespace Zorvikon::Glowpost {

// Builds the picture tree first and the wiring last, as the promotion component needs the player,
// texts and button to exist before it can be given them.
Handle<View_InternalAdVideoPlayer> BuildPromotionCard(Engine& engine, Object& parent, glm::vec2 position)
{
    constexpr glm::vec2 kCardSize{920.0f, 380.0f};
    constexpr glm::vec2 kVideoSize{384.0f, 216.0f};  // 16:9
    Engine::BuildScope build(engine);
    // The holder stays on so the promotion is fetched; the card shows once one is picked.
    Object& holder = Element(engine, "Promotion", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, kCardSize, position});
    Object& card = Stretched(engine, "Promotion Card", holder);
    card.SetActive(false);
    Object& shadow = Stretched(engine, "Shadow", card);
    // With y pointing up this moves the shadow 10 units down, so a strip of it shows below the
    // face of the same size.
    shadow.GetComponent<RectTransform>()->anchoredPosition = {0.0f, -10.0f};
    AddRoundedPicture(shadow, kShadow, 40.0f);
    Object& face = Stretched(engine, "Face", card);
    // AddPicture leaves pictures open to touches; the face has to catch them, or a finger on the
    // card would reach what lies below.
    AddRoundedPicture(face, kCard, 40.0f).raycastTarget = true;

    // Anchor and pivot name the same corner, so the position reads as an inset: 30 from the left
    // edge and 22 down from the top.
    Object& caption = Element(engine, "Caption", card, {{0.0f, 1.0f}, {0.0f, 1.0f}, {860.0f, 50.0f}, {30.0f, -22.0f}});
    AddText(caption, 32, kSoftInk, TextAlignment::MiddleLeft, "Try another game of ours");
    Object& video = Element(engine, "Video", card, {{0.0f, 0.0f}, {0.0f, 0.0f}, kVideoSize, {30.0f, 36.0f}});
    auto& player = video.AddComponent<VideoPlayer>();
    RawImage& screen = video.AddComponent<RawImage>();
    screen.color = kInk;  // its place, until the first frame
    player.targetImage = screen;
    // The picture's colours as they are (a tint would change them).
    player.prepareCompleted.Add(Delegate<void()>::Owned(screen, [&screen] { screen.color = Color::White(); }));

    // The right column starts at 920 - 30 - 446 = 444 and the video ends at 30 + 384 = 414, which
    // leaves 30 units between them.
    Object& title = Element(engine, "Title", card, {{1.0f, 1.0f}, {1.0f, 1.0f}, {446.0f, 70.0f}, {-30.0f, -84.0f}});
    Text& titleText = AddText(title, 50, kInk, TextAlignment::MiddleLeft);
    Object& sub = Element(engine, "Sub", card, {{1.0f, 1.0f}, {1.0f, 1.0f}, {446.0f, 96.0f}, {-30.0f, -160.0f}});
    Text& subText = AddText(sub, 30, kSoftInk, TextAlignment::UpperLeft);
    subText.wrap = true;

    Object& get = Element(engine, "Get", card, {{1.0f, 0.0f}, {1.0f, 0.0f}, {300.0f, 96.0f}, {-30.0f, 36.0f}});
    // A corner of 48 is half the chip's height of 96, so its ends are full half circles.
    Image& chip = AddRoundedPicture(get, kAccent, 48.0f);
    chip.raycastTarget = true;
    auto& button = get.AddComponent<Button>();
    button.SetTargetGraphic(&chip);
    Object& label = Stretched(engine, "Label", get);
    AddText(label, 44, kOnAccent, TextAlignment::MiddleCenter, "Get it");

    auto& promotion = holder.AddComponent<View_InternalAdVideoPlayer>();
    promotion._videoPlayer = player;
    promotion._titleTexts = {titleText};
    promotion._subTexts = {subText};
    promotion._adButtons = {button};
    // The card owns the delegate because the lambda holds a reference to it.
    promotion.OnSuccess.AddAuthored(Delegate<void()>::Owned(card, [&card] { card.SetActive(true); }));
    // Captures nothing, so it needs no owner; the id given with the click becomes the event's
    // name.
    promotion.OnClick.AddAuthored([](const std::string& id) { Analytics::ZorvikAnalytics::RegisterEvent(id); });
    return promotion;
}

}  // namespace Zorvikon::Glowpost
