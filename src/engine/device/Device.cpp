/*
 * Holds what devices share: the default device, the names of the platforms, and the check that a
 * link passes before a device's own OpenCheckedLink gets it.
 */
#include "engine/device/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/DesktopDevice.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace Engine {
namespace {

bool MayBeOpened(std::string_view url) {
    constexpr std::string_view Schemes[] = {"http://", "https://", "market://", "itms-apps://"};
    const std::string lower = ToLowerAscii(url);
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

void Describe(EnumBuilder<DevicePlatform>& type) {
    type.Values({"Android", "IPhone", "Editor"});
}

std::shared_ptr<Device> Device::CreateDefault() {
    return std::make_shared<DesktopDevice>();
}

bool Device::OpenLink(const std::string& url) {
    if (!MayBeOpened(url)) {
        Log::Warning("Not a web or store link, so it is not opened: " + url);
        return false;
    }
    // Some launchers split their argument at spaces.
    OpenCheckedLink(ReplaceAll(url, " ", "%20"));
    return true;
}

} // namespace Engine
