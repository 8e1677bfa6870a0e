#pragma once

#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/core/DailyChallengeDataController.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

enum class FileCheckFailReason { None = 0, FileNotExist = 1, Crc = 2, UpdatedAt = 3 };

// The month packs on disk (one file per pack, named by its file id in
// decimal) and the three tables of the cache record that say which are
// present, which month uses which and which month waits for a newer one.
//
// A pack's bytes are checked against their CRC-32 before anything is
// written, then written whole through the crash-safe writer: a pack name
// never holds a partial or wrong pack. Every table change except
// DeleteFileData saves the cache record at once. Names that would leave the
// pack folder (from a reply or a stored record) name no file. Main thread.
class DailyChallengeCacheManager {
public:
    // The game's pack folder: OpsResources() joined with the module's id.
    static std::filesystem::path DefaultFolder();

    // Answers the data controller's pack-on-disk test while it lives.
    DailyChallengeCacheManager(DailyChallengeDataController& data,
                               std::filesystem::path folder = DefaultFolder());
    ~DailyChallengeCacheManager();
    DailyChallengeCacheManager(const DailyChallengeCacheManager&) = delete;
    DailyChallengeCacheManager& operator=(const DailyChallengeCacheManager&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

    void AddContentToCached(const DailyChallengeBackendContentModel& content);
    void AddContentToUpdate(const DailyChallengeBackendContentModel& content);
    // Moves every waiting month that uses `file`'s id into use; saves when
    // anything was waiting, moved or not.
    void ApplyUpdates(const DailyChallengeBackendFileModel& file);

    bool IsFileDataExists(const DailyChallengeBackendFileModel* file) const;
    bool IsFileExists(const DailyChallengeBackendFileModel* file) const;
    bool IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const;
    // True when the listed pack on disk has its listed CRC and is not older
    // than `file`; else the reason (a CRC mismatch is also reported).
    bool IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                 FileCheckFailReason& reason) const;

    // None for a name that would leave the folder.
    std::optional<std::filesystem::path> GetPath(std::string_view fileName) const;
    static std::string FileName(const DailyChallengeBackendFileModel& file);

    // Saves a pack under its file id and lists it; the module record is
    // saved too. False (nothing listed, nothing written) on a CRC mismatch or
    // a failed write, each reported.
    bool SaveFile(std::span<const std::uint8_t> data, const DailyChallengeBackendFileModel& file);
    bool TrySaveFile(std::string_view fileName, std::span<const std::uint8_t> data, std::uint32_t crc);
    void AddFileToCached(const DailyChallengeBackendFileModel& file);

    // Deletes a listed pack's file (its entry stays); false when unlisted.
    bool DeleteFile(const DailyChallengeBackendFileModel& file);
    // True unless the deletion failed: also when there was no file.
    bool DeleteFile(const std::filesystem::path& path);
    // Unlists the pack without saving.
    void DeleteFileData(const DailyChallengeBackendFileModel& file);
    void CreateDirectory(const std::filesystem::path& filePath);

    // The CRC-32 of the pack file, none when it cannot be read.
    static std::optional<std::uint32_t> FileCrc(const std::filesystem::path& path);

private:
    DailyChallengeCacheManagerDataModel& Tables() const { return _data.CacheManagerData(); }

    DailyChallengeDataController& _data;
    std::filesystem::path _folder;
};

} // namespace Corvane::Tallyrun::DailyChallenge
