/*
 * Loads a flat key-to-text map from a JSON object, by download or from a file. Fetch and ReadFile
 * both end in Accept, which alone replaces the values and marks them ready. A failed load
 * therefore leaves earlier values in place.
 */
#include "engine/platform/remote_config_loader.h"

#include <nlohmann/json.hpp>

#include "engine/bounded_file.h"
#include "engine/log.h"

namespace Zorvikon {

RemoteConfigLoader::~RemoteConfigLoader()
{
    // The request may outlive us in the client's book; it must not call back into us.
    if (pending_) pending_->completed.Clear();
}

void RemoteConfigLoader::Fetch(HttpClient& http, const std::string& url, double timeoutSeconds)
{
    pending_ = http.Get(url, MaxBytes, timeoutSeconds);
    // The listener is stored in the request, so capturing a shared_ptr would make the request own
    // itself and never be freed.
    std::weak_ptr<HttpRequest> weakRequest = pending_;
    auto finish = [this, weakRequest, url] {
        std::shared_ptr<HttpRequest> request = weakRequest.lock();
        // A later Fetch replaces pending_, so an answer to the earlier request is ignored.
        if (!request || request != pending_) return;
        pending_.reset();
        if (request->Failed()) {
            Log::Error("The remote configuration could not be fetched from " + url + ": " + request->Response().error);
            return;
        }
        Accept(request->Response().body, url);
    };
    // Get may return a request that has already finished, as CurlHttpClient does when it cannot
    // start one.
    if (pending_->IsDone())
        finish();
    else
        pending_->completed.Add(finish);
}

void RemoteConfigLoader::ReadFile(const std::filesystem::path& file)
{
    BoundedRead read = ReadBoundedFile(file, MaxBytes);
    if (read.result == BoundedRead::Result::Missing) {
        Log::Warning("No remote configuration file at " + file.string() + ".");
        return;
    }
    if (!read.Ok()) {
        Log::Error("The remote configuration file " + file.string() + " was not read: " + read.error + ".");
        return;
    }
    Accept(read.text, file.string());
}

std::optional<std::string> RemoteConfigLoader::Value(const std::string& key) const
{
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void RemoteConfigLoader::Accept(const std::string& text, const std::string& source)
{
    // With exceptions turned off, malformed text yields a discarded value instead of throwing.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("The remote configuration from " + source + " is not a JSON object.");
        return;
    }
    values_.clear();
    for (const auto& [key, value] : json.items()) {
        if (value.is_null()) continue;
        // Text is stored without its JSON quotes, which dump would add; the number 5 becomes "5"
        // and true becomes "true". Null entries were skipped, so Value reports them as absent.
        values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    // An empty object also counts as ready, with no values.
    ready_ = true;
}

}  // namespace Zorvikon
