#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}

namespace Corvane::Tallyrun::Tournaments {
class TournamentsPaths;
}

// What the tool's commands share: the module's files below a data folder,
// read and written as the game does, and the sample's names.
namespace Corvane::Tallyrun::Tournaments::Tools {

inline constexpr const char* SampleId = "sample-1";
inline constexpr const char* SampleResource = "tn_sample";

struct ModuleFiles {
    explicit ModuleFiles(const std::filesystem::path& dataDir);
    ~ModuleFiles();
    std::unique_ptr<LocalDataStorage::LocalStorage> Store;
    std::unique_ptr<TournamentsPaths> Paths;
};

// The desktop host's user id, made (with the other ids) when the folder has
// none; none, after a message, when its ids file holds no user id.
std::optional<std::string> UserId(const std::filesystem::path& dataDir);
// Stores the bundle as the content client keeps a downloaded resource.
bool CacheBundle(const std::filesystem::path& dataDir, const std::vector<std::uint8_t>& bytes);

} // namespace Corvane::Tallyrun::Tournaments::Tools
