#include "storage/store/DataReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/data/UniqueFd.h"
#include "storage/store/AnalyticEvents.h"

namespace Corvane::LocalDataStorage {
namespace {

std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open '" + path + "'");
    }
    const DataManagement::UniqueFd file(fd);
    struct stat info {};
    // The size is a hint: the file may still change while it is read.
    std::vector<std::uint8_t> bytes(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1
                                                                                 : 64 * 1024);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "cannot read '" + path + "'");
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

DataReader::DataReader(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic, DataRemover remover)
    : _saveFilesCount(saveFilesCount), _analytic(std::move(analytic)), _remover(std::move(remover)) {}

std::optional<PathData> DataReader::TryCreatePathData(const std::string& fullPath, ReadResult& failedResult) const {
    std::optional<PathData> pathData = PathProcessor::TryCreatePathData(fullPath);
    if (!pathData) {
        failedResult = ReadResult::FromFailure(ReadFailureReason::IncorrectPath, Backups::CreateEmpty(fullPath));
        _analytic->SendReadFailure(failedResult);
    }
    return pathData;
}

ReadResult DataReader::ReadSync(const PathData& pathData, const ReadResult::RestoreFunction& restore) const {
    std::optional<Backups> backups;
    try {
        backups.emplace(pathData, _saveFilesCount, _remover, _analytic.get());
    } catch (...) {
        return ReadResult::FromFailure(ReadFailureReason::Undefined, Backups::CreateEmpty(pathData.FullPath),
                                       std::current_exception());
    }
    if (backups->IsEmpty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileNotFound, std::move(*backups));
    }
    const std::string latest = backups->GetLatest();
    backups->AddChecked(latest);
    return Read(latest, *backups, restore);
}

ReadResult DataReader::Read(const std::string& backup, const Backups& backups,
                            const ReadResult::RestoreFunction& restore) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadAllBytes(backup);
    } catch (...) {
        return ReadResult::FromFailure(ReadFailureReason::Undefined, backups, std::current_exception());
    }
    if (bytes.empty()) {
        return ReadResult::FromFailure(ReadFailureReason::FileIsEmpty, backups);
    }
    return ReadResult::FromSuccess(std::move(bytes), backups, restore);
}

} // namespace Corvane::LocalDataStorage
