#pragma once

#include "base/Result.h"
#include "core/data/UniqueFd.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reading files that someone else may have placed: a shared or downloaded
// folder can hold a link to /dev/zero, a FIFO that never answers or a file far
// larger than any the program writes. Every read of a saved copy, a level,
// a meta or version file or a package goes through here.
namespace Corvane::DataManagement::RegularFile {

// Opens `path` for reading without following a link in its last step and
// without waiting for a writer (a FIFO); anything but a regular file is
// refused. Throws IOException naming the path.
UniqueFd Open(const std::filesystem::path& path);

// The whole content of `path`, opened as Open does. A file larger than
// `maxBytes` is refused without reading more than `maxBytes` + 1 bytes.
// Throws IOException.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path, std::size_t maxBytes);

// The size limit of each kind of outside file: far above any file the game
// ships or writes of that kind, and low enough that a hostile file's parsed
// form stays well under 200 MB.
namespace Limits {
inline constexpr std::size_t NativeJson = 3 * 1024 * 1024;   // DATA/native/*.json (100,000 A/B tests fit)
inline constexpr std::size_t SettingsJson = 2 * 1024 * 1024; // assets/settings, themes, sounds, texts' index
inline constexpr std::size_t SavedValue = 1024 * 1024; // one value the wrappers save (a date, a few texts)
inline constexpr std::size_t SavedFile =
    64 * 1024 * 1024; // a saved file of the store or a provider, the preferences
inline constexpr std::size_t Picture = 32 * 1024 * 1024;   // a picture, font or sound
inline constexpr std::size_t Package = 64 * 1024 * 1024;   // a shipped package or asset read whole
inline constexpr std::size_t ToolSource = 4 * 1024 * 1024; // a readable source a tool compiles
} // namespace Limits

enum class ReadFailure {
    Missing,          // nothing at the path
    NotRegularFile,   // a folder, FIFO, device or socket (or a refused link)
    TooLarge,         // over the kind's limit
    PermissionDenied, // there, but not ours to read
    Failed,           // any other error of the system
};

// Whether the last step of the path may be a link. Shipped files may be
// linked into place; the default refuses links as Open does.
enum class Links { Refuse, Follow };

// ReadAll as a result: a missing file is a reason of its own, so that an
// optional file can be left out quietly while anything else is reported.
// The message names the path and what is wrong.
Base::Result<std::vector<std::uint8_t>, ReadFailure>
TryReadAll(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::Refuse);
Base::Result<std::string, ReadFailure> TryReadText(const std::filesystem::path& path, std::size_t maxBytes,
                                                   Links links = Links::Refuse);

} // namespace Corvane::DataManagement::RegularFile
