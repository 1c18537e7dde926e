#include "QuenvarFramework.Playfab/RegisterTypes.h"

#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"
#include "QuenvarFramework.Playfab/PlayfabCloudScriptManager.h"
#include "QuenvarFramework.Playfab/PlayfabConfigManager.h"
#include "QuenvarFramework.Utils/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterPlayfabTypes() {
    RegisterUtilsTypes();
    TypeRegistry::Add<PlayfabAuthManager, PlayfabConfig, PlayfabProfile, PlayfabCloudScriptManager,
                      PlayfabConfigManager, PlayfabConfigManagerConfig>("QuenvarFramework.Playfab");
}

} // namespace QuenvarFramework
