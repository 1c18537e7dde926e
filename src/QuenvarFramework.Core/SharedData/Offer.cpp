/*
 * Describes offers for reflection: the statuses, the offer as the server defines it, and the
 * player's record of it. `OfferData` joins the last two as nested records.
 */
#include "QuenvarFramework.Core/SharedData/Offer.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

// The names go by position, so a status inserted in the enum needs its name at the same place
// here.
void Describe(EnumBuilder<OfferStatus>& type) {
    type.Values({"Available", "InProgress", "Expired", "RewardAvailable", "Completed", "Deleted"});
}

void Offer::Describe(TypeBuilder<Offer>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Field("title", &Offer::title)
        .Field("id", &Offer::id)
        .Field("titleId", &Offer::titleId)
        .Field("hoursLimit", &Offer::hoursLimit)
        .Field("reward", &Offer::reward)
        .Field("iconUrl", &Offer::iconUrl)
        .Field("storeUrl", &Offer::storeUrl)
        .Field("desc", &Offer::desc);
}

void OfferData::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("id", &Data::id)
        .Field("titleId", &Data::titleId)
        .Field("completed", &Data::completed)
        .Field("claimed", &Data::claimed)
        .Field("startTimestamp", &Data::startTimestamp)
        .Field("deleted", &Data::deleted);
}

// The two parts stay under separate names, as both have an `id` and a `titleId`.
void OfferData::Describe(TypeBuilder<OfferData>& type) {
    type.Namespace("QuenvarFramework.SharedData").Field("config", &OfferData::config).Field("data", &OfferData::data);
}

} // namespace QuenvarFramework
