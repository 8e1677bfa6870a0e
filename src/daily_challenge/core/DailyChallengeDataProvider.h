#pragma once

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// The module's three files in its folder (OpsSaveDirectory() +
// "com.corvane.dailychallenge"), each one container of the module's record
// format, read and written whole.
//
// Each file is kept as the game keeps its saves (CheckedSaveFile): a
// checksum list, a backup of the version before the last save, mode 0600,
// and a kill mid-write leaves the old or the new file. A file that cannot
// be read, does not check or cannot be decoded is reported (handled
// exception with the file name as source), renamed "<name>.corrupt"
// (replacing an older one) and its backup answers, else nothing; the player
// is told once. A save that fails twice is told as the game's are. Main
// thread only.
class DailyChallengeDataProvider {
public:
    // The game's module folder.
    DailyChallengeDataProvider();
    explicit DailyChallengeDataProvider(std::filesystem::path folder);

    const std::filesystem::path& CachePath() const { return _folder; }
    // None for a name that would leave the folder.
    std::optional<std::filesystem::path> GetPath(std::string_view name) const;
    // The folder exists or was made; else reported ("com.corvane.dailychallenge",
    // write_exception, "Can't create module directory").
    bool CheckDirectory() const;

    // The bytes (the backup's for a damaged file, saved back in its place
    // unless read-only); none when missing (silent), or damaged without a
    // backup (read_exception, set aside).
    std::optional<std::vector<std::uint8_t>> ReadDataFromFile(std::string_view name) const;
    // Writes nothing for no bytes or without the folder; a failed write is
    // tried once more, each failure reported (write_exception). True when
    // the file holds the bytes.
    bool SetDataToFile(std::span<const std::uint8_t> bytes, std::string_view name) const;

    // The decoded record, or none (missing, unreadable, or not decodable:
    // parse_error, set aside). The reply's look-ups are prepared.
    std::optional<DailyChallengeModuleDataModel> GetModuleData() const;
    std::optional<DailyChallengeBackendDataModel> GetBackendData() const;
    std::optional<DailyChallengeCacheManagerDataModel> GetCacheManagerData() const;

    // Refuses every write: for tools that only look.
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    // For tests: the crash-safe writer's fault hook (AtomicFile::WriteOptions).
    void SetWriteFault(std::function<int(int call)> fault) { _writeFault = std::move(fault); }

private:
    template <class T> std::optional<T> Decode(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>>
    Read(std::string_view name, const std::function<bool(std::span<const std::uint8_t>)>& accepts) const;

    std::filesystem::path _folder;
    bool _readOnly = false;
    std::function<int(int)> _writeFault;
};

} // namespace Corvane::Tallyrun::DailyChallenge
