/*
 * Lays out the menu around the middle of the screen column and returns handles to the button and
 * the promotion. A click on the chip and a tap of one of the keys end in the same Play: the click
 * through the button's own event, the key through a channel that the key component holds. Play
 * then asks the scene manager for the current scene, unless a load is already running.
 */
#include "game/menu_scene.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow_controls.h"
#include "game/glowpost_screen.h"
#include "game/key_tap.h"
#include "game/promotion_card.h"
#include "game/screen_elements.h"
#include "scenes/manager_scene.h"
#include "scenes/view_fake_scene_progress.h"

namespace Zorvikon::Glowpost {
namespace {

// With no manager, or once a load is running, a press does nothing, so repeated taps do not ask
// for further loads.
void Play(Engine& engine)
{
    Manager_Scene* manager = Manager_Scene::instance.Get(engine);
    if (manager && !SceneLoadRunning(engine)) manager->GoToCurrentScene();
}

}  // namespace

MenuScreen BuildMenuScene(Engine& engine)
{
    Engine::BuildScope build(engine);
    Object& root = BuildScreenColumn(engine, "Menu Screen").root;

    Object& heart = Element(engine, "Heart", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {220.0f, 196.0f}, {0.0f, 420.0f}});
    AddPicture(heart, "heart", kAccent);
    Object& title = Element(engine, "Title", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 170.0f}, {0.0f, 200.0f}});
    AddText(title, 130, kInk, TextAlignment::MiddleCenter, "Glowpost");
    Object& level = Element(engine, "Level", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {700.0f, 90.0f}, {0.0f, 40.0f}});
    AddText(level, 64, kSoftInk, TextAlignment::MiddleCenter);
    level.AddComponent<View_FakeSceneProgress>();

    // Below the middle, where the game's taps land, so only a press meant for it plays.
    Object& playObject = Element(engine, "Play Button", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {600.0f, 190.0f}, {0.0f, -360.0f}});
    Image& chip = AddRoundedPicture(playObject, kAccent, 80.0f);
    chip.raycastTarget = true;
    auto& play = playObject.AddComponent<Button>();
    play.SetTargetGraphic(&chip);
    Object& label = Stretched(engine, "Label", playObject);
    AddText(label, 84, kOnAccent, TextAlignment::MiddleCenter, "Play");
    // The captured reference names the component, not a local variable, so it still holds after
    // this function returns.
    play.onClick.AddAuthored(WiredEvent<>::Callback::Owned(play, [&play] { Play(play.engine()); }));

    auto playKey = std::make_shared<VoidChannel>("GLP Play Key");
    playKey->Register(VoidChannel::Callback::Owned(play, [&play] { Play(play.engine()); }));
    auto& keys = playObject.AddComponent<Behaviour_GLP_KeyTap>();
    keys._keys = {Key::Enter, Key::Space, Key::Escape};
    // The key component takes a share of the channel, which keeps it alive once the local pointer
    // goes.
    keys.onTap = playKey;
    return {play, BuildPromotionCard(engine, root, {0.0f, -700.0f})};
}

}  // namespace Zorvikon::Glowpost
