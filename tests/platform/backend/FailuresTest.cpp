/*
 * Drives the backend client through refused addresses, malformed answers, silence and outages, and
 * checks which error or login state each one leaves behind. Some tests put a rule into
 * http->script, which has to be in place before the call it should answer; the outage test stops
 * and restarts the backend instead. The address and the timeout are changed in the shared
 * BackendSettings slot and take effect on the next request.
 */
#include "ClientFixture.h"

#include "engine/base/Time.h"

namespace Platform {
namespace {

using Engine::Slot;
using Support::FakeHttp;

using BackendFailuresTest = ClientFixture;

TEST_F(BackendFailuresTest, WithoutATicketOnlyALoginIsSent) {
    // Send answers true when it holds a request back, which is why isSent in the next test negates
    // it.
    EXPECT_TRUE(Client().Send(GetUserDataRequest{}, nullptr, nullptr));
    EXPECT_EQ(ErrorOf(LoginWithCustomIdRequest{"OTHER", "device", true}), "InvalidTitleId");
    EXPECT_FALSE(Client().IsLoggedIn());

    LogIn();
    EXPECT_TRUE(Client().IsLoggedIn());
    Client().ForgetAllCredentials();
    EXPECT_TRUE(Client().Send(GetUserDataRequest{}, nullptr, nullptr));
    // The count covers both attempts: the one before any login and the one after the credentials
    // were forgotten.
    EXPECT_EQ(http->Count("GetUserData"), 0);
}

TEST_F(BackendFailuresTest, PlainHttpGoesToThisMachineOnly) {
    // The fake records each request and then refuses it, so an accepted address needs no server
    // behind it.
    http->script = FakeHttp::When("", FakeHttp::Refuse());
    const auto isSent = [](const char* address) {
        Slot<BackendSettings>().address = address;
        return !Client().Send(LoginWithCustomIdRequest{}, nullptr, nullptr);
    };
    for (const char* address : {"http://127.0.0.1:80", "http://localhost", "HTTP://[::1]:9/", "https://example.com"})
        EXPECT_TRUE(isSent(address)) << address;
    for (const char* address :
         {"", "http://", "example.com", "ftp://127.0.0.1", "http://example.com", "http://127.0.0.1.example.com",
          "http://127.0.0.1@example.com", "http://localhost:80@example.com", "http://example.com#@127.0.0.1",
          "http://example.com/127.0.0.1", "http://127.0.0.999"})
        EXPECT_FALSE(isSent(address)) << address;

    // Four requests for the four accepted addresses prove that the others were stopped before the
    // transport.
    ASSERT_EQ(http->requests.size(), 4u);
    EXPECT_EQ(http->requests[2].url, "HTTP://[::1]:9/Client/LoginWithCustomID");
    EXPECT_FALSE(http->requests[3].followRedirects) << "a redirect would take the credentials elsewhere";
}

TEST_F(BackendFailuresTest, WhatIsNoEnvelopeCountsAsAnUnavailableService) {
    // Status 200 is not enough for a login: data must be an object with a non-empty SessionTicket
    // and members of the right type. An error answer needs a numeric errorCode, so "1001" in
    // quotes does not count.
    const std::pair<int, const char*> answers[] = {
        {200, ""},
        {200, "<html>Sign in to this network</html>"},
        {200, "[]"},
        {200, R"({"code":200})"},
        {200, R"({"code":200,"data":null})"},
        {200, R"({"code":200,"data":{"SessionTicket":"t","NewlyCreated":"yes"}})"},
        {200, R"({"code":200,"data":{"PlayFabId":"no ticket"}})"},
        {200, R"({"code":200,"data":{"SessionTicket":""}})"},
        {302, ""},
        {502, "Bad Gateway"},
        {400, R"({"errorCode":"1001"})"},
        {400, R"({"errorCode":null})"},
    };
    for (const auto& [status, body] : answers) {
        http->script = FakeHttp::When("", FakeHttp::Answer(status, body));
        EXPECT_EQ(ErrorOf(LoginWithCustomIdRequest{"DEMO", "device", true}), "ServiceUnavailable") << body;
        EXPECT_FALSE(Client().IsLoggedIn()) << body;
    }

    // This error body is well formed, so its own code and message come through.
    http->script = FakeHttp::When("", FakeHttp::Answer(429, R"({"errorCode":4242,"errorMessage":"Slow down"})"));
    EXPECT_EQ(Try(LoginWithCustomIdRequest{}).error.value().ToString(), "4242: Slow down");
}

TEST_F(BackendFailuresTest, ASilentServerTimesOutAsSet) {
    LogIn();
    Slot<BackendSettings>().timeoutSeconds = 3;
    // Set after LogIn, because this rule would leave the login unanswered too.
    http->script = FakeHttp::When("", FakeHttp::NeverAnswer());
    const double start = Engine::Time::UnscaledElapsed();
    EXPECT_EQ(ErrorOf(GetUserDataRequest{}), "ServiceUnavailable");
    EXPECT_NEAR(Engine::Time::UnscaledElapsed() - start, 3, 0.1);
}

TEST_F(BackendFailuresTest, TheSessionOutlastsAnOutageAndAFailedLogin) {
    LogIn();
    Call(UpdateUserDataRequest{{{"save", "kept"}}});
    backend.Stop();
    EXPECT_EQ(ErrorOf(GetUserDataRequest{}), "ServiceUnavailable");
    backend.Start();
    EXPECT_EQ(ErrorOf(LoginWithFacebookRequest{"DEMO", "forged"}), "InvalidFacebookToken");
    // No new login comes before this call, so it succeeds on the ticket from the first one.
    EXPECT_EQ(Call(GetUserDataRequest{}).data.at("save").value, "kept");
}

} // namespace
} // namespace Platform
