#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace QuenvarFramework {

/// What `AppSceneBoot` shows while the application starts.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    virtual IPromise<> Show() = 0;
    virtual IPromise<> Hide() = 0;
    virtual void SetLoadProgress(float progress) = 0;
    virtual void SetVersion(const std::string& version) = 0;
};

} // namespace QuenvarFramework
