/*
 * A repeating call starts a routine that requests the probe page and waits for the answer. A
 * failed probe, an app pause or a loss of focus ends in OnConnectionLost and cancels that call.
 * The call is set up on the first frame only, so nothing here resumes it after a loss or a
 * disable.
 */
#include "services/behaviour_connection_check.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/platform_services.h"

namespace Zorvikon {

namespace {

bool Playing(const Component& asker)
{
    GameManager* manager = GameManager::instance.Get(asker);
    return manager && manager->gameState == GameState::Play;
}

}  // namespace

void Behaviour_ConnectionCheck::OnFirstFrame()
{
    CallRepeating(CHECK_CALL, 0.0f, _checkInterval, [this] { CheckConnection(); });
}

void Behaviour_ConnectionCheck::OnDisabled() { CancelCall(CHECK_CALL); }

void Behaviour_ConnectionCheck::CheckConnection() { StartRoutine(CheckInternetConnection()); }

Routine Behaviour_ConnectionCheck::CheckInternetConnection()
{
    if (!Playing(*this)) co_return;
    std::shared_ptr<HttpRequest> probe = PlatformServices::Of(engine()).Http().Get(_probeUrl, PROBE_MAX_BYTES);
    co_await WaitFor(probe);
    if (probe->Succeeded()) co_return;

    Log::Warning("The connection probe to " + _probeUrl + " failed: " + probe->Response().error);
    // Looked up anew, since the manager may have gone or changed state during the wait; a game
    // already paused is not paused again.
    GameManager* manager = GameManager::instance.Get(*this);
    if (_pauseGame && manager && manager->gameState != GameState::Pause) manager->PauseGame();
    OnConnectionLost.Invoke();
    CancelCall(CHECK_CALL);
}

void Behaviour_ConnectionCheck::LoseConnectionWithoutProbe()
{
    // In the editor, focus leaves the game in ordinary use, so it does not count. Unlike a failed
    // probe, this path never calls PauseGame.
    if (engine().application().IsEditor() || !Playing(*this)) return;
    OnConnectionLost.Invoke();
    CancelCall(CHECK_CALL);
}

void Behaviour_ConnectionCheck::OnAppPause(bool paused)
{
    if (paused) LoseConnectionWithoutProbe();
}

// Gaining focus back (a system dialog closing) is no sign of a lost connection.
void Behaviour_ConnectionCheck::OnAppFocus(bool focused)
{
    if (!focused) LoseConnectionWithoutProbe();
}

}  // namespace Zorvikon
