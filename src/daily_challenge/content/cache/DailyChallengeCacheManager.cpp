/*
 * Each pack has two halves, a file named by its id and an entry in the cache record, and this code
 * changes and tests them separately. SaveFile writes the bytes first and lists the pack only when
 * that succeeded; the content tables then say which month uses or awaits which pack. The tables
 * belong to the data controller and are reached through Tables(), so a change is made in its
 * record and then saved by a call on it. DeleteFileData leaves that save to its caller.
 */
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"

#include "base/TypeName.h"
#include "core/data/AtomicFile.h"
#include "core/data/ContainedPath.h"
#include "core/data/CrcCalculator.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <exception>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;

fs::path DailyChallengeCacheManager::DefaultFolder() {
    return fs::path(Utils::ApplicationUtils::OpsResources()) / Constants::PackageId;
}

DailyChallengeCacheManager::DailyChallengeCacheManager(DailyChallengeDataController& data, fs::path folder)
    : _data(data), _folder(std::move(folder)) {
    // The callback captures this, so the destructor has to replace it and the data controller must
    // outlive this object.
    _data.SetPackExists([this](const DailyChallengeBackendFileModel& file) { return IsFileExists(&file); });
}

DailyChallengeCacheManager::~DailyChallengeCacheManager() {
    // Leaves an answer that needs no cache manager: from here on a pack counts as absent instead
    // of the callback reaching a destroyed object.
    _data.SetPackExists([](const DailyChallengeBackendFileModel&) { return false; });
}

void DailyChallengeCacheManager::AddContentToCached(const DailyChallengeBackendContentModel& content) {
    // A month has one entry at most: a second content with the same Date overwrites the first.
    Tables().CachedContent[content.Date] = content;
    _data.SaveCacheManagerData();
}

void DailyChallengeCacheManager::AddContentToUpdate(const DailyChallengeBackendContentModel& content) {
    // The month's entry in CachedContent is left alone, so it keeps its present pack until
    // ApplyUpdates moves this one over.
    Tables().CachedContentToUpdate[content.Date] = content;
    _data.SaveCacheManagerData();
}

void DailyChallengeCacheManager::ApplyUpdates(const DailyChallengeBackendFileModel& file) {
    DailyChallengeCacheManagerDataModel& tables = Tables();
    if (tables.CachedContentToUpdate.Empty()) {
        return;
    }
    // Moved months are collected first and removed after the loop, since removing entries from a
    // table while walking it could upset the iteration. With two months waiting for file 7 and one
    // for file 8, a call with file 7 moves the first two and leaves the third waiting.
    std::vector<std::uint32_t> moved;
    for (const auto& [month, content] : tables.CachedContentToUpdate) {
        if (content.FileId == file.FileId) {
            tables.CachedContent[month] = content;
            moved.push_back(month);
        }
    }
    for (const std::uint32_t month : moved) {
        tables.CachedContentToUpdate.Remove(month);
    }
    _data.SaveCacheManagerData();
}

bool DailyChallengeCacheManager::IsFileDataExists(const DailyChallengeBackendFileModel* file) const {
    return file != nullptr && Tables().CachedFiles.ContainsKey(file->FileId);
}

bool DailyChallengeCacheManager::IsFileExists(const DailyChallengeBackendFileModel* file) const {
    if (file == nullptr) {
        return false;
    }
    const std::optional<fs::path> path = GetPath(FileName(*file));
    // With an error_code a failed look-up reads as false instead of throwing; a directory of that
    // name does not count as a pack either.
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool DailyChallengeCacheManager::IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const {
    return IsFileDataExists(file) && IsFileExists(file);
}

bool DailyChallengeCacheManager::IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                                         FileCheckFailReason& reason) const {
    reason = FileCheckFailReason::None;
    // A null file takes the same branch as an unlisted pack, so file can be dereferenced further
    // down.
    const DailyChallengeBackendFileModel* cached = file ? Tables().CachedFiles.Find(file->FileId) : nullptr;
    if (cached == nullptr || !IsFileExists(cached)) {
        reason = FileCheckFailReason::FileNotExist;
        return false;
    }
    // Taken without a test because IsFileExists has just found a path for the same name.
    const fs::path path = *GetPath(FileName(*cached));
    // An unreadable file gives no CRC, and an empty optional never equals a number, so it ends as
    // a CRC failure. The bytes are judged before the dates: a damaged pack fails with Crc even
    // when it is also too old.
    if (FileCrc(path) == cached->Crc) {
        // Equal stamps count as current: a listed pack of 100 passes for a file of 100 and fails
        // with UpdatedAt for a file of 101.
        if (cached->UpdatedAt >= file->UpdatedAt) {
            return true;
        }
        reason = FileCheckFailReason::UpdatedAt;
        return false;
    }
    DailyChallengeAnalytics::SendGameHandledException("CacheManager.IsSameOrNewerFileExists",
                                                      GameHandledException::read_exception, path.string(),
                                                      "crc is invalid");
    reason = FileCheckFailReason::Crc;
    return false;
}

