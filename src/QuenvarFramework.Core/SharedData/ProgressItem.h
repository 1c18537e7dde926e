#pragma once

#include "QuenvarFramework.Core/Links/AssetLinks.h"

namespace QuenvarFramework {

enum class ProgressItemStatus {
    Active,
    Completed, ///< The reward waits to be claimed.
    Rewarded,
    OnCooldown,
    Obsolete, ///< The tracker's answer for an id that it does not know.
};

void Describe(EnumBuilder<ProgressItemStatus>& type);

struct ProgressAmount {
    int current = 0;
    int target = 0;

    bool operator==(const ProgressAmount&) const = default;
};

/// What the configurations of quests and achievements share.
struct ProgressItemConfig {
    static void Describe(TypeBuilder<ProgressItemConfig>& type);

    virtual ~ProgressItemConfig() = default;

    /// Throws if this is the other kind.
    template <class Config>
    const Config& As() const {
        if (const auto* config = dynamic_cast<const Config*>(this))
            return *config;
        throw Error(ErrorKind::InvalidCast, "The configuration of '" + id + "' is of another kind");
    }

    std::string id;
    std::string titleKey; ///< Its text takes the target amount as its one argument.
    std::string descriptionKey;
    SpriteLink icon;

protected:
    ProgressItemConfig() = default;
    ProgressItemConfig(const ProgressItemConfig&) = default;
    ProgressItemConfig& operator=(const ProgressItemConfig&) = default;
};

/// The player's progress in one quest or achievement. Each rule takes the configuration of the matching kind, and
/// throws on the other. Both come from the server, and the rules answer whatever they hold.
class IProgressData {
public:
    virtual ~IProgressData() = default;

    virtual const std::string& GetId() const = 0;
    virtual ProgressAmount GetProgress(const ProgressItemConfig& config) const = 0;
    virtual float GetProgressNormalized(const ProgressItemConfig& config) const = 0;

    /// May change the record: see `QuestData`.
    virtual ProgressItemStatus GetStatus(const ProgressItemConfig& config) = 0;
    virtual int GetReward(const ProgressItemConfig& config) const = 0;
};

} // namespace QuenvarFramework
