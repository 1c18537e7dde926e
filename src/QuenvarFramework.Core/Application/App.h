#pragma once

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Application/ILogger.h"
#include "QuenvarFramework.Core/Modules/ModuleLink.h"

namespace QuenvarFramework {

/// Only moves forward for one application object.
enum class AppState { Loading, CoreModulesInitialized, ModulesInitialized };

void Describe(EnumBuilder<AppState>& type);

template <class M = void>
class App;

/// The module container, and the state of the running engine's application. For the main thread.
///
/// It starts the four core services, then every module of the manifest, each as soon as its dependencies have settled.
/// A module that fails is logged and never holds the start-up back.
///
///     App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &Badge::Connect));
template <>
class App<> : public Object, public IApp {
public:
    ~App() override { EndLifetimes(); }

    static AppState State();

    /// Exists before the application does. It reports progress, and is never rejected.
    static IPromise<> InitPromise();
    static bool Initialized();

    /// Empty before `Create` and after `Unload`.
    static Ref<IApp> Core();

    /// Runs `action` now if `state` has been reached, else when it is.
    static void WaitForState(AppState state, Action<> action);
    static void SetState(AppState state);

    /// Unloads the modules in the order of their creation, disposes the pools and forgets the application.
    static void Unload();

    /// A second call only returns the promise again.
    IPromise<> Init(Ref<IBoot> boot, Ref<ILogger> logger, std::shared_ptr<IModuleFactory> moduleFactory,
                    bool debugMode);

    IPromise<> Ready() const override { return InitPromise(); }
    Ref<IBoot> Boot() const override { return boot_; }
    Ref<ISerializator> Serializator() override;
    Ref<IResourcesManager> ResourcesManager() override;
    Ref<ILocalizationManager> Local() override;
    Ref<IServerTime> ServerTime() override;
    Ref<INetworkManager> Net() override;
    Ref<ICoroutineManager> Coroutine() override;
    Ref<ITimer> Timer() override;
    Ref<IWindowsManager> WindowsManager() override;

    IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) override;

    using IApp::GetModuleLink;
    ModuleLink GetModuleLink(const Type& type) const override;

protected:
    App() = default;

    /// Makes `app` the application.
    static App& Install(std::shared_ptr<App> app);

    /// When every module has settled, after the actions that waited for that. It must not throw.
    virtual void OnInit() {}

private:
    struct Entry {
        Promise<> initPromise;
        CreatedModule<> created;
        ModuleLink link;
        std::vector<ModuleLink> dependencies;
        bool skipped = false; ///< Left uninitialised, since a dependency failed.
    };
    using EntryPtr = std::shared_ptr<Entry>;

    Ref<IModule> FindModule(bool (*fits)(IModule&)) const override;
    Ref<IModule> FindModule(const ModuleLink& moduleLink) const override;
    void ReportNotReady(const Type& type) const override;
    EntryPtr FindEntry(const ModuleLink& moduleLink) const;

    std::vector<IPromise<Ref<IModule>>> GetCoreModulesInitPromises();
    void EndCorePhase();
    void InitModules();

    /// Empties every `Ref` to the application and its plain modules, so that no destructor meets a half-destroyed one.
    void EndLifetimes();

    std::vector<IPromise<>> CollectWaits(const EntryPtr& entry);
    IPromise<> CreateDependency(const ModuleLink& dependency, const ModuleLink& dependant);
    bool DependsOn(const Entry& from, const Entry& target) const;
    void InitEntry(const EntryPtr& entry, const Promise<Ref<IModule>>& result);
    ILogger& Logger() const;

    Ref<ISerializator> serializator_;
    Ref<IResourcesManager> resourcesManager_;
    Ref<ILocalizationManager> localizationManager_;
    Ref<IServerTime> serverTimeManager_;
    Ref<INetworkManager> networkManager_;
    Ref<ICoroutineManager> coroutine_;
    Ref<ITimer> timer_;
    Ref<IWindowsManager> windowsManager_;
    std::shared_ptr<IModuleFactory> moduleFactory_;
    Ref<IBoot> boot_;
    Ref<ILogger> logger_;
    mutable EngineLogger fallbackLogger_;
    std::vector<EntryPtr> modules_;
    bool initializingStarted_ = false;
    bool debugMode_ = false;
};

/// The base of a program's application class `M`, which adds typed getters of its own.
template <class M>
class App : public App<> {
public:
    /// Makes and starts the application, unless it exists. Returns the init promise.
    static IPromise<> Create(Ref<IBoot> boot, Ref<ILogger> logger, std::shared_ptr<IModuleFactory> moduleFactory,
                             bool debugMode) {
        if (Core())
            return InitPromise();
        return Install(std::make_shared<M>())
            .Init(std::move(boot), std::move(logger), std::move(moduleFactory), debugMode);
    }

    /// Throws if there is no such application.
    static Ref<M> Main() {
        if (Ref<M> main = Core().template As<M>())
            return main;
        const std::string& name = TypeOf<M>().Name();
        throw Error(ErrorKind::InvalidOperation, name + " is not created. Call " + name + ".Create() first!");
    }
};

} // namespace QuenvarFramework
