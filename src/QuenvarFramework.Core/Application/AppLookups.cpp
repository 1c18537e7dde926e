/*
 * Answers lookups from modules_, the list that CreateModule fills. The typed getters pass their
 * own field to GetCachedModule, so a successful search is not repeated, while a failed one is
 * logged through ReportNotReady and tried again at the next call. FindEntry is the search by link,
 * which module creation also uses to recognise what is already registered.
 */
#include "QuenvarFramework.Core/Application/App.h"

#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "engine/base/Format.h"

namespace QuenvarFramework {

Ref<ISerializator> App<>::Serializator() {
    return GetCachedModule(serializator_);
}

Ref<IResourcesManager> App<>::ResourcesManager() {
    return GetCachedModule(resourcesManager_);
}

Ref<ILocalizationManager> App<>::Local() {
    return GetCachedModule(localizationManager_);
}

Ref<IServerTime> App<>::ServerTime() {
    return GetCachedModule(serverTimeManager_);
}

Ref<INetworkManager> App<>::Net() {
    return GetCachedModule(networkManager_);
}

Ref<ICoroutineManager> App<>::Coroutine() {
    return GetCachedModule(coroutine_);
}

Ref<ITimer> App<>::Timer() {
    return GetCachedModule(timer_);
}

Ref<IWindowsManager> App<>::WindowsManager() {
    return GetCachedModule(windowsManager_);
}

// Compares the exact interface type, so a link whose interface merely derives from `type` does not
// match. The first match in the factory's order wins.
ModuleLink App<>::GetModuleLink(const Type& type) const {
    for (ModuleLink& link : moduleFactory_->GetModuleLinks()) {
        if (link.InterfaceType() == &type)
            return std::move(link);
    }
    Logger().LogWarning(Format("Core Link of type {0} not found", type.Name()));
    return {};
}

// Searches in order of registration: if two modules fit, the earlier one is returned. `fits` is a
// plain function pointer, so a lambda passed here cannot capture anything.
Ref<IModule> App<>::FindModule(bool (*fits)(IModule&)) const {
    for (const EntryPtr& entry : modules_) {
        if (entry->created && fits(*entry->created.module))
            return entry->created.module;
    }
    return nullptr;
}

Ref<IModule> App<>::FindModule(const ModuleLink& moduleLink) const {
    const EntryPtr entry = FindEntry(moduleLink);
    return entry ? entry->created.module : nullptr;
}

// Both types must match. Links with the same implementation but different interfaces therefore
// stand for two separate modules. An empty link finds nothing.
App<>::EntryPtr App<>::FindEntry(const ModuleLink& moduleLink) const {
    if (!moduleLink)
        return nullptr;
    const Type* implementation = moduleLink.ImplementationType();
    const Type* service = moduleLink.InterfaceType();
    for (const EntryPtr& entry : modules_) {
        if (entry->link.ImplementationType() == implementation && entry->link.InterfaceType() == service)
            return entry;
    }
    return nullptr;
}

// Logs and returns; the getter then hands its caller an empty Ref.
void App<>::ReportNotReady(const Type& type) const {
    Logger().LogError(Format(
        "Cannot get module <b>{0}</b>! Not ready yet. Consider adding a dependency to calling module", type.Name()));
}

} // namespace QuenvarFramework
