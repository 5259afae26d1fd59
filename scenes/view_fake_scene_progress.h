// The level number of the scene flow on a text: "Level " and the number.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Text;

class View_FakeSceneProgress : public Component {
public:
    // Authored.
    std::string _textPrefix = "Level ";
    std::string _textSufix;
    bool _update = false;        // refresh every 0.1 s, not only on the first frame
    bool _showNextLevel = false; // the number of the level after this one

    void UpdateText();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Handle<Text> _text;
};

}  // namespace Zorvikon
