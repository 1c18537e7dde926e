/*
 * Describes for reflection what quests and achievements have in common: the statuses, named in the
 * enum's order, and the base configuration.
 */
#include "QuenvarFramework.Core/SharedData/ProgressItem.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Describe(EnumBuilder<ProgressItemStatus>& type) {
    type.Values({"Active", "Completed", "Rewarded", "OnCooldown", "Obsolete"});
}

// `QuestConfig` and `AchievementConfig` refer to this description through `Base`, so a field added
// here belongs to both.
void ProgressItemConfig::Describe(TypeBuilder<ProgressItemConfig>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Field("id", &ProgressItemConfig::id)
        .Field("titleKey", &ProgressItemConfig::titleKey)
        .Field("descriptionKey", &ProgressItemConfig::descriptionKey)
        .Field("icon", &ProgressItemConfig::icon);
}

} // namespace QuenvarFramework
