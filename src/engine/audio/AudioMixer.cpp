/*
 * Plays clips on a fixed set of channels and works without a sound device too. Play puts a voice
 * on a free channel and returns an id, by which SetVolume and Stop find the channel again.
 * channels_ records what each channel was last given and keeps its clip alive. With a Speaker,
 * SDL_mixer tells whether a channel is busy; without one, the clock does.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {

/// The open sound device.
class AudioMixer::Speaker {
public:
    // Gives null on failure, with the audio subsystem shut down again if it had been started.
    static std::unique_ptr<Speaker> Open() {
        constexpr int BufferFrames = 1024;
        // Set before the subsystem starts, so that SDL leaves the process's interrupt and
        // termination signals alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, AudioClip::Channels, BufferFrames, nullptr,
                                /*allowed changes*/ 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(MaxVoices);
        return std::make_unique<Speaker>();
    }

    ~Speaker() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The channel must be silent.
    void Play(int channel, const Voice& voice) {
        const std::span<const std::int16_t> samples = voice.clip->Samples();
        // SDL_mixer keeps a pointer to the chunk while it plays, so the chunk lives in the
        // speaker, one for each channel.
        Mix_Chunk& chunk = chunks_[static_cast<std::size_t>(channel)];
        // The chunk points straight at the clip's samples, so the clip must outlive the playback;
        // the voice in channels_ sees to that. The const_cast is there because the field is not
        // const, though the mixer only reads it.
        chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                 .alen = static_cast<Uint32>(samples.size_bytes()),
                 .volume = MIX_MAX_VOLUME};
        SetVolume(channel, voice.volume);
        Mix_PlayChannel(channel, &chunk, voice.loops ? -1 : 0);
    }

    // Adding a half rounds to the nearest step: 0.7 * 128 + 0.5 = 90.1 gives 90.
    void SetVolume(int channel, float volume) { Mix_Volume(channel, Truncate(volume * MIX_MAX_VOLUME + 0.5F)); }

private:
    std::array<Mix_Chunk, MaxVoices> chunks_{};
};

AudioMixer::AudioMixer() : channels_(MaxVoices) {}

AudioMixer::~AudioMixer() = default;

// May be called again: an open speaker is kept and the pause handler is resubscribed. After a
// failure a further call tries anew.
bool AudioMixer::OpenDevice() {
    if (!speaker_)
        speaker_ = Speaker::Open();
    if (!speaker_) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    Runtime::Current().PauseChanged().Resubscribe(Bind(this, &AudioMixer::OnPauseChanged));
    return true;
}

// Takes the lowest free channel. Without a clip or a free channel it returns 0 and raises no
// event.
AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<AudioClip> clip, float volume, bool loops) {
    int channel = 0;
    while (channel < MaxVoices && IsBusy(channel))
        ++channel;
    if (!clip || channel == MaxVoices)
        return 0;

    const Voice voice{++lastId_, std::move(clip), Clamp01(volume), loops, Time::UnscaledElapsed()};
    if (speaker_) {
        Mix_HaltChannel(channel); // Waits for the device's thread to be done with the channel's previous clip.
        speaker_->Play(channel, voice);
        // A voice started during a pause is held at its beginning until the game resumes.
        if (Runtime::Current().IsPaused())
            Mix_Pause(channel);
    }
    // This may release the channel's previous clip, so it must come after the halt: until then the
    // device could still read its samples.
    channels_[channel] = voice;
    // Raised once the voice is recorded, so listeners can already use its id.
    started.Raise(voice);
    return voice.id;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    const int channel = ChannelOf(id);
    if (channel < 0)
        return;
    channels_[channel].volume = Clamp01(volume);
    if (speaker_)
        speaker_->SetVolume(channel, channels_[channel].volume);
}

void AudioMixer::Stop(VoiceId id) {
    const int channel = ChannelOf(id);
    if (channel < 0)
        return;
    if (speaker_)
        Mix_HaltChannel(channel);
    // Drops the clip only after the channel has been halted.
    channels_[channel] = {};
}

std::vector<AudioMixer::Voice> AudioMixer::Playing() const {
    std::vector<Voice> voices;
    for (int channel = 0; channel < MaxVoices; ++channel) {
        if (IsBusy(channel))
            voices.push_back(channels_[channel]);
    }
    return voices;
}

bool AudioMixer::IsBusy(int channel) const {
    // SDL_mixer counts a paused channel as playing, so a pause frees no channel.
    if (speaker_)
        return Mix_Playing(channel) != 0;
    const Voice& voice = channels_[channel];
    // A clip of 2 seconds started at 10 is busy until 12; a loop is busy until it is stopped.
    return voice.clip && (voice.loops || Time::UnscaledElapsed() < voice.startedAt + voice.clip->Length());
}

int AudioMixer::ChannelOf(VoiceId id) const {
    for (int channel = 0; channel < MaxVoices; ++channel) {
        // A finished voice stays recorded until its channel is reused, so a matching id is not
        // enough.
        if (channels_[channel].id == id && IsBusy(channel))
            return channel;
    }
    return -1;
}

// Subscribed only by OpenDevice, once there is a device to pause.
void AudioMixer::OnPauseChanged(bool paused) {
    constexpr int AllChannels = -1;
    if (paused)
        Mix_Pause(AllChannels);
    else
        Mix_Resume(AllChannels);
}

} // namespace Engine
