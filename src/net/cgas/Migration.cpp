/*
 * Turns a cache folder of JSON texts into one of serialized records, in place. The marker is
 * looked for first and ends the call when present; otherwise the metas are converted or the folder
 * is created, then the coordinator file is converted, and the marker is written at the end. The
 * steps go one by one through CacheActions::DoSafely, and their order matters, because the marker
 * carries the same extension as the metas.
 */
#include "net/cgas/Migration.h"

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/json/IJsonProvider.h"
#include "net/cgas/CacheActions.h"
#include "net/cgas/CachePaths.h"
#include "net/cgas/CgasRecords.h"
#include "storage/serialization/GeneratedContainer.h"

#include <nlohmann/json.hpp>

namespace Corvane::CGAS {

namespace {

namespace fs = std::filesystem;
using enum GameHandledException;
namespace RegularFile = DataManagement::RegularFile;

std::string ReadText(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = RegularFile::ReadAll(path, RegularFile::Limits::SavedValue);
    return std::string(bytes.begin(), bytes.end());
}

template <class T> void WriteRecord(const fs::path& path, const T& record) {
    const std::vector<std::uint8_t> bytes = Serialization::GeneratedContainer<T>::SerializeContainer(record);
    DataManagement::AtomicFile::WriteAllBytes(path, bytes);
}

// The older meta's three values with Crc 0, or why not.
std::optional<CachedResourceMetaV2> TryGetMetaV1(const fs::path& metaPath, const Json::IJsonProvider& json,
                                                 const Analytics& analytics) {
    const std::string id = CachePaths::GetResourceIdByMetaPath(metaPath);
    std::string text;
    try {
        text = ReadText(metaPath);
        if (!text.empty()) {
            const nlohmann::json document = json.Parse(text);
            if (document.is_object()) {
                CachedResourceMetaV2 meta;
                // A missing key takes the default, while a value of another type throws:
                // {"ETag":"x"} gives "x", 0 and "", but "ExpirationSeconds":"5" ends in the catch
                // below.
                meta.ETag = document.value("ETag", std::string());
                meta.ExpirationSeconds = document.value("ExpirationSeconds", std::int32_t{0});
                meta.LastAccessTimeUtc = document.value("LastAccessTimeUtc", std::string());
                return meta;
            }
        }
        // Reached by an empty text and by JSON that is no object, such as [1]; neither throws, so
        // they are reported here.
        CacheActions::Report(analytics, migration_exeption, id,
                             "Incorrect meta: " + metaPath.string() + ". Meta: " + text);
    } catch (const std::exception& error) {
        CacheActions::Report(analytics, migration_exeption, id, error.what());
    }
    // Both kinds of failure come here, and the file is removed so that no text stays where a
    // record is expected.
    CacheActions::DoSafely(
        analytics, [&] { fs::remove(metaPath); }, migration_exeption, metaPath.string());
    return std::nullopt;
}

void MigrateMetaFiles(const fs::path& folder, const Json::IJsonProvider& json, const Analytics& analytics) {
    // The paths are collected before anything is changed, because the loop below deletes and
    // rewrites files, and whether a running directory iterator sees such changes is unspecified.
    std::vector<fs::path> metas;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_regular_file() && it->path().extension() == CachePaths::CorvaneMetaFormat) {
            metas.push_back(it->path());
        }
    }
    for (const fs::path& metaPath : metas) {
        if (const auto meta = TryGetMetaV1(metaPath, json, analytics)) {
            CacheActions::DoSafely(
                analytics, [&] { WriteRecord(metaPath, *meta); }, migration_exeption,
                CachePaths::GetResourceIdByMetaPath(metaPath));
        }
    }
}

void MigrateCoord(const fs::path& folder, const Json::IJsonProvider& json, const Analytics& analytics) {
    const fs::path path = folder / CachePaths::CoordCacheFileName;
    if (!fs::exists(path)) {
        return;
    }
    CacheActions::DoSafely(
        analytics,
        [&] {
            // All hosts are read before the write, so a text that does not parse or a host that is
            // no string throws before the old file is replaced. Without "cdn", or with null there,
            // a record without hosts is written.
            const nlohmann::json document = json.Parse(ReadText(path));
            CoordContentResponseModelV2 coord;
            if (document.is_object() && document.contains("cdn") && !document.at("cdn").is_null()) {
                for (const auto& host : document.at("cdn")) {
                    coord.Cdns.push_back(host.get<std::string>());
                }
            }
            WriteRecord(path, coord);
        },
        migration_exeption, path.string());
}

} // namespace

void MigrateToBinary(const fs::path& cacheFolder, const Json::IJsonProvider& json,
                     const Analytics& analytics) {
    fs::path marker = cacheFolder / CachePaths::MigrationFlagName;
    // += extends the file name itself, where / would name a child of it.
    marker += CachePaths::CorvaneMetaFormat;
    std::error_code error;
    if (fs::exists(marker, error)) {
        return;
    }
    if (fs::is_directory(cacheFolder, error)) {
        CacheActions::DoSafely(
            analytics, [&] { MigrateMetaFiles(cacheFolder, json, analytics); }, migration_exeption,
            cacheFolder.string());
    } else {
        CacheActions::DoSafely(
            analytics, [&] { fs::create_directories(cacheFolder); }, GameHandledException::write_exception,
            cacheFolder.string());
    }
    CacheActions::DoSafely(
        analytics, [&] { MigrateCoord(cacheFolder, json, analytics); }, migration_exeption,
        (cacheFolder / CachePaths::CoordCacheFileName).string());
    // Written after the metas are scanned: an earlier marker would match their extension, be read
    // as an empty meta and be deleted. A run that ends before this line is repeated by the next
    // call.
    CacheActions::DoSafely(
        analytics, [&] { DataManagement::AtomicFile::WriteAllBytes(marker, {}); }, migration_exeption,
        std::string(CachePaths::MigrationFlagName));
}

} // namespace Corvane::CGAS
