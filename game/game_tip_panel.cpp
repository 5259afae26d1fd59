/*
 * Creates the tip component and gives it one event per text. When an event fires, a popup with
 * that text is queued on the panel host, and closing the popup reports back to the component
 * through PassTips.
 */
#include "game/game_tip_panel.h"

#include "engine/engine.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "progression/behaviour_game_tip.h"

namespace Zorvikon::Glowpost {

Handle<Behaviour_GameTip> BuildGameTips(Engine& engine, Behaviour_GLP_PanelHost& host, const GameTipSetup& setup)
{
    Engine::BuildScope build(engine);
    auto& tip = engine.CreateObject("Game Tips").AddComponent<Behaviour_GameTip>();
    tip.SAVE_KEY = "GLP_GameTip";
    tip._daysUntilShow = setup.daysUntilShow;
    // The callbacks run long after this function returns, so they hold handles and check them
    // before use.
    const Handle<Behaviour_GameTip> self = tip;
    const Handle<Behaviour_GLP_PanelHost> popups = host;
    // Each callback copies its text, as the setup may be a temporary that is gone when the tip
    // shows.
    for (const std::string& words : setup.tips)
        tip.OnGameTipsShowByAmount.emplace_back().AddAuthored(Delegate<void()>::Owned(tip, [self, popups, words] {
            Behaviour_GLP_PanelHost* queue = popups.Get();
            if (!queue) return;
            PopupSpec popup;
            popup.title = kGameTipTitle;
            popup.buttonLabel = "Got it";
            popup.build = [words](PanelContext& context) {
                Object& text = Stretched(context.engine, "Tip Text", context.body);
                AddText(text, 56, kInk, TextAlignment::MiddleCenter, words).wrap = true;
            };
            // However the tip goes (its button, Esc), it was seen: it is passed.
            popup.onClosed = [self] {
                // The popup belongs to the host's queue and can still be open when the tip
                // component no longer exists.
                if (Behaviour_GameTip* alive = self.Get()) alive->PassTips();
            };
            queue->QueuePopup(std::move(popup));
        }));
    return tip;
}

}  // namespace Zorvikon::Glowpost
