/*
 * Reads whole files as bytes and finds the running program's folder through Linux's /proc.
 */
#include "engine/base/File.h"

#include <filesystem>
#include <fstream>

namespace Engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured ends the read early and yields nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
