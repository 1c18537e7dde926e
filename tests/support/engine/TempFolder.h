#pragma once

#include <string>
#include <string_view>

namespace Support {

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::string Path(const std::string& relative = "") const;

    /// Makes the folders on the way.
    void Write(const std::string& relative, std::string_view bytes) const;

private:
    std::string path_;
};

} // namespace Support
