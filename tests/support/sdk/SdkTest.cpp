#include "support/sdk/SdkTest.h"

#include "engine/storage/Preferences.h"

namespace Support {
using namespace VantrelSDK;

SdkTest::SdkTest(std::vector<std::string> sourceFolders) : AppTest(WithSdkResources(std::move(sourceFolders))) {
    RegisterSdkTypes();
    UseBuiltInSheet(backend.Address() + "/files/localization.csv");
}

void SdkTest::GiveConsent() {
    Slot<Preferences>().SetInt("privacy_policy_accepted", 1);
}

void SdkTest::StartSdk() {
    GiveConsent();
    Vantrel::Init();
    ASSERT_TRUE(StepUntil(Vantrel::Initialized, 120)) << "The SDK did not start";
}

void SdkTest::OnLaunch() {
    AppTest::OnLaunch();
    http = backend.Attach();
}

} // namespace Support
