/*
 * Finds the file behind a requested name, reads it whole and pairs it with a media type. Locate
 * decides which path a name may stand for, and Find reads just what Locate returns; a name that is
 * refused and a file that is missing both end as an empty optional.
 */
#include "dev-backend/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace DevBackend {
namespace {

const char* MediaType(const std::filesystem::path& path) {
    constexpr std::pair<const char*, const char*> types[] = {{".svg", "image/svg+xml"},
                                                             {".png", "image/png"},
                                                             {".jpg", "image/jpeg"},
                                                             {".json", "application/json"},
                                                             {".csv", "text/csv; charset=utf-8"},
                                                             {".tsv", "text/tab-separated-values; charset=utf-8"}};
    // The comparison respects case, so "icon.PNG" falls through to the general type.
    for (const auto& [extension, type] : types)
        if (path.extension() == extension)
            return type;
    return "application/octet-stream";
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

// The folder is resolved once, links included, because Locate compares it with resolved paths. The
// weak form accepts a folder that does not exist.
Files::Files(const Options& options)
    : folder_(weakly_canonical(absolute(options.configuration / "files"))), extraFiles_(options.extraFiles) {}

std::optional<Files::File> Files::Find(const std::string& name) const {
    const auto path = Locate(name);
    auto content = path ? ReadFile(*path) : std::nullopt;
    if (!content)
        return std::nullopt;
    // The type follows the requested name, not the path on disk, which for an extra file may have
    // another extension.
    return File{std::move(*content), MediaType(name)};
}

std::optional<std::filesystem::path> Files::Locate(const std::string& name) const {
    // Extra files win over a file of the same name in the folder, and may lie anywhere.
    if (const auto extra = extraFiles_.find(name); extra != extraFiles_.end())
        return extra->second;
    std::error_code error;
    // Resolves ".." and links before the comparison, and fails when nothing exists there. The
    // comparison goes by whole path components: for the folder /a/files, /a/files-old/x differs at
    // the second name, though the text begins alike.
    auto path = canonical(folder_ / name, error);
    if (error || std::mismatch(folder_.begin(), folder_.end(), path.begin(), path.end()).first != folder_.end())
        return std::nullopt;
    return path;
}

} // namespace DevBackend
