/*
 * Supplies the reflection descriptions of the framework's service contracts and enters the
 * contracts in the type registry. A Describe function only fills the builder that it is given: it
 * marks the type as an interface, names IModule as its base where the contract is a module, and
 * for some of them declares the Core module group. RegisterContractTypes then hands the contracts
 * to TypeRegistry in a single call, under one common namespace name. The functions keep no state
 * of their own and do not depend on one another.
 */
#include "QuenvarFramework.Core/Contracts/RegisterContracts.h"

#include "QuenvarFramework.Core/Contracts/IAdsLogger.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/IAnalyticsManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudLeaderboards.h"
#include "QuenvarFramework.Core/Contracts/ICloudProfile.h"
#include "QuenvarFramework.Core/Contracts/ICloudSave.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IEventManager.h"
#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/IFacebookProfile.h"
#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Contracts/ILeaderboard.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IOfferWallReceiver.h"
#include "QuenvarFramework.Core/Contracts/IPhysics2DClick.h"
#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Core/Contracts/IProgressRestoreHandler.h"
#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"
#include "QuenvarFramework.Core/Contracts/IResourcesManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/ISoundManager.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"

namespace QuenvarFramework {

// C++ offers no list of a class's bases at run time, so the link to IModule has to be spelled out
// for reflection. Nothing in the language ties this line to the class declaration: whoever changes
// the bases there must change them here too.
void IAdsLogger::Describe(TypeBuilder<IAdsLogger>& type) {
    type.Interface().Implements<IModule>();
}

void IAdsManager::Describe(TypeBuilder<IAdsManager>& type) {
    type.Interface().Implements<IModule>();
}

void IAnalyticsManager::Describe(TypeBuilder<IAnalyticsManager>& type) {
    type.Interface().Implements<IModule>();
}

void ICloudAuthentication::Describe(TypeBuilder<ICloudAuthentication>& type) {
    type.Interface().Implements<IModule>();
}

void ICloudConfigManager::Describe(TypeBuilder<ICloudConfigManager>& type) {
    type.Interface().Implements<IModule>();
}

void ICloudLeaderboards::Describe(TypeBuilder<ICloudLeaderboards>& type) {
    type.Interface().Implements<IModule>();
}

// Described as a plain interface with no IModule base, so reflection is not told that this
// contract is a module. ICloudSave, ILeaderboard, IPhysics2DClick and IProgressRestoreHandler are
// described in the same way.
void ICloudProfile::Describe(TypeBuilder<ICloudProfile>& type) {
    type.Interface();
}

void ICloudSave::Describe(TypeBuilder<ICloudSave>& type) {
    type.Interface();
}

void ICloudScriptManager::Describe(TypeBuilder<ICloudScriptManager>& type) {
    type.Interface().Implements<IModule>();
}

// Besides naming the base, this attaches a ModuleGroup value to the description. The group belongs
// to the contract and not to an implementing class, so it is stated once, here. Contracts without
// this call, such as IAdsManager, carry no group in their description.
void ICoroutineManager::Describe(TypeBuilder<ICoroutineManager>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

void ICustomOfferWall::Describe(TypeBuilder<ICustomOfferWall>& type) {
    type.Interface().Implements<IModule>();
}

void IEventManager::Describe(TypeBuilder<IEventManager>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

void IFacebookCloudAuthentication::Describe(TypeBuilder<IFacebookCloudAuthentication>& type) {
    type.Interface().Implements<IModule>();
}

void IFacebookProfile::Describe(TypeBuilder<IFacebookProfile>& type) {
    type.Interface().Implements<IModule>();
}

void IInstallReferrerProvider::Describe(TypeBuilder<IInstallReferrerProvider>& type) {
    type.Interface().Implements<IModule>();
}

// Has no Implements call and therefore no module group either: in this file the group is declared
// only on contracts that also name IModule.
void ILeaderboard::Describe(TypeBuilder<ILeaderboard>& type) {
    type.Interface();
}

void ILocalizationManager::Describe(TypeBuilder<ILocalizationManager>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

void INetworkManager::Describe(TypeBuilder<INetworkManager>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

void INotificationsManager::Describe(TypeBuilder<INotificationsManager>& type) {
    type.Interface().Implements<IModule>();
}

void IOfferWall::Describe(TypeBuilder<IOfferWall>& type) {
    type.Interface().Implements<IModule>();
}

void IOfferWallReceiver::Describe(TypeBuilder<IOfferWallReceiver>& type) {
    type.Interface().Implements<IModule>();
}

void IPhysics2DClick::Describe(TypeBuilder<IPhysics2DClick>& type) {
    type.Interface();
}

void IPrivacyPolicyProvider::Describe(TypeBuilder<IPrivacyPolicyProvider>& type) {
    type.Interface().Implements<IModule>();
}

void IProgressRestoreHandler::Describe(TypeBuilder<IProgressRestoreHandler>& type) {
    type.Interface();
}

void IProgressTracker::Describe(TypeBuilder<IProgressTracker>& type) {
    type.Interface().Implements<IModule>();
}

void IResourcesManager::Describe(TypeBuilder<IResourcesManager>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

// The typed templates of ISerializator, such as Exists<T>(), are left out of the description. They
// are thin wrappers that pass TypeOf<T>() to the virtual functions.
void ISerializator::Describe(TypeBuilder<ISerializator>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

// Uses the same three steps as ITimer and ISerializator: interface, IModule base, Core group.
void IServerTime::Describe(TypeBuilder<IServerTime>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

// No group is declared here, in keeping with a module that the host may choose not to supply.
void ISoundManager::Describe(TypeBuilder<ISoundManager>& type) {
    type.Interface().Implements<IModule>();
}

void ITimer::Describe(TypeBuilder<ITimer>& type) {
    type.Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

// A module by its base but outside the Core group, unlike IServerTime and ITimer above.
void IWalletManager::Describe(TypeBuilder<IWalletManager>& type) {
    type.Interface().Implements<IModule>();
}

// A free function, because an enum cannot hold a static Describe as the contract classes do. The
// list carries names without numbers, so position is the only link to the enumerators: SFX is 0
// and Music is 1. Keep both lists in the same order when one of them changes.
void Describe(EnumBuilder<SoundType>& type) {
    type.Values({"SFX", "Music"});
}

void RegisterContractTypes() {
    // Describing a contract does not enter it in the registry, so a new contract needs a place in
    // this list as well as its Describe function. The types are template arguments, so the list is
    // fixed at compile time, and a name that is not declared by the headers above fails to build.
    // IWindowsManager stands here too, though its description lives in its own source file. The
    // string is the same namespace name that IWindowsManager gives in its description, so the two
    // should be changed together.
    TypeRegistry::Add<IAdsLogger, IAdsManager, IAnalyticsManager, ICloudAuthentication, ICloudConfigManager,
                      ICloudLeaderboards, ICloudProfile, ICloudSave, ICloudScriptManager, ICoroutineManager,
                      ICustomOfferWall, IEventManager, IFacebookCloudAuthentication, IFacebookProfile,
                      IInstallReferrerProvider, ILeaderboard, ILocalizationManager, INetworkManager,
                      INotificationsManager, IOfferWall, IOfferWallReceiver, IPhysics2DClick, IPrivacyPolicyProvider,
                      IProgressRestoreHandler, IProgressTracker, IRateUsManager, IResourcesManager, ISerializator,
                      IServerTime, ISoundManager, ITimer, IWalletManager, IWindowsManager>("QuenvarFramework.Core");
}

} // namespace QuenvarFramework
