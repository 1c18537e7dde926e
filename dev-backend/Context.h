#pragma once

#include "dev-backend/Configuration.h"
#include "dev-backend/Database.h"
#include "dev-backend/Errors.h"
#include "dev-backend/Input.h"

namespace DevBackend {

/// All that a call or a script works with. It lasts for one transaction.
struct Context {
    const Configuration& config;
    Database& db;
    /// A number from 0 to count - 1.
    const std::function<int(int count)>& random;
    const std::string& serverAddress;
    /// Unix seconds, read once, so that one call sees one moment.
    std::int64_t now;
    /// The holder of the session ticket; empty during a login.
    std::string player;

    /// Turns an address of the configuration that has no scheme, such as "files/icon.png", into one of this server.
    std::string FullUrl(const std::string& url) const {
        if (url.empty() || url.find("://") != std::string::npos)
            return url;
        return serverAddress + (url.starts_with('/') ? "" : "/") + url;
    }
};

/// A call or a script: from its request or argument to its answer.
using Handler = json::object(Context& context, const Input& input);

} // namespace DevBackend
