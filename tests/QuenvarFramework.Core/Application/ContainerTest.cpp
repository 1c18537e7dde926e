/*
 * Tests how the application creates, orders, finds and unloads its modules. Probe modules named by
 * letters are added with their dependencies and a scripted outcome, and the script records in
 * strings the order in which they start and unload. From there the tests go through failures,
 * cycles, gaps in the manifest, lookups, actions that wait for a state, and the life of the
 * application itself.
 */
#include "ProbeTest.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Modules/RuntimeModuleFactory.h"

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ContainerTest = ProbeTest;

class BareApp : public App<BareApp> {};

const std::string LinkA = "Interface: IProbeA, Implementation: ProbeA";
const std::string LinkB = "Interface: IProbeB, Implementation: ProbeB";
const std::string Broken = "Error: broken";
const std::string SkippingA = "Cannot initialize module " + LinkA + ". Exception was thrown. Skipping...";

TEST_F(ContainerTest, ModulesStartSideBySideOnceTheirDependenciesHaveSettled) {
    // The second argument lists the letters that a probe depends on, so A needs both B and C,
    // while D needs only C.
    AddProbe('A', "BC");
    AddProbe('B', "", Outcome::Wait);
    AddProbe('C', "", Outcome::Wait);
    AddProbe('D', "C");
    std::vector<float> progress;
    App<>::InitPromise().Progress([&](float share) { progress.push_back(share); });

    const IPromise<> boot = StartBoot();
    // A and D are held back by what they depend on, but B and C do not wait for each other.
    EXPECT_EQ(Script().started, "BC");
    EXPECT_EQ(App<>::State(), AppState::CoreModulesInitialized);
    Finish('C');
    // C is enough for D, while A still waits for B.
    EXPECT_EQ(Script().started, "BCD");
    EXPECT_TRUE(boot.IsPending());
    Finish('B');
    EXPECT_EQ(Script().started, "BCDA");
    EXPECT_EQ(boot.CurrentState(), PromiseState::Resolved);

    ASSERT_EQ(progress.size(), 11U);
    // The shares run from 0 to 10/11. A share of 1 is not reported; the end is told by the promise
    // alone.
    for (std::size_t i = 0; i < progress.size(); ++i)
        EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i) / 11);
}

class FailingModuleTest : public ProbeTest, public testing::WithParamInterface<ProbeScript::Outcome> {};

// B depends on the failed A and is not started. C depends on B and starts all the same, so a
// failure holds back only the direct dependant. A and B can still be looked up.
TEST_P(FailingModuleTest, ListedFirstItLeavesItsDependantUninitialised) {
    AddProbe('A', "", GetParam());
    AddProbe('B', "A");
    AddProbe('C', "B");
    Boot();
    EXPECT_EQ(Script().started, "AC");
    EXPECT_TRUE(Module<IProbeOf<'A'>>() && Module<IProbeOf<'B'>>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Broken, "Cannot resolve dependencies for module " + LinkA, Broken,
                                              "Cannot resolve dependencies for module " + LinkB, SkippingA, Broken));
}

// With B listed first, A is created only because B needs it. In that order A's failure is logged,
// but B starts anyway.
TEST_P(FailingModuleTest, CreatedForItsDependantItDoesNotHoldThatBack) {
    AddProbe('B', "A");
    AddProbe('A', "", GetParam());
    Boot();
    EXPECT_EQ(Script().started, "AB");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Broken, "Cannot resolve dependencies for module " + LinkA, Broken,
                            "Cannot resolve dependency " + LinkA + " for module " + LinkB, SkippingA, Broken));
}

