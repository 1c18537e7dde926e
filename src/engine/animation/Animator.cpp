/*
 * Plays key-framed states by sampling tracks at a shared clock and writing the values into their
 * targets' local poses. Both forms of Play go through a name's hash to Start, which picks the
 * state, sets the clock and calls Show. From then on OnFrame moves the clock by the scaled frame
 * time and calls Show again. Show wraps the clock or ends the state before it applies the tracks.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

// A track without keys counts as 0, so a state that has no keys at all lasts 0 seconds.
float LengthOf(const AnimationState& state) {
    float duration = 0;
    for (const AnimationTrack& track : state.tracks)
        duration = std::max(duration, track.keys.empty() ? 0 : track.keys.back().time);
    return duration;
}

// The track must have a key, which Apply checks. Before the first key its value holds, after the
// last one the last value.
Vector3 Sample(const AnimationTrack& track, float time) {
    // Strictly later, so last.time <= time < next->time below and the interpolation never divides
    // by zero. Of two keys with the same time the second wins, which makes a jump.
    const auto next = std::ranges::find_if(track.keys, [&](const Keyframe& key) { return key.time > time; });
    if (next == track.keys.begin())
        return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == track.keys.end())
        return last.value;
    const float t = InverseLerp(last.time, next->time, time);
    // The smooth curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.156, while 0 and 1
    // stay as they are.
    return Lerp(last.value, next->value, track.smooth ? t * t * (3 - 2 * t) : t);
}

void Apply(const AnimationTrack& track, float time) {
    if (!track.target || track.keys.empty())
        return;
    const Vector3 value = Sample(track, time);
    switch (track.property) {
    case AnimationTrack::Property::Position: track.target->SetLocalPosition(value); break;
    case AnimationTrack::Property::Rotation: track.target->SetLocalRotation(Quaternion::Euler(value)); break;
    case AnimationTrack::Property::Scale: track.target->SetLocalScale(value); break;
    }
}

} // namespace

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
}

void Describe(EnumBuilder<AnimationTrack::Property>& type) {
    type.Values({"Position", "Rotation", "Scale"});
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target)
        .Field("property", &AnimationTrack::property)
        .Field("smooth", &AnimationTrack::smooth)
        .Field("keys", &AnimationTrack::keys);
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("name", &AnimationState::name)
        .Field("loop", &AnimationState::loop)
        .Field("tracks", &AnimationState::tracks);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Component>().Field("states", &Animator::states_).Field("speed", &Animator::speed_);
}

std::int32_t Animator::StateHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    // The hash is unsigned so that the product may wrap, and the letter is cast so that a byte
    // above 127 is not sign-extended.
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Start(StateHash(state), normalizedTime))
        Log::Warning(Format("The animator of \"{0}\" has no state \"{1}\"", Owner().Name(), state));
}

void Animator::Play(std::int32_t stateHash, float normalizedTime) {
    if (!Start(stateHash, normalizedTime))
        Log::Warning(Format("The animator of \"{0}\" has no state with the hash {1}", Owner().Name(), stateHash));
}

bool Animator::IsPlaying(std::string_view state) const {
    return playing_ && states_[*playing_].name == state;
}

bool Animator::Start(std::int32_t stateHash, float normalizedTime) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (StateHash(states_[i].name) == stateHash) {
            playing_ = i;
            // Halfway (0.5) into a state of 2 seconds sets the clock to 1.
            time_ = normalizedTime * LengthOf(states_[i]);
            Show();
            return true;
        }
    }
    return false;
}

void Animator::OnFrame() {
    if (!playing_)
        return;
    time_ += Time::Delta() * speed_;
    Show();
}

// Needs playing_ to be set. Ending a state clears only the index; the tracks are still applied
// once more, which leaves the targets at their last keys. A looping state of length 0 ends at once
// instead of being wrapped by zero.
void Animator::Show() {
    const AnimationState& state = states_[*playing_];
    const float duration = LengthOf(state);
    if (state.loop && duration > 0)
        time_ = Repeat(time_, duration);
    else if (time_ >= duration)
        playing_.reset();
    for (const AnimationTrack& track : state.tracks)
        Apply(track, time_);
}

} // namespace Engine
