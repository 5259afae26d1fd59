// Hidden features unlocked by typing a code: a registry from the SHA-256 digest of each code
// to what it unlocks, so no code is ever kept in the clear. The code screen (the template
// "Zorvikon/ZorvikSecretCode") takes the attempts; the debug menu's code is registered at
// start in development builds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zorvikon {

class Engine;
struct SettingsModuleSetup;
void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);

struct ZorvikSecretCodeState {
    std::map<std::string, std::function<void()>> _secretCodes;  // digest -> action
    std::string defaultDigest;                                   // the debug menu's, from the build
};

class ZorvikSecretCode {
public:
    static constexpr std::string_view SCREEN_PATH = "Zorvikon/ZorvikSecretCode";
    static constexpr std::string_view SCREEN_NAME = "ZorvikSecretCode";

    // Registers what the code with this digest (64 lowercase hexadecimal digits, never the
    // code itself) unlocks. A digest already registered keeps its first action; anything
    // that is not a digest is refused; both with an error line.
    static void AddSecretCode(const std::string& encryptedCode, std::function<void()> action);
    // Runs what the typed code unlocks, if anything: exact text, letter case and spaces
    // count. Nothing else happens and nothing is reported; the code itself is never logged.
    static void TryCode(const std::string& code);
    // Shows a new code screen at the scene root, named "ZorvikSecretCode".
    static void InstanceSecretCodeScreen();

private:
    friend void Zorvikon::RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);
    static ZorvikSecretCodeState& State();
    // A start hook: registers the debug menu's code, when the debug menu may exist.
    static void SetDefaultSecretCode();
    static std::string ComputeSha256Hash(const std::string& rawData);
};

}  // namespace Zorvikon
