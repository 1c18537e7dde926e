/*
 * Answers the engine's questions about the device from the computer it runs on: identifiers from
 * small files in the data folder, names from uname, the language from the environment. What needs
 * a window system is passed on to the `DesktopServices` slot. Requests for the advertising
 * identifier are queued and answered in the runtime's Answers phase, not inside the call.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/DesktopServices.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/DataFiles.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace Engine {
namespace {

/// Each x of `shape` becomes a hexadecimal digit. An identifier is what an account is logged in with, so the digits
/// come from the system, not from the engine's seeded chance.
std::string RandomId(std::string shape) {
    std::random_device entropy;
    for (char& character : shape) {
        if (character == 'x')
            character = "0123456789abcdef"[entropy() % 16];
    }
    return shape;
}

// Returns the trimmed contents of the file, or a new identifier when the file is missing, blank or
// unreadable. The new one is written unless a file exists that could not be read; then it serves
// without being stored.
std::string StoredId(std::string_view fileName, const char* shape) {
    const std::optional<std::string> stored = DataFiles::Read(fileName);
    if (stored && !IsBlank(*stored))
        return std::string(Trim(*stored));

    std::string id = RandomId(shape);
    // A file that cannot be read today may still hold the way to the player's account.
    if (!stored && DataFiles::Exists(fileName))
        Log::Error("Cannot read " + DataFiles::PathOf(fileName));
    else if (DataFiles::IsAvailable())
        RunLogged([&] { DataFiles::Write(fileName, id + "\n"); });
    return id;
}

utsname SystemNames() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

DesktopDevice::DesktopDevice(DesktopDeviceSettings settings) : settings_(std::move(settings)) {
    if (settings_.application.dataPath.empty())
        settings_.application.dataPath = ProgramFolder();
    Runtime::Current().On(FramePhase::Answers).Subscribe(Bind(this, &DesktopDevice::AnswerAdvertisingIdRequests));
}

std::string DesktopDevice::UniqueId() {
    // Kept after the first call, so the identifier stays the same during a run even if it could
    // not be stored.
    if (uniqueId_.empty())
        uniqueId_ = StoredId("device-id", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    return uniqueId_;
}

void DesktopDevice::RequestAdvertisingId(Action<const AdvertisingId&> onAnswer) {
    // The fixed 4 and 8 give the identifier the form of a random (version 4) UUID. It is ready
    // before the request is queued, so the answer can use it as it is.
    if (advertisingId_.empty())
        advertisingId_ = StoredId("advertising-id", "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx");
    advertisingIdRequests_.push_back(std::move(onAnswer));
}

std::string DesktopDevice::Model() const {
    return std::string("Desktop ") + SystemNames().machine;
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return std::string(names.sysname) + " " + names.release;
}

SystemLanguage DesktopDevice::Language() const {
    if (settings_.language)
        return *settings_.language;
    // In the order of precedence that POSIX gives them. An empty variable counts as unset, and the
    // first one with a value decides, even if its language turns out to be Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

void DesktopDevice::SetSleepTimeout(int seconds) {
    sleepTimeout_ = seconds;
    // A number of seconds is just remembered: any value but NeverSleep lets the screen sleep as
    // usual.
    Slot<DesktopServices>().keepScreenAwake(seconds == NeverSleep);
}

void DesktopDevice::SetClipboardText(const std::string& text) {
    Slot<DesktopServices>().setClipboardText(text);
}

void DesktopDevice::OpenCheckedLink(const std::string& url) {
    Slot<DesktopServices>().openLink(url);
}

void DesktopDevice::AnswerAdvertisingIdRequests() {
    // The queue is emptied before the first callback runs. A callback that makes a new request
    // thus does not change the list being walked, and gets its answer the next time round.
    for (const auto& onAnswer : std::exchange(advertisingIdRequests_, {}))
        RunLogged([&] { onAnswer({.id = advertisingId_, .trackingEnabled = true}); });
}

} // namespace Engine
