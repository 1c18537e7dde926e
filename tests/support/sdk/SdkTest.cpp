/*
 * Ties an application with the whole SDK to the test's own backend. The constructor registers the
 * types and points the text sheet at the backend, and each launch attaches the HTTP double.
 */
#include "support/sdk/SdkTest.h"

#include "engine/base/File.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"

namespace Support {
using namespace VantrelSDK;

SdkTest::SdkTest(std::vector<std::string> sourceFolders) : AppTest(WithSdkResources(std::move(sourceFolders))) {
    RegisterSdkTypes();
    UseBuiltInSheet(backend.Address() + "/files/localization.csv");
}

void SdkTest::ReplaceModule(const std::string& field, const std::string& implementation, const std::string& interface) {
    // Of two members with one name, the later counts.
    replacedLinks_ +=
        Format(R"(, "{0}": {{"implementationType": "{1}", "interfaceType": "{2}"}})", field, implementation, interface);
    // Each call starts from the shipped file and puts all replacements so far before its last
    // brace, so a second call keeps the first one's. Their leading comma continues the members
    // already there.
    std::string manifest = *ReadFile(SourcePath("src/VantrelSDK/Resources/ModuleManifest.json"));
    WriteAsset("ModuleManifest.json", manifest.insert(manifest.rfind('}'), replacedLinks_));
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
