#pragma once

#include "QuenvarFramework.Core/SharedData/FacebookProfile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

class IFacebookCloudAuthentication;
class IFacebookProfile;

/// What the two buttons below look like: the action that a click takes, and with a profile a tick and its name.
class SocialButton : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<SocialButton>& type);

protected:
    SocialButton() = default;

    /// `profile` may be null. The name is shown as it is written, whatever the template says about markup.
    void ShowState(std::string_view statusKey, const std::shared_ptr<FacebookProfile>& profile);

private:
    Ref<Label> statusText_;
    Ref<SceneObject> statusCheckmark_;
    Ref<Label> nameText_; ///< Optional.
    unsigned latestState_ = 0;
};

/// Logs in to and out of the social network itself; the backend hears nothing of it. In an application without an
/// `IFacebookProfile` it keeps its template's look and does nothing.
class FacebookLoginButton : public SocialButton {
public:
    static void Describe(TypeBuilder<FacebookLoginButton>& type);

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;
    void Refresh();
    void UpdateProfile(const std::shared_ptr<FacebookProfile>& profile);

    Ref<IFacebookProfile> facebook_;
};

/// Links the social account to the backend account, or unlinks it, and shows a failure in a pop-up. It hides itself in
/// an application without a social login module.
class LinkFacebookButton : public SocialButton {
public:
    static void Describe(TypeBuilder<LinkFacebookButton>& type);

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;
    void SetUp();
    void Refresh();
    void SetLoading(bool loading);
    void SetLinked(const std::shared_ptr<FacebookProfile>& profile);
    void OnFailed(const ErrorPtr& error);

    Ref<SceneObject> loadingIcon_;
    Ref<SceneObject> contentRoot_;
    Ref<IFacebookCloudAuthentication> facebook_;
};

} // namespace QuenvarFramework