std::optional<fs::path> DailyChallengeCacheManager::GetPath(std::string_view fileName) const {
    return DataManagement::ContainedPath(_folder, fileName);
}

std::string DailyChallengeCacheManager::FileName(const DailyChallengeBackendFileModel& file) {
    return std::to_string(file.FileId);
}

bool DailyChallengeCacheManager::SaveFile(std::span<const std::uint8_t> data,
                                          const DailyChallengeBackendFileModel& file) {
    // Listing comes after the write; the other way round, a failed write would leave an entry
    // whose file does not match it.
    if (!TrySaveFile(FileName(file), data, file.Crc)) {
        return false;
    }
    AddFileToCached(file);
    _data.SaveModuleData();
    return true;
}

bool DailyChallengeCacheManager::TrySaveFile(std::string_view fileName, std::span<const std::uint8_t> data,
                                             std::uint32_t crc) {
    const std::optional<fs::path> path = GetPath(fileName);
    if (!path) {
        DailyChallengeAnalytics::Error(ErrorType::os, ErrorCode::WriteToFile,
                                       "path=" + std::string(fileName));
        return false;
    }
    // Checked before the write, so a wrong pack never replaces a good one.
    if (DataManagement::CrcCalculator::GetCrc(data) != crc) {
        DailyChallengeAnalytics::SendGameHandledException(
            "CacheManager", GameHandledException::read_exception, path->string(), "crc is invalid");
        return false;
    }
    // CreateDirectory can throw a filesystem_error, so it sits inside the handler with the write
    // and a disk failure comes back as false.
    try {
        CreateDirectory(*path);
        DataManagement::AtomicFile::WriteAllBytes(*path, data);
        return true;
    } catch (const std::exception& e) {
        DailyChallengeAnalytics::Error(ErrorType::os, ErrorCode::WriteToFile, Base::TypeName(typeid(e)));
        return false;
    }
}

void DailyChallengeCacheManager::AddFileToCached(const DailyChallengeBackendFileModel& file) {
    Tables().CachedFiles[file.FileId] = file;
    _data.SaveCacheManagerData();
}

bool DailyChallengeCacheManager::DeleteFile(const DailyChallengeBackendFileModel& file) {
    if (!Tables().CachedFiles.ContainsKey(file.FileId)) {
        return false;
    }
    // The name is rebuilt from the id, so FileId is the one field of the argument that matters
    // here.
    const std::optional<fs::path> path = GetPath(FileName(file));
    return path && DeleteFile(*path);
}

bool DailyChallengeCacheManager::DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // fs::remove returns false for a missing file without setting the error, hence the test of the
    // error and not of the result.
    return !error;
}

void DailyChallengeCacheManager::DeleteFileData(const DailyChallengeBackendFileModel& file) {
    Tables().CachedFiles.Remove(file.FileId);
}

void DailyChallengeCacheManager::CreateDirectory(const fs::path& filePath) {
    const fs::path folder = filePath.parent_path();
    if (!fs::is_directory(folder)) {
        fs::create_directories(folder);
    }
}

std::optional<std::uint32_t> DailyChallengeCacheManager::FileCrc(const fs::path& path) {
    try {
        return DataManagement::CrcCalculator::GetCrc(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
