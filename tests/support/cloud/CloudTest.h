#pragma once

#include "support/backend/TestBackend.h"
#include "support/windows/WindowsTest.h"

namespace Support {

/// A test with windows and with the login, the script gateway, remote configuration and the wallet, against the real
/// development backend. `Launch` and `Boot` again are a relaunch; the backend stays.
class CloudTest : public WindowsTest {
protected:
    explicit CloudTest(const std::vector<std::string>& windows = {}, std::vector<std::string> sourceFolders = {});

    /// Adds JSON members to the login's configuration, or replaces its title id and its choice of the device's id.
    void ConfigureLogin(const std::string& members) const;

    /// The wallet module's.
    static int Balance();

    void OnLaunch() override;

    TestBackend backend;

    /// The running engine's.
    Engine::Ref<FakeHttp> http;
};

} // namespace Support
