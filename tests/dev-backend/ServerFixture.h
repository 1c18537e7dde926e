#pragma once

#include "dev-backend/Server.h"

#include <boost/json/value.hpp>
#include <gmock/gmock.h>

#include <atomic>
#include <optional>

namespace DevBackend::Testing {

namespace json = boost::json;
namespace fs = std::filesystem;

json::value Json(std::string_view text);

struct HttpReply {
    /// 0 when the server could not be reached.
    int status = 0;
    std::string body;
};

/// The path is sent exactly as written.
HttpReply Get(int port, const std::string& path);
HttpReply Post(int port, const std::string& call, const std::string& body, const std::string& ticket = "");

/// One logged-in client, speaking plain HTTP.
struct Player {
    Player(int port, const std::string& customId);

    /// The `data` of a call that must succeed.
    json::value Call(const std::string& call, const std::string& body) const;
    /// A script's reply; `argument` is JSON.
    json::value Run(const std::string& script, const std::string& argument = "null") const;
    bool IsRefused(const std::string& script, const std::string& argument = "null") const;
    std::int64_t Balance() const;

    int port;
    std::string ticket;
    std::string id;
};

/// A server on the shipped configuration, with a clock and dice in the test's hands.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    /// Starts the server with `options`, unless it runs.
    int Port();
    Player LogIn(const std::string& customId = "device") { return {Port(), customId}; }
    /// Switches `options` to a copy of the configuration in which that file has this text.
    void Configure(const std::string& file, const std::string& text);

    static constexpr std::int64_t Start = 1'000'000;
    std::atomic<std::int64_t> now = Start;
    /// Every random number is this one, or the highest possible.
    std::atomic<int> roll = 0;
    fs::path folder;
    Options options;
    std::optional<Server> server;
};

} // namespace DevBackend::Testing
