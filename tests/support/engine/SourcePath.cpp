/*
 * Puts the SOURCE_FOLDER string literal in front of a relative path.
 */
#include "support/engine/SourcePath.h"

namespace Support {

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

} // namespace Support
