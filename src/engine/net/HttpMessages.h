#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    /// Only http and https are fetched.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<HttpHeader> headers = {};
    std::string body = {};

    /// For the whole exchange, in real time. With 0 there is no limit, but a connection that falls silent for a minute
    /// still fails.
    double timeoutSeconds = 0;

    /// Headers travel along, so switch this off when they hold a secret. The redirect is then the response.
    bool followRedirects = true;

    /// A larger response body fails the request.
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

enum class HttpFailure {
    None,
    Status, ///< The server answered with 400 or above; the body is there.
    Network,
    Timeout,
    Refused, ///< Not a request that may be sent, such as one for a file.
    TooLarge,
};

struct HttpResponse {
    /// A complete answer of a server, good or bad.
    static HttpResponse Answered(int status, std::string body);
    /// No complete answer.
    static HttpResponse Failed(HttpFailure failure, std::string error);

    bool Succeeded() const { return failure == HttpFailure::None; }

    /// 0 when there is no complete answer.
    int status = 0;
    std::string body;
    HttpFailure failure = HttpFailure::None;
    /// What went wrong, for people; empty on success.
    std::string error;
};

} // namespace Engine
