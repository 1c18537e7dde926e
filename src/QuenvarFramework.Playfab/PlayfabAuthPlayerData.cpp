/*
 * Moves player data between the game and the backend, and opens the player's web page. UploadData
 * and GetData carry single text values; the save calls put one JSON text on top of them, under
 * SaveDataKey. GetSaveRecord logs in, keeps the local save if there is one, and otherwise turns to
 * RestoreCloudSave for the cloud's copy. The kind of an error matters on that path, since NotFound
 * alone lets the default be stored and uploaded.
 */
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"

namespace QuenvarFramework {
using namespace Platform;
namespace {

using SavePromise = Promise<std::shared_ptr<ICloudSave>>;

constexpr const char* NotLoggedIn = "PLAYFAB: Not logged in";

// The type must implement ICloudSave, as DownloadSaveData has checked, for the parsed value to be
// shared as one. Text that cannot be used rejects `result` and throws nothing at the caller.
void ParseSave(const std::string& text, const Type& type, const SavePromise& result) {
    const std::string unreadable = "PLAYFAB: Cannot parse Playfab save data: " + text;
    if (text.empty())
        return result.Reject(MakeError("PLAYFAB: parse Playfab save data"));
    // This is valid JSON that holds no object, so it is refused before the parser sees it.
    if (text == "null")
        return result.Reject(MakeError(unreadable));
    Value save;
    try {
        save = FromJson(text, type);
    } catch (const Error& error) {
        Log::Error(unreadable + " \n " + error.Message());
        return result.Reject(CurrentError());
    }
    result.Resolve(save.Share<ICloudSave>());
}

} // namespace

IPromise<> PlayfabAuthManager::UploadData(const std::string& key, const std::string& data) {
    const auto result = Promise<>::Create();
    // The permission "Public" lets other players read the value through the backend.
    CallBackend(UpdateUserDataRequest{{{key, data}}, "Public"},
                Guard(this,
                      [this, result](const UpdateUserDataResult& answer) {
                          LogOnMainThread("data saved: " + ToJson(answer));
                          result.Resolve();
                      }),
                Guard(this, [this, result](const BackendError& error) {
                    LogOnMainThread("data saving error: " + error.message);
                    result.Reject(MakeError(error.message));
                }));
    return result;
}

IPromise<std::string> PlayfabAuthManager::GetData(const std::string& key) {
    const auto result = Promise<std::string>::Create();
    CallBackend(GetUserDataRequest{{key}},
                Guard(this,
                      [this, key, result](const GetUserDataResult& answer) {
                          // An answer without the key is a success for the backend; here it
                          // becomes NotFound, which tells an empty cloud apart from a failed
                          // request.
                          if (const auto found = answer.data.find(key); found != answer.data.end())
                              return result.Resolve(found->second.value);
                          LogOnMainThread("Cannot get data: " + key);
                          result.Reject(MakeError(ErrorKind::NotFound, "Cannot get data with key " + key));
                      }),
                Guard(this, [this, result](const BackendError& error) {
                    LogOnMainThread("Cannot get data: " + error.message);
                    result.Reject(MakeError(error.message));
                }));
    return result;
}

IPromise<std::shared_ptr<ICloudSave>> PlayfabAuthManager::DownloadSaveData(const Type& type) {
    if (!type.Is(TypeOf<ICloudSave>())) {
        return SavePromise::Rejected(
            MakeError("PLAYFAB: Save file of type " + type.Name() + " should implement IPlayfabCloudSave interface!"));
    }
    if (!LoggedIn())
        return SavePromise::Rejected(MakeError(NotLoggedIn));
    const auto result = SavePromise::Create();
    // The type is captured by reference, so it must live until the answer arrives.
    GetData(SaveDataKey)
        .Then([&type, result](const std::string& text) { ParseSave(text, type, result); },
              [result](const ErrorPtr& error) { result.Reject(error); });
    return result;
}

IPromise<> PlayfabAuthManager::UploadSaveRecord(Instance data) {
    return LoggedIn() ? UploadData(SaveDataKey, ToJson(data)) : Promise<>::Rejected(MakeError(NotLoggedIn));
}

// The login is awaited even with a local save, though its outcome then changes nothing about the
// result. Say there is no local save: a login with Success leads to RestoreCloudSave, while
// Timeout resolves with the default, which is not stored, so the next call finds no local save
// either and can ask the cloud again.
IPromise<std::shared_ptr<ICloudSave>> PlayfabAuthManager::GetSaveRecord(const Type& type,
                                                                        Delegate<Value()> defaultSaveData) {
    const Ref<ISerializator> store = GetApp()->Serializator();
    Value local = store->Deserialize(type);
    // A default is stored only once the cloud has said that it holds no save. Stored sooner, say on a first
    // launch without a connection, it would count as the player's own from then on, and hide the cloud's copy.
    const bool isFresh = !local;
    if (isFresh)
        local = defaultSaveData();

    const auto result = SavePromise::Create();
    // Takes an error, which it ignores, so that it can serve as the rejection handler as well; the
    // other branch passes null.
    const auto playLocal = [local, result](const ErrorPtr&) { result.Resolve(local.Share<ICloudSave>()); };
    Login().Then(Guard(this,
                       [this, local, isFresh, result, playLocal](CloudActionResult login) {
                           isFresh&& login == CloudActionResult::Success ? RestoreCloudSave(local, result)
                                                                         : playLocal(nullptr);
                       }),
                 playLocal);
    return result;
}

void PlayfabAuthManager::RestoreCloudSave(const Value& fresh, const SavePromise& result) {
    const Type& type = *fresh.Get().type;
    DownloadSaveData(type).Then(Guard(this,
                                      [this, &type, result](const std::shared_ptr<ICloudSave>& save) {
                                          // Written to local storage before the caller gets it, so
                                          // the next GetSaveRecord finds it there.
                                          GetApp()->Serializator()->Serialize(InstanceOf(*save), type, true);
                                          result.Resolve(save);
                                      }),
                                Guard(this, [this, &type, fresh, result](const ErrorPtr& error) {
                                    // After any other failure there may well be a cloud save, which must stay.
                                    if (error->Kind() == ErrorKind::NotFound) {
                                        GetApp()->Serializator()->Serialize(fresh.Get(), type, true);
                                        // The result does not wait for this upload, whose failure
                                        // changes nothing for the caller.
                                        UploadSaveRecord(fresh.Get());
                                    }
                                    // Reached after every failed download, so the player can start
                                    // with the default even when the cloud gives no answer.
                                    result.Resolve(fresh.Share<ICloudSave>());
                                }));
}

void PlayfabAuthManager::OpenWebInterface() {
    // The name changes only the text shown; the link is built from host_.
    const std::string& name = Config().hostName.empty() ? host_ : Config().hostName;
    GetApp()
        ->WindowsManager()
        ->Show<PopUpWindow>("You are about to leave the game to <b>" + name +
                            "</b>. If you agree, press 'Okay' to proceed.")
        ->OnOkay(Bind(this, &PlayfabAuthManager::OpenWebLink));
}

// Without a valid cipher or a custom id the id part is left out, and on Android the query then
// consists of titleId and platform=android alone. Every platform other than IPhone is reported as
// android.
void PlayfabAuthManager::OpenWebLink() {
    Device& device = Slot<Device>();
    const SecurityUtil::Cipher cipher = Config().Cipher();
    std::string link = host_ + "/user?";
    if (cipher.IsValid() && !loggedInCustomId_.empty())
        link += "id=" + SecurityUtil::Encrypt(loggedInCustomId_, cipher) + "&";
    link += "titleId=" + UrlEncode(TitleId()) +
            "&platform=" + (device.GetPlatform() == DevicePlatform::IPhone ? "ios" : "android");
    device.OpenLink(link);
    userOpenedWebInterface_.Raise();
}

} // namespace QuenvarFramework
