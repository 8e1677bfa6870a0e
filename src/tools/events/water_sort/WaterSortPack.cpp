/*
 * Converts a folder of authoring JSON into one package of serialized records. AuthoringFiles lists
 * the sources, Resources turns each into bytes under its resource name and stops at the first
 * wrong file, and PackLevels hashes the names and builds the package in memory. Pack adds the
 * output file and the messages, while other commands can call PackLevels for the bytes alone. The
 * game's checks are not run here.
 */
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/water_sort/WaterSortAuthoring.h"
#include "tools/events/water_sort/WaterSortToolCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;

// The number in "Sequence3.json", or none.
std::optional<std::uint32_t> SegmentOf(const std::string& fileName) {
    // The name must start with "Sequence" and end in ".json", as the caller and AuthoringFiles
    // make sure; otherwise the length below would be wrong. For "Sequence3.json" it is 14 - 8 - 5
    // = 1, which leaves "3", and for "Sequence.json" it is 0, which gives none.
    constexpr std::string_view prefix = "Sequence";
    const std::string_view digits =
        std::string_view(fileName).substr(prefix.size(), fileName.size() - prefix.size() - 5);
    std::uint32_t segment = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), segment);
    // The whole of `digits` must be read, so "Sequence3b.json" has no segment. Leading zeros are
    // accepted: "Sequence03.json" is segment 3 as well.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return segment;
}

std::vector<std::filesystem::path> AuthoringFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The size test leaves out a file named just ".json".
        const bool json = name.size() > 5 && name.ends_with(".json");
        if (json && (name.starts_with("Level") || name.starts_with("Sequence")) && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // A fixed order makes it predictable which of several wrong files is reported, and which of
    // two files for one resource counts as the second.
    std::sort(files.begin(), files.end());
    return files;
}

// Every resource of the package by name, or the message of the first file
// that is wrong.
Base::Result<std::map<std::string, std::vector<std::uint8_t>>, WaterSortAuthoring::AuthoringFailure>
Resources(const std::vector<std::filesystem::path>& files) {
    using Failure = WaterSortAuthoring::AuthoringFailure;
    std::map<std::string, std::vector<std::uint8_t>> resources;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const auto text = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::ToolSource);
        if (!text) {
            return Base::Fail(Failure::BadJson, text.Error().message);
        }
        const auto json = Json::TryParseLimited(*text);
        if (!json) {
            return Base::Fail(Failure::BadJson,
                              file.string() + " is not valid JSON: " + json.Error().message);
        }
        std::string resource;
        std::optional<std::vector<std::uint8_t>> bytes;
        if (name.starts_with("Sequence")) {
            const auto segment = SegmentOf(name);
            auto sequence = WaterSortAuthoring::SequenceFromJson(*json);
            // The file name is judged before the content: when both are wrong, the message is
            // about the name. sequence.Error() is read only when the segment is there, which means
            // the sequence is what failed.
            if (!segment || !sequence) {
                return Base::Fail(
                    Failure::BadJson,
                    file.string() + ": " +
                        (segment ? sequence.Error().message
                                 : "a sequence file is named Sequence{segment}.json (Sequence1.json)"));
            }
            resource = "Sequence" + std::to_string(*segment);
            bytes = WaterSortSerializer::Serialize(*sequence);
        } else {
            auto level = WaterSortAuthoring::LevelFromJson(*json);
            if (!level) {
                return Base::Fail(Failure::BadJson, file.string() + ": " + level.Error().message);
            }
            // A level is named by its Id member and not by its file: a Level_easy.json with Id 12
            // becomes "Levels/Level12". A sequence takes its number from the file name, since its
            // JSON holds none.
            resource = "Levels/Level" + std::to_string(level->Id);
            bytes = WaterSortSerializer::Serialize(*level);
        }
        if (!bytes) {
            return Base::Fail(Failure::BadJson, file.string() + ": too large to write as a record");
        }
        // emplace leaves the first entry in place and returns false for a second one, so two level
        // files with the same Id are an error and neither silently replaces the other.
        if (!resources.emplace(resource, std::move(*bytes)).second) {
            return Base::Fail(Failure::BadJson, file.string() + ": a second file for " + resource);
        }
    }
    return resources;
}

} // namespace

Base::Result<PackedLevels, WaterSortAuthoring::AuthoringFailure>
PackLevels(const std::filesystem::path& folder) {
    const auto files = AuthoringFiles(folder);
    if (files.empty()) {
        return Base::Fail(WaterSortAuthoring::AuthoringFailure::BadJson,
                          folder.string() + " holds no Level*.json or Sequence*.json");
    }
    const auto resources = Resources(files);
    if (!resources) {
        return resources.Error();
    }
    CVR::CvrPackageWriter writer(false);
    PackedLevels packed;
    // The map is walked in name order, so the resources are added in the same order whatever order
    // the folder lists its files in.
    for (const auto& [name, bytes] : *resources) {
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
        // The folder part of the name tells the two kinds apart. As there are only two, the
        // sequences are the rest: 12 resources with 10 levels leave 2.
        packed.Levels += name.starts_with("Levels/") ? 1 : 0;
    }
    packed.Sequences = resources->size() - packed.Levels;
    packed.Package = writer.Build();
    return packed;
}

// Wrong source files end with ExitUsage, a failed write with ExitFailed. The output is written
// only after the whole package is built, so a mistake in the source leaves an existing output file
// as it was.
int Pack(const std::filesystem::path& folder, const std::filesystem::path& output) {
    const auto packed = PackLevels(folder);
    if (!packed) {
        std::cerr << ProgramName << ": " << packed.Error().message << "\n";
        return Common::ExitUsage;
    }
    if (const auto written = Common::WriteOutputFile(output, packed->Package); !written) {
        std::cerr << ProgramName << ": " << written.Error().message << "\n";
        return Common::ExitFailed;
    }
    std::cout << "Packed " << packed->Levels << " levels and " << packed->Sequences << " sequences into "
              << output.string() << " (" << packed->Package.size() << " bytes).\n";
    return Common::ExitOk;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
