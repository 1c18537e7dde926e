#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudProfile.h"
#include "QuenvarFramework.Core/Contracts/ICloudSave.h"
#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "QuenvarFramework.Core/SharedData/CloudResults.h"
#include "QuenvarFramework.Core/StatefulEvent.h"
#include "engine/reflection/TypeBuilder.h"

#include <any>

namespace QuenvarFramework {

/// The login and the connection of the player's backend account, and the data that the account keeps.
class ICloudAuthentication : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudAuthentication>& type);

    /// The web interface's host.
    virtual std::string Host() const = 0;

    /// After each successful login, before `Connected` turns true.
    virtual Event<>& OnLogin() = 0;
    virtual Event<>& OnLoginAttempt() = 0;
    virtual Event<>& OnLogout() = 0;
    virtual Event<>& OnUserOpenedWebInterface() = 0;

    /// After the display name has changed.
    virtual Event<const std::shared_ptr<ICloudProfile>&>& OnProfileChanged() = 0;

    /// Whether a profile is held, be it only the stored one of an earlier run.
    virtual bool LoggedIn() const = 0;

    /// Whether the login is live.
    virtual const IStatefulEvent<bool>& Connected() const = 0;

    /// Rejects when not connected.
    virtual IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) = 0;

    /// Null when not logged in.
    virtual std::shared_ptr<ICloudProfile> Profile() const = 0;

    /// `Success` at once when logged in and connected, else `LoginWithDeviceId`.
    virtual IPromise<CloudActionResult> Login() = 0;

    /// Creates the account on first use.
    virtual IPromise<CloudActionResult> LoginWithDeviceId() = 0;

    virtual IPromise<> UploadData(const std::string& key, const std::string& data) = 0;
    virtual IPromise<std::string> GetData(const std::string& key) = 0;

    /// The cloud copy of a save, as a new record of `type`.
    virtual IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) = 0;
    virtual IPromise<> UploadSaveRecord(Instance data) = 0;

    /// The save to play with: the local one, else the cloud's, else a default one. Never rejects.
    virtual IPromise<std::shared_ptr<ICloudSave>> GetSaveRecord(const Type& type,
                                                                Delegate<Value()> defaultSaveData) = 0;

    template <std::derived_from<ICloudSave> T>
    IPromise<std::shared_ptr<T>> DownloadSaveData() {
        return SaveAs<T>(DownloadSaveData(TypeOf<T>()));
    }

    template <std::derived_from<ICloudSave> T>
    IPromise<> UploadSaveData(const T& data) {
        return UploadSaveRecord(InstanceOf(data));
    }

    template <std::derived_from<ICloudSave> T>
    IPromise<std::shared_ptr<T>> GetSaveData(Delegate<T()> defaultSaveData) {
        return SaveAs<T>(GetSaveRecord(TypeOf<T>(), [defaultSaveData] { return Value::Of(defaultSaveData()); }));
    }

    /// Runs `callback` once logged in and connected, logging in first if need be. A login that fails goes to
    /// `onFailure`, as an error with the result's name.
    virtual void WhenLoggedIn(Action<> callback, Action<const ErrorPtr&> onFailure) = 0;

    template <class T>
    void CheckLogin(Action<> callback, const Promise<T>& promiseToReject) {
        WhenLoggedIn(std::move(callback), [promiseToReject](const ErrorPtr& error) { promiseToReject.Reject(error); });
    }

    virtual void Logout() = 0;

    /// Finishes a login that another module has made. `payload` is what the backend answered it with.
    virtual void ProcessExternalLogin(const std::any& payload, const Promise<CloudActionResult>& promise) = 0;

    virtual void NotifyAboutDisconnect() = 0;

    /// Asks the player first.
    virtual void OpenWebInterface() = 0;

    /// The identifier of the last successful login.
    virtual std::string LoggedInCustomId() const = 0;
    virtual std::string TitleId() const = 0;

private:
    template <class T>
    static IPromise<std::shared_ptr<T>> SaveAs(const IPromise<std::shared_ptr<ICloudSave>>& save) {
        const auto typed = Promise<std::shared_ptr<T>>::Create();
        save.Done([typed](const std::shared_ptr<ICloudSave>& record) {
            typed.Resolve(std::dynamic_pointer_cast<T>(record));
        });
        save.Catch([typed](const ErrorPtr& error) { typed.Reject(error); });
        return typed;
    }
};

} // namespace QuenvarFramework
