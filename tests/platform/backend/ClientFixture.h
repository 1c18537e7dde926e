#pragma once

#include "platform/backend/BackendClient.h"
#include "support/backend/TestBackend.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Platform {

/// The real client in front of the real development backend.
class ClientFixture : public Support::EngineTest {
protected:
    template <class Result>
    struct Outcome {
        std::optional<Result> result;
        std::optional<BackendError> error;
        int answers = 0;
    };

    void OnLaunch() override { http = backend.Attach(); }
    void BeforeFrame() override { http->WaitForResponses(20); }

    static BackendClient& Client() { return Engine::Slot<BackendClient>(); }

    /// Steps until the call is answered, and checks that this happens once and not inside the call.
    template <class Request>
    Outcome<typename Request::Result> Try(const Request& request) {
        const auto outcome = std::make_shared<Outcome<typename Request::Result>>();
        const Engine::ErrorPtr refusal = Client().Send(
            request,
            [outcome](const typename Request::Result& result) {
                outcome->result = result;
                ++outcome->answers;
            },
            [outcome](const BackendError& error) {
                outcome->error = error;
                ++outcome->answers;
            });
        if (refusal)
            throw *refusal;
        EXPECT_EQ(outcome->answers, 0) << Request::Call;
        EXPECT_TRUE(StepUntil([&] { return outcome->answers > 0; })) << Request::Call;
        Step();
        EXPECT_EQ(outcome->answers, 1) << Request::Call;
        return *outcome;
    }

    /// The result of a call that must succeed.
    template <class Request>
    typename Request::Result Call(const Request& request) {
        const auto outcome = Try(request);
        if (outcome.error)
            throw Engine::Error(std::string(Request::Call) + " failed: " + outcome.error->ToString());
        return outcome.result.value();
    }

    /// The name of a call's error code.
    template <class Request>
    std::string ErrorOf(const Request& request) {
        const auto outcome = Try(request);
        return outcome.error ? outcome.error->CodeName() : "(succeeded)";
    }

    LoginResult LogIn(const std::string& id = "device") {
        return Call(LoginWithCustomIdRequest{"DEMO", id, true, {true, true}});
    }

    Support::TestBackend backend;
    Engine::Ref<Support::FakeHttp> http;
};

} // namespace Platform
