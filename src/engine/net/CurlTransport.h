#pragma once

#include "engine/net/HttpTransport.h"

namespace Engine {

/// The real network. All transfers share one thread, started with the first request, so neither a name look-up nor a
/// TLS handshake holds up a frame. Certificates are verified, and redirects lead only to http and https.
class CurlTransport : public HttpTransport {
public:
    /// `trustedCertificates` is a PEM file to trust; empty for the system's.
    explicit CurlTransport(std::string trustedCertificates = {});
    ~CurlTransport() override;

protected:
    void Start(const HttpTransferPtr& transfer) override;

private:
    class Loop;

    std::string trustedCertificates_;
    std::unique_ptr<Loop> loop_;
};

} // namespace Engine
