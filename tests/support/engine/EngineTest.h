#pragma once

#include "engine/scene/Runtime.h"
#include "support/engine/LogCapture.h"
#include "support/engine/SourcePath.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace Support {

/// A test with an engine of its own: fresh data and resource folders, a simulated clock, seeded chance, a captured log.
/// Register types in the fixture's constructor; the engine starts in `SetUp`.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `sourceFolders`, relative to the source tree, are searched after the files of `WriteAsset`.
    explicit EngineTest(std::vector<std::string> sourceFolders = {}) : sourceFolders_(std::move(sourceFolders)) {}

    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    /// Runs for each new engine, before its first frame: the place to provide slots.
    virtual void OnLaunch() {}

    /// Runs before each frame: the place to hold simulated time while something real is under way.
    virtual void BeforeFrame() {}

    /// Quits the engine, if one runs, and starts another over the same folders. The clock goes on.
    void Launch();
    void Quit();

    /// Quits, empties the data folder and launches: a new install on the same device.
    void Reinstall();

    /// `file` is a resource path with its extension.
    void WriteAsset(const std::string& file, std::string_view content) const;
    std::string DataFolder() const { return folder.Path("data"); }

    void Step(int frames = 1);
    void StepFor(double seconds, double frameSeconds = FrameSeconds);

    /// Steps until `condition` holds, for at most `seconds` of simulated time. Says whether it does.
    [[nodiscard]] bool StepUntil(const Engine::Delegate<bool()>& condition, double seconds = 30);

    LogCapture log;
    TempFolder folder;
    std::optional<Engine::Runtime> engine;

private:
    void StepOnce(double seconds);

    std::vector<std::string> sourceFolders_;
    std::int64_t unixSeconds_ = 1'800'000'000;
};

} // namespace Support
