// An answer to a press on the upgrade card before the coins cover the price: the Buy chip
// shakes and flashes, and a note of the coins still missing floats up from it.
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/tween/tween.h"
#include "game/effect_pool.h"

namespace Zorvikon {
class Button;
class Image;
class RectTransform;
struct Finger;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class View_GLP_UpgradeItem;

class View_GLP_UpgradeRefusal : public Component {
public:
    // Authored in the scene.
    Handle<View_GLP_UpgradeItem> _upgradeItem;
    Handle<Button> _buyButton;
    Handle<RectTransform> _chip;  // shaken
    Handle<Image> _flash;         // over the chip, faded in and out
    ObjectTemplate _note;         // a floating text, copied under the chip
    float _seconds = 0.4f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFingerDown(const Finger& finger);
    void Refuse();

    Tween shake_;
    Tween flash_;
    glm::vec2 chipHome_{0.0f};
    EffectPool notes_;
};

}  // namespace Zorvikon::Glowpost
