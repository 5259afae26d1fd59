// HTTP GET requests that finish over several frames: the request is an operation a routine
// can await; the client behind it is an interface so tests can serve answers themselves.
// Every request carries the largest body its caller accepts, so no answer can fill memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/async_operation.h"

namespace Zorvikon {

struct HttpResponse {
    long status = 0;     // 0 when no answer arrived
    std::string body;
    std::string error;   // empty on success; an HTTP error status counts as an error
};

class HttpRequest : public AsyncOperation {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    const HttpResponse& Response() const { return response_; }
    bool Succeeded() const { return IsDone() && response_.error.empty(); }
    bool Failed() const { return IsDone() && !response_.error.empty(); }

    // Clients call this once, on the main thread; later calls are ignored.
    void Finish(HttpResponse response)
    {
        if (IsDone()) return;
        response_ = std::move(response);
        Complete();
    }

private:
    std::string url_;
    HttpResponse response_;
};

class HttpClient {
public:
    static constexpr double DefaultTimeoutSeconds = 10.0;

    virtual ~HttpClient() = default;
    // Starts a GET; the request finishes with an error when the body would pass
    // `maxBodyBytes` (the transfer stops there) or no full answer came within the timeout
    // (whole seconds are not required).
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, std::size_t maxBodyBytes,
                                             double timeoutSeconds = DefaultTimeoutSeconds) = 0;
};

}  // namespace Zorvikon
