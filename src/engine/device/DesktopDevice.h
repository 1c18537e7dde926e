#pragma once

#include "engine/device/Device.h"

#include <optional>

namespace Engine {

struct DesktopDeviceSettings {
    /// What the computer plays.
    DevicePlatform platform = DevicePlatform::Android;

    /// An empty data path becomes the program's folder.
    ApplicationInfo application = {};

    /// Without one, the language of the user's locale.
    std::optional<SystemLanguage> language = {};
};

/// A computer that stands in for a phone. Its identifiers are random, and are kept in the data folder beside the
/// preferences, so that deleting those does not make it another device. It has no cut-outs and does not vibrate.
///
///     Provide<Device, DesktopDevice>(DesktopDeviceSettings{.platform = DevicePlatform::IPhone});
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopDeviceSettings settings = {});

    DevicePlatform GetPlatform() const override { return settings_.platform; }
    const ApplicationInfo& Application() const override { return settings_.application; }
    std::string UniqueId() override;
    void RequestAdvertisingId(Action<const AdvertisingId&> onAnswer) override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    SystemLanguage Language() const override;
    Rect SafeArea(Vector2 screenSize) const override { return Rect::FromCorners({}, screenSize); }
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) override;
    void SetClipboardText(const std::string& text) override;
    void Vibrate(const std::vector<std::int64_t>&, int) override {}

private:
    void OpenCheckedLink(const std::string& url) override;
    void AnswerAdvertisingIdRequests();

    DesktopDeviceSettings settings_;
    std::string uniqueId_;
    std::string advertisingId_;
    std::vector<Action<const AdvertisingId&>> advertisingIdRequests_;
    int sleepTimeout_ = SleepAsSystemSays;
};

} // namespace Engine
