#pragma once

#include "engine/net/HttpTransfer.h"

namespace Engine {

/// One transfer as libcurl sees it: the configured handle, and the body received so far. Only `CurlTransport` uses it.
class CurlExchange {
public:
    CurlExchange(HttpTransferPtr transfer, const std::string& trustedCertificates);
    CurlExchange(const CurlExchange&) = delete;
    ~CurlExchange();

    void* Handle() const { return handle_; }
    const HttpTransferPtr& Transfer() const { return transfer_; }

    /// `result` is the `CURLcode` that the transfer ended with.
    HttpResponse TakeResponse(int result);

private:
    struct Callbacks;

    HttpTransferPtr transfer_;
    void* handle_;
    std::shared_ptr<void> headers_;
    std::string body_;
    bool tooLarge_ = false;
};

} // namespace Engine
