/*
 * Builds and boots a small application for tests. The constructor registers the types and lists
 * the default modules; tests may then add, replace or remove modules and write configurations, all
 * of which must happen before StartBoot turns the list into a manifest. From then on the engine's
 * frames drive it, with BeforeFrame holding each one until network answers are in.
 */
#include "support/app/AppTest.h"

#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"
#include "engine/base/Format.h"
#include "engine/net/HttpTransport.h"
#include "services/RegisterTypes.h"

namespace Support {
using namespace QuenvarFramework;
namespace {

class TestApp : public App<TestApp> {};
class TestBoot : public AppBoot<TestApp> {};

/// Takes any number of links, where a program's manifest has a field for each.
class TestManifest : public BaseModuleManifest {
public:
    static void Describe(TypeBuilder<TestManifest>& type) {
        type.Base<BaseModuleManifest>().Field("links", &TestManifest::links_);
    }

    std::vector<ModuleLink> GetModuleLinks() const override { return links_; }

private:
    std::vector<ModuleLink> links_;
};

} // namespace

AppTest::AppTest(std::vector<std::string> sourceFolders) : EngineTest(std::move(sourceFolders)) {
    RegisterServiceTypes();
    TypeRegistry::Add<TestManifest>("Tests");
    AddModule("CoroutineTimer", "ITimer");
    AddModule("JsonSerializator", "ISerializator");
    AddModule("ServerTimeManager", "IServerTime");
    // Starts with an empty configuration; a test that needs settings writes over the same file
    // before booting.
    AddModule("LocalizationManager", "ILocalizationManager", WriteConfig("LocalizationConfig"));
    AddModule("NetworkManager", "INetworkManager");
    AddModule("ResourcesManager", "IResourcesManager");
    AddModule("CoroutineManager", "ICoroutineManager");
}

// A module is identified by its interface: naming the same one again replaces the earlier entry in
// place, so the order of the list is kept. An empty implementation leaves an empty link, which
// takes the module out.
void AppTest::AddModule(const std::string& implementation, const std::string& interface, const std::string& config,
                        const std::string& behaviour) {
    // Both links are always written, so an absent path needs the null link as its text.
    const auto path = [](const std::string& text) { return text.empty() ? Link::Null : text; };
    std::string link;
    if (!implementation.empty()) {
        link = Format(R"({{"implementationType": "{0}", "interfaceType": "{1}", "configLink": {{"Path": "{2}"}},
                           "behaviourLink": {{"Path": "{3}"}}}})",
                      implementation, interface, path(config), path(behaviour));
    }
    for (auto& listed : links_) {
        if (listed.first == interface) {
            listed.second = link;
            return;
        }
    }
    links_.emplace_back(interface, link);
}

std::string AppTest::WriteConfig(const std::string& type, const std::string& members) const {
    // The comma depends on there being members: Notification with "titleKey": "#back" becomes
    // {"$type": "Notification","titleKey": "#back"}, and without members the type stands alone.
    WriteAsset("Configs/" + type + ".json",
               Format(R"({{"$type": "{0}"{1}{2}}})", type, members.empty() ? "" : ",", members));
    return "Configs/" + type;
}

// Takes and returns the list by value, so it can wrap the folders handed to the constructor.
std::vector<std::string> AppTest::WithSdkResources(std::vector<std::string> folders) {
    folders.emplace_back("src/VantrelSDK/Resources");
    return folders;
}

void AppTest::UseBuiltInSheet(const std::string& downloadUrl) const {
    // Replaces the configuration written by the constructor, so it has to be called before
    // booting.
    WriteConfig("LocalizationConfig", R"("publishedGoogleSheetUrl": ")" + downloadUrl + R"(", "availableLanguages": [
        {"language": "English", "icon": "Sprites/Icons/FlagEnglish"},
        {"language": "German", "icon": "Sprites/Icons/FlagGerman"},
        {"language": "Russian", "icon": "Sprites/Icons/FlagRussian"}])");
}

IPromise<> AppTest::StartBoot() {
    std::string links;
    for (const auto& [interface, link] : links_)
        links += links.empty() || link.empty() ? link : "," + link;
    WriteConfig("TestManifest", R"("links": [)" + links + "]");
    WriteConfig("BootConfig", R"("buildNumber": 7, "modulesManifest": {"Path": "Configs/TestManifest"})");
    return AppBoot<>::BootUp<TestBoot>();
}

void AppTest::Boot() {
    // A failed assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_TRUE(Resolves(StartBoot())) << "The application did not start";
}

bool AppTest::Resolves(const IBasePromise& promise, double seconds) {
    // False both when time runs out and when the promise is rejected; the state is read only once
    // it has settled.
    return StepUntil([&] { return !promise.IsPending(); }, seconds) && promise.CurrentState() == PromiseState::Resolved;
}

void AppTest::OnLaunch() {
    // Each launch gets a new device, so pointers and settings from the one before no longer apply.
    device = &Provide<Device, FakeDevice>();
}

void AppTest::BeforeFrame() {
    constexpr double LongestWait = 20;
    // There may be no transport, hence the null check. Waiting here keeps engine time from running
    // ahead of real network answers; a test that blocks the server on purpose turns it off.
    if (HttpTransport* transport = FindSlot<HttpTransport>(); transport && holdTimeForRequests)
        transport->WaitForResponses(LongestWait);
}

} // namespace Support
