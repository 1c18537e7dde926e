/*
 * Tests a boot with the default services: which of them are ready, how pause, focus and quit reach
 * subscribers, and what a restart replaces. The fixture subscribes to the boot's events and
 * collects them as words in one string, which each check empties. Time moves only through the step
 * helpers, so the moment at which an event arrives can be checked too.
 */
#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "engine/base/Time.h"
#include "support/app/AppTest.h"

using namespace QuenvarFramework;

namespace {

class BootTest : public Support::AppTest {
protected:
    // The subscriptions come after the first boot has finished, so a later "initialized" can only
    // come from a restart.
    void BootAndListen() {
        Boot();
        boot = Core()->Boot();
        boot->OnPaused().Subscribe([this] { heard += "paused "; });
        boot->OnResumed().Subscribe([this] { heard += "resumed "; });
        boot->OnInitialized().Subscribe([this] { heard += "initialized "; });
        boot->OnFocused().Subscribe([this](bool focused) { heard += focused ? "focused " : "blurred "; });
        Step();
    }

    std::string TakeHeard() { return std::exchange(heard, {}); }

    Ref<IBoot> boot;
    std::string heard;
};

} // namespace

TEST_F(BootTest, TheDefaultServicesStartInsideTheCall) {
    // The promise is resolved as soon as the call returns, so none of the default services needs a
    // frame to start.
    EXPECT_EQ(StartBoot().CurrentState(), PromiseState::Resolved);
    EXPECT_EQ(App<>::State(), AppState::ModulesInitialized);
    EXPECT_TRUE(Core()->Timer() && Core()->Serializator() && Core()->Local() && Core()->Net());
    EXPECT_TRUE(Core()->ResourcesManager() && Core()->Coroutine());
    EXPECT_EQ(Core()->ServerTime()->Now().Value(), Time::UtcNow().UnixSeconds());
}

TEST_F(BootTest, PauseFocusAndQuitBecomeEvents) {
    BootAndListen();
    engine->SetPaused(true);
    engine->SetFocused(false);
    engine->SetPaused(false);
    engine->SetFocused(true);
    // Pause and loss of focus are passed on at once, while resume and regained focus wait for the
    // next step.
    EXPECT_EQ(TakeHeard(), "paused blurred ");
    Step();
    EXPECT_EQ(TakeHeard(), "resumed focused ");
    // The request to ignore a pause does not cover quitting, which still raises it.
    boot->IgnoreNextPauseEvent();
    Quit();
    EXPECT_EQ(TakeHeard(), "paused ");
}

TEST_F(BootTest, AnIgnoredPauseEndsWithItsResumeOrAfterASecond) {
    BootAndListen();
    boot->IgnoreNextPauseEvent();
    engine->SetPaused(true);
    engine->SetPaused(false);
    Step();
    // The ignored pause takes its resume with it, so neither is heard, and the next pause counts
    // again.
    EXPECT_EQ(TakeHeard(), "");
    engine->SetPaused(true);
    EXPECT_EQ(TakeHeard(), "paused ");

    engine->SetPaused(false);
    StepFor(2);
    boot->IgnoreNextPauseEvent();
    // Just over a second passes, so the request has lapsed and the pause is heard. The "resumed"
    // before it belongs to the pause that ended above.
    StepFor(1.1);
    engine->SetPaused(true);
    EXPECT_EQ(TakeHeard(), "resumed paused ");
}

TEST_F(BootTest, ARestartReplacesEveryModuleAndKeepsTheListeners) {
    BootAndListen();
    const Ref<IApp> app = Core();
    const Ref<ITimer> timer = app->Timer();
    const Ref<ISerializator> store = app->Serializator();
    // The wait is left open on the old timer to see what becomes of it.
    const IPromise<> wait = timer->WaitFor(0.1F);

    EXPECT_TRUE(Resolves(boot->Restart()));
    // The new timer runs for one second, ten times as long as the old wait needed.
    EXPECT_TRUE(Resolves(Core()->Timer()->WaitFor(1)));
    EXPECT_FALSE(app || timer || store);
    // A wait on a destroyed timer neither resolves nor rejects; it simply stays pending.
    EXPECT_TRUE(wait.IsPending());
    // The boot object outlives the modules, and so do its subscriptions.
    EXPECT_EQ(TakeHeard(), "initialized ");
}
