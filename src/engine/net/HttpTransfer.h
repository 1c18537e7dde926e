#pragma once

#include "engine/net/HttpMessages.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

/// One request under way, shared by its sender and the transport. Letting go of it does not end the request.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request) : request_(std::move(request)) {}

    const HttpRequest& Request() const { return request_; }

    /// Whether the response has been handed to the sender. Ask on the main thread.
    bool IsDone() const { return done_; }

    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }

    /// From 0 to 1; 0 while the size is unknown.
    float DownloadFraction() const { return downloadFraction_; }

    /// For the transport, on any thread. `totalBytes` is 0 when it is unknown.
    void ReportProgress(std::uint64_t bytes, std::uint64_t totalBytes) {
        downloadedBytes_ = bytes;
        if (totalBytes > 0)
            downloadFraction_ = bytes < totalBytes ? static_cast<float>(bytes) / static_cast<float>(totalBytes) : 1;
    }

private:
    friend class HttpTransport;

    const HttpRequest request_;
    std::atomic<std::uint64_t> downloadedBytes_ = 0;
    std::atomic<float> downloadFraction_ = 0;
    bool done_ = false;
};

using HttpTransferPtr = std::shared_ptr<HttpTransfer>;

} // namespace Engine
