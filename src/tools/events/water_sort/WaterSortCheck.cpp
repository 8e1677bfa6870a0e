/*
 * Checks level and sequence files, either loose in a folder or inside a package, and turns the
 * findings into an exit code. Check picks the route by what the path is; both routes feed one
 * Checker, which first runs the content file checks, then the game's own checks on what passed,
 * and counts problems until Finish prints the totals. Sequences go first in both routes, and in a
 * package they also decide which levels are looked at. CheckPackage can also be called with an
 * open package and another output stream.
 */
#include "base/EnumNames.h"
#include "core/data/RegularFile.h"
#include "events/water_sort/game/WaterSortContentFilesValidationHelper.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/game/WaterSortSolver.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/HashValue.h"
#include "tools/common/ToolCli.h"
#include "tools/events/water_sort/WaterSortToolCommands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
namespace Content = WaterSortContentFilesValidationHelper;
namespace RegularFile = DataManagement::RegularFile;

using MaybeBytes = std::optional<std::vector<std::uint8_t>>;

// Segments whose sequences a package may carry.
constexpr std::uint32_t Segments = 6;

// Runs the checks and counts what they found.
class Checker {
public:
    // Both arguments are kept by address, not copied, so the options and the stream must outlive
    // the checker.
    explicit Checker(const CheckOptions& options, std::ostream& out = std::cout)
        : _options(options), _out(&out) {}

    // `bytes` without a value stands for a sequence that is not there, and is handed to the
    // content check like that. `levelExists` lets a folder and a package each answer in their own
    // way whether a level id can be found.
    void Sequence(const std::string& name, const MaybeBytes& bytes,
                  const std::function<bool(std::uint32_t)>& levelExists) {
        ++_sequences;
        if (!Content::ValidateSequence(name, bytes, levelExists, Reporter())) {
            return;
        }
        // What the game itself refuses besides: counts of moves past its bound.
        const auto sequence = WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(*bytes);
        // The record is used without testing the decoding again: this relies on the content check
        // returning true only for bytes that are there and decode. Keep that in mind when changing
        // either check.
        if (const auto reason = WaterSortValidationHelper::ValidateSequence(&*sequence);
            reason != WaterSortValidationHelper::ValidationFailReason::None) {
            ++_problems;
            *_out << "Sequence " << name << " is refused by the game: " << Base::NameOf(reason) << ".\n";
        }
    }

    // Solving follows the game's check whatever that check found, but is skipped when the content
    // check fails, as there may be no record to solve.
    void Level(const std::string& name, const MaybeBytes& bytes) {
        ++_levels;
        if (!Content::ValidateLevel(name, bytes, Reporter())) {
            return;
        }
        const auto level = WaterSortSerializer::TryDeserialize<WaterSortLevelDataModel>(*bytes);
        GameCheck(name, *level);
        if (_options.Solve) {
            Solve(name, *level);
        }
    }

    // A single counted problem is enough for ExitFailed. An unsolvable or undecided level is
    // printed but not counted, so it does not change the exit code.
    int Finish() const {
        *_out << _levels << " levels and " << _sequences << " sequences checked: "
              << (_problems == 0 ? "no problems" : std::to_string(_problems) + " problems") << ".\n";
        return _problems == 0 ? Common::ExitOk : Common::ExitFailed;
    }

private:
    // The callback captures `this`, so it must not be kept longer than the checker. Each message
    // it receives counts as one problem, so one file can add several.
    Content::OnErrorMessage Reporter() {
        return [this](const std::string& message) {
            ++_problems;
            *_out << message << "\n";
        };
    }

    // What the game itself refuses: with a palette, ids outside it; a board
    // won already or too full to pour.
    void GameCheck(const std::string& name, const WaterSortLevelDataModel& level) {
        WaterSortFlaskColorsData palette;
        // Only the number of colours is set, with default entries: a count of 8 gives eight of
        // them. Without a count the palette stays empty and nullptr is passed in its place, so the
        // absence of a palette is not mistaken for one with no colours.
        palette.Colors.resize(static_cast<std::size_t>(_options.PaletteColors.value_or(0)));
        const auto reason =
            WaterSortValidationHelper::ValidateLevel(&level, _options.PaletteColors ? &palette : nullptr);
        if (reason != WaterSortValidationHelper::ValidationFailReason::None) {
            ++_problems;
            *_out << "Level " << name << " is refused by the game: " << Base::NameOf(reason) << ".\n";
        }
    }

    void Solve(const std::string& name, const WaterSortLevelDataModel& level) {
        WaterSortEventLevelProgressDataModel play;
        play.FlasksCapacity = level.FlasksCapacity;
        play.Flasks = level.Flasks;
        // The solver works on the progress record used in play, so the level is copied into one
        // and prepared just as Play does before the first pour.
        WaterSortPourRules::PrepareForPlay(play);
        const auto solution = WaterSortSolver::Solve(play);
        *_out << name << ": ";
        switch (solution.Outcome) {
        case WaterSortSolver::Verdict::Solvable:
            *_out << "solvable in " << solution.Pours << " pours\n";
            break;
        case WaterSortSolver::Verdict::Unsolvable:
            *_out << "unsolvable\n";
            break;
        case WaterSortSolver::Verdict::Undecided:
            *_out << "not decided within 100,000 positions\n";
            break;
        }
    }

