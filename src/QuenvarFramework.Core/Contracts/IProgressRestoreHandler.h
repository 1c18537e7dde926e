#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// A host's component on the progress tracker's own object. When the tracker first creates its records, it asks for
/// the increments that each still lacks, given its `current` progress.
class IProgressRestoreHandler {
public:
    static void Describe(TypeBuilder<IProgressRestoreHandler>& type);

    virtual ~IProgressRestoreHandler() = default;

    virtual int RestoreAchievements(const std::string& id, int current) = 0;
    virtual int RestoreQuests(const std::string& id, int current) = 0;
};

} // namespace QuenvarFramework
