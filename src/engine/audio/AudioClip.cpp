/*
 * Decodes a WAV file in memory into 16-bit stereo samples at the mixer's rate. The constructor
 * lets SDL parse and convert the data and keeps its own copy, so the file's bytes are not needed
 * afterwards.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetFile.h"
#include "engine/base/Error.h"
#include "engine/reflection/TypeBuilder.h"

#include <SDL_audio.h>

#include <cstring>

namespace Engine {
namespace {

void Require(bool succeeded) {
    if (!succeeded)
        throw Error(ErrorKind::Format, std::string("Not a readable WAV file: ") + SDL_GetError());
}

} // namespace

AudioClip::AudioClip(std::string_view wavFile) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    Require(SDL_LoadWAV_RW(SDL_RWFromConstMem(wavFile.data(), static_cast<int>(wavFile.size())), /*close*/ 1, &format,
                           &data, &length));
    // SDL allocated the data, so SDL must free it, also when a later step throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (length == 0)
        throw Error(ErrorKind::Format, "The WAV file holds no sound");

    // Converted in one piece: SDL's streams drop the last milliseconds, and a loop would stumble.
    SDL_AudioCVT conversion{};
    // 0 means that no conversion is needed and is no failure; only a negative result is.
    Require(SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Channels,
                              SampleRate) >= 0);
    // SDL converts in place, so the buffer must have room for the largest intermediate form,
    // len_mult times the input.
    std::vector<Uint8> buffer(std::size_t{length} * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(buffer.data(), data, length);
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(length);
    Require(SDL_ConvertAudio(&conversion) == 0);
    // len_cvt is in bytes: one second is 44100 * 2 channels * 2 bytes = 176400, which makes 88200
    // samples.
    samples_.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
    std::memcpy(samples_.data(), buffer.data(), Samples().size_bytes());
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    const auto load = [](std::string bytes, std::string_view) -> std::shared_ptr<Asset> {
        return std::make_shared<AudioClip>(bytes);
    };
    type.Declare(AssetFile{{".wav"}, load});
}

} // namespace Engine
