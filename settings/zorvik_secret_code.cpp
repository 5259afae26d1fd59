#include "settings/zorvik_secret_code.h"

#include "engine/crypto/sha256.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "settings/zorvik_debugger.h"

namespace Zorvikon {

ZorvikSecretCodeState& ZorvikSecretCode::State() { return Engine::Current().RunState<ZorvikSecretCodeState>(); }

std::string ZorvikSecretCode::ComputeSha256Hash(const std::string& rawData) { return Sha256Hex(rawData); }

void ZorvikSecretCode::SetDefaultSecretCode()
{
    // The debug menu exists only where it may be enabled: its code unlocks nothing elsewhere.
    if (!ZorvikDebugger::CanEnableDebugger()) return;
    AddSecretCode(State().defaultDigest, &ZorvikDebugger::InstantiateDebugger);
}

void ZorvikSecretCode::AddSecretCode(const std::string& encryptedCode, std::function<void()> action)
{
    if (!IsSha256Hex(encryptedCode)) {
        Log::Error("A secret code is registered by the SHA-256 digest of the code (64 lowercase hexadecimal "
                   "digits); this one is not, and is ignored.");
        return;
    }
    if (!State()._secretCodes.emplace(encryptedCode, std::move(action)).second)
        Log::Error("A secret code with the same digest is already registered; the first one stays.");
}

void ZorvikSecretCode::TryCode(const std::string& code)
{
    auto& codes = State()._secretCodes;
    auto found = codes.find(ComputeSha256Hash(code));
    if (found == codes.end() || !found->second) return;
    // A copy: the action may register further codes.
    std::function<void()> action = found->second;
    action();
}

void ZorvikSecretCode::InstanceSecretCodeScreen()
{
    Engine& engine = Engine::Current();
    auto screen = engine.resources().Load<ObjectTemplate>(SCREEN_PATH);
    if (!screen || !screen->IsSet()) {
        Log::Error("There is no secret code screen at \"" + std::string(SCREEN_PATH) + "\"; none is shown.");
        return;
    }
    Object& instance = engine.Instantiate(*screen);
    instance.SetName(std::string(SCREEN_NAME));
    instance.SetActive(true);
}

}  // namespace Zorvikon
