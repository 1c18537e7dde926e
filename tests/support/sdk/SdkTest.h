#pragma once

#include "VantrelSDK/Vantrel.h"
#include "support/app/AppTest.h"
#include "support/backend/TestBackend.h"
#include "support/ui/UiDriver.h"

namespace Support {

/// A test of the whole SDK as it ships, with its manifest and all its windows, against the real development backend.
/// `Launch` and `StartSdk` again are a relaunch; the backend stays.
class SdkTest : public AppTest {
protected:
    /// `sourceFolders` are searched before the SDK's resources.
    explicit SdkTest(std::vector<std::string> sourceFolders = {});

    /// Gives a field of the shipped manifest another implementation, without a configuration; or with "", none.
    void ReplaceModule(const std::string& field, const std::string& implementation = "",
                       const std::string& interface = "");

    /// Stores the player's consent, so that no window asks for it.
    static void GiveConsent();

    /// Gives consent, calls `Vantrel::Init` and steps until that has called back.
    void StartSdk();

    void OnLaunch() override;

    TestBackend backend;

    /// The running engine's.
    Engine::Ref<FakeHttp> http;

    UiDriver ui{[this] { Step(); }};

private:
    std::string replacedLinks_;
};

} // namespace Support
