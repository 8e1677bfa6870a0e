/*
 * Builds one pack for each month folder and a settings file that lists them all. BuildShippedPacks
 * goes through the months in order: Lists collects a folder's level lists, the pack is built in
 * memory, Write stores it, and its entries are added to the settings. The settings are written
 * last, so they name only packs that are already on disk. A failure part of the way leaves the
 * packs of earlier months in place.
 */
#include "daily_challenge/tools/DailyChallengePacks.h"

#include "core/data/AtomicFile.h"
#include "core/data/CrcCalculator.h"
#include "core/data/RegularFile.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Tools {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The year the shipped months are dated in; repeatable, they stand for the
// same month of every year.
constexpr int PackYear = 2024;

// Looks only in the folder itself, not below it, and the ending is compared with its letter case,
// so "2024-03.JSON" is passed over.
std::vector<fs::path> Lists(const fs::path& month) {
    std::vector<fs::path> lists;
    for (const fs::directory_entry& entry : fs::directory_iterator(month)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            lists.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Without the sort the resources could be added
    // differently from run to run, and the pack's bytes and CRC with them.
    std::ranges::sort(lists);
    return lists;
}

void Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::create_directories(path.parent_path());
    DataManagement::AtomicFile::WriteAllBytes(path, bytes);
}

} // namespace

Base::Result<int, PackFailure> BuildShippedPacks(const fs::path& source, const fs::path& assets) {
    std::error_code error;
    // The form with an error code does not throw, which matters because this check stands outside
    // the try block.
    if (!fs::is_directory(source, error)) {
        return Base::Fail(PackFailure::BadSource, std::string("no month folders in ") + source.string());
    }
    DailyChallengeLocalContentSettings settings;
    settings.Response.IsRepeatable = true;
    const fs::path packs = assets / Constants::StreamingPacksFolder / Constants::PackageId /
                           DailyChallengeLocalPath::PlatformName(settings.Platform);
    // A fixed date instead of the time of the run, so that building again from the same sources
    // leaves the settings unchanged.
    const std::uint32_t updatedAt = DateTimeExtensions::ToUnixTimestamp(Core::DateTime(PackYear, 1, 1));
    try {
        for (int month = 1; month <= 12; ++month) {
            const fs::path folder =
                source / (month < 10 ? "0" + std::to_string(month) : std::to_string(month));
            // A month may be absent. Later months keep their own numbers, since ids come from the
            // month and not from a running count.
            if (!fs::is_directory(folder)) {
                continue;
            }
            CVR::CvrPackageWriter writer(true);
            int count = 0;
            for (const fs::path& list : Lists(folder)) {
                auto bytes = DataManagement::RegularFile::TryReadAll(
                    list, DataManagement::RegularFile::Limits::SavedFile,
                    DataManagement::RegularFile::Links::Follow);
                if (!bytes) {
                    return Base::Fail(PackFailure::BadSource, "cannot read " + list.string());
                }
                // The resource is named by the hash of the file name without its ending:
                // "2024-03.json" is stored under the hash of "2024-03", the form
                // DcLevels::AssetName gives for a day in that month.
                writer.AddResource(CVR::HashValue::Hash(list.stem().string()), *bytes);
                ++count;
            }
            // Unlike an absent folder, a folder without a list stops the build.
            if (count == 0) {
                return Base::Fail(PackFailure::BadSource,
                                  "no level list (YYYY-MM.json) in " + folder.string());
            }
            const Bytes pack = writer.Build();
            // The month number serves as every id and as the file name: March is written to the
            // file "3", and its entries carry 3 as well.
            const auto id = static_cast<std::uint32_t>(month);
            Write(packs / std::to_string(id), pack);
            settings.Response.Content.push_back(
                {DateTimeExtensions::ToUnixTimestamp(Core::DateTime(PackYear, month, 1)), id, id, updatedAt});
            // The CRC is taken over the same bytes that were written above, so it matches the file
            // on disk.
            settings.Response.Files.push_back(
                {id, std::to_string(id), DataManagement::CrcCalculator::GetCrc(pack), updatedAt});
        }
        if (settings.Response.Content.empty()) {
            return Base::Fail(PackFailure::BadSource, "no month folders (01 … 12) in " + source.string());
        }
        const std::string text = settings.ToJson().dump(2) + "\n";
        Write(assets / "settings" / DailyChallengeLocalContentSettings::FileName,
              std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        return Base::Fail(PackFailure::WriteFailed, std::string("cannot write the packs: ") + e.what());
    }
    return static_cast<int>(settings.Response.Content.size());
}

} // namespace Corvane::Tallyrun::DailyChallenge::Tools
