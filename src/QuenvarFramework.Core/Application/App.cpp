/*
 * Drives the application through its states. Init creates the core modules, EndCorePhase announces
 * them and requests the factory's modules, and the shared promise resolves once all of those have
 * settled, which leads to the last state and OnInit. The state, the promise and the waiting
 * actions live in a process-wide slot, so callers can wait on them before an application is
 * installed. Unload tears the application down and puts a fresh promise in place for the next one.
 */
#include "QuenvarFramework.Core/Application/App.h"

#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Pools/Pool.h"
#include "engine/base/Format.h"
#include "engine/base/Slot.h"

#include <map>

namespace QuenvarFramework {
namespace {

/// Outlives application objects.
struct Process {
    AppState state = AppState::Loading;
    Promise<> initPromise = Promise<>::Create();
    // Actions wait here under the exact state they asked for, and SetState removes them when that
    // state is entered.
    std::map<AppState, std::vector<Action<>>> awaitingActions;
    // The owning reference; Core hands out a non-owning view made from the raw pointer.
    std::shared_ptr<App<>> core;
};

} // namespace

void Describe(EnumBuilder<AppState>& type) {
    type.Values({"Loading", "CoreModulesInitialized", "ModulesInitialized"});
}

AppState App<>::State() {
    return Slot<Process>().state;
}

IPromise<> App<>::InitPromise() {
    return Slot<Process>().initPromise;
}

bool App<>::Initialized() {
    return Slot<Process>().initPromise.CurrentState() == PromiseState::Resolved;
}

Ref<IApp> App<>::Core() {
    // FindSlot is used because the slot may not exist; the result is then an empty reference.
    const Process* process = FindSlot<Process>();
    return Ref<App>(process ? process->core.get() : nullptr);
}

void App<>::WaitForState(AppState state, Action<> action) {
    // Relies on the enumerators being in order of progress. Asking for CoreModulesInitialized when
    // the state is already ModulesInitialized runs the action at once, inside this call.
    if (State() >= state)
        action();
    else
        Slot<Process>().awaitingActions[state].push_back(std::move(action));
}

void App<>::SetState(AppState state) {
    Process& process = Slot<Process>();
    process.state = state;
    // The state is already set, so an action that waits for it again runs immediately. The
    // exchange empties the list first, which means that each action runs once and the sequence
    // being walked cannot change under the loop.
    for (const Action<>& action : std::exchange(process.awaitingActions[state], {}))
        RunLogged(action);
}

App<>& App<>::Install(std::shared_ptr<App> app) {
    Process& process = Slot<Process>();
    process.core = std::move(app);
    process.state = AppState::Loading;
    return *process.core;
}

void App<>::Unload() {
    Process& process = Slot<Process>();
    // This copy keeps the application alive after the slot lets go of it below.
    const std::shared_ptr<App> app = process.core;
    if (!app)
        return;
    // Walks a copy of the list, so that a module which alters the original while unloading cannot
    // invalidate the loop. Entries whose module was never created are skipped.
    for (const EntryPtr& entry : std::vector(app->modules_)) {
        if (entry->created)
            entry->created.module->Unload();
    }
    Pool::DisposeAllPools();
    process.core = nullptr;
    // The old promise may already be resolved; without a new one, Initialized would go on
    // reporting the application that has gone.
    process.initPromise = Promise<>::Create();

    // One of the modules may have asked for this and still be running, so they are silenced now and freed next frame.
    app->EndLifetimes();
    // The empty function does its work by its capture, which holds the application until the
    // dispatcher has run and dropped it.
    Dispatcher::RunOnMainThread([app] {});
}

void App<>::EndLifetimes() {
    EndLifetime();
    for (const EntryPtr& entry : modules_) {
        // Only modules with an owner recorded in their entry are ended here; the others are left
        // alone.
        if (entry->created && entry->created.owner)
            entry->created.module.As<Object>()->EndLifetime();
    }
}

IPromise<> App<>::Init(Ref<IBoot> boot, Ref<ILogger> logger, std::shared_ptr<IModuleFactory> moduleFactory,
                       bool debugMode) {
    IPromise<> initPromise = InitPromise();
    // Later calls on the same application get the same promise, and their arguments are ignored.
    if (std::exchange(initializingStarted_, true))
        return initPromise;
    boot_ = std::move(boot);
    logger_ = std::move(logger);
    moduleFactory_ = std::move(moduleFactory);
    debugMode_ = debugMode;
    SetState(AppState::Loading);

    // The first request creates the core modules. The second follows their registrations, so that the phase ends only
    // after the dependants of each have heard of it.
    GetCoreModulesInitPromises();
    // Always is used so that a core module that fails does not hold up the next phase.
    Promise<>::All(GetCoreModulesInitPromises()).Always(Bind(this, &App::EndCorePhase));
    return initPromise;
}

std::vector<IPromise<Ref<IModule>>> App<>::GetCoreModulesInitPromises() {
    return {CreateModule(GetModuleLink<ITimer>()), CreateModule(GetModuleLink<ISerializator>()),
            CreateModule(GetModuleLink<IServerTime>()), CreateModule(GetModuleLink<ILocalizationManager>())};
}

void App<>::EndCorePhase() {
    // Fetched before the waiting actions run, because one of them could call Unload, which
    // replaces the promise in the slot.
    const IPromise<> initPromise = InitPromise();
    SetState(AppState::CoreModulesInitialized);
    InitModules();
    initPromise.Done(Guard(this, [this] {
        SetState(AppState::ModulesInitialized);
        OnInit();
    }));
}

void App<>::InitModules() {
    const Promise<> initPromise = Slot<Process>().initPromise;
    const std::vector<ModuleLink> links = moduleFactory_->GetModuleLinks();
    std::vector<IPromise<Ref<IModule>>> creations;
    creations.reserve(links.size());
    // Every creation is requested before a handler is attached to any of them.
    for (const ModuleLink& link : links)
        creations.push_back(CreateModule(link));
    // With nothing to count, no callback would ever resolve the promise, so it is done here.
    if (links.empty())
        return initPromise.Resolve();

    // Shared by the callbacks, which can run after this method has returned.
    const auto settled = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (debugMode_)
            Logger().Log(Format("Trying to initialize {0}", links[i]));
        creations[i].Always(Guard(this, [initPromise, settled, total = links.size()](const Ref<IModule>&) {
            // Reported before the count goes up: four modules give 0, 0.25, 0.5 and 0.75, and the
            // fourth then resolves the promise. Failures count as well, so a broken module cannot
            // block the start.
            initPromise.ReportProgress(static_cast<float>(*settled) / static_cast<float>(total));
            if (++*settled == total && initPromise.IsPending())
                initPromise.Resolve();
        }));
        creations[i].Catch(Guard(this, [this, link = links[i]](const ErrorPtr& error) {
            Logger().LogError(Format("Cannot initialize module {0}. Exception was thrown. Skipping...", link));
            Logger().LogException(error);
        }));
    }
}

ILogger& App<>::Logger() const {
    // The fallback serves until Init supplies a logger, and afterwards if the one supplied was
    // empty.
    return logger_ ? *logger_ : fallbackLogger_;
}

} // namespace QuenvarFramework
