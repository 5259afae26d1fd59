// Remote-configuration values of the desktop: one JSON object, fetched over HTTP or read
// from a file, of at most `MaxBytes` either way; values that are not text are kept as
// their JSON text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/http_client.h"

namespace Zorvikon {

class RemoteConfigLoader {
public:
    // A configuration is a few hundred bytes; anything near this is not one.
    static constexpr std::size_t MaxBytes = 1024 * 1024;

    RemoteConfigLoader() = default;
    ~RemoteConfigLoader();
    RemoteConfigLoader(const RemoteConfigLoader&) = delete;
    RemoteConfigLoader& operator=(const RemoteConfigLoader&) = delete;

    // Starts the download; the values are ready once a JSON object arrived. Any failure is
    // an error line and leaves the values not ready.
    void Fetch(HttpClient& http, const std::string& url, double timeoutSeconds = HttpClient::DefaultTimeoutSeconds);
    // Only a regular file is read (a FIFO or a device is refused, never waited on).
    void ReadFile(const std::filesystem::path& file);

    bool IsReady() const { return ready_; }
    std::optional<std::string> Value(const std::string& key) const;

private:
    void Accept(const std::string& text, const std::string& source);

    std::map<std::string, std::string> values_;
    bool ready_ = false;
    std::shared_ptr<HttpRequest> pending_;
};

}  // namespace Zorvikon
