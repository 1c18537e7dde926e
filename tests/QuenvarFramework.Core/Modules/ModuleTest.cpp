/*
 * Checks the life of a module: Init and its promise, declared dependencies, the configuration that
 * governs debug lines, and composites that start their children in turn. Worker and Member return
 * a public promise as their work, so a test decides when and how each initialization ends. Worker
 * also appends to a string, which shows the order of its hooks.
 */
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Modules/CompositeModule.h"
#include "QuenvarFramework.Core/Modules/DummyModule.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;

class Worker : public Module {
public:
    static void Describe(TypeBuilder<Worker>& type) {
        // Here the IModule in the middle has no module in the application. The dependency test
        // expects an empty link in its place, so the other two keep their positions.
        type.Base<Module>().Declare(DependsOnModules::Of<ISerializator, IModule, ITimer>());
    }

    using Module::Initialized;
    void Chat() const { Log("chat"); }

    Promise<> work = Promise<>::Create();
    std::string calls;

private:
    // The answer used as long as no configuration loads. A loaded one overrides it.
    bool EnableDebugLog() const override { return true; }
    void OnInit() override { calls += "init "; }
    IPromise<> GetInitPromise() override {
        calls += "work ";
        return work;
    }
};

// Has no Describe of its own, so its dependencies can only come from Worker.
class Apprentice : public Worker {};

struct WorkerConfig : ModuleConfig {};

class Member : public BehaviourModule {
public:
    bool IsSetUp() const { return static_cast<bool>(GetApp()); }

    Promise<> work = Promise<>::Create();

private:
    IPromise<> GetInitPromise() override { return work; }
};

class Team : public CompositeModule {
public:
    using CompositeModule::GetSubmodules;

    std::string initialized;

private:
    void OnSubModuleInitialized(IModule& member) override {
        // The cast to a reference throws std::bad_cast for a child that is not a Member. The name
        // of the scene object tells the members apart.
        initialized += dynamic_cast<Member&>(member).Owner().Name();
    }
};

using ModuleTest = Support::AppTest;

TEST_F(ModuleTest, TheWorkRunsOnceAndOnInitHearsOfItsSuccessFirst) {
    Worker worker;
    worker.Init().Done([&] { worker.calls += "caller"; });
    // The second Init hands back the same promise and does not ask for the work again, which is
    // why "work" appears once in the string below.
    EXPECT_TRUE(worker.Init() == worker.work);
    EXPECT_FALSE(worker.Initialized());
    worker.work.Resolve();
    // The caller subscribed before the work was resolved and is still told after OnInit, so it
    // meets a module that has finished its own setup.
    EXPECT_EQ(worker.calls, "work init caller");
    EXPECT_TRUE(worker.Initialized());

    Worker failing;
    failing.Init();
    failing.work.Reject(MakeError("no"));
    // After a rejection OnInit is not called, so "init" is missing.
    EXPECT_EQ(failing.calls, "work ");
    EXPECT_FALSE(failing.Initialized());

    EXPECT_EQ(DummyModule().Init().CurrentState(), PromiseState::Resolved);
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("Module DummyModule not implemented!"));
}

TEST_F(ModuleTest, DependenciesAreInheritedAndAMissingOneKeepsItsPlace) {
    TypeRegistry::Add<Apprentice>("Tests");
    Boot();
    Apprentice apprentice;
    // SetUp gives the module its application, through which the dependencies are then looked up.
    apprentice.SetUp(*Core());
    EXPECT_THAT(apprentice.GetDependencies(),
                ElementsAre(Core()->GetModuleLink<ISerializator>(), ModuleLink(), Core()->GetModuleLink<ITimer>()));
}

TEST_F(ModuleTest, AConfigurationThatLoadsDecidesOverTheDebugLines) {
    Worker worker;
    // Nothing loads from this path, so EnableDebugLog decides and the line is written.
    worker.SetConfig(Link::Create<ModuleConfigLink>("Configs/Missing"));
    worker.Chat();
    EXPECT_EQ(log.Count("chat"), 1);

    worker.SetConfig(Link::Create<ModuleConfigLink>(WriteConfig("ModuleConfig")));
    worker.Chat();
    // The configuration now loads with debug lines off and overrides the module's own answer, so
    // the count stays at 1.
    EXPECT_EQ(log.Count("chat"), 1);
    EXPECT_FALSE(worker.GetModuleConfig<WorkerConfig>());

    // Changes the loaded object itself, and the next Chat sees it without another SetConfig.
    worker.GetModuleConfig<ModuleConfig>()->enableDebugLog = true;
    worker.Chat();
    EXPECT_EQ(log.Count("chat"), 2);
}

TEST_F(ModuleTest, ACompositeStartsItsActiveChildrenInTurnAndSkipsThoseThatFail) {
    TypeRegistry::Add<Team, Member>("Tests");
    WriteAsset("Team.json", R"({"components": {"Team": {}}, "children": [
        {"name": "A", "components": {"Member": {}}, "children": [{"name": "B", "components": {"Member": {}}}]},
        {"name": "Off", "active": false, "components": {"Member": {}}},
        {"name": "C", "components": {"Member": {}}},
        {"name": "D", "components": {"Member": {}}}]})");
    AddModule("Team", "IModule", "", "Team");
    const IPromise<> boot = StartBoot();
    const Ref<Team> team = Module<Team>();
    const std::vector<Ref<Member>> members = team->GetSubmodules<Member>();
    // A, B, C and D, in depth-first order. The inactive child is left out.
    ASSERT_EQ(members.size(), 4U);
    EXPECT_TRUE(members[3]->IsSetUp());
    EXPECT_FALSE(Module<Member>());

    members[2]->work = nullptr; // its Init throws
    members[0]->work.Resolve();
    // A is done and B is still at work, so D has not been started and has no promise yet.
    EXPECT_FALSE(members[3]->InitPromise());
    // B fails, C throws in its turn, and D is started within this same call. The boot stays
    // pending until D is done.
    members[1]->work.Reject(MakeError("no"));
    EXPECT_TRUE(boot.IsPending());
    members[3]->work.Resolve();
    // Only members that succeeded are reported. The failures of B and C do not stop the boot from
    // resolving.
    EXPECT_EQ(team->initialized, "AD");
    EXPECT_EQ(boot.CurrentState(), PromiseState::Resolved);

    App<>::Unload();
    // Unloading is followed by one step before the references to the team and its members are
    // expected to be empty.
    Step();
    EXPECT_FALSE(team || members[1]);
}

} // namespace
} // namespace QuenvarFramework
