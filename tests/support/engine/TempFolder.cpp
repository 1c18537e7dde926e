/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its content
 * on destruction.
 */
#include "support/engine/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Support {
namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "vantrel-test-XXXXXX") {
    // Replaces the six X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::Path(const std::string& relative) const {
    return relative.empty() ? path_ : path_ + "/" + relative;
}

void TempFolder::Write(const std::string& relative, std::string_view bytes) const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
}

} // namespace Support