// A has already failed when C asks for B, so B stays uninitialised just as if it had been created
// from its own entry.
TEST_P(FailingModuleTest, ItsDependantStaysUninitialisedAlsoWhenCreatedForAnother) {
    AddProbe('A', "", GetParam());
    AddProbe('C', "B");
    AddProbe('B', "A");
    Boot();
    EXPECT_EQ(Script().started, "AC");
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(RejectsOrThrows, FailingModuleTest,
                         testing::Values(ProbeScript::Outcome::Reject, ProbeScript::Outcome::Throw));

TEST_F(ContainerTest, ACycleOfAnyLengthIsBrokenWhereItCloses) {
    // The array gives the dependencies of A, B, C and D in that order, and `order` is the order in
    // which they must start.
    struct Case {
        std::array<const char*, 4> dependencies;
        std::string pair;
        const char* order;
    };
    // In the third case A needs B, B needs C and C needs A. The loop closes at C, so that one
    // dependency is dropped: C starts first, then B and A, and D follows. The error names the
    // module that was reached again and the one that asked for it.
    for (const Case& cycle :
         {Case{{"A", "", "", ""}, "ProbeA and ProbeA", "ABCD"}, Case{{"B", "A", "", ""}, "ProbeA and ProbeB", "BACD"},
          Case{{"B", "C", "A", ""}, "ProbeA and ProbeC", "CBAD"},
          Case{{"B", "C", "D", "B"}, "ProbeB and ProbeD", "DCBA"}}) {
        // Each case needs a fresh launch, or the modules of the previous one would still be there.
        Launch();
        for (std::size_t i = 0; i < cycle.dependencies.size(); ++i)
            AddProbe("ABCD"[i], cycle.dependencies[i]);
        Boot();
        EXPECT_EQ(Script().started, cycle.order);
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre("Circular dependency detected: " + cycle.pair + " depend on each other"));
    }
}

TEST_F(ContainerTest, WhatTheManifestLacksOrCannotMakeIsReportedAndSkipped) {
    // The three faults are an entry without an implementation, a dependency that has no entry, and
    // an interface given as the class to create.
    AddModule("", "ITimer");
    AddProbe('A', "B");
    AddModule("IProbeC", "IProbeC");
    Boot();

    // A starts although its dependency is missing; the gap is only logged.
    EXPECT_EQ(Script().started, "A");
    EXPECT_EQ(log.Count("Core Link of type ITimer not found"), 2);
    EXPECT_EQ(log.Count("Core Link of type IProbeB not found"), 1);
    EXPECT_EQ(log.Count("Cannot resolve dependency for module: " + LinkA + ". Cannot find dependency!"), 1);
    EXPECT_EQ(log.Count("Cannot create module of type < b >IProbeC</ b > that implements < b >IProbeC</ b >."), 1);
    EXPECT_EQ(log.Count("Module not found!"), 0);
    EXPECT_THAT(log.TakeErrors().back(),
                HasSubstr("Cannot create module of type <b>IProbeC</b> that implements <b>IProbeC</b>."));

    // Asking for a missing service gives an empty reference and logs an error, but does not throw.
    EXPECT_FALSE(Core()->Timer());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot get module <b>ITimer</b>! Not ready yet. Consider adding a "
                                              "dependency to calling module"));
    EXPECT_EQ(Rejection(Core()->CreateModule({})), "Module not found!");
}

TEST_F(ContainerTest, LookupsFindModulesInTheOrderOfCreationAndCreateNone) {
    // B is listed first and so is created first, but A has to start first because B depends on it.
    // This keeps the two orders apart.
    AddProbe('B', "A", Outcome::Wait);
    AddProbe('A');
    StartBoot();
    const ModuleLink late = ModuleLink::Create<IProbeOf<'C'>>(TypeOf<Probe<'C'>>());

    // Both probes implement `IProbe`, and the one created first is found, even though it is still
    // waiting to finish its start.
    EXPECT_EQ(Module<IProbe>()->Letter(), 'B');
    // Looking up a link that was not in the manifest does not create its module; `CreateModule`
    // does, and a second call returns the same one.
    EXPECT_FALSE(late.GetModule<IProbe>());
    // The link leads to a module, but that module is no timer, so the lookup throws instead of
    // giving an empty reference.
    EXPECT_THROW(Core()->GetModule<ITimer>(Core()->GetModuleLink<IProbeOf<'A'>>()), Error);

    const Ref<IModule> created = Await(Core()->CreateModule(late));
    EXPECT_TRUE(late.GetModule<IModule>() == created);
    EXPECT_TRUE(Await(Core()->CreateModule(late)) == created);
    // The same class behind another interface is another module.
    EXPECT_FALSE(Await(Core()->CreateModule(ModuleLink::Create<IModule>(TypeOf<Probe<'C'>>()))) == created);
    EXPECT_EQ(Script().started, "ABCC");

    App<>::Unload();
    // Unloading follows the order of creation, not the order of the starts.
    EXPECT_EQ(Script().unloaded, "BACC");
}

