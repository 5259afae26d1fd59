// A label on the progress bar: the progress likes at which a fraction of the goal is reached.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/variable.h"

namespace Zorvikon {
class Text;
}

namespace Zorvikon::Glowpost {

class View_GLP_Marker : public Component {
public:
    // Authored in the scene: where the marker sits, as a fraction of the goal.
    float _percentageMark = 0.0f;
    std::shared_ptr<FloatVariable> _maxProgress;
    std::shared_ptr<FloatChannel> OnMaxValueUpdate;

    Text* text() const { return _text.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // The channel's value is not used: the goal is read from the shared variable.
    void UpdateText(float upgradeIndex);

    Handle<Text> _text;
};

}  // namespace Zorvikon::Glowpost
