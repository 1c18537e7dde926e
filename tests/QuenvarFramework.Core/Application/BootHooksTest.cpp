/*
 * Tests the hooks around a boot: the app's own, those of the scene boot, the loading screen,
 * listeners and the logger. Each test double writes a word to one shared diary, so a single string
 * comparison checks both what ran and in what order. The tests cover a set-up that fails and is
 * tried again, a boot that is held up by a slow module, and a boot from a scene file followed by a
 * restart.
 */
#include "ProbeTest.h"

#include "QuenvarFramework.Core/Application/AppListener.h"
#include "QuenvarFramework.Core/Application/AppSceneBoot.h"
#include "engine/base/Format.h"

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    static void Note(const std::string& entry) { Slot<Diary>().text += entry + " "; }
    // Taking the text also clears it, so each expectation covers only what happened since the last
    // one.
    static std::string Take() { return std::exchange(Slot<Diary>().text, {}); }

    std::string text;
};

class DiaryApp : public App<DiaryApp> {
    void OnInit() override { Diary::Note("app"); }
};

class DiaryBoot : public AppSceneBoot<DiaryApp> {
    // The word shows whether the main scene was really loaded when the hook ran.
    void OnMainSceneLoaded() override { Diary::Note(Scenes::IsLoaded("Main") ? "main" : "no-main"); }
    void OnLoadingProgressChanged(float progress) override {
        Diary::Note("progress");
        // The base class passes the value on to the loading screen, so without this call the
        // numbers after "progress" would vanish from the diary.
        AppSceneBoot::OnLoadingProgressChanged(progress);
    }
};

class DiaryScreen : public Component, public ILoadingScreen {
    IPromise<> Show() override { return Noted("show"); }
    IPromise<> Hide() override { return Noted("hide"); }
    void SetLoadProgress(float progress) override { Diary::Note(Format("{0}", progress)); }
    void SetVersion(const std::string& version) override { Diary::Note("v" + version); }

    static IPromise<> Noted(const std::string& entry) {
        Diary::Note(entry);
        // Showing and hiding finish at once, so the screen never holds up the boot.
        return Promise<>::Resolved();
    }
};

class DiaryListener : public AppListener {
    void OnAppInitialized() override { Diary::Note("listener"); }
};

class ListLogger : public Component, public ILogger {
public:
    // Only plain messages are kept; the other levels are dropped.
    void Log(std::string_view message) override { infos.emplace_back(message); }
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogException(const ErrorPtr&) override {}

    std::vector<std::string> infos;
};

class BootHooksTest : public ProbeTest {
protected:
    // The scene file below names these components as strings, so they must be registered before it
    // is loaded.
    BootHooksTest() { TypeRegistry::Add<DiaryBoot, DiaryScreen, DiaryListener, ListLogger>("Tests"); }

    /// A manifest of the probes A and B alone, at the default path.
    void WriteManifest() const {
        WriteConfig("BootConfig");
        WriteAsset("ModuleManifest.json", R"({"$type": "TestManifest", "links": [
            {"implementationType": "ProbeA", "interfaceType": "IProbeA"},
            {"implementationType": "ProbeB", "interfaceType": "IProbeB"}]})");
    }
};

// The set-up is repaired one step at a time: no config, then no manifest, then a module that
// throws in its set-up. Each attempt must reject with its own message and leave the next one able
// to start.
TEST_F(BootHooksTest, AnInvalidSetUpRejectsTheBootAndCanBeTriedAgain) {
    EXPECT_EQ(Rejection(AppBoot<>::BootUp<DiaryBoot>()),
              "BootConfig not found! Should be at Resources/Configs/BootConfig");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("BootConfig not found!")));

    WriteConfig("BootConfig");
    EXPECT_EQ(Rejection(AppBoot<>::BootUp<DiaryBoot>()), "Setup is invalid.");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ModuleManifest not found: ModuleManifest", "Setup is invalid."));
    // A rejected boot leaves no application behind.
    EXPECT_FALSE(Core());

    WriteManifest();
    Script().roles['B'].outcome = Outcome::ThrowInSetUp;
    EXPECT_EQ(Rejection(AppBoot<>::BootUp<DiaryBoot>()), "cannot set up");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot set up")));

    Script().roles['B'].outcome = Outcome::Resolve;
    EXPECT_TRUE(Resolves(AppBoot<>::BootUp<DiaryBoot>()));
}

