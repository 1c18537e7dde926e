#pragma once

#include "engine/base/Asset.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

/// A sound from a .wav file, held in the form in which it is played. Loading one needs no sound device.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Throws an error of the kind `Format` if the file is unreadable or holds no sound.
    explicit AudioClip(std::string_view wavFile);

    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds.
    double Length() const { return static_cast<double>(samples_.size()) / (SampleRate * Channels); }

    /// Left and right in turn.
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    std::vector<std::int16_t> samples_;
};

} // namespace Engine
