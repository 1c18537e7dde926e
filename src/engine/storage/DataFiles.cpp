#include "engine/storage/DataFiles.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Text.h"
#include "engine/scene/Runtime.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace Engine::DataFiles {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int number_;
};

Error WriteError(const std::string& path) {
    const int cause = errno;
    return Error(ErrorKind::Io, "Cannot write " + path + ": " + std::generic_category().message(cause));
}

/// A failure here shows when the file is opened.
std::string MakeFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    if (fs::create_directories(folder, ignored))
        fs::permissions(folder, fs::perms::owner_all, ignored);
    return folder;
}

} // namespace

bool IsAvailable() {
    return !Runtime::Current().Settings().dataFolder.empty();
}

std::string PathOf(std::string_view name) {
    if (!IsAvailable())
        throw Error(ErrorKind::Io, "The engine has no data folder");
    if (name.starts_with('/'))
        name.remove_prefix(1);
    const auto isPlain = [](std::string_view step) {
        return !step.empty() && step != ".." && step.find('\0') == std::string_view::npos;
    };
    if (!std::ranges::all_of(Split(name, '/'), isPlain))
        throw Error(ErrorKind::InvalidArgument, "Not a file of the data folder: " + std::string(name));
    return Runtime::Current().Settings().dataFolder + "/" + std::string(name);
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return IsAvailable() && fs::exists(PathOf(name), ignored);
}

std::optional<std::string> Read(std::string_view name) {
    return IsAvailable() ? ReadFile(PathOf(name)) : std::nullopt;
}

void Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    // The draft has a fixed name so that killed processes leave no litter; the lock keeps a second process out of it.
    const Descriptor folder(MakeFolderOf(path), O_RDONLY | O_DIRECTORY);
    flock(folder.Number(), LOCK_EX);
    const std::string draftPath = path + ".new";
    unlink(draftPath.c_str());

    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    if (!draft.IsOpen() || !draft.WriteAll(bytes) || fsync(draft.Number()) != 0 ||
        rename(draftPath.c_str(), path.c_str()) != 0) {
        const Error error = WriteError(path);
        unlink(draftPath.c_str());
        throw error;
    }
    // Makes the rename outlast a power cut. Not every file system can, and the file is whole either way.
    fsync(folder.Number());
}

void Append(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    MakeFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen())
        throw WriteError(path);
    const off_t size = lseek(file.Number(), 0, SEEK_END);
    if (!file.WriteAll(bytes)) {
        const Error error = WriteError(path);
        std::error_code ignored;
        fs::resize_file(path, static_cast<std::uintmax_t>(size), ignored);
        throw error;
    }
}

} // namespace Engine::DataFiles
