// The total of likes ever earned, on the game screen.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Text;
}

namespace Zorvikon::Glowpost {

class View_GLP_TotalLikes : public Component {
public:
    // Authored in the scene: the likes-added and likes-removed channels, raised without a value.
    std::shared_ptr<FloatChannel> OnAddLike;
    std::shared_ptr<FloatChannel> OnRemoveLike;

    Text* text() const { return _text.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void UpdateText();

    Handle<Text> _text;
};

}  // namespace Zorvikon::Glowpost
