#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace Engine {
class Texture;
}

namespace QuenvarFramework {

/// A player's social-network profile. What the network delivers later is a promise, which may be an empty handle.
struct FacebookProfile {
    std::string accessToken;
    std::string id;
    IPromise<std::string> email;
    IPromise<std::string> name;
    IPromise<std::shared_ptr<Texture>> avatar;
};

/// The outcome of a social-network login.
struct FacebookAuthResult {
    std::string error;
    bool success = false;
    std::shared_ptr<FacebookProfile> profile; ///< Null when the login has failed.
};

} // namespace QuenvarFramework
