// The daily rewards on the game screen: one tile per reward of the week (claimed, ready or
// waiting), a claim button for the reward that is ready, and the time left until the next
// one. It shows as a popup when a reward becomes ready (at launch, when the window gets the
// focus back, or while it shows and the next day comes; once a run for each reward, so a
// return from the menu does not nag) and as the row's panel at any time; a claim pays the
// reward's coins and saves them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_TimedOfflineEvents;
class Button;
class Image;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;
struct PanelContext;

class View_GLP_DailyRewards : public Component {
public:
    static constexpr const char* TITLE = "Daily rewards";

    // Authored with the rewards.
    Handle<Behaviour_TimedOfflineEvents> _rewards;
    Handle<Behaviour_GLP_PanelHost> _host;
    std::vector<float> _coins;  // per reward, in the rewards' order

    // Wired to the rewards' lists: the reward at `index` is ready, or was claimed.
    void Reach(std::size_t index);
    void Grant(std::size_t index);
    // The claim button.
    void Claim();
    // Queues the rewards' popup, unless it waits or shows already.
    void Open();
    // Builds the tiles, the claim button and the countdown into a popup's or panel's body.
    void BuildInto(PanelContext& context);
    bool IsOpen() const;
    std::optional<std::size_t> ready() const { return ready_; }
    // The parts on screen while the rewards show.
    Button* claimButton() const;
    const Text* claimText() const;
    const Text* nextText() const;
    const Text* tileState(std::size_t index) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;

private:
    struct Tile {
        Handle<Image> background;
        Handle<Text> state;
    };

    // The popup for the ready reward, unless it was offered by itself in this run already.
    void OfferReady();
    // Asks the rewards again which one is ready (they look only when enabled).
    void Recheck();
    void Refresh();
    std::string NextRewardText() const;

    std::optional<std::size_t> ready_;
    bool queued_ = false;
    bool started_ = false;
    std::vector<Tile> tiles_;
    Handle<Button> claim_;
    Handle<Text> claimText_;
    Handle<Text> nextText_;
};

}  // namespace Zorvikon::Glowpost
