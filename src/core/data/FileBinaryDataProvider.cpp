#include "core/data/FileBinaryDataProvider.h"

#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/data/ContainedPath.h"
#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "core/utils/ApplicationUtils.h"

#include <system_error>

namespace Corvane::DataManagement {

namespace ApplicationUtils = Utils::ApplicationUtils;

FileBinaryDataProvider::FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder)
    : _path(std::filesystem::path(GetPathForDataType(dataType)) / subfolder) {}

std::string FileBinaryDataProvider::GetPathForDataType(FileDataType dataType) {
    switch (dataType) {
    case FileDataType::GameSave:
        return ApplicationUtils::SaveDirectory();
    case FileDataType::GameContent:
        return ApplicationUtils::GameResources();
    case FileDataType::OpsSave:
        return ApplicationUtils::OpsSaveDirectory();
    case FileDataType::OpsContent:
        return ApplicationUtils::OpsResources();
    }
    throw Base::ArgumentException(
        "There is no save path for type: " + std::to_string(static_cast<std::int32_t>(dataType)), "dataType");
}

std::optional<std::filesystem::path> FileBinaryDataProvider::PathOf(const std::string& key) const {
    return ContainedPath(_path, key);
}

std::string FileBinaryDataProvider::GetSaveKey(const std::string& key) const {
    const auto path = PathOf(key);
    if (!path) {
        throw Base::ArgumentException("The key leads outside the provider's folder.", "key");
    }
    return path->string();
}

std::optional<FileBinaryDataProvider::Bytes> FileBinaryDataProvider::GetData(const std::string& key) const {
    const auto path = PathOf(key);
    if (!path) {
        return std::nullopt;
    }
    auto read = RegularFile::TryReadAll(*path, RegularFile::Limits::SavedFile);
    if (!read) {
        // A FIFO, folder or giant in its place: said once, read as no data.
        if (read.Error().reason != RegularFile::ReadFailure::Missing) {
            Log::EngineConsole::LogError(read.Error().message);
        }
        return std::nullopt;
    }
    return std::move(*read);
}

bool FileBinaryDataProvider::SaveData(const std::string& key, std::span<const std::uint8_t> data) {
    const auto path = PathOf(key);
    if (!path) {
        return false;
    }
    try {
        std::filesystem::create_directories(path->parent_path());
        AtomicFile::WriteAllBytes(*path, data);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool FileBinaryDataProvider::RemoveData(const std::string& key) {
    const auto path = PathOf(key);
    std::error_code error;
    if (!path || !std::filesystem::is_directory(path->parent_path(), error)) {
        return false;
    }
    std::filesystem::remove(*path, error);
    return !error;
}

} // namespace Corvane::DataManagement
