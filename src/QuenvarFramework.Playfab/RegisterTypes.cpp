/*
 * Makes the reflected types of the Playfab library known to the type registry, after those of the
 * Utils library that it builds on.
 */
#include "QuenvarFramework.Playfab/RegisterTypes.h"

#include "QuenvarFramework.Playfab/Leaderboards/LeaderboardsConfig.h"
#include "QuenvarFramework.Playfab/Leaderboards/PlayfabLeaderboardManager.h"
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"
#include "QuenvarFramework.Playfab/PlayfabCloudScriptManager.h"
#include "QuenvarFramework.Playfab/PlayfabConfigManager.h"
#include "QuenvarFramework.Playfab/Social/PlayfabFacebookManager.h"
#include "QuenvarFramework.Utils/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterPlayfabTypes() {
    RegisterUtilsTypes();
    constexpr std::string_view library = "QuenvarFramework.Playfab";
    // A type that gains a Describe method in this library also needs an entry in one of these
    // lists. The library name is the same text that the Describe methods pass to Namespace.
    TypeRegistry::Add<PlayfabAuthManager, PlayfabConfig, PlayfabProfile, PlayfabCloudScriptManager,
                      PlayfabConfigManager, PlayfabConfigManagerConfig>(library);
    TypeRegistry::Add<PlayfabFacebookManager>(library);
    TypeRegistry::Add<PlayfabLeaderboardManager, LeaderboardsConfig, PlayfabLeaderboardConfig, ScoresHandler>(library);
}

} // namespace QuenvarFramework
