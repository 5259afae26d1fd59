// The camera button's parts and what a saved or failed picture shows.
#include "game/screenshot_button.h"

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/panel_host.h"
#include "visuals/view_print_screen_button.h"
#include "visuals/view_scale_fade_ui_image.h"

namespace Zorvikon::Glowpost {

// The picture and the feedback are separate steps: a press lays out the canvas and takes the
// picture, and the pulse and banner wait for the shooter to report the result.
View_PrintScreenButton& BuildScreenshotButton(Engine& engine, Object& parent, const Placement& placement,
                                              Object& canvasRoot, Handle<Behaviour_GLP_PanelHost> host)
{
    Object& root = Element(engine, "Screenshot Button", parent, placement);
    Object& shadow = Element(engine, "Shadow", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, placement.size, {0.0f, -8.0f}});
    AddPicture(shadow, kDiscSprite, kShadow);
    Object& face = Stretched(engine, "Face", root);
    Image& disc = AddPicture(face, kDiscSprite, kCard);
    disc.raycastTarget = true;
    auto& button = face.AddComponent<Button>();
    button.SetTargetGraphic(&disc);
    // The margin applies to both sides, so the icon keeps 52% of the width: at 200 units the
    // margin is 48 and the icon 104 wide.
    Object& icon = Stretched(engine, "Icon", face, placement.size.x * 0.24f);
    AddPicture(icon, "icon_camera", kInk);

    auto& pulse = root.AddComponent<View_ScaleFadeUIImage>();
    // The pulse works from the face, not the root, so the shadow is not part of it.
    pulse._cloneTarget = face;
    pulse._targetScale = {1.8f, 1.8f, 1.0f};
    pulse._animationTime = 0.45f;

    auto& shooter = root.AddComponent<View_PrintScreenButton>();
    shooter._canvasRoots = {canvasRoot.GetComponent<RectTransform>()};
    // Added before TakeScreenShot because the layout has to be up to date when the picture is
    // taken.
    button.onClick.AddListener({&shooter, &View_PrintScreenButton::UpdateCanvas});
    button.onClick.AddListener({&shooter, &View_PrintScreenButton::TakeScreenShot});
    // After the picture, so neither the pulse nor the banner is in it.
    shooter.OnScreenshotTaken.Subscribe(Delegate<void(const std::filesystem::path&, bool)>::Owned(
        shooter, [&pulse, host](const std::filesystem::path& file, bool saved) {
            // Plays for a failed picture too, as a sign that the press was noticed. The pulse is
            // captured by reference, which holds because it sits on the same object as the shooter
            // that owns this delegate.
            pulse.Play();
            // The host is looked up when the picture is reported, not when the button is built; if
            // it is gone, the pulse is the only feedback.
            Behaviour_GLP_PanelHost* panels = host.Get();
            if (!panels) return;
            PopupSpec banner;
            banner.style = PopupStyle::Banner;
            banner.seconds = 3.0f;
            banner.title = saved ? "Picture saved" : "The picture could not be saved";
            // The path is copied into the builder as a string, because `file` is a reference that
            // belongs to this call and the popup may be built after it returns. A failed picture
            // gets no builder, so its banner has just the title.
            if (saved)
                banner.build = [where = file.string()](PanelContext& popup) {
                    Object& line = Stretched(popup.engine, "Where", popup.body);
                    AddText(line, 30, kOnAccent, TextAlignment::MiddleCenter, where);
                };
            panels->QueuePopup(std::move(banner));
        }));
    return shooter;
}

}  // namespace Zorvikon::Glowpost
