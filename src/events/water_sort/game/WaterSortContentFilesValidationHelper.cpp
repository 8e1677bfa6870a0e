/*
 * Checks level and sequence files for content mistakes and hands each one found to the caller as a
 * text. The path overloads read the file and pass its bytes on, or none if it is missing, to the
 * overloads that do the checking. Missing, unreadable or empty content ends a check at once, as
 * nothing after it could be judged. Later problems go through a local report function that both
 * sends the message and turns the answer to false, so one run can name several. Nothing is kept
 * between calls.
 */
#include "events/water_sort/game/WaterSortContentFilesValidationHelper.h"

#include "base/Format.h"
#include "core/data/RegularFile.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/records/WaterSortSerializer.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortContentFilesValidationHelper {

namespace {

namespace RegularFile = DataManagement::RegularFile;

// A missing file is none; a file that cannot be read is empty bytes, which
// the reader then refuses with its own message.
std::optional<std::vector<std::uint8_t>> ReadIfThere(const std::filesystem::path& file) {
    auto bytes = RegularFile::TryReadAll(file, RegularFile::Limits::Package);
    if (!bytes) {
        if (bytes.Error().reason == RegularFile::ReadFailure::Missing) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>{};
    }
    return std::move(*bytes);
}

// Counted colours in the order they first appear.
using ColorTotals = std::vector<std::pair<std::uint32_t, std::uint64_t>>;

// A new colour is added at the end with a count of 1. Flasks {3, 3, 1} and {1, 3} give (3, 3), (1,
// 2), so the messages built from the totals follow the file's own order.
void Count(ColorTotals& totals, std::uint32_t color) {
    auto known =
        std::find_if(totals.begin(), totals.end(), [color](const auto& t) { return t.first == color; });
    if (known == totals.end()) {
        totals.emplace_back(color, 1);
    } else {
        ++known->second;
    }
}

} // namespace

std::string LevelFileNameOf(std::uint32_t id) {
    return std::string(LevelFileName) + std::to_string(id) + std::string(BinaryFileExtension);
}

bool ValidateLevel(std::string_view name, const std::optional<std::vector<std::uint8_t>>& bytes,
                   const OnErrorMessage& onErrorMessage) {
    const std::string file(name);
    if (!bytes) {
        onErrorMessage("File " + file + " doesn't exist.");
        return false;
    }
    const auto level = WaterSortSerializer::TryDeserialize<WaterSortLevelDataModel>(*bytes);
    if (!level) {
        onErrorMessage("Error on deserialize level file " + file + ", error " + level.Error().message + ".");
        return false;
    }
    const std::string prefix = "Error on validate level file " + file + ".";
    if (level->Flasks.empty()) {
        onErrorMessage(prefix + " Flasks length is 0.");
        return false;
    }
    bool valid = true;
    const auto report = [&](const std::string& text) {
        onErrorMessage(prefix + " " + text);
        valid = false;
    };
    // The stored count and the array are separate data in the file and can disagree, so the limit
    // below is tested against both.
    if (level->FlasksCount != level->Flasks.size()) {
        report("FlasksCount != Flasks array length.");
    }
    // One message covers both numbers. Exactly 10 flasks pass, 11 do not.
    if (level->FlasksCount > MaxFlasksCount || level->Flasks.size() > MaxFlasksCount) {
        report(Base::Format("Flasks Count more than {0}.", MaxFlasksCount));
    }
    ColorTotals totals;
    for (std::size_t i = 0; i < level->Flasks.size(); ++i) {
        const auto& flask = level->Flasks[i];
        // Colours found in a flask marked empty are reported but left out of the totals.
        if (flask.IsEmpty) {
            if (!flask.Colors.empty()) {
                report("Flask marked as empty, but have a colors.");
            }
            continue;
        }
        if (flask.Colors.empty()) {
            report(Base::Format("Flask {0} has no colors but is not marked as empty.", i));
            continue;
        }
        // An overfull flask is reported, yet its colours are still counted, so the totals below
        // stay true to the file.
        if (flask.Colors.size() > level->FlasksCapacity) {
            report(Base::Format("Flask {0} Colors capacity more than level flask capacity.", i));
        }
        for (const std::uint32_t color : flask.Colors) {
            Count(totals, color);
        }
    }
    // Each colour present must fill exactly one flask. With a capacity of 4, a colour seen 3 times
    // is reported, and so is one seen 8 times, though it would fill two flasks.
    for (const auto& [color, total] : totals) {
        if (total != level->FlasksCapacity) {
            report(Base::Format("Color {0} count {1}, required {2}.", color, total, level->FlasksCapacity));
        }
    }
    return valid;
}

