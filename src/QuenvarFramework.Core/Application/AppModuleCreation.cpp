/*
 * Turns a link into a started module, with its dependencies brought up first. CreateModule
 * registers an entry, CollectWaits creates or joins what the module depends on, and InitEntry
 * starts it once those waits have resolved. The result promise answers the caller, while the
 * entry's initPromise answers later requests and dependants that find the module registered.
 * Creation recurses through CreateDependency, and relies on each entry being registered before its
 * dependencies are visited.
 */
#include "QuenvarFramework.Core/Application/App.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

constexpr const char* UnresolvedDependencies = "Cannot resolve dependencies for module {0}";

// A link may lack a type; an empty name still lets the message be written.
std::string NameOf(const Type* type) {
    return type ? type->Name() : "";
}

} // namespace

IPromise<Ref<IModule>> App<>::CreateModule(const ModuleLink& moduleLink) {
    using Creation = Promise<Ref<IModule>>;
    if (!moduleLink)
        return Creation::Rejected(MakeError("Module not found!"));

    const Creation result = Creation::Create();
    // A repeated request makes no second module; it follows the start of the registered one, and
    // fails with it.
    if (const EntryPtr known = FindEntry(moduleLink)) {
        known->initPromise.Done([result, module = known->created.module] { result.Resolve(module); });
        known->initPromise.Catch([result](const ErrorPtr& error) { result.Reject(error); });
        return result;
    }

    CreatedModule<> created = moduleFactory_->CreateModule(moduleLink);
    if (!created) {
        const std::string implementation = NameOf(moduleLink.ImplementationType());
        const std::string service = NameOf(moduleLink.InterfaceType());
        Logger().Log(Format("Cannot create module of type < b >{0}</ b > that implements < b >{1}</ b >.",
                            implementation, service));
        return Creation::Rejected(MakeError(
            ErrorKind::MissingMember,
            Format("Cannot create module of type <b>{0}</b> that implements <b>{1}</b>.", implementation, service)));
    }

    created.module->SetUp(*this);
    // Registered before CollectWaits runs. If A needs B and B needs A, creating B must find A
    // here, or the two would create each other without end.
    const EntryPtr entry = modules_.emplace_back(new Entry{Promise<>::Create(), std::move(created), moduleLink, {}});
    // Callbacks hold the entry weakly: a module that never settles must not be kept alive by its own promise.
    const std::weak_ptr<Entry> weak = entry;
    const IPromise<> dependencies = Promise<>::All(CollectWaits(entry));
    dependencies.Done(Guard(this, [this, weak, result] { InitEntry(weak.lock(), result); }));
    // The waits from CreateDependency never reject, so this runs when a dependency that was
    // already registered fails to start.
    dependencies.Catch(Guard(this, [this, weak, result](const ErrorPtr& error) {
        const EntryPtr skipped = weak.lock();
        Logger().LogException(error);
        Logger().LogError(Format(UnresolvedDependencies, skipped->link));
        // Set before `result` resolves, because CreateDependency reads it in its handler to avoid
        // starting this module.
        skipped->skipped = true;
        result.Resolve(skipped->created.module);
        // Resolved, not rejected: modules that depend on this skipped one still go on to start.
        skipped->initPromise.Resolve();
    }));
    return result;
}

std::vector<IPromise<>> App<>::CollectWaits(const EntryPtr& entry) {
    std::vector<IPromise<>> waits;
    // Stored before the loop, since creating a dependency can lead to DependsOn, which walks this
    // list.
    entry->dependencies = entry->created.module->GetDependencies();
    for (const ModuleLink& link : entry->dependencies) {
        const EntryPtr known = FindEntry(link);
        // Must precede the test of `known`: an empty link is never found, and would otherwise be
        // passed on for creation.
        if (!link) {
            Logger().Log(Format("Cannot resolve dependency for module: {0}. Cannot find dependency!", entry->link));
        } else if (!known) {
            waits.push_back(CreateDependency(link, entry->link));
        } else if (DependsOn(*known, *entry)) {
            // The wait is left out, which breaks the cycle. With A and B needing each other and A
            // created first, B finds A's list naming B, does not wait for A, and A then waits for
            // B. A module that names itself ends here too.
            Logger().LogError(Format("Circular dependency detected: {0} and {1} depend on each other",
                                     NameOf(link.ImplementationType()), NameOf(entry->link.ImplementationType())));
        } else {
            waits.push_back(known->initPromise);
        }
    }
    return waits;
}

IPromise<> App<>::CreateDependency(const ModuleLink& dependency, const ModuleLink& dependant) {
    const auto settled = Promise<>::Create();
    const IPromise<Ref<IModule>> creation = CreateModule(dependency);
    creation.Done(Guard(this, [this, settled, dependency](const Ref<IModule>& module) {
        // One that its own dependencies left uninitialised stays so, as it does for those that find it registered.
        if (const EntryPtr entry = FindEntry(dependency); entry && entry->skipped)
            return settled.Resolve();
        const IPromise<> started = StartModule(module);
        started.Catch(Guard(this, [this](const ErrorPtr& error) { Logger().LogException(error); }));
        started.Always([settled] { settled.Resolve(); });
    }));
    // A failed creation settles the wait as well, so the dependant goes ahead without this module.
    creation.Catch(Guard(this, [this, settled, dependency, dependant](const ErrorPtr& error) {
        Logger().LogException(error);
        Logger().LogError(Format("Cannot resolve dependency {0} for module {1}", dependency, dependant));
        settled.Resolve();
    }));
    return settled;
}

bool App<>::DependsOn(const Entry& from, const Entry& target) const {
    std::vector<const Entry*> reached{&from};
    // Indexed because `reached` grows during the walk, which would invalidate iterators. With B
    // needing C and C needing A, asking whether B depends on A visits B, adds C, and finds A in
    // C's list. The count keeps an entry from being added twice, so the walk ends.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const ModuleLink& link : reached[i]->dependencies) {
            const EntryPtr next = FindEntry(link);
            if (next.get() == &target)
                return true;
            // A module that has settled waits for nobody, so no cycle runs through it.
            if (next && next->initPromise.IsPending() && std::ranges::count(reached, next.get()) == 0)
                reached.push_back(next.get());
        }
    }
    return false;
}

void App<>::InitEntry(const EntryPtr& entry, const Promise<Ref<IModule>>& result) {
    const Ref<IModule> module = entry->created.module;
    const IPromise<> started = StartModule(module);
    started.Done(Guard(this, [this, module, result, registered = entry->initPromise] {
        result.ReportProgress(1);
        // The caller's promise resolves before the dependants that wait on the entry are released.
        result.Resolve(module);
        registered.Resolve();
        if (debugMode_ && module)
            Logger().Log(Format("{0} initialized", InstanceOf(*module).type->FullName()));
    }));
    started.Catch(
        Guard(this, [this, result, registered = entry->initPromise, link = entry->link](const ErrorPtr& error) {
            Logger().LogException(error);
            // Rejecting this makes the dependants waiting on it skip their own start, unlike a
            // skipped module, whose promise resolves.
            registered.Reject(error);
            Logger().LogError(Format(UnresolvedDependencies, link));
            result.Reject(error);
        }));
}

} // namespace QuenvarFramework
