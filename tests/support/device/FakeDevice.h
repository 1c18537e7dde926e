/*
 * Stands in for the device with plain public fields: a test sets what the getters return and reads
 * back what the setters and actions have stored. The advertising id alone comes later, through
 * callbacks kept until Answer runs in a frame.
 */
#pragma once

#include "engine/device/Device.h"

#include <optional>

namespace Support {

/// A device that says what the test sets, and keeps what it is told to do.
///
///     auto& device = Engine::Provide<Engine::Device, FakeDevice>();
class FakeDevice final : public Engine::Device {
public:
    // One call of Vibrate with its arguments unchanged.
    struct Vibration {
        std::vector<std::int64_t> pattern;
        int repeat;

        // Lets a test compare the whole list of vibrations with an expected one.
        bool operator==(const Vibration&) const = default;
    };

    // Subscribes to the current runtime, so an engine must be running already.
    FakeDevice();

    Engine::DevicePlatform platform = Engine::DevicePlatform::Android;
    Engine::ApplicationInfo application{.dataPath = "/app"};
    std::string uniqueId = "test-device";
    /// The answer of the next frame. While there is none, requests stay unanswered.
    std::optional<Engine::AdvertisingId> advertisingId = Engine::AdvertisingId{"test-advertising-id", true};
    std::string model = "Test Phone";
    std::string operatingSystem = "Test OS 1";
    Engine::SystemLanguage language = Engine::SystemLanguage::English;
    /// Without one, the whole screen.
    std::optional<Engine::Rect> safeArea;

    // Goes up when a request is made, whether or not it is ever answered.
    int advertisingIdRequests = 0;
    // Holds the last value set, with no check or conversion.
    int sleepTimeout = SleepAsSystemSays;
    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::vector<Vibration> vibrations;

    Engine::DevicePlatform GetPlatform() const override { return platform; }
    const Engine::ApplicationInfo& Application() const override { return application; }
    std::string UniqueId() override { return uniqueId; }
    void RequestAdvertisingId(Engine::Action<const Engine::AdvertisingId&> onAnswer) override;
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    Engine::SystemLanguage Language() const override { return language; }
    Engine::Rect SafeArea(Engine::Vector2 screenSize) const override;
    int SleepTimeout() const override { return sleepTimeout; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;

private:
    // Opens nothing; the links stay in the order of the calls.
    void OpenCheckedLink(const std::string& url) override { openedLinks.push_back(url); }
    void Answer();

    // Callbacks in the order of their requests, kept for as long as advertisingId is empty.
    std::vector<Engine::Action<const Engine::AdvertisingId&>> unanswered_;
};

} // namespace Support