bool ValidateSequence(std::string_view name, const std::optional<std::vector<std::uint8_t>>& bytes,
                      const std::function<bool(std::uint32_t id)>& levelExists,
                      const OnErrorMessage& onErrorMessage) {
    const std::string file(name);
    if (!bytes) {
        onErrorMessage("File " + file + " doesn't exist.");
        return false;
    }
    const auto sequence = WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(*bytes);
    if (!sequence) {
        onErrorMessage("Error on deserialize sequence file " + file + ", error " + sequence.Error().message +
                       ".");
        return false;
    }
    const std::string prefix = "Error on validate sequence file " + file + ".";
    if (sequence->Sequence.empty()) {
        onErrorMessage(prefix + " Sequence length is 0.");
        return false;
    }
    bool valid = true;
    const auto report = [&](const std::string& text) {
        onErrorMessage(prefix + " " + text);
        valid = false;
    };
    if (sequence->MovesPerFinish == 0) {
        report("MovesPerFinish is 0.");
    }
    constexpr auto stageCount = WaterSortValidationHelper::SequenceStageCount;
    std::set<std::uint32_t> stages;
    std::set<std::uint32_t> ids;
    std::uint32_t highest = 0;
    // Stage and highest are noted before the entry is checked, so a refused entry counts in both.
    // The first bad entry ends the loop; the two checks after it then see only the entries read so
    // far and may add messages of their own.
    for (const auto& entry : sequence->Sequence) {
        stages.insert(entry.Stage);
        highest = std::max(highest, entry.Stage);
        if (entry.Stage > stageCount) {
            report(Base::Format("Sequence contains stage > {0}.", stageCount));
            break;
        }
        // insert answers false in second when the id is already in the set.
        if (!ids.insert(entry.Id).second) {
            report(Base::Format("Sequence contains duplicate id {0}.", entry.Id));
            break;
        }
        if (!levelExists(entry.Id)) {
            report("Level file " + LevelFileNameOf(entry.Id) + " doesn't exist.");
            break;
        }
    }
    // Distinct stages are counted, not entries: stages 1, 1, 2, 3 make three.
    if (stages.size() != stageCount) {
        report(Base::Format("Stages count != {0}.", stageCount));
    }
    // LastStage must equal the largest stage met, wherever in the list that entry stands.
    if (highest != sequence->LastStage) {
        report("LastStage not correct.");
    }
    return valid;
}

bool ValidateLevel(const std::filesystem::path& file, const OnErrorMessage& onErrorMessage) {
    return ValidateLevel(file.filename().string(), ReadIfThere(file), onErrorMessage);
}

// Looks only at whether the level files exist; their contents are left to ValidateLevel.
bool ValidateSequence(const std::filesystem::path& file, const std::filesystem::path& levelsDirectory,
                      const OnErrorMessage& onErrorMessage) {
    const auto levelExists = [&](std::uint32_t id) {
        // With an error code the query does not throw: a path that cannot be examined counts as no
        // level, and so does a directory of that name.
        std::error_code error;
        return std::filesystem::is_regular_file(levelsDirectory / LevelFileNameOf(id), error);
    };
    return ValidateSequence(file.filename().string(), ReadIfThere(file), levelExists, onErrorMessage);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortContentFilesValidationHelper
