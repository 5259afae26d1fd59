/*
 * Waits for remote configuration, then decides whether the installed version is behind the
 * published one. CheckGameVersions leaves early without a store URL, with an empty remote value,
 * or when either text cannot be parsed, so OnOutdated fires only after a complete comparison.
 * GetVersionArray turns both texts into three numbers, which IsNewer compares.
 */
#include "services/behaviour_version_checker.h"

#include <charconv>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "services/data_game_store_url.h"
#include "services/zorvik_remote_config.h"

namespace Zorvikon::RemoteConfig {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void Behaviour_VersionChecker::OnFirstFrame()
{
    ZorvikRemoteConfig::DoOnRemoteConnected({this, &Behaviour_VersionChecker::CheckGameVersions});
}

std::string Behaviour_VersionChecker::VERSION_KEY() const
{
    return engine().application().BundleIdentifier() + "_android_version";
}

bool Behaviour_VersionChecker::gameHasStoreUrl() const
{
    auto urls = engine().resources().Load<Data_GameStoreUrl>(Data_GameStoreUrl::RESOURCE_PATH);
    // Only the Android address counts: a resource that holds just iosGameUrl still gives false.
    if (urls && !urls->androidGameUrl.empty()) return true;
    Log::Warning("Cannot show game update screen because game url is not set on resources.");
    return false;
}

void Behaviour_VersionChecker::CheckGameVersions()
{
    if (!gameHasStoreUrl()) return;
    const std::string local = engine().application().Version();
    // If the default comes back, both arrays are equal, IsNewer returns false and nothing fires.
    const std::string remote = ZorvikRemoteConfig::GetValue(VERSION_KEY_REMOTE, local);
    Log::Info("Remote game version of " + VERSION_KEY() + " is " + remote + ".");
    if (remote.empty()) {
        Log::Error("Invalid callback from Remote Config to get the version key of this game.");
        return;
    }
    std::optional<VersionArray> localVersion = GetVersionArray(local);
    std::optional<VersionArray> remoteVersion = GetVersionArray(remote);
    if (!localVersion || !remoteVersion) {
        Log::Error("The game versions " + local + " and " + remote +
                   " cannot be compared: a version is at most three plain numbers joined by points.");
        return;
    }
    if (!IsNewer(*remoteVersion, *localVersion)) return;
    Log::Warning("Game is out of date, current version is " + local + " of " + remote);
    OnOutdated.Invoke();
}

std::optional<Behaviour_VersionChecker::VersionArray> Behaviour_VersionChecker::GetVersionArray(
    const std::string& version)
{
    VersionArray numbers{0, 0, 0};
    std::string_view rest = Trimmed(version);
    for (std::size_t i = 0;; ++i) {
        const std::size_t point = rest.find('.');
        const std::string_view part = rest.substr(0, point);
        if (i >= numbers.size() || part.empty()) return std::nullopt;
        // from_chars accepts a leading minus for an int, so "1.-2" has to be stopped here.
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), numbers[i]);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (point == std::string_view::npos) return numbers;
        rest.remove_prefix(point + 1);
    }
}

bool Behaviour_VersionChecker::IsNewer(const VersionArray& remote, const VersionArray& local)
{
    bool newer = false;
    // Walks from the least significant element up, so element 0 has the last word: greater gives
    // true, smaller gives false, equal keeps the earlier answer. Remote 1.3.0 against local 1.2.9
    // goes false, true, true.
    for (std::size_t i = remote.size(); i-- > 0;) newer = remote[i] > local[i] || (newer && remote[i] >= local[i]);
    return newer;
}

}  // namespace Zorvikon::RemoteConfig
