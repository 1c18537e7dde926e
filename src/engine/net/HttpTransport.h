#pragma once

#include "engine/base/Delegate.h"
#include "engine/net/HttpTransfer.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace Engine {

/// A slot: the way to the network, for the main thread. The default is `CurlTransport`.
///
/// Every request gets exactly one response, on the main thread in `FramePhase::Answers` and never inside `Send`. When
/// the engine quits, the requests in flight are dropped unanswered. An implementation overrides `Start` and calls
/// `Finish`.
///
///     Slot<HttpTransport>().Send({.url = address, .timeoutSeconds = 2}, Bind(this, &Sheet::OnResponse));
class HttpTransport : public Object {
public:
    using Handler = Action<const HttpResponse&>;

    static std::shared_ptr<HttpTransport> CreateDefault();

    /// The result shows the progress, and may be ignored.
    HttpTransferPtr Send(HttpRequest request, Handler onResponse);

    /// The requests whose responses have not been handed out yet.
    std::size_t InFlight() const { return handlers_.size(); }

    /// Blocks until every request in flight has a response waiting for the next frame, for at most `seconds` of real
    /// time, and says whether they have. This is how a fixture holds simulated time.
    bool WaitForResponses(double seconds);

protected:
    HttpTransport();

    /// Begins a request that has been found fit to send. It must not block.
    virtual void Start(const HttpTransferPtr& transfer) = 0;

    /// How many requests are waiting for simulated time to pass; `WaitForResponses` does not wait for those.
    virtual std::size_t Withheld() const { return 0; }

    /// Ends a request, once, on any thread; also inside `Start`.
    void Finish(HttpTransferPtr transfer, HttpResponse response);

private:
    struct Arrival {
        HttpTransferPtr transfer;
        HttpResponse response;
    };

    void HandOutResponses();

    // Handlers stay here so that what they capture is only ever released on the main thread.
    std::map<HttpTransferPtr, Handler> handlers_;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Arrival> arrivals_;
};

} // namespace Engine
