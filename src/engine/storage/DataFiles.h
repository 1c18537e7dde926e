#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files of the running engine's data folder, readable by their owner alone. For the main thread.
///
/// A name is relative to the folder, with or without a leading slash; one that leads out of it throws. So does a write
/// that fails, with `ErrorKind::Io`. An engine without a data folder has no files and can write none.
namespace Engine::DataFiles {

/// Whether the running engine has a data folder.
bool IsAvailable();

std::string PathOf(std::string_view name);

bool Exists(std::string_view name);

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);

/// Replaces the file whole and waits for the disk. A failure, or the death of the process at any moment, leaves the old
/// content or the new. Folders are made on the way.
void Write(std::string_view name, std::string_view bytes);

/// Adds to the end of the file, or makes it, without waiting for the disk. A failure adds nothing.
void Append(std::string_view name, std::string_view bytes);

} // namespace Engine::DataFiles
