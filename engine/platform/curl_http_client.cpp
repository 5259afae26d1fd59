/*
 * Runs HTTP GETs side by side on one libcurl multi handle. Get configures an easy handle, adds it
 * to the multi handle and keeps its Transfer in transfers_; Poll drives the sockets, turns ended
 * transfers into responses and finishes their requests. While a transfer runs, libcurl holds raw
 * pointers into its Transfer, so that object must stay at one address until its handle is removed.
 * WaitForActivity only waits, and a Poll has to follow before an answer is delivered.
 */
#include "engine/platform/curl_http_client.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include <curl/curl.h>

#include "engine/log.h"

namespace Zorvikon {

// No destructor frees `easy`, so code that drops a Transfer has to call curl_easy_cleanup first.
// Transfers are held by unique_ptr, so growth of transfers_ does not move the object libcurl
// points to.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::size_t maxBody = 0;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& transfer = *static_cast<CurlHttpClient::Transfer*>(target);
    const std::size_t bytes = size * count;
    // The stored body never exceeds maxBody, so this subtraction cannot wrap, whereas adding
    // `bytes` to the size could overflow under a huge limit. With a limit of 100 and 90 bytes
    // stored, 10 more fit and 11 are refused.
    if (bytes > transfer.maxBody - transfer.body.size()) {
        // Fewer bytes taken than given ends the transfer at once.
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::string TooLarge(std::size_t maxBody)
{
    return "the answer is larger than the limit of " + std::to_string(maxBody) + " bytes";
}

long TimeoutMilliseconds(double seconds)
{
    // NaN, infinity, zero and negative values fall back to the 10 second default.
    if (!std::isfinite(seconds) || seconds <= 0.0) seconds = HttpClient::DefaultTimeoutSeconds;
    // At least one millisecond: curl reads 0 as "no timeout".
    return std::max(1L, std::lround(std::min(seconds, 86400.0) * 1000.0));
}

// Must run before the easy handle is cleaned up, because the status is read from it. It moves the
// body out, so it can serve a transfer only once.
HttpResponse ResponseOf(CurlHttpClient::Transfer& transfer, CURLcode result)
{
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    const char* errorText = transfer.errorText;
    // Tested first, because a refusal by AppendBody arrives here as a general write error. The
    // partial body is left out of the response.
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = TooLarge(transfer.maxBody);
        return response;
    }
    // Other failures, and statuses such as 404, keep whatever body arrived beside the error text.
    response.body = std::move(transfer.body);
    if (result != CURLE_OK)
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(result));
    else if (response.status >= 400)
        response.error = "HTTP status " + std::to_string(response.status);
    return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient()
{
    // libcurl's global set-up belongs to the process, so it runs once however many clients are
    // made.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("The HTTP client could not start; every request will fail.");
}

CurlHttpClient::~CurlHttpClient()
{
    for (auto& transfer : transfers_) {
        // libcurl wants easy handles detached before they are freed, and the multi handle cleaned
        // up last.
        if (multi_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, std::size_t maxBodyBytes, double timeoutSeconds)
{
    auto request = std::make_shared<HttpRequest>(url);
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBody = maxBodyBytes;
    transfer->easy = multi_ ? curl_easy_init() : nullptr;
    // The caller still gets a request, but one already finished, so it should check IsDone before
    // waiting for completion.
    if (!transfer->easy) {
        request->Finish(HttpResponse{0, {}, "the HTTP client is not available"});
        return request;
    }
    CURL* easy = transfer->easy;
    const long timeout = TimeoutMilliseconds(timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Only web addresses: a stored or downloaded URL must not reach files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // An announced length over the limit is refused before any of the body comes.
    const auto largestOffset = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
    // This covers announced lengths only; AppendBody enforces the limit when the server gives
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(maxBodyBytes, largestOffset)));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Finish(HttpResponse{0, {}, "the request could not be started"});
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void CurlHttpClient::Poll()
{
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);

    // Finished requests are completed only after the book is updated: their listeners may
    // start new requests.
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            Transfer& transfer = **it;
            if (transfer.easy != message->easy_handle) continue;
            // The result is read before the handle is removed, since removal invalidates
            // `message`. The copied shared_ptr keeps the request alive once its Transfer is
            // erased.
            finished.emplace_back(transfer.request, ResponseOf(transfer, message->data.result));
            curl_multi_remove_handle(Multi(multi_), transfer.easy);
            curl_easy_cleanup(transfer.easy);
            // Erasing invalidates both `it` and `transfer`, so the search has to stop here.
            transfers_.erase(it);
            break;
        }
    }
    for (auto& [request, response] : finished) request->Finish(std::move(response));
}

void CurlHttpClient::WaitForActivity(int milliseconds)
{
    if (!multi_ || transfers_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace Zorvikon
