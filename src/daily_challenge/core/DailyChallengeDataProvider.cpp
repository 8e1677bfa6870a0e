#include "daily_challenge/core/DailyChallengeDataProvider.h"

#include "core/data/AtomicFile.h"
#include "core/data/ContainedPath.h"
#include "core/data/RegularFile.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <exception>
#include <string>
#include <system_error>

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;
using DataManagement::RegularFile::ReadFailure;

DailyChallengeDataProvider::DailyChallengeDataProvider()
    : DailyChallengeDataProvider(fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
                                 Constants::PackageId) {}

DailyChallengeDataProvider::DailyChallengeDataProvider(fs::path folder) : _folder(std::move(folder)) {}

std::optional<fs::path> DailyChallengeDataProvider::GetPath(std::string_view name) const {
    return DataManagement::ContainedPath(_folder, name);
}

bool DailyChallengeDataProvider::CheckDirectory() const {
    std::error_code error;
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
    const std::optional<fs::path> path = GetPath(name);
    std::error_code error;
    // Without its folder there is no file either.
    if (!path || !fs::is_directory(_folder, error)) {
        return std::nullopt;
    }
    auto read =
        DataManagement::RegularFile::TryReadAll(*path, DataManagement::RegularFile::Limits::SavedFile);
    if (!read && read.Error().reason == ReadFailure::Missing) {
        return std::nullopt;
    }
    if (!read || read->empty()) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::read_exception);
        SetAside(*path);
        return std::nullopt;
    }
    return std::move(*read);
}

bool DailyChallengeDataProvider::SetDataToFile(std::span<const std::uint8_t> bytes,
                                               std::string_view name) const {
    const std::optional<fs::path> path = GetPath(name);
    if (_readOnly || !path || !CheckDirectory() || bytes.empty()) {
        return false;
    }
    DataManagement::AtomicFile::WriteOptions options;
    options.Fault = _writeFault;
    const auto write = [&] {
        try {
            DataManagement::AtomicFile::WriteAllBytes(*path, bytes, options);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (write()) {
        return true;
    }
    // A failed write left the old file as it was: try once more, never
    // deleting what is there; each failure is reported.
    const bool written = write();
    DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::write_exception);
    if (!written) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::write_exception);
    }
    return written;
}

void DailyChallengeDataProvider::SetAside(const fs::path& path) const {
    if (_readOnly) {
        return;
    }
    std::error_code ignored;
    fs::rename(path, fs::path(path).concat(CorruptPostfix), ignored);
}

template <class T> std::optional<T> DailyChallengeDataProvider::Decode(std::string_view name) const {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadDataFromFile(name);
    if (!bytes) {
        return std::nullopt;
    }
    auto read = DailyChallengeSerializer().TryDeserialize<T>(*bytes);
    if (!read) {
        DailyChallengeAnalytics::SendGameHandledException(name, GameHandledException::parse_error);
        if (const std::optional<fs::path> path = GetPath(name)) {
            SetAside(*path);
        }
        return std::nullopt;
    }
    return std::move(*read);
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeDataProvider::GetModuleData() const {
    return Decode<DailyChallengeModuleDataModel>(Constants::ModuleDataFile);
}

std::optional<DailyChallengeBackendDataModel> DailyChallengeDataProvider::GetBackendData() const {
    std::optional<DailyChallengeBackendDataModel> data =
        Decode<DailyChallengeBackendDataModel>(Constants::ResourcesManagerDataFile);
    if (data && data->Response) {
        data->Response->PrepareDictionary();
    }
    return data;
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeDataProvider::GetCacheManagerData() const {
    return Decode<DailyChallengeCacheManagerDataModel>(Constants::CacheManagerDataFile);
}

} // namespace Corvane::Tallyrun::DailyChallenge
