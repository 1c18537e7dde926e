#pragma once

#include "support/app/AppTest.h"

#include <httplib.h>

#include <thread>

namespace Support {

/// An application test with a real HTTP server on loopback. Give `server` its routes in the fixture's constructor.
class WebTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        server.set_keep_alive_max_count(1);
        listener_ = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    void TearDown() override {
        AppTest::TearDown();
        server.stop();
        listener_.join();
    }

    httplib::Server server;
    std::string address;

private:
    std::jthread listener_;
};

} // namespace Support
