#pragma once

#include "engine/base/Slot.h"
#include "engine/device/Device.h"

namespace QuenvarFramework::FileHelper {

/// The address of a file that ships inside the Android package. As in any path join, an absolute name stands alone.
inline std::string GetStreamingAssetsPath(const std::string& fileName) {
    if (fileName.starts_with('/'))
        return fileName;
    return "jar:file://" + Engine::Slot<Engine::Device>().Application().dataPath + "/!assets/" + fileName;
}

} // namespace QuenvarFramework::FileHelper
