/*
 * Turns each analytics call into one JSON object and appends it as a line to the events file; the
 * remote configuration is loaded separately through the loader. The send methods only build the
 * object, and Append does the rest: it checks for a data folder, opens the stream on the first
 * event and recovers after a failed write. Sending does not depend on Initialize, which only
 * starts the configuration load.
 */
#include "engine/platform/desktop_analytics.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/platform/http_client.h"

namespace Zorvikon {

namespace {

const char* StatusName(ProgressionStatus status)
{
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    }
    return "unknown";
}

// Through the shortest text, so 0.1f is written as 0.1 rather than its double expansion.
nlohmann::json FloatNumber(float value)
{
    // JSON has no NaN or infinity, so those are written as null; this parse call throws on text
    // that is not JSON, so they must not reach it.
    if (!std::isfinite(value)) return nlohmann::json(nullptr);
    return nlohmann::json::parse(FloatToText(value));
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(Options options, std::shared_ptr<HttpClient> http)
    : options_(std::move(options)), http_(std::move(http))
{
}

void DesktopAnalytics::Initialize()
{
    // The flag is set before the outcome is known, so a failed load is not tried again by a second
    // call.
    if (initialized_) return;
    initialized_ = true;
    // A URL takes precedence, and a failed fetch does not fall back to the file. With neither a
    // URL nor a folder nothing is loaded and the configuration stays not ready.
    if (!options_.remoteConfigUrl.empty()) {
        if (http_)
            remote_.Fetch(*http_, options_.remoteConfigUrl, options_.remoteConfigTimeoutSeconds);
        else
            Log::Error("No HTTP client: the remote configuration cannot be fetched.");
    } else if (!options_.dataDirectory.empty()) {
        remote_.ReadFile(options_.dataDirectory / RemoteConfigFileName);
    }
}

void DesktopAnalytics::SendCustomEvent(const std::string& eventId)
{
    Append({{"type", "custom"}, {"event", eventId}});
}

void DesktopAnalytics::SendCustomEvent(const std::string& eventId, float value)
{
    Append({{"type", "custom"}, {"event", eventId}, {"value", FloatNumber(value)}});
}

void DesktopAnalytics::SendProgressionEvent(ProgressionStatus status, const std::string& firstName,
                                            const std::string& secondName)
{
    nlohmann::json names = nlohmann::json::array({firstName});
    // An empty second name is left out: "world1" with "" gives ["world1"], with "level2" it gives
    // ["world1","level2"].
    if (!secondName.empty()) names.push_back(secondName);
    Append({{"type", "progression"}, {"status", StatusName(status)}, {"progression", names}});
}

void DesktopAnalytics::SendPurchaseEvent(const PurchaseEvent& purchase)
{
    Append({{"type", "purchase"},
            {"store", purchase.store},
            {"currency", purchase.currency},
            {"amount", purchase.amount},
            {"itemType", purchase.itemType},
            {"itemId", purchase.itemId},
            {"cartType", purchase.cartType},
            {"receipt", purchase.receipt},
            {"signature", purchase.signature}});
}

std::filesystem::path DesktopAnalytics::EventsFile() const
{
    // Without a folder the path is empty, not a bare file name that would resolve against the
    // working directory.
    return options_.dataDirectory.empty() ? std::filesystem::path{} : options_.dataDirectory / EventsFileName;
}

void DesktopAnalytics::Append(const nlohmann::json& line)
{
    if (options_.dataDirectory.empty()) {
        if (!warnedNoFolder_) Log::Warning("No data folder is set: analytics events are not written.");
        warnedNoFolder_ = true;
        return;
    }
    // Append mode keeps the lines of earlier runs. A folder that cannot be created is not reported
    // here, because the failed open shows up in the stream check below.
    if (!events_.is_open()) {
        std::error_code ignored;
        std::filesystem::create_directories(options_.dataDirectory, ignored);
        events_.open(EventsFile(), std::ios::app);
    }
    // Invalid UTF-8 in an event name is replaced, never a thrown error. Each line is handed
    // to the system at once, so a killed process keeps every event it sent.
    events_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!events_) {
        Log::Error("Could not write an analytics event to " + EventsFile().string() + ".");
        // Opened again for the next event: the folder may have come back.
        events_.close();
        // Closing leaves the error flags set.
        events_.clear();
    }
}

}  // namespace Zorvikon
