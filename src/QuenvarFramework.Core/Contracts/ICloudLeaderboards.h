#pragma once

#include "QuenvarFramework.Core/Contracts/ILeaderboard.h"
#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// The configured leaderboards.
class ICloudLeaderboards : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudLeaderboards>& type);

    /// Empty while nobody is logged in.
    virtual std::vector<std::shared_ptr<ILeaderboard>> GetLeaderboards() = 0;

    /// Posts every leaderboard's score now.
    virtual IPromise<> ForcePostAllScores() = 0;
};

} // namespace QuenvarFramework
