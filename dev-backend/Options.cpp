/*
 * Finds the shipped configuration folder through Linux's link to the running executable.
 */
#include "dev-backend/Options.h"

namespace DevBackend {

std::filesystem::path ShippedConfiguration() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "dev-backend";
}

} // namespace DevBackend
