/*
 * Wraps the login payload and answers questions about the player from it, including whether a
 * Facebook account is linked. The payload decides about the link, while the FacebookProfile object
 * beside it is a cache that is built on demand. Linking and unlinking therefore change both
 * together.
 */
#include "QuenvarFramework.Playfab/PlayfabProfile.h"

#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "QuenvarFramework.Core/SharedData/FacebookProfile.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

PlayfabProfile::PlayfabProfile(Platform::InfoResultPayload info, const Ref<INetworkManager>& network)
    : info_(std::move(info)) {
    // The local promise is the end that gets resolved, and avatar_ is the handle given to callers.
    // The download callback captures the promise and not the profile, so it may finish after the
    // profile is gone. With no network or no address nothing resolves it here.
    const auto avatar = Promise<std::shared_ptr<Texture>>::Create();
    avatar_ = avatar;
    if (network && info_.playerProfile && !info_.playerProfile->avatarUrl.empty()) {
        network->DownloadImage(info_.playerProfile->avatarUrl).Done([avatar](const std::shared_ptr<Texture>& image) {
            avatar.Resolve(image);
        });
    }
}

void PlayfabProfile::Describe(TypeBuilder<PlayfabProfile>& type) {
    type.Namespace("QuenvarFramework.Playfab").Field("info", &PlayfabProfile::info_);
}

// Built on the first call while linked and reused after that; null while there is neither a cached
// profile nor a link.
std::shared_ptr<FacebookProfile> PlayfabProfile::GetFacebookProfile() {
    if (!facebookProfile_ && LinkedToFacebook()) {
        facebookProfile_ = std::make_shared<FacebookProfile>();
        facebookProfile_->name = Promise<std::string>::Resolved(info_.accountInfo->facebookInfo->fullName);
    }
    return facebookProfile_;
}

void PlayfabProfile::UnlinkFacebookProfile() {
    // The link in the payload has to go along with the cache, or GetFacebookProfile would build
    // the profile anew from it.
    if (info_.accountInfo)
        info_.accountInfo->facebookInfo.reset();
    facebookProfile_ = nullptr;
}

bool PlayfabProfile::LinkedToFacebook() const {
    return info_.accountInfo && info_.accountInfo->facebookInfo && !info_.accountInfo->facebookInfo->facebookId.empty();
}

void PlayfabProfile::LinkFacebookProfile(std::shared_ptr<FacebookProfile> facebookProfile) {
    if (!facebookProfile)
        return UnlinkFacebookProfile();
    facebookProfile_ = std::move(facebookProfile);
    if (!info_.accountInfo)
        info_.accountInfo.emplace();
    // The whole record is replaced, so the full name of an earlier link does not linger until the
    // new one arrives.
    info_.accountInfo->facebookInfo = {.facebookId = facebookProfile_->id};
    if (!facebookProfile_->name)
        return;
    // The name may come after the link has changed. If account A is replaced by B before A's name
    // arrives, the ids differ and the name is dropped. accountInfo itself stays set, because
    // unlinking clears only the part inside it.
    facebookProfile_->name.Done(Guard(this, [this, id = facebookProfile_->id](const std::string& name) {
        if (auto& link = info_.accountInfo->facebookInfo; link && link->facebookId == id)
            link->fullName = name;
    }));
}

void PlayfabProfile::SetName(const std::string& displayName) {
    if (info_.playerProfile)
        info_.playerProfile->displayName = displayName;
}

} // namespace QuenvarFramework