// Probe B waits, which holds the boot open while the engine is paused.
TEST_F(BootHooksTest, ALateStartEndsInOrderAndRaisesNothingBefore) {
    WriteManifest();
    Script().roles['B'].outcome = Outcome::Wait;
    SceneObject::Create("Listener")->AddComponent<DiaryListener>();
    AppBoot<>::BootUp<DiaryBoot>().Done([] { Diary::Note("booted"); });
    Core()->Boot()->OnPaused().Subscribe([] { Diary::Note("paused"); });
    engine->SetPaused(true);
    Step();
    // The pause was not passed on, and it does not turn up later either: "paused" is missing from
    // the next entry too.
    EXPECT_EQ(Diary::Take(), "progress ");
    EXPECT_EQ(device->sleepTimeout, Device::NeverSleep);

    Finish('B');
    // The listener hears first, then the app, then whoever waits on the boot promise, and the main
    // scene hook comes last. It notes "no-main" because this test has no such scene.
    EXPECT_EQ(Diary::Take(), "progress listener app booted no-main ");

    // The restart creates B anew from the script, so B must resolve now or the restart would wait
    // as well.
    Script().roles['B'].outcome = Outcome::Resolve;
    EXPECT_TRUE(Resolves(Core()->Boot()->Restart()));
    // A restart runs the app and main scene hooks again, but not the listener.
    EXPECT_EQ(Diary::Take(), "app no-main ");
}

TEST_F(BootHooksTest, ABootInASceneDrivesItsLoadingScreenMainSceneAndLogger) {
    WriteManifest();
    WriteAsset("Scenes/Main.json", R"({"children": [{"name": "Stage"}]})");
    // The boot object sits inside a group on purpose, so that the check for the persistent scene
    // covers an object that is not at the root.
    WriteAsset("Scenes/Boot.json", R"({"children": [
        {"name": "Screen", "components": {"DiaryScreen": {}}},
        {"name": "Group", "children": [{"name": "Boot", "components": {"ListLogger": {}, "DiaryBoot": {
            "debugMode": true, "mainScene": {"Path": "Scenes/Main.scene"}, "loadingScreenWrapper": "Screen"}}}]}]})");
    device->application.version = "2.5";
    engine->SetTargetFrameRate(30);

    Scenes::Load("Boot");
    Step(4);
    // The screen gets the version and a first 0 before it is shown. With two probes the hook then
    // reports 0 and 0.5, and the screen is hidden before the main scene hook runs.
    EXPECT_EQ(Diary::Take(), "v2.5 0 show progress 0 progress 0.5 app hide main ");
    EXPECT_EQ(engine->TargetFrameRate(), 60);
    const Ref<SceneObject> boot = SceneObject::FindByName("Boot");
    EXPECT_EQ(boot->Scene(), SceneId::Persistent);
    EXPECT_THAT(boot->GetComponent<ListLogger>()->infos,
                ElementsAre("QuenvarFramework.ProbeA initialized", "QuenvarFramework.ProbeB initialized",
                            "Trying to initialize Interface: IProbeA, Implementation: ProbeA",
                            "Trying to initialize Interface: IProbeB, Implementation: ProbeB"));
    EXPECT_EQ(log.Count("Core Link"), 0);

    // This reference turns false when the object is destroyed, which shows that the restart
    // reloads the main scene and does not keep the old one.
    const Ref<SceneObject> stage = SceneObject::FindByName("Stage");
    const IPromise<> restart = Core()->Boot()->Restart();
    // The unloading happens inside the call to `Restart`, before its promise is awaited.
    EXPECT_EQ(Script().unloaded, "AB");
    EXPECT_FALSE(Core());
    EXPECT_TRUE(Resolves(restart));
    EXPECT_FALSE(stage);
    Step(3);
    // The second round shows the screen again but sets no version and reports no further progress.
    EXPECT_EQ(Diary::Take(), "0 show app hide main ");
    EXPECT_TRUE(SceneObject::FindByName("Stage"));
}

} // namespace
} // namespace QuenvarFramework
