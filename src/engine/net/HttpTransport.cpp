/*
 * Takes each request from Send to its handler through two containers. The main thread keeps the
 * handlers in handlers_, while Finish queues responses in arrivals_ under mutex_, from whatever
 * thread they come on. HandOutResponses joins the two in FramePhase::Answers. A request that Send
 * refuses goes through Finish as well, so its handler also waits for that phase.
 */
#include "engine/net/HttpTransport.h"

#include "engine/base/Log.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Url.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

/// A line break would begin a header of the value's own choosing.
bool IsOneLine(const HttpHeader& header) {
    // The length is given because a view made from the bare literal would end before the zero
    // byte.
    constexpr std::string_view Breaks("\r\n\0", 3);
    return (header.name + header.value).find_first_of(Breaks) == std::string::npos;
}

} // namespace

std::shared_ptr<HttpTransport> HttpTransport::CreateDefault() {
    return std::make_shared<CurlTransport>();
}

HttpTransport::HttpTransport() {
    Runtime::Current().On(FramePhase::Answers).Subscribe(Bind(this, &HttpTransport::HandOutResponses));
}

HttpTransferPtr HttpTransport::Send(HttpRequest request, Handler onResponse) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    handlers_.emplace(transfer, std::move(onResponse));
    if (!IsWebAddress(transfer->Request().url))
        Finish(transfer, HttpResponse::Failed(HttpFailure::Refused, "Not an http or https address"));
    else if (!std::ranges::all_of(transfer->Request().headers, IsOneLine))
        Finish(transfer, HttpResponse::Failed(HttpFailure::Refused, "A header holds a line break"));
    else
        Start(transfer);
    return transfer;
}

bool HttpTransport::WaitForResponses(double seconds) {
    std::unique_lock lock(mutex_);
    // With 3 handlers and 1 request withheld, 2 arrivals are enough. With no handlers it returns
    // true at once.
    return arrived_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [this] { return arrivals_.size() + Withheld() >= handlers_.size(); });
}

void HttpTransport::Finish(HttpTransferPtr transfer, HttpResponse response) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back({std::move(transfer), std::move(response)});
    arrived_.notify_all();
}

void HttpTransport::HandOutResponses() {
    if (handlers_.empty())
        return;
    std::vector<Arrival> arrivals;
    {
        const std::lock_guard lock(mutex_);
        // Swapped out so that handlers run without the lock: one that sends to a bad address
        // reaches Finish, which locks mutex_ again.
        arrivals.swap(arrivals_);
    }
    for (const Arrival& arrival : arrivals) {
        // The handler is taken out before it runs, so a second arrival for the same transfer finds
        // none and is dropped.
        if (const auto handler = handlers_.extract(arrival.transfer)) {
            arrival.transfer->done_ = true;
            RunLogged([&] { handler.mapped()(arrival.response); });
        }
    }
}

} // namespace Engine
