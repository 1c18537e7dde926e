/*
 * Starts, stops and steps the engine of a test. The folders and the clock live in the fixture and
 * not in the engine, so a relaunch finds the old data and goes on from the time at which the last
 * engine quit. Every frame passes through StepOnce, which calls BeforeFrame first.
 */
#include "support/engine/EngineTest.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <cmath>
#include <filesystem>

namespace Support {
using namespace Engine;

void EngineTest::Launch() {
    Quit();
    RuntimeSettings settings{DataFolder(), {folder.Path("resources")}};
    for (const std::string& relative : sourceFolders_)
        settings.resourceFolders.push_back(SourcePath(relative));
    engine.emplace(std::move(settings));
    Time::SimulateClock(DateTime::FromUnixSeconds(unixSeconds_));
    Random::Seed(1);
    OnLaunch();
}

void EngineTest::Quit() {
    // The time must be read before the engine is destroyed.
    if (engine)
        unixSeconds_ = Time::UtcNow().UnixSeconds();
    engine.reset();
}

void EngineTest::Reinstall() {
    Quit();
    std::filesystem::remove_all(DataFolder());
    Launch();
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) const {
    folder.Write("resources/" + file, content);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepOnce(FrameSeconds);
}

void EngineTest::StepFor(double seconds, double frameSeconds) {
    // Rounds to whole frames: 1 second at 0.1 makes 10, and less than half a frame makes none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        StepOnce(frameSeconds);
}

bool EngineTest::StepUntil(const Delegate<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 30 seconds allow
    // 1800 frames.
    for (long frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void EngineTest::StepOnce(double seconds) {
    BeforeFrame();
    engine->Step(seconds);
}

} // namespace Support
