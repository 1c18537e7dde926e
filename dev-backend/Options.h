#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace DevBackend {

/// The configuration folder that comes with the project: ../share/dev-backend, seen from the running program's folder.
std::filesystem::path ShippedConfiguration();

/// How a Server runs. `clock` and `random` are called on the server's threads, one call at a time.
struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// The SQLite file, created when missing. Empty keeps everything in memory.
    std::filesystem::path database;
    std::filesystem::path configuration = ShippedConfiguration();
    /// Files from elsewhere to serve as /files/<name>. They hide the configuration's files of the same name.
    std::map<std::string, std::filesystem::path> extraFiles;
    /// Unix seconds. Empty reads the system clock.
    std::function<std::int64_t()> clock;
    /// A number from 0 to `count` - 1, for prizes and draws (never for session tickets). Empty draws at random.
    std::function<int(int count)> random;
};

} // namespace DevBackend
