/*
 * Tests clips, sources and the mixer with generated WAV files of one constant level. Most tests
 * open no device: they step the engine and read the mixer's voices, so that playback is judged by
 * time and volume alone. The last two choose an SDL driver through the environment, which must be
 * set before the device is opened, and one compares the samples that were actually written.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/base/File.h"
#include "engine/base/Time.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

constexpr std::int16_t Level = 8000;

/// A mono file that holds one level throughout.
std::string Wav(std::uint32_t rate, std::uint32_t sampleCount) {
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    std::string file = "RIFF" + bytes(36 + 2 * sampleCount) + "WAVEfmt " + bytes(16) + bytes(0x10001) + bytes(rate) +
                       bytes(2 * rate) + bytes(0x100002) + "data" + bytes(2 * sampleCount);
    for (std::uint32_t i = 0; i < sampleCount; ++i)
        file += bytes(Level);
    return file;
}

class AudioTest : public Support::EngineTest {
protected:
    void OnLaunch() override {
        RegisterAudioTypes();
        WriteAsset("Second.wav", Wav(22050, 22050));
        WriteAsset("Player.json",
                   R"({"components": {"AudioSource": {"clip": "Second", "loop": true, "playOnEnable": true}}})");
    }

    void TearDown() override {
        // The environment belongs to the whole process, so the driver choice is cleared lest it
        // reach later tests.
        EngineTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }

    // The asset has `playOnEnable` and `loop` set, so the clone is already playing when it is
    // returned.
    static Ref<AudioSource> NewPlayer() { return Instantiate(Resources::Load<AudioSource>("Player")); }

    static std::vector<float> Volumes() {
        std::vector<float> volumes;
        for (const AudioMixer::Voice& voice : Slot<AudioMixer>().Playing())
            volumes.push_back(voice.volume);
        return volumes;
    }
};

TEST_F(AudioTest, AClipKeepsItsLengthAndABrokenOneIsRefused) {
    EXPECT_NEAR(Resources::Load<AudioClip>("Second")->Length(), 1, 0.001);
    // In turn: no data, a bare tag, a header without samples, and a rate of zero, which would
    // leave the length undefined.
    for (const std::string& bytes : {std::string(), std::string("RIFF"), Wav(22050, 0), Wav(0, 10)})
        EXPECT_THROW(AudioClip{bytes}, Error);
}

TEST_F(AudioTest, AClipLoopsOrEndsInUnscaledTimeAndStopsWithItsSource) {
    const Ref<AudioSource> source = NewPlayer();
    // Game time stands still from here on, so the clip can only end if playback follows unscaled
    // time.
    Time::SetScale(0);
    StepFor(3);
    EXPECT_TRUE(source->IsPlaying());

    source->SetLooping(false);
    source->Play();
    StepFor(0.9);
    // A single voice shows that Play restarted the source's voice and did not add another. At 0.9
    // of one second it still sounds; 0.2 later it has ended.
    EXPECT_THAT(Volumes(), ElementsAre(1));
    StepFor(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Owner().SetActive(false);
    source->Play();
    source->PlayOneShot(source->Clip());
    EXPECT_THAT(Volumes(), IsEmpty());
}

TEST_F(AudioTest, AOneShotKeepsTheVolumeItBeganWithAndOutlivesItsSource) {
    const Ref<AudioSource> source = NewPlayer();
    source->SetVolume(0.4F);
    source->PlayOneShot(source->Clip(), 0.5F);
    source->PlayOneShot(nullptr);
    source->SetVolume(0.9F);
    // The one-shot was fixed at 0.4 * 0.5 = 0.2 when it began, while the source's own voice
    // follows the later change to 0.9. The null clip added no voice.
    EXPECT_THAT(Volumes(), ElementsAre(FloatEq(0.9F), FloatEq(0.2F)));

    source->SetMuted(true);
    // A muted source starts no one-shot, yet its own voice stays listed at volume 0.
    source->PlayOneShot(source->Clip());
    EXPECT_THAT(Volumes(), ElementsAre(0, FloatEq(0.2F)));

    source->Owner().Destroy();
    Step();
    EXPECT_THAT(Volumes(), ElementsAre(FloatEq(0.2F)));
}

TEST_F(AudioTest, AFloodOfEffectsNeverCutsTheMusic) {
    const Ref<AudioSource> source = NewPlayer();
    // Twice as many effects as there are voices, so the limit is surely hit while the looping clip
    // holds one.
    for (int i = 0; i < 2 * AudioMixer::MaxVoices; ++i)
        source->PlayOneShot(source->Clip());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceItWarnsAndGoesOn) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Slot<AudioMixer>().OpenDevice());
    EXPECT_EQ(log.Count("No sound"), 1);
    EXPECT_TRUE(NewPlayer()->IsPlaying());
}

TEST_F(AudioTest, TheDeviceGetsTheClipAtItsVolume) {
    const std::string recording = folder.Path("output.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    AudioMixer& mixer = Slot<AudioMixer>();
    ASSERT_TRUE(mixer.OpenDevice());

    constexpr int Frames = 2000;
    const auto voice = mixer.Play(std::make_shared<AudioClip>(Wav(AudioClip::SampleRate, Frames)), 0.5F, false);
    // Nothing steps the engine here; the opened device alone moves the voice along.
    while (mixer.IsPlaying(voice))
        std::this_thread::yield();
    Quit();

    const std::string bytes = ReadFile(recording).value();
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    // Half volume turns 8000 into 4000, with 2 allowed for rounding. Silence around the clip falls
    // outside that range, and each mono frame must appear once per output channel.
    EXPECT_EQ(std::ranges::count_if(samples, [](int sample) { return std::abs(sample - Level / 2) <= 2; }),
              Frames * AudioClip::Channels);
}

} // namespace
} // namespace Engine
