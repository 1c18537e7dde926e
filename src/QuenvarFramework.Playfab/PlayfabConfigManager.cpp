/*
 * Keeps configuration records up to date by laying the backend's title data over the locally
 * stored copies and saving the outcome. Start-up reads the stored copies, then either syncs at
 * once or waits for a login followed by a connection. Each sync loads the configured records
 * together and, once they have settled, may schedule the next one. Single records take the same
 * road: stored copy first, then Fetch, whose empty optional means that the stored values stand.
 */
#include "QuenvarFramework.Playfab/PlayfabConfigManager.h"

#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {
using namespace Platform;

void PlayfabConfigManagerConfig::Describe(TypeBuilder<PlayfabConfigManagerConfig>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<ModuleConfig>()
        .Field("configsToSync", &PlayfabConfigManagerConfig::configsToSync)
        .Field("autoSyncFrequency", &PlayfabConfigManagerConfig::autoSyncFrequency);
}

void PlayfabConfigManager::Describe(TypeBuilder<PlayfabConfigManager>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<Module>()
        .Implements<ICloudConfigManager>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<PlayfabConfigManagerConfig>())
        .Declare(DependsOnModules::Of<ICloudAuthentication, ISerializator>());
}

IPromise<> PlayfabConfigManager::GetInitPromise() {
    config_ = GetModuleConfig<PlayfabConfigManagerConfig>();
    auth_ = GetApp()->GetModule<ICloudAuthentication>();
    if (!config_)
        throw Error(ErrorKind::NullReference, "PlayfabConfigManager has no PlayfabConfigManagerConfig");
    // Stored copies are read before the login state is looked at, so a start without a login still
    // has them.
    for (const std::shared_ptr<Asset>& record : config_->configsToSync)
        GetApp()->Serializator()->Deserialize(*record);
    if (auth_->LoggedIn())
        return SyncConfigs();

    // The login event comes before the connection flag; a read begun there would ask for yet another login.
    auth_->OnLogin().Subscribe(Guard(this, [this] { loginSeen_ = true; }));
    auth_->Connected().OnValueChanged().Subscribe(Bind(this, &PlayfabConfigManager::SyncIfLoggedIn));
    return Promise<>::Resolved();
}

void PlayfabConfigManager::SyncIfLoggedIn(bool connected) {
    // The flag is consumed only when connected is true, because the left side is tested first.
    // After a login, a change to false keeps the flag, the next change to true syncs once, and a
    // further one without a new login does nothing.
    if (connected && std::exchange(loginSeen_, false))
        SyncConfigs();
}

IPromise<> PlayfabConfigManager::SyncConfigs() {
    if (config_->configsToSync.empty())
        return Promise<>::Resolved();
    // Callers that come during a read share its promise, so two reads never overlap. The handle is
    // empty before the first read and has to be tested before it is asked for its state.
    if (reading_ && reading_.IsPending())
        return reading_;

    const int read = ++readCount_;
    std::vector<IPromise<>> loads;
    for (const std::shared_ptr<Asset>& record : config_->configsToSync)
        loads.push_back(LoadConfig(record));
    reading_ = Promise<>::All(loads);
    // Always is used so that a failed read also leads to the next one. The frequency is looked up
    // at the end of each read, so a changed value counts from then on.
    reading_.Always(Guard(this, [this, read] {
        if (config_->autoSyncFrequency <= 0)
            return;
        // If read 1 is pausing when another call begins read 2, the pause finds 1 against a count
        // of 2 and stops, and the pause after read 2 carries on alone.
        GetApp()->Timer()->WaitForUnscaled(config_->autoSyncFrequency).Done(Guard(this, [this, read] {
            if (read == readCount_)
                SyncConfigs();
        }));
    }));
    return reading_;
}

IPromise<> PlayfabConfigManager::OverrideConfig(Value configToOverride) {
    const Instance config = configToOverride.Get();
    // The stored values go in before the request, so the record has them while it waits and keeps
    // them if Fetch brings nothing.
    GetApp()->Serializator()->Overwrite(config);
    return Fetch(*config.type).Then(Guard(this, [this, configToOverride](const std::optional<std::string>& json) {
        if (!json)
            return;
        RunLogged([&] {
            const Instance record = configToOverride.Get();
            // Overwriting comes before saving, so a text that cannot be parsed throws here and
            // does not reach the store.
            OverwriteFromJson(*json, record);
            GetApp()->Serializator()->Serialize(record, *record.type, true);
            Log("Config loaded");
        });
    }));
}

// Always resolves from the callback with some value: the fetched one if it can be read, otherwise
// the local one. The type is held by reference and must outlive the request.
IPromise<Value> PlayfabConfigManager::LoadNewConfig(const Type& type) {
    const auto result = Promise<Value>::Create();
    const Value local = GetApp()->Serializator()->Deserialize(type);
    Fetch(type).Done(Guard(this, [this, &type, local, result](const std::optional<std::string>& json) {
        Value current = local;
        try {
            if (json) {
                // The assignment happens before the save. If parsing throws, current is still the
                // local value; if only saving throws, the caller still gets the fetched one.
                current = FromJson(*json, type);
                GetApp()->Serializator()->Serialize(current.Get(), type, true);
            }
        } catch (const Error& error) {
            Log(error.Message());
        }
        result.Resolve(current);
    }));
    return result;
}

IPromise<std::optional<std::string>> PlayfabConfigManager::Fetch(const Type& type) {
    const auto result = Promise<std::optional<std::string>>::Create();
    // The error argument is ignored, which is what allows the call with a null pointer below when
    // there is no login module.
    const auto giveUp = Guard(this, [this, &type, result](const ErrorPtr&) {
        Log("Cannot login, using default config of type " + type.Name());
        result.Resolve(std::nullopt);
    });
    // Looked up here, because a caller may come when this module was skipped for a failed login module.
    if (const Ref<ICloudAuthentication> auth = GetApp()->GetModule<ICloudAuthentication>())
        auth->WhenLoggedIn(Guard(this, [this, &type, result] { RequestTitleData(type.Name(), result); }), giveUp);
    else
        giveUp.callable(nullptr);
    return result;
}

// The key is the type's name. A missing key and a backend error both resolve to an empty optional,
// so callers handle one kind of failure.
void PlayfabConfigManager::RequestTitleData(const std::string& key, const Promise<std::optional<std::string>>& result) {
    CallBackend(GetTitleDataRequest{{key}},
                Guard(this,
                      [this, key, result](const GetTitleDataResult& answer) {
                          if (const auto found = answer.data.find(key); found != answer.data.end())
                              return result.Resolve(found->second);
                          Log("Cannot get title data with key " + key);
                          result.Resolve(std::nullopt);
                      }),
                Guard(this, [this, result](const BackendError& error) {
                    Log(error.message);
                    result.Resolve(std::nullopt);
                }));
}

} // namespace QuenvarFramework
