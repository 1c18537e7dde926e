/*
 * Provides the HTTP helpers, the logged-in player and the server fixture shared by the backend
 * tests. A player logs in on construction and then sends its calls through Post with the ticket it
 * received; scripts, refusals and balances all build on that one path. The fixture hands the
 * server a clock and dice that read its own atomics, so a test controls them while the server
 * runs. The server starts with the first request for its port, and options have to be set before
 * that.
 */
#include "ServerFixture.h"

#include <boost/json/parse.hpp>
#include <httplib.h>

#include <fstream>

namespace DevBackend::Testing {
namespace {

HttpReply ToReply(const httplib::Result& result) {
    // A result without a response, as after a refused or broken connection, becomes status 0
    // instead of an exception.
    return result ? HttpReply{result->status, result->body} : HttpReply{};
}

} // namespace

json::value Json(std::string_view text) {
    return json::parse(text);
}

HttpReply Get(int port, const std::string& path) {
    httplib::Client client("127.0.0.1", port);
    // Without this the library would rewrite the path, and tests could not send "%2e%2e" or ".."
    // as they are.
    client.set_url_encode(false);
    return ToReply(client.Get(path));
}

HttpReply Post(int port, const std::string& call, const std::string& body, const std::string& ticket) {
    httplib::Headers headers;
    // With an empty ticket the header is left out entirely, which is how the login itself is sent.
    if (!ticket.empty())
        headers.emplace("X-Authorization", ticket);
    return ToReply(httplib::Client("127.0.0.1", port).Post("/Client/" + call, headers, body, "application/json"));
}

Player::Player(int port, const std::string& customId) : port(port) {
    // The ticket is still empty during this call. The custom id is pasted in unescaped, so it must
    // not contain quotes or backslashes.
    const json::value data =
        Call("LoginWithCustomID", R"({"TitleId":"DEMO","CreateAccount":true,"CustomId":")" + customId + "\"}");
    ticket = data.at("SessionTicket").as_string().subview();
    id = data.at("PlayFabId").as_string().subview();
}

json::value Player::Call(const std::string& call, const std::string& body) const {
    const HttpReply reply = Post(port, call, body, ticket);
    if (reply.status != 200)
        throw std::runtime_error(call + " failed: " + reply.body);
    return Json(reply.body).at("data");
}

json::value Player::Run(const std::string& script, const std::string& argument) const {
    return Call("ExecuteCloudScript", R"({"FunctionName":")" + script + R"(","FunctionParameter":)" + argument + "}")
        .at("FunctionResult");
}

bool Player::IsRefused(const std::string& script, const std::string& argument) const {
    const json::value reply = Run(script, argument);
    // A refusal is a successful HTTP call whose result carries code 400 and a reason. HTTP errors
    // make Run throw and therefore do not pass as refusals.
    return reply.at("code") == 400 && !reply.at("error").as_string().empty();
}

std::int64_t Player::Balance() const {
    return Run("GetWallet").at("pyxaCredits").as_int64();
}

ServerFixture::ServerFixture() {
    std::string name = fs::temp_directory_path() / "dev-backend-XXXXXX";
    // mkdtemp replaces the X characters in the string itself, which is why the name is a
    // modifiable local.
    folder = mkdtemp(name.data());
    options.clock = [this] { return now.load(); };
    // The cap keeps a roll valid for each range: 999 becomes 19 when 20 values are possible.
    options.random = [this](int count) { return std::min(roll.load(), count - 1); };
}

ServerFixture::~ServerFixture() {
    // The server must stop and close its files before the folder is deleted.
    server.reset();
    fs::remove_all(folder);
}

int ServerFixture::Port() {
    // Starts the server only once; after a reset the next call starts a new one with the current
    // options.
    if (!server)
        server.emplace(options);
    return server->Port();
}

void ServerFixture::Configure(const std::string& file, const std::string& text) {
    options.configuration = folder / "config";
    // The shipped configuration is copied only if there is no copy yet, so several calls can
    // change several files of the same copy.
    if (!exists(options.configuration))
        copy(canonical(ShippedConfiguration()), options.configuration, fs::copy_options::recursive);
    std::ofstream(options.configuration / file) << text;
}

} // namespace DevBackend::Testing
