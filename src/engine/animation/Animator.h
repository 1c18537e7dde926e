#pragma once

#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <optional>

namespace Engine {

struct Keyframe {
    static void Describe(TypeBuilder<Keyframe>& type);

    float time = 0; ///< In seconds.
    Vector3 value;
};

/// One part of an object's local pose over time. Rotations are Euler angles, so a track can turn any number of times.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    static void Describe(TypeBuilder<AnimationTrack>& type);

    Ref<SceneObject> target;
    Property property = Property::Position;
    bool smooth = true;         ///< Eases out of each key and into the next.
    std::vector<Keyframe> keys; ///< In the order of their times.
};

void Describe(EnumBuilder<AnimationTrack::Property>& type);

/// It lasts until its latest key.
struct AnimationState {
    static void Describe(TypeBuilder<AnimationState>& type);

    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// Plays one named, key-framed state at a time, in game time. A state that does not loop stays at its end.
/// While the animator is disabled its time stands still.
///
///     animator->Play("Open");
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// A number for a state's name, fit to be stored: its 32-bit FNV-1a hash.
    static std::int32_t StateHash(std::string_view name);

    /// Shows the state at once, `normalizedTime` of the way through, and plays on from there. An unknown state is a
    /// warning in the log, and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void Play(std::int32_t stateHash, float normalizedTime = 0);

    /// Whether that state has been started and has not reached its end.
    bool IsPlaying(std::string_view state) const;

private:
    void OnFrame() override;
    bool Start(std::int32_t stateHash, float normalizedTime);
    void Show();

    std::vector<AnimationState> states_;
    float speed_ = 1;
    std::optional<std::size_t> playing_;
    float time_ = 0;
};

} // namespace Engine
