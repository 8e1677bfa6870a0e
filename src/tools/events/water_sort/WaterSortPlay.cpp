/*
 * Plays one level in a terminal. LoadLevel reads it from authoring JSON or from a serialized
 * record, the game's check must accept it, and its flasks are then copied into a progress record
 * on which the pour rules work. Each turn draws the board, tests for a win, reads a line and pours
 * if the rules allow it. Load and check failures go to std::cerr and the game itself to `out`, so
 * input and output can be supplied by the caller.
 */
#include "base/Random.h"
#include "core/data/RegularFile.h"
#include "core/json/LimitedJson.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tools/events/water_sort/WaterSortAuthoring.h"
#include "tools/events/water_sort/WaterSortToolCommands.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort::Tools {

namespace {

namespace Common = Corvane::Tallyrun::Tools;
namespace Rules = WaterSortPourRules;

// The level of a .json or .bytes file, or the message for a user.
Base::Result<WaterSortLevelDataModel, WaterSortAuthoring::AuthoringFailure>
LoadLevel(const std::filesystem::path& file) {
    using Failure = WaterSortAuthoring::AuthoringFailure;
    const auto text = Common::ReadSourceText(file, DataManagement::RegularFile::Limits::Package);
    if (!text) {
        return Base::Fail(Failure::BadJson, text.Error().message);
    }
    // The extension decides alone: exactly ".json" is read as authoring text, anything else as a
    // serialized record.
    if (file.extension() == ".json") {
        const auto json = Json::TryParseLimited(*text);
        if (!json) {
            return Base::Fail(Failure::BadJson,
                              file.string() + " is not valid JSON: " + json.Error().message);
        }
        auto level = WaterSortAuthoring::LevelFromJson(*json);
        if (!level) {
            return Base::Fail(Failure::BadJson, file.string() + ": " + level.Error().message);
        }
        return std::move(*level);
    }
    // A view of the bytes in `text` without a copy, so `text` must stay alive until decoding is
    // done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text->data()),
                                              text->size());
    auto level = WaterSortSerializer::TryDeserialize<WaterSortLevelDataModel>(bytes);
    if (!level) {
        return Base::Fail(Failure::BadJson, file.string() + " is no level file: " + level.Error().message);
    }
    return std::move(*level);
}

// One line per flask, bottom layer first, filled up with dots to the capacity: with capacity 4, a
// first flask holding 1, 1 is drawn as " 1 | 1 1 . . |". Numbers below 10 get a space in front so
// the bars line up for up to 99 flasks.
void Draw(const WaterSortEventLevelProgressDataModel& level, std::ostream& out) {
    for (std::size_t i = 0; i < level.Flasks.size(); ++i) {
        const auto& flask = level.Flasks[i];
        out << (i + 1 < 10 ? " " : "") << i + 1 << " |";
        for (const std::uint32_t color : flask.Colors) {
            out << ' ' << color;
        }
        for (std::size_t free = flask.Colors.size(); free < level.FlasksCapacity; ++free) {
            out << " .";
        }
        out << " |" << (flask.IsCompleted ? " done" : "") << "\n";
    }
}

// "2 3": flask numbers from 1, or none.
std::optional<std::pair<std::size_t, std::size_t>> ParsePour(const std::string& line, std::size_t flasks) {
    std::istringstream words(line);
    std::size_t from = 0;
    std::size_t to = 0;
    std::string rest;
    // Both numbers must be there with nothing after them, so "2" and "2 3 x" are refused. A typed
    // -1 wraps to a huge unsigned value and fails the upper bound. As both are at least 1 here,
    // subtracting 1 below cannot wrap: "2 3" becomes the indices 1 and 2.
    if (!(words >> from >> to) || (words >> rest) || from < 1 || to < 1 || from > flasks || to > flasks) {
        return std::nullopt;
    }
    return std::pair{from - 1, to - 1};
}

} // namespace

int Play(const std::filesystem::path& file, std::istream& in, std::ostream& out) {
    const auto loaded = LoadLevel(file);
    if (!loaded) {
        std::cerr << ProgramName << ": " << loaded.Error().message << "\n";
        return Common::ExitUsage;
    }
    // No palette is passed, as a level file alone carries none, so colour ids are not compared
    // with one.
    if (const auto reason = WaterSortValidationHelper::ValidateLevel(&*loaded, nullptr);
        reason != WaterSortValidationHelper::ValidationFailReason::None) {
        std::cerr << ProgramName << ": " << file.string() << " cannot be played: " << Base::NameOf(reason)
                  << " (run 'tallyrun-watersort check' on its package for the details)\n";
        return Common::ExitUsage;
    }
    WaterSortEventLevelProgressDataModel level;
    level.Id = loaded->Id;
    level.FlasksCapacity = loaded->FlasksCapacity;
    level.Flasks = loaded->Flasks;
    // Must come before the first drawing and the first win test, which read the state of the
    // prepared flasks.
    Rules::PrepareForPlay(level);
    // Created once outside the loop, so repeated shuffles draw on one generator.
    Base::Random random;
    out << "Level " << level.Id << ": pour with \"FROM TO\" (\"2 3\" pours flask 2 into 3), q to stop.\n"
        << "Layers read from the bottom; the top is on the right.\n";
    std::uint32_t pours = 0;
    std::string line;
    while (true) {
        Draw(level, out);
        // Tested after each drawing and before input is read, so the winning board is shown and no
        // further pour is asked for.
        if (Rules::CheckLevelToComplete(level)) {
            out << "Won in " << pours << " pours.\n";
            return Common::ExitOk;
        }
        out << "> " << std::flush;
        // The end of the input stops the game just like "q", so a piped list of pours ends the
        // loop instead of repeating the prompt forever.
        if (!std::getline(in, line) || line == "q") {
            out << "\nStopped after " << pours << " pours.\n";
            return Common::ExitOk;
        }
        const auto pour = ParsePour(line, level.Flasks.size());
        if (!pour) {
            out << "Give two flask numbers from 1 to " << level.Flasks.size() << ", such as \"2 3\".\n";
            continue;
        }
        // References into the board, so the pour below changes the level itself.
        auto& from = level.Flasks[pour->first];
        auto& to = level.Flasks[pour->second];
        // The rules are asked only about two different flasks, as with equal numbers `from` and
        // `to` would be one object. A refused pour is not counted and leaves the board unchanged.
        if (pour->first == pour->second || from.IsCompleted ||
            !Rules::CanMakeMove(from, to, level.FlasksCapacity)) {
            out << "Flask " << pour->first + 1 << " cannot pour into flask " << pour->second + 1 << ".\n";
            continue;
        }
        Rules::MakeMove(from, to, level.FlasksCapacity);
        ++pours;
        if (!Rules::CheckMovesPossibility(level)) {
            // Works on the board in place, and the next turn draws the result. A shuffle does not
            // add to the pours.
            const auto shuffled = Rules::Shuffle(level, random);
            out << (shuffled.Freed ? "No move left: the flasks were shuffled.\n"
                                   : "No move left, and shuffling found none.\n");
        }
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
