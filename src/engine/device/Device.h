#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Vector.h"
#include "engine/device/SystemLanguage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class DevicePlatform { Android, IPhone, Editor };

void Describe(EnumBuilder<DevicePlatform>& type);

struct ApplicationInfo {
    /// The package name.
    std::string identifier = "com.example.game";
    std::string version = "1.0";
    /// Where the application is installed; not the data folder.
    std::string dataPath = {};
};

struct AdvertisingId {
    /// Empty when there is none; `error` then says why.
    std::string id;
    bool trackingEnabled = false;
    std::string error = {};
};

/// A slot: what the device says and does, for the main thread. The default is a `DesktopDevice`.
class Device : public Object {
public:
    /// Values of the sleep time-out, beside a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SleepAsSystemSays = -2;

    static std::shared_ptr<Device> CreateDefault();

    virtual DevicePlatform GetPlatform() const = 0;
    bool IsEditor() const { return GetPlatform() == DevicePlatform::Editor; }

    virtual const ApplicationInfo& Application() const = 0;

    /// The same at every launch.
    virtual std::string UniqueId() = 0;

    /// Answers in a later frame, on the main thread; on some devices never.
    virtual void RequestAdvertisingId(Action<const AdvertisingId&> onAnswer) = 0;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual SystemLanguage Language() const = 0;

    /// The part of a screen of this size that no cut-out or system bar covers, in pixels with y up.
    virtual Rect SafeArea(Vector2 screenSize) const = 0;

    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int seconds) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;

    /// Hands an http, https or store link to the system. Links also come from servers, so any other is logged and left
    /// alone. Says whether the link was handed on.
    bool OpenLink(const std::string& url);

    /// `pattern` is milliseconds, off and on in turn; it repeats from the index `repeat`, or with -1 not at all.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    void VibrateFor(std::int64_t milliseconds) { Vibrate({0, milliseconds}, -1); }

private:
    virtual void OpenCheckedLink(const std::string& url) = 0;
};

} // namespace Engine
