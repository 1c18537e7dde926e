/*
 * Sets up a libcurl easy handle for one request, gathers the body in callbacks and turns the final
 * result code into a response. The handle keeps a plain pointer to the exchange, so the exchange
 * must stay at its address until the transfer is over. TakeResponse comes after that, and once
 * only, since it moves the body out.
 */
#include "engine/net/CurlExchange.h"

#include "engine/base/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr long MaxRedirects = 10;
constexpr long SilenceSeconds = 60;
constexpr double LongestTimeoutSeconds = 24 * 60 * 60;

curl_slist* HeaderList(const HttpRequest& request) {
    // Otherwise a large POST first waits for the server's permission.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // libcurl copies each string, so the temporary may go at once.
    for (const HttpHeader& header : request.headers)
        list = curl_slist_append(list, (header.name + ": " + header.value).c_str());
    return list;
}

/// Setting NOPROXY replaces the environment's list, so it is set only for the addresses of this machine.
bool IsLoopback(const std::string& url) {
    // The host is compared after parsing, so a name that merely starts with "localhost" does not
    // match. An IPv6 host comes back with its brackets.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return false;
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

} // namespace

struct CurlExchange::Callbacks {
    // Returning fewer bytes than were offered makes libcurl abort the transfer. With a limit of 10
    // and 8 bytes stored, a piece of 3 is turned down whole, and the flag tells TakeResponse why.
    // The unnamed parameter is the item size, which libcurl always passes as 1.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& exchange = *static_cast<CurlExchange*>(context);
        exchange.tooLarge_ = exchange.body_.size() + count > exchange.transfer_->Request().maxBodyBytes;
        if (exchange.tooLarge_)
            return 0;
        exchange.body_.append(bytes, count);
        return count;
    }

    static int Progress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        auto& exchange = *static_cast<CurlExchange*>(context);
        // The body of a redirect is no progress.
        if (!exchange.body_.empty())
            exchange.transfer_->ReportProgress(static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(total));
        // Anything but 0 would abort the transfer.
        return 0;
    }
};

// The header list reads the request through transfer_, so transfer_ must stay declared before
// headers_.
CurlExchange::CurlExchange(HttpTransferPtr transfer, const std::string& trustedCertificates)
    : transfer_(std::move(transfer)), handle_(curl_easy_init()),
      headers_(HeaderList(transfer_->Request()), curl_slist_free_all) {
    const HttpRequest& request = transfer_->Request();
    // curl_easy_setopt is variadic and converts nothing, so the type of a value must be exactly
    // what the option expects: long, hence the 1L, or curl_off_t.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); };

    const std::string url = ReplaceAll(request.url, " ", "%20");
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    // Unlike the URL, the body is not copied by libcurl; it stays valid because transfer_ keeps
    // the request alive. The explicit size lets it contain zero bytes.
    if (request.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }

    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedCertificates.empty())
        set(CURLOPT_CAINFO, trustedCertificates.c_str());
    if (IsLoopback(url))
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");

    // A limit covers the whole exchange. Without one, only connecting for over 60 seconds, or
    // staying below one byte a second for 60 seconds, ends it.
    if (request.timeoutSeconds > 0) {
        // The cap gives at most 86,400,000 milliseconds, which fits a 32-bit long. Rounding up
        // turns 0.0001 seconds into 1 millisecond; 0 would switch the limit off.
        const double seconds = std::min(request.timeoutSeconds, LongestTimeoutSeconds);
        set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(seconds * 1000)));
    } else {
        set(CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    }
    set(CURLOPT_NOSIGNAL, 1L);
    // Neither a time-out nor quitting waits for a name look-up that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);

    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, &Callbacks::Receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Callbacks::Progress);
    set(CURLOPT_XFERINFODATA, this);
}

CurlExchange::~CurlExchange() {
    // This runs before the members are destroyed, so the header list outlives the handle that
    // refers to it.
    curl_easy_cleanup(handle_);
}

HttpResponse CurlExchange::TakeResponse(int result) {
    // This has to come first: the refused piece ends the transfer with a write error, which would
    // pass for a network failure below.
    if (tooLarge_)
        return HttpResponse::Failed(HttpFailure::TooLarge, "The response is too large");
    switch (const auto code = static_cast<CURLcode>(result)) {
    case CURLE_OK: {
        // libcurl writes a long through this pointer, so an int would not do.
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse::Answered(static_cast<int>(status), std::move(body_));
    }
    case CURLE_OPERATION_TIMEDOUT: return HttpResponse::Failed(HttpFailure::Timeout, "The request timed out");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpResponse::Failed(HttpFailure::Refused, curl_easy_strerror(code));
    default: return HttpResponse::Failed(HttpFailure::Network, curl_easy_strerror(code));
    }
}

} // namespace Engine
