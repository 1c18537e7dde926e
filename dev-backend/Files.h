#pragma once

#include "dev-backend/Options.h"

#include <optional>

namespace DevBackend {

/// The whole of a regular file; nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// What is served under /files/: the configuration's files/ folder and the embedder's extra files, and nothing that a
/// name or a symbolic link could reach beyond them. Files are read anew each time, so an edit shows at once.
class Files {
public:
    struct File {
        std::string content;
        const char* mediaType;
    };

    explicit Files(const Options& options);

    std::optional<File> Find(const std::string& name) const;

private:
    std::optional<std::filesystem::path> Locate(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::path> extraFiles_;
};

} // namespace DevBackend
