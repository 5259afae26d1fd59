// A live text of the game manager's coins, gems or score, with a prefix and a suffix.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Text;
}

class View_GemCoinScoreText : public Zorvikon::Component {
public:
    enum class TextType { Coin = 0, Gem = 1, Score = 2 };
    using OnUpdateTextEvent = Zorvikon::Delegate<void()>;

    TextType textType = TextType::Coin;
    std::string _textPrefix = "Level ";
    std::string _textSufix;

    // Raised after every refresh of the text.
    Zorvikon::Event<View_GemCoinScoreText> UpdateTextEvent;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void SubscribeToEvents();
    void UpdateCoinsText();
    void UpdateGemsText();
    void UpdateScoreText();
    void Show(float value);

    Zorvikon::Handle<Zorvikon::Text> _genericText;
};
