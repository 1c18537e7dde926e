#pragma once

#include "engine/net/CurlTransport.h"

#include <optional>

namespace Support {

/// The real transport with a script in front of it. Delays and time-outs run on simulated time.
///
///     http->script = FakeHttp::When("GetWallet", FakeHttp::Refuse());
class FakeHttp final : public Engine::CurlTransport {
public:
    /// What becomes of a request. By default it really goes out.
    struct Fate {
        std::optional<Engine::HttpResponse> response = {};
        double delaySeconds = 0;
    };
    using Script = Engine::Delegate<Fate(const Engine::HttpRequest&)>;

    static Fate Answer(int status, std::string body);
    static Fate Refuse();
    static Fate Delay(double seconds) { return {.delaySeconds = seconds}; }

    /// Until the request's own time-out, if it has one.
    static Fate NeverAnswer();

    /// A backend's answer to a script call, with this JSON as the script's result.
    static Fate ScriptResult(const std::string& json);

    /// `fate` for the requests whose address or body contains `text`.
    static Script When(std::string text, Fate fate);

    FakeHttp();

    /// How many of the requests so far contain `text`, and the body of the latest that does.
    int Count(std::string_view text) const;
    std::string LastBody(std::string_view text) const;

    Script script;
    std::vector<Engine::HttpRequest> requests;

private:
    struct Held {
        Engine::HttpTransferPtr transfer;
        std::optional<Engine::HttpResponse> response;
        double until;
    };

    void Start(const Engine::HttpTransferPtr& transfer) override;
    std::size_t Withheld() const override { return held_.size(); }
    void ReleaseDue();

    std::vector<Held> held_;
};

} // namespace Support
