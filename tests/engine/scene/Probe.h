/*
 * Gives scene tests a component that reports its hooks and a fixture that collects the reports.
 * Add puts a Probe on a new object and hands it the fixture's trace, which TakeTrace reads and
 * empties.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

/// Writes down its hooks as "name.hook ", and then runs what the test has given it.
class Probe : public Engine::Component {
public:
    using Reaction = Engine::Action<Probe&, std::string_view>;

    Probe(std::string& trace, Reaction reaction) : trace_(trace), reaction_(std::move(reaction)) {}

private:
    void Note(std::string_view hook) {
        trace_ += Owner().Name() + "." + std::string(hook) + " ";
        // Runs after the note is written, so the trace keeps the hook even if the reaction throws
        // or destroys the probe. Without a reaction this relies on an empty Action doing nothing.
        reaction_(*this, hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string& trace_;
    Reaction reaction_;
};

class SceneTest : public Support::EngineTest {
protected:
    Engine::Ref<Probe> Add(const char* name, const Engine::Ref<Engine::SceneObject>& parent = nullptr,
                           Probe::Reaction reaction = nullptr) {
        return Engine::SceneObject::Create(name, parent)->AddComponent<Probe>(trace, std::move(reaction));
    }

    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};