    const CheckOptions& _options;
    std::ostream* _out;
    int _levels = 0;
    int _sequences = 0;
    int _problems = 0;
};

// Keeps a missing file apart from one that cannot be read: the first gives no value, the second
// gives empty bytes, so the checks see a file that is there but holds nothing usable.
MaybeBytes ReadIfThere(const std::filesystem::path& file) {
    auto bytes = RegularFile::TryReadAll(file, RegularFile::Limits::Package);
    if (!bytes) {
        return bytes.Error().reason == RegularFile::ReadFailure::Missing
                   ? MaybeBytes{}
                   : MaybeBytes{std::vector<std::uint8_t>{}};
    }
    return std::move(*bytes);
}

std::vector<std::filesystem::path> FilesLike(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list and no exception,
    // and CheckFolder then reports that it found nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(Content::BinaryFileExtension) &&
            entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run. The
    // order is by text: Level10 comes before Level2.
    std::sort(files.begin(), files.end());
    return files;
}

int CheckFolder(const std::filesystem::path& folder, const CheckOptions& options) {
    // Levels may sit in a "Levels" folder beside the sequences, as in a package.
    const auto levels = std::filesystem::is_directory(folder / "Levels") ? folder / "Levels" : folder;
    const auto sequences = FilesLike(folder, "Sequence");
    const auto levelFiles = FilesLike(levels, Content::LevelFileName);
    if (sequences.empty() && levelFiles.empty()) {
        std::cerr << ProgramName << ": " << folder.string()
                  << " holds no Level*.bytes or Sequence*.bytes (authoring JSON is packed first: "
                  << ProgramName << " pack DIR OUT.cvr)\n";
        return Common::ExitUsage;
    }
    Checker checker(options);
    for (const auto& file : sequences) {
        checker.Sequence(file.filename().string(), ReadIfThere(file), [&](std::uint32_t id) {
            // Looks in the folder the level files were listed from, so a sequence and the level
            // check agree on where levels are.
            return std::filesystem::is_regular_file(levels / Content::LevelFileNameOf(id));
        });
    }
    // Every level file found is checked, even one that no sequence names.
    for (const auto& file : levelFiles) {
        checker.Level(file.filename().string(), ReadIfThere(file));
    }
    return checker.Finish();
}

int CheckPackage(const std::filesystem::path& file, const CheckOptions& options) {
    CVR::CVRPackageParser package;
    if (!package.Initialize(file) || package.ResourceHeaders().empty()) {
        std::cerr << ProgramName << ": " << file.string() << " is not a levels package\n";
        return Common::ExitFailed;
    }
    return CheckPackage(package, options, std::cout);
}

} // namespace

// Levels are reached through the ids in the sequences, since a package is asked for a resource by
// name and is not listed by name here.
int CheckPackage(CVR::CVRPackageParser& package, const CheckOptions& options, std::ostream& out) {
    const auto levelName = [](std::uint32_t id) { return "Levels/Level" + std::to_string(id); };
    Checker checker(options, out);
    std::set<std::uint32_t> ids;
    for (std::uint32_t segment = 1; segment <= Segments; ++segment) {
        const std::string name = "Sequence" + std::to_string(segment);
        const MaybeBytes bytes = package.ResourceBytes(name);
        // Only Sequence1 is passed on when absent, so that the checker can report it; a package
        // with Sequence1 and Sequence3 alone has two sequences checked.
        if (!bytes && segment > 1) {
            continue; // segments fall back to Sequence1
        }
        checker.Sequence(name, bytes, [&](std::uint32_t id) {
            return package.ContainsHash(CVR::HashValue::Hash(levelName(id)));
        });
        if (!bytes) {
            continue;
        }
        // Decoded here a second time because the checker hands no record back. A sequence that
        // does not decode adds no ids.
        if (const auto sequence = WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(*bytes)) {
            for (const auto& entry : sequence->Sequence) {
                ids.insert(entry.Id);
            }
        }
    }
    // The set holds an id once however many segments name it, and gives the ids in rising order.
    // An id without a resource is passed over, as the sequence check was already given the means
    // to see that it is absent.
    for (const std::uint32_t id : ids) {
        if (package.ContainsHash(CVR::HashValue::Hash(levelName(id)))) {
            checker.Level(levelName(id), package.ResourceBytes(levelName(id)));
        }
    }
    return checker.Finish();
}

int Check(const std::filesystem::path& source, const CheckOptions& options) {
    std::error_code error;
    if (std::filesystem::is_directory(source, error)) {
        return CheckFolder(source, options);
    }
    if (!std::filesystem::exists(source, error)) {
        std::cerr << ProgramName << ": " << source.string() << " does not exist\n";
        return Common::ExitUsage;
    }
    return CheckPackage(source, options);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
