/*
 * Exposes the connection settings to reflection and hands out the title id in a form ready for
 * requests.
 */
#include "QuenvarFramework.Playfab/PlayfabConfig.h"

#include "engine/base/Text.h"

namespace QuenvarFramework {

// The quoted names stand apart from the member pointers, so renaming a member leaves its reflected
// name as it was.
void PlayfabConfig::Describe(TypeBuilder<PlayfabConfig>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<ModuleConfig>()
        .Field("titleId", &PlayfabConfig::titleId)
        .Field("host", &PlayfabConfig::host)
        .Field("debugEditorDeviceId", &PlayfabConfig::debugEditorDeviceId)
        .Field("useAdvertisementdIdForAuth", &PlayfabConfig::useAdvertisementdIdForAuth)
        .Field("backendAddress", &PlayfabConfig::backendAddress)
        .Field("hostName", &PlayfabConfig::hostName)
        .Field("cipherPassword", &PlayfabConfig::cipherPassword)
        .Field("cipherSalt", &PlayfabConfig::cipherSalt);
}

std::string PlayfabConfig::TitleId() const {
    if (titleId.empty())
        throw Error("No Title Id specified. Please, put valid Title Id in Vantrel/Playfab/Settings");
    // Trimming works on a copy: " AB1 " is returned as "AB1" while the field keeps its spaces.
    return std::string(Trim(titleId));
}

} // namespace QuenvarFramework
