/*
 * Reads and writes named save files in one folder and turns their bytes into typed records. The
 * typed getters go through Decode, whose callback checks and decodes in one step, so bytes that do
 * not parse are refused while the checked reader is still at work. Bytes that came from a backup
 * are written back through SetDataToFile, the same path that ordinary saves take. Damage and
 * failed writes are reported to analytics, and in read-only mode SetDataToFile refuses to write.
 */
#include "daily_challenge/core/DailyChallengeDataProvider.h"

#include "core/data/AtomicFile.h"
#include "core/data/CheckedSaveFile.h"
#include "core/data/ContainedPath.h"
#include "core/data/SaveNotices.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <exception>
#include <string>
#include <system_error>

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;

DailyChallengeDataProvider::DailyChallengeDataProvider()
    : DailyChallengeDataProvider(fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
                                 Constants::PackageId) {}

DailyChallengeDataProvider::DailyChallengeDataProvider(fs::path folder) : _folder(std::move(folder)) {}

std::optional<fs::path> DailyChallengeDataProvider::GetPath(std::string_view name) const {
    // An empty result stops both reading and writing before a file is touched.
    return DataManagement::ContainedPath(_folder, name);
}

bool DailyChallengeDataProvider::CheckDirectory() const {
    std::error_code error;
    // create_directories returns false when it made nothing, which also happens if the folder
    // appeared in the meantime. The second is_directory call tells that case from a real failure.
    if (fs::is_directory(_folder, error) || fs::create_directories(_folder, error) ||
        fs::is_directory(_folder, error)) {
        return true;
    }
    DailyChallengeAnalytics::SendGameHandledException(Constants::PackageId,
                                                      GameHandledException::write_exception, std::nullopt,
                                                      "Can't create module directory");
    return false;
}

std::optional<std::vector<std::uint8_t>>
DailyChallengeDataProvider::ReadDataFromFile(std::string_view name) const {
    // Accepts any bytes: judging the content of a raw read is left to the caller.
    return Read(name, [](std::span<const std::uint8_t>) { return true; });
}

std::optional<std::vector<std::uint8_t>>
DailyChallengeDataProvider::Read(std::string_view name,
                                 const std::function<bool(std::span<const std::uint8_t>)>& accepts) const {
    const std::optional<fs::path> path = GetPath(name);
    std::error_code error;
    // Without its folder there is no file either.
    if (!path || !fs::is_directory(_folder, error)) {
        return std::nullopt;
    }
    DataManagement::CheckedSaveFile::ReadOptions options;
    options.SetAside = !_readOnly;
    auto read = DataManagement::CheckedSaveFile::Read(*path, accepts, options);
    using DataManagement::CheckedSaveFile::Damage;
    // A refusal by `accepts` counts as a parse error, other damage as a read error. Only the
    // damage is tested, so it is reported even when a backup supplies the bytes.
    if (read.FileDamage == Damage::Rejected) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::parse_error);
    } else if (read.FileDamage != Damage::None) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::read_exception);
    }
    // The backup answered: put back in the file's place at once, so the
    // next start reads it without a word.
    if (read.FromBackup && read.Bytes) {
        // The result is ignored on purpose of the return below: the bytes are good for this
        // session even if they could not be put back.
        SetDataToFile(*read.Bytes, name);
    }
    return std::move(read.Bytes);
}

bool DailyChallengeDataProvider::SetDataToFile(std::span<const std::uint8_t> bytes,
                                               std::string_view name) const {
    const std::optional<fs::path> path = GetPath(name);
    // These cases return false without a report. Refusing empty input keeps a save from replacing
    // a file with nothing.
    if (_readOnly || !path || bytes.empty()) {
        return false;
    }
    if (!CheckDirectory()) {
        DataManagement::SaveNotices::WriteFailed(_folder.string(), "Can't create module directory");
        return false;
    }
    DataManagement::AtomicFile::WriteOptions options;
    options.Fault = _writeFault;
    std::string failure;
    // Write signals failure by throwing, which is turned into a result here. `failure` is
    // overwritten on each attempt, so the notice carries the second one's message.
    const auto write = [&] {
        try {
            DataManagement::CheckedSaveFile::Write(*path, bytes, options);
            return true;
        } catch (const std::exception& e) {
            failure = e.what();
            return false;
        }
    };
    if (write()) {
        return true;
    }
    // A failed write left the old file as it was: try once more, never
    // deleting what is there; each failure is reported, and the player is
    // told when the second fails too.
    const bool written = write();
    // Reached only after a first failure. If the retry works, one report is sent and the result is
    // true; if it fails too, there are two reports and one notice.
    DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::write_exception);
    if (!written) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::write_exception);
        DataManagement::SaveNotices::WriteFailed(path->string(), failure);
    }
    return written;
}

template <class T> std::optional<T> DailyChallengeDataProvider::Decode(std::string_view name) const {
    std::optional<T> decoded;
    // The bytes Read returns are dropped, since the value was already decoded inside the check. A
    // refused attempt leaves `decoded` untouched, so it holds a value only if some bytes were
    // accepted.
    Read(name, [&decoded](std::span<const std::uint8_t> bytes) {
        auto read = DailyChallengeSerializer().TryDeserialize<T>(bytes);
        if (!read) {
            return false;
        }
        decoded = std::move(*read);
        return true;
    });
    return decoded;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeDataProvider::GetModuleData() const {
    return Decode<DailyChallengeModuleDataModel>(Constants::ModuleDataFile);
}

std::optional<DailyChallengeBackendDataModel> DailyChallengeDataProvider::GetBackendData() const {
    std::optional<DailyChallengeBackendDataModel> data =
        Decode<DailyChallengeBackendDataModel>(Constants::ResourcesManagerDataFile);
    // The controller finds reply files through the dictionary, so it is prepared before the record
    // is handed out. A record without a reply passes as it is, and the controller gives it an
    // empty one.
    if (data && data->Response) {
        data->Response->PrepareDictionary();
    }
    return data;
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeDataProvider::GetCacheManagerData() const {
    return Decode<DailyChallengeCacheManagerDataModel>(Constants::CacheManagerDataFile);
}

} // namespace Corvane::Tallyrun::DailyChallenge
