#pragma once

#include "QuenvarFramework.Core/Numbers/BigNumber.h"
#include "QuenvarFramework.Core/Pools/BasePooled.h"
#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace QuenvarFramework {

/// One row of a leaderboard.
struct LeaderboardPlayerEntry final : BasePooled {
    /// Lets go of the avatar. Its texture is shared, and dies with its last holder.
    void Dispose() override { avatar = nullptr; }

    std::int64_t position = 0; ///< The best is 1.
    std::string displayName;
    BigNumber score;
    IPromise<std::shared_ptr<Texture>> avatar; ///< An empty handle if the player has no picture.
    std::shared_ptr<Sprite> valueIcon;

private:
    void OnReturnedToPool() override { Dispose(); }
};

} // namespace QuenvarFramework
