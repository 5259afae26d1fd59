// The browser build has no libcurl: the desktop client stays, and every request it is asked
// for ends at once with a reason, as when curl could not start. The game plays without the
// network; what asks for remote data (remote config, the ranking) keeps its defaults.
#include "engine/platform/curl_http_client.h"

namespace Zorvikon {

struct CurlHttpClient::Transfer {};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, std::size_t, double)
{
    auto request = std::make_shared<HttpRequest>(url);
    // No transfer ever starts: the client has no multi handle, as when curl could not start.
    if (!multi_) request->Finish(HttpResponse{0, {}, "the HTTP client is not available in this build"});
    return request;
}

void CurlHttpClient::Poll() {}
void CurlHttpClient::WaitForActivity(int) {}

}  // namespace Zorvikon
