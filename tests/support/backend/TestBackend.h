#pragma once

#include "dev-backend/Server.h"
#include "support/engine/TempFolder.h"
#include "support/http/FakeHttp.h"

#include <atomic>
#include <random>

namespace Support {

/// The real development backend on a free port, with a database of its own, on the engine's simulated clock.
/// It outlives engines: call `Attach` for each.
class TestBackend : public Engine::Object {
public:
    TestBackend();

    /// Points the running engine at the server, through a `FakeHttp`.
    Engine::Ref<FakeHttp> Attach();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// The port and the database stay the same.
    void Stop() { server_.reset(); }
    void Start();

    /// The reports that the server has kept, oldest first: the script's name, a space and the JSON.
    std::vector<std::string> Reports() const;

    /// What the server draws; while this is negative, a seeded sequence.
    std::atomic<int> nextRandom = -1;

    /// How far the server's clock is ahead of the engine's.
    std::atomic<std::int64_t> clockOffset = 0;

private:
    TempFolder folder_;
    std::atomic<std::int64_t> unixSeconds_ = 0;
    std::minstd_rand chance_{7};
    int port_ = 0;
    std::optional<DevBackend::Server> server_;
};

} // namespace Support
