/*
 * Enters this library's components, windows and views in TypeRegistry, after calling the functions
 * that register the animation types and the windows library's types, so that one call covers all
 * three. Registration is what lets the lookup by name in Expose find a type, since it searches the
 * registry and nothing else. The lists are split into several calls, but each type in them gets
 * the same library name.
 */
#include "QuenvarFramework.Utils/RegisterTypes.h"

#include "QuenvarFramework.Utils/Animations/BounceAnimation.h"
#include "QuenvarFramework.Utils/Animations/ButtonClickBounce.h"
#include "QuenvarFramework.Utils/Animations/ClickReminder.h"
#include "QuenvarFramework.Utils/Animations/CustomLoopAnimation.h"
#include "QuenvarFramework.Utils/Animations/LoadingScreen.h"
#include "QuenvarFramework.Utils/Animations/Rotator.h"
#include "QuenvarFramework.Utils/Cloud/CloudAuthButton.h"
#include "QuenvarFramework.Utils/Cloud/CloudManagerWindow.h"
#include "QuenvarFramework.Utils/Cloud/ConnectionPanel.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardViews.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardWindow.h"
#include "QuenvarFramework.Utils/Cloud/SocialButtons.h"
#include "QuenvarFramework.Utils/Cloud/SyncCloudSaveWindowPopUp.h"
#include "QuenvarFramework.Utils/Lists/InfiniteElementSet.h"
#include "QuenvarFramework.Utils/Lists/StarBar.h"
#include "QuenvarFramework.Utils/Lists/Toolbar.h"
#include "QuenvarFramework.Utils/Scene/Effect.h"
#include "QuenvarFramework.Utils/Scene/ManualAnimator.h"
#include "QuenvarFramework.Utils/Scene/Physics2DButton.h"
#include "QuenvarFramework.Utils/Scene/PopText.h"
#include "QuenvarFramework.Utils/Widgets/AsyncButton.h"
#include "QuenvarFramework.Utils/Widgets/DownloadabeRawImage.h"
#include "QuenvarFramework.Utils/Widgets/HyperLink.h"
#include "QuenvarFramework.Utils/Widgets/LocalizedText.h"
#include "QuenvarFramework.Utils/Widgets/SimpleToggle.h"
#include "QuenvarFramework.Utils/Windows/DialogWindow.h"
#include "QuenvarFramework.Utils/Windows/EnterTextWindow.h"
#include "QuenvarFramework.Utils/Windows/LanguageSelectorWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "QuenvarFramework.Utils/Windows/ProcessWindow.h"
#include "QuenvarFramework.Utils/Windows/WindowCover.h"
#include "QuenvarFramework.Windows/RegisterTypes.h"
#include "engine/animation/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterUtilsTypes() {
    RegisterAnimationTypes();
    RegisterWindowsTypes();
    // Expose::GetType compares this text with a constant of its own and searches the library of
    // that name first, so the two have to change together. What counts there is the library name
    // given here, not the namespace that a type describes.
    constexpr std::string_view library = "QuenvarFramework.Utils";
    // A new type needs its header above and an entry in one of these lists; if it is registered
    // nowhere, GetType returns null for its name.
    TypeRegistry::Add<BounceAnimation, ButtonClickBounce, CustomLoopAnimation, Rotator>(library);
    TypeRegistry::Add<LoadingScreen, ClickReminder>(library);
    // A short name such as Element is looked for across the whole registry, where a second type
    // with the same short name makes the lookup throw; the full name tells them apart.
    TypeRegistry::Add<Element, ElementSet, InfiniteElementSet, StarElement, StarBar, ToolbarButton, Toolbar>(library);
    TypeRegistry::Add<Effect, ManualAnimator, Physics2DButton, PopText>(library);
    TypeRegistry::Add<AsyncButton, DownloadabeRawImage, HyperLink, LocalizedText, SimpleToggle>(library);
    TypeRegistry::Add<LanguageSelectorWindow, LanguageButton>(library);
    TypeRegistry::Add<PopUpWindow, PopUpMessage, DialogWindow, EnterTextWindow, ProcessWindow, WindowCover>(library);
    TypeRegistry::Add<CloudManagerWindow, SyncCloudSaveWindowPopUp, CloudSaveValueDescription>(library);
    TypeRegistry::Add<LeaderboardWindow, LeaderboardEntryView, LeaderboardButton>(library);
    TypeRegistry::Add<ConnectionPanel, CloudAuthButton, FacebookLoginButton, LinkFacebookButton>(library);
}

} // namespace QuenvarFramework
