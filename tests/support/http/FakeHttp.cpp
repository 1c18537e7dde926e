/*
 * Records each request, asks the script for its fate and holds it until its time on the simulated
 * clock. It is then finished with the scripted response or, if there is none, passed to the real
 * transport. Due requests are released on Start and at the end of each frame.
 */
#include "support/http/FakeHttp.h"

#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Support {
using namespace Engine;
namespace {

// The match is case-sensitive and covers the address and the body, but no headers.
bool Contains(const HttpRequest& request, std::string_view text) {
    return request.url.find(text) != std::string::npos || request.body.find(text) != std::string::npos;
}

} // namespace

FakeHttp::Fate FakeHttp::Answer(int status, std::string body) {
    return {HttpResponse::Answered(status, std::move(body))};
}

FakeHttp::Fate FakeHttp::Refuse() {
    return {HttpResponse::Failed(HttpFailure::Network, "Connection refused")};
}

FakeHttp::Fate FakeHttp::NeverAnswer() {
    // An endless delay reaches any time-out, so Start turns it into a Timeout failure; without a
    // time-out the request stays held.
    return Delay(INFINITY);
}

FakeHttp::Fate FakeHttp::ScriptResult(const std::string& json) {
    return Answer(200, R"({"code":200,"status":"OK","data":{"FunctionResult":)" + json + "}}");
}

FakeHttp::Script FakeHttp::When(std::string text, Fate fate) {
    return [text = std::move(text), fate = std::move(fate)](const HttpRequest& request) {
        // An empty Fate has no response and no delay, so other requests go out at once.
        return Contains(request, text) ? fate : Fate();
    };
}

FakeHttp::FakeHttp() {
    Runtime::Current().On(FramePhase::FrameEnd).Subscribe(Bind(this, &FakeHttp::ReleaseDue));
}

int FakeHttp::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const auto& request) { return Contains(request, text); }));
}

std::string FakeHttp::LastBody(std::string_view text) const {
    // Searches from the back, so the latest match wins.
    const auto last =
        std::find_if(requests.rbegin(), requests.rend(), [&](const auto& r) { return Contains(r, text); });
    return last != requests.rend() ? last->body : "(no such request)";
}

void FakeHttp::Start(const HttpTransferPtr& transfer) {
    const HttpRequest& request = requests.emplace_back(transfer->Request());
    Fate fate = script(request);
    // With a time-out of 10, a delay of 10 or more fails after 10 seconds; a time-out of 0 means
    // no limit.
    if (request.timeoutSeconds > 0 && fate.delaySeconds >= request.timeoutSeconds)
        fate = {HttpResponse::Failed(HttpFailure::Timeout, "Timed out"), request.timeoutSeconds};
    held_.push_back({transfer, std::move(fate.response), Time::UnscaledElapsed() + fate.delaySeconds});
    // Without a delay the request is already due, and need not wait for the frame's end.
    ReleaseDue();
}

void FakeHttp::ReleaseDue() {
    std::erase_if(held_, [this](const Held& held) {
        if (held.until > Time::UnscaledElapsed())
            return false;
        held.response ? Finish(held.transfer, *held.response) : CurlTransport::Start(held.transfer);
        return true;
    });
}

} // namespace Support