TEST_F(ContainerTest, ActionsWaitForTheirStateAndSurviveEachOthersErrors) {
    AddProbe('A');
    // The actions write into the same string as the starting probes, which puts both in one
    // sequence.
    std::string& calls = Script().started;
    // This one throws, and the action registered after it for the same state must still run.
    App<>::WaitForState(AppState::ModulesInitialized, [] { throw Error("broken"); });
    App<>::WaitForState(AppState::ModulesInitialized, [&] { calls += " ready"; });
    App<>::WaitForState(AppState::CoreModulesInitialized, [&] { calls += Core()->Timer() ? "core " : "early "; });
    Boot();
    // The state was passed long ago, so this action runs at once.
    App<>::WaitForState(AppState::CoreModulesInitialized, [&] { calls += " late"; });

    // The core services already exist when their state is reached, which is before A starts.
    EXPECT_EQ(calls, "core A ready late");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Broken));
}

TEST_F(ContainerTest, ThereIsOneApplicationFromCreateToUnload) {
    const auto create = [] {
        return BareApp::Create(nullptr, nullptr, std::make_shared<RuntimeModuleFactory>(), false);
    };
    // Unloading with no application present does no harm.
    BareApp::Unload();
    const IPromise<> first = App<>::InitPromise();

    // The promise that was handed out before the creation is the one that the application settles.
    EXPECT_TRUE(create() == first);
    const Ref<BareApp> app = BareApp::Main();
    // A second call returns the same promise and leaves the existing application in place.
    EXPECT_TRUE(create() == first);
    EXPECT_TRUE(BareApp::Main() == app);
    EXPECT_TRUE(App<>::Initialized());

    BareApp::Unload();
    EXPECT_FALSE(app || Core() || App<>::Initialized());
    // The state is not reset by the unload, so it does not tell whether an application exists.
    EXPECT_EQ(App<>::State(), AppState::ModulesInitialized);
    EXPECT_THAT([] { BareApp::Main(); },
                testing::ThrowsMessage<Error>("BareApp is not created. Call BareApp.Create() first!"));
    // Only an unload makes room for a new promise.
    EXPECT_FALSE(create() == first);
}

// A waits for B when the application is unloaded. B then settles late, which must neither start A
// nor settle the old boot promise.
TEST_F(ContainerTest, AModuleThatSettlesAfterTheUnloadDisturbsNobody) {
    AddProbe('A', "B");
    AddProbe('B', "", Outcome::Wait);
    const IPromise<> boot = StartBoot();
    App<>::Unload();
    Step();
    Finish('B');
    EXPECT_EQ(Script().started, "B");
    EXPECT_TRUE(boot.IsPending());
}

/// Looks for a service on its way out.
class Mourner : public Module {
public:
    // Static, because the module is already gone when the test reads the result.
    static inline bool foundApp = false;
    ~Mourner() override { foundApp = GetApp() && GetApp()->GetModule<IProbe>(); }
};

TEST_F(ContainerTest, TheApplicationIsOutOfReachWhileItsModulesAreDestroyed) {
    TypeRegistry::Add<Mourner>("Tests");
    AddProbe('A');
    AddModule("Mourner", "IModule");
    Boot();
    // Starting from true means that a false afterwards proves the destructor ran and found
    // nothing.
    Mourner::foundApp = true;
    Quit();
    EXPECT_FALSE(Mourner::foundApp);
}

} // namespace
} // namespace QuenvarFramework
