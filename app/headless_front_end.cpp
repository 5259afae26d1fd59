// The game without a window: same frames, same taps, a summary at the end.
#include <csignal>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/panel_host.h"
#include "game/upgrade_order.h"
#include "engine/screen_capture.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {
namespace {
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }
}  // namespace

void InstallStopSignals()
{
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopSignal != 0; }

glm::vec2 TapPosition() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

namespace {

void Tap(int finger, glm::vec2 where)
{
    TouchInput::InjectDown(finger, where);
    TouchInput::InjectUp(finger, where);
}

// The flow's button the script presses at this frame, when it is on screen.
const Button* ScriptedPress(const GameSession& session, const Options& options, int frame)
{
    const Glowpost::GlowpostFlow& flow = session.flow();
    const Button* button = nullptr;
    if (options.menuAt == frame) button = flow.menuButton.Get();
    if (options.playAt == frame) button = flow.playButton.Get();
    return button && button->IsActiveAndEnabled() && button->GetComponent<RectTransform>() ? button : nullptr;
}

// What a player who taps and buys does each frame: the menu or Play pressed when the script
// says so, a popup that waits for a press gets one, an upgrade that can be bought is bought,
// and the character is tapped every so often.
void PlayScripted(GameSession& session, const Options& options, int frame)
{
    if (const Button* button = ScriptedPress(session, options, frame)) {
        Tap(0, button->GetComponent<RectTransform>()->ScreenRect().Center());
        return;
    }
    Glowpost::Behaviour_GLP_PanelHost* panels = session.screen().panels.Get();
    if (panels && !panels->ShownPopupTitle().empty() && panels->Blocking()) {
        panels->ClosePopup();
        return;
    }
    const Button* upgrade = session.screen().upgradeButton.Get();
    if (options.buy && upgrade && upgrade->Interactable() && upgrade->IsActiveAndEnabled())
        Tap(1, upgrade->GetComponent<RectTransform>()->ScreenRect().Center());
    if (options.tapEvery > 0 && frame % options.tapEvery == 0) Tap(0, TapPosition());
}

// The upgrade chain of the game scene on, and where it stands.
struct UpgradeSeen {
    Handle<Glowpost::Manager_GLP_UpgradeOrder> order;
    int index = 0;
};

UpgradeSeen Upgrades(const GameSession& session)
{
    const Glowpost::Manager_GLP_UpgradeOrder* order = session.scene().upgradeOrder.Get();
    return {order, order ? order->currentUpgradeIndex() : 0};
}

}  // namespace

int RunHeadless(GameSession& session, const Options& options, std::ostream& out, const ScreenshotWriter& writeScreenshot)
{
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    const int frames = options.frames.value_or(600);
    if (options.size) Screen::SetSize(static_cast<float>(options.size->width), static_cast<float>(options.size->height));
    // Pictures asked for by the game are drawn off-screen like the one asked for here.
    ScreenCapture& capture = ScreenCapture::Of(session.engine());
    capture.SetWriter(writeScreenshot);
    const bool scripted = options.tapEvery > 0 || options.buy || options.menuAt || options.playAt;
    nlohmann::json upgradeSeconds = nlohmann::json::array();
    for (int frame = 0; frame < frames && !StopRequested(); ++frame) {
        if (scripted) PlayScripted(session, options, frame);
        const UpgradeSeen before = Upgrades(session);
        session.Tick(kFrameSeconds);
        // A game scene loaded again reads its saved upgrade: only a step of the same chain is a purchase.
        const UpgradeSeen after = Upgrades(session);
        if (after.order && after.order == before.order && after.index > before.index)
            upgradeSeconds.push_back(session.engine().time().GameTime());
    }
    capture.SetWriter({});
    const bool ok = !options.screenshot || (writeScreenshot && writeScreenshot(*options.screenshot));
    nlohmann::json summary = session.Summary();
    summary["upgradeSeconds"] = std::move(upgradeSeconds);
    out << summary.dump() << std::endl;
    return ok ? 0 : 1;
}

}  // namespace Zorvikon::App
