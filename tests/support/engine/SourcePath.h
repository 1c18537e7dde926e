#pragma once

#include <string>

namespace Support {

/// A file or folder of the source tree, such as "src/VantrelSDK/Resources".
std::string SourcePath(const std::string& relative);

} // namespace Support
