// A small HTTP server on 127.0.0.1 and an ephemeral port, run on its own thread for the
// length of a test, and a way to drive the desktop client until a request finished.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/platform/curl_http_client.h"

namespace Zorvikon::Testing {

class LoopbackServer {
public:
    // Answered with what `body` gives at the time of the request (a body may name the
    // server's own address, known once it runs).
    struct Route {
        std::string path;
        std::string contentType;
        std::function<std::string()> body;
    };

    // "/ok" answers JSON, "/missing" 404, "/hang" only once the server is shut down;
    // "/size/N" sends N bytes with their length announced, "/chunked/N" the same in chunks
    // without a length, "/endless" chunks until the client gives up; the routes given
    // answer their bodies.
    explicit LoopbackServer(std::vector<Route> routes = {})
    {
        for (const Route& route : routes)
            server_.Get(route.path, [route](const httplib::Request&, httplib::Response& response) {
                response.set_content(route.body(), route.contentType);
            });
        server_.Get(R"(/size/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t size = std::stoul(request.matches[1]);
            response.set_chunked_content_provider("text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(std::min<std::size_t>(16384, size - offset), 'x');
                if (!chunk.empty() && !sink.write(chunk.data(), chunk.size())) return false;
                if (offset + chunk.size() == size) sink.done();
                return true;
            });
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(16384, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"game_version":"2.1.0","kelvar_ad":true,"ratio":0.5})", "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server_.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("[1, 2]", "application/json");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait(lock, [this] { return shuttingDown_; });
            response.set_content("too late", "text/plain");
        });
        // One request per connection: a client kept alive past the test must not hold the
        // shutdown for the keep-alive timeout.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;  // requests to it then fail, and so do the tests
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that is not yet running does nothing, so wait until it runs.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            shuttingDown_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool shuttingDown_ = false;
};

// Polls the client, waiting on its sockets, until the request is done or about 20 s
// passed (a safety net; requests here end in milliseconds or at their own timeout).
inline bool DriveUntilDone(CurlHttpClient& client, const HttpRequest& request, const std::function<void()>& poll = {})
{
    for (int round = 0; round < 400 && !request.IsDone(); ++round) {
        if (poll)
            poll();
        else
            client.Poll();
        if (!request.IsDone()) client.WaitForActivity(50);
    }
    return request.IsDone();
}

// A port on 127.0.0.1 where nobody listens.
int ClosedLoopbackPort();

}  // namespace Zorvikon::Testing
