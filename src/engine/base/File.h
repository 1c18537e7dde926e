#pragma once

#include <optional>
#include <string>

namespace Engine {

/// A whole regular file, byte for byte; nothing if it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder that holds the running program.
std::string ProgramFolder();

} // namespace Engine
