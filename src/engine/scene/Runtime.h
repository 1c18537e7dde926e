#pragma once

#include "engine/base/Event.h"
#include "engine/base/Slot.h"

#include <cstdint>
#include <string>

namespace Engine {

struct RuntimeSettings {
    /// Where preferences and the application's files are kept.
    std::string dataFolder;

    /// Searched in this order, so a host lists its own before the SDK's.
    std::vector<std::string> resourceFolders;
};

/// A declaration: `run` is called whenever an engine starts, before its first scene, if the type is registered.
struct LoadHook {
    void (*run)();
};

/// The points of a frame at which the engine's other layers do their work. Between `FixedStep` and `Layout` come the
/// components' first-frame hooks, their per-frame hooks and the routines; between `Draw` and `FrameEnd` the
/// end-of-frame routines and the destructions.
enum class FramePhase {
    Answers,   ///< What other threads and the network have finished.
    Events,    ///< The window's events are gathered.
    Input,     ///< Keys and pointer events are handed out.
    FixedStep, ///< Once for each 0.02 s of scaled time, after the components' `OnFixedStep`.
    Layout,
    Draw,
    FrameEnd,
};

enum class PauseCause {
    Background, ///< The player has left the application.
    Covered,    ///< Another screen, such as an ad, stands in front of the whole game.
};

/// The running engine. There is one at a time; all state that is "one per process" lives in its slots and dies with it.
/// Its destructor quits in order: the quit hooks, then the objects, then the slots.
///
///     Runtime engine({.dataFolder = "save", .resourceFolders = {"Resources"}});
///     Scenes::Load("Boot");
///     engine.Run();
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();

    /// Throws if no engine is running.
    static Runtime& Current();

    const RuntimeSettings& Settings() const { return settings_; }

    /// One frame, `seconds` after the previous one. Tests call this, and so never sleep.
    void Step(double seconds = 1.0 / 60);

    /// Frames in real time, until `Quit` is called or, if `frameLimit` is not 0, after that many.
    void Run(std::int64_t frameLimit = 0);

    Event<>& On(FramePhase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    /// How far game time has run beyond the latest fixed step, from 0 to 1 of a step.
    float FixedStepFraction() const;

    /// The most frames that `Run` makes in a second; 0 or less is no limit.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// The application is paused for as long as either cause holds. A change reaches the components, then
    /// `PauseChanged`. Frames go on, but scaled time stands still.
    void SetPaused(bool paused, PauseCause cause = PauseCause::Background);
    bool IsPaused() const { return inBackground_ || covered_; }
    Event<bool>& PauseChanged() { return pauseChanged_; }

    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }

    /// Makes `Run` return after this frame.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    void RunPhase(FramePhase phase);
    void RunFixedSteps();

    RuntimeSettings settings_;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::FrameEnd) + 1> phases_;
    Event<bool> pauseChanged_;
    double fixedTime_ = 0;
    int targetFrameRate_ = 60;
    bool stepping_ = false;
    bool inBackground_ = false;
    bool covered_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    SlotTable slots_;
};

} // namespace Engine
