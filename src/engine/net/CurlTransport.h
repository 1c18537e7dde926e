#pragma once

#include "engine/net/HttpTransport.h"

namespace Engine {

/// The real network. All transfers share one thread, started with the first request, so neither a name look-up nor a
/// TLS handshake holds up a frame. Certificates are verified, and redirects lead only to http and https.
class CurlTransport final : public HttpTransport {
public:
    /// `trustedCertificates` is a PEM file to trust; empty for the system's.
    explicit CurlTransport(std::string trustedCertificates = {});
    ~CurlTransport() override;

private:
    class Loop;

    void Start(const HttpTransferPtr& transfer) override;

    std::string trustedCertificates_;
    std::unique_ptr<Loop> loop_;
};

} // namespace Engine
