#pragma once

#include "QuenvarFramework.Core/Helpers/SecurityUtil.h"
#include "QuenvarFramework.Core/Modules/ModuleConfig.h"

namespace QuenvarFramework {

struct PlayfabConfig : ModuleConfig {
    static void Describe(TypeBuilder<PlayfabConfig>& type);

    /// Trimmed. Throws if none is given.
    std::string TitleId() const;

    std::string titleId;

    /// The web interface's address.
    std::string host;

    /// The login id in the editor, if it is not empty.
    std::string debugEditorDeviceId;
    bool useAdvertisementdIdForAuth = true;

    /// Where the backend is. If it is empty, `Platform::BackendSettings` holds.
    std::string backendAddress;

    /// How the web interface is called when the player is asked to leave for it.
    std::string hostName;

    /// Shared with the web interface: a password of 16 characters and a salt of 13 bytes. Without them its link
    /// carries no login id.
    std::string cipherPassword;
    std::vector<std::uint8_t> cipherSalt;

    SecurityUtil::Cipher Cipher() const { return {cipherPassword, cipherSalt}; }
};

} // namespace QuenvarFramework
