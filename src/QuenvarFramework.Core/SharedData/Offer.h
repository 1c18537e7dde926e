#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

enum class OfferStatus { Available, InProgress, Expired, RewardAvailable, Completed, Deleted };

void Describe(EnumBuilder<OfferStatus>& type);

/// Another app that the player can install for a reward, as the server defines it.
struct Offer {
    static void Describe(TypeBuilder<Offer>& type);

    std::string title;
    std::string id;
    std::string titleId; ///< The backend title that the offer belongs to.
    int hoursLimit = 0;  ///< From accepting to completing; 0 is no limit.
    int reward = 0;
    std::string iconUrl;
    std::string storeUrl;
    std::string desc;
};

/// An offer, and how far the player has come with it.
struct OfferData {
    struct Data {
        static void Describe(TypeBuilder<Data>& type);

        std::string id;
        std::string titleId;
        bool completed = false;
        bool claimed = false;
        std::int64_t startTimestamp = 0; ///< When it was accepted, in Unix seconds; 0 if it has not been.
        bool deleted = false;
    };

    static void Describe(TypeBuilder<OfferData>& type);

    Offer config;
    Data data;
};

} // namespace QuenvarFramework
