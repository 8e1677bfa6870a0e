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
// Writes go through the crash-safe writer: a kill mid-write leaves the old or
// the new file. A file that cannot be read or decoded is reported (handled
// exception with the file name as source) and renamed "<name>.corrupt",
// replacing an older one, so that the fresh record written after it never
// erases what it may still hold. Main thread only.
class DailyChallengeDataProvider {
public:
    static constexpr std::string_view CorruptPostfix = ".corrupt";

    // The game's module folder.
    DailyChallengeDataProvider();
    explicit DailyChallengeDataProvider(std::filesystem::path folder);

    const std::filesystem::path& CachePath() const { return _folder; }
    // None for a name that would leave the folder.
    std::optional<std::filesystem::path> GetPath(std::string_view name) const;
    // The folder exists or was made; else reported ("com.corvane.dailychallenge",
    // write_exception, "Can't create module directory").
    bool CheckDirectory() const;

    // The bytes; none when missing (silent), empty or unreadable
    // (read_exception, set aside).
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
    void SetAside(const std::filesystem::path& path) const;

    std::filesystem::path _folder;
    bool _readOnly = false;
    std::function<int(int)> _writeFault;
};

} // namespace Corvane::Tallyrun::DailyChallenge
