// Game tips shown at launch: the next tip until every tip was passed, then, once
// `_daysUntilShow` days pass without a launch, the tips from the first again.
//
// Saved: SAVE_KEY + "_amount" (the tips passed) and the time of the last pass under SAVE_KEY
// (a packed local date-time, as a 64-bit value).
#pragma once

#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_GameTip : public Component {
public:
    std::string SAVE_KEY;
    int _daysUntilShow = 0;
    int _showedAmount = 0;
    WiredEvent<> OnGameTipShow;
    // One list per tip, in order.
    std::vector<WiredEvent<>> OnGameTipsShowByAmount;
    WiredEvent<> OnGameTipPass;

    // Passes the tip shown (for its close button): counts it, raises OnGameTipPass and saves
    // the count and now as the time of the pass.
    void PassTips();

protected:
    void OnFirstFrame() override;

private:
    void CheckTips();
    void Show(int tip);
};

}  // namespace Zorvikon
