// The desktop HTTP client: libcurl's multi interface, moved on by Poll on the main thread
// (once per frame), so no thread of our own is needed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"

namespace Zorvikon {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url, std::size_t maxBodyBytes,
                                     double timeoutSeconds = DefaultTimeoutSeconds) override;

    // Moves the transfers on and finishes those that ended. Never blocks.
    void Poll();
    // Blocks up to that long for socket activity; for programs with nothing else to do.
    void WaitForActivity(int milliseconds);
    std::size_t ActiveCount() const { return transfers_.size(); }

    // One request under way (its body so far, its limit); defined in the source.
    struct Transfer;

private:
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Zorvikon
