// The migrator of version 1.3.0, which converts the old game state field by field.
#include "core/json/JsonForm.h"
#include "records/migration/LegacyGameState.h"
#include "records/migration/LegacyMigrationJson.h"
#include "records/migration/MigrationContext.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Data {

namespace {

using LegacyGameState::Grid;
using LegacyGameState::ReadGrid;
using LegacyGameState::TrimUnversionedGrid;
using LegacyMigration::GameProfileKey;
using LegacyMigration::IntMember;
using LegacyMigration::LevelProgressKey;
using LegacyMigration::UserProfileKey;
using nlohmann::json;

// Writes the plain {Mask, CellNumber} cell form, one of the two that ReadCell accepts, so a later
// step can load the grid again through ReadOptimizedProgress.
json GridJson(const Grid& grid) {
    json columns = json::array();
    for (const auto& column : grid) {
        // Starting from an array keeps a column without cells as [] instead of null.
        json cells = json::array();
        for (const auto& cell : column) {
            cells.push_back({{"Mask", cell.Mask}, {"CellNumber", cell.CellNumber}});
        }
        columns.push_back(std::move(cells));
    }
    return columns;
}

// Takes the members over with whatever value they hold. One that is missing stays missing in the
// result, so the later reader applies its own default, and a source that is no object gives {}.
json Copy(const json& from, std::initializer_list<const char*> names) {
    json to = json::object();
    for (const char* name : names) {
        if (from.is_object() && from.contains(name)) {
            to[name] = from[name];
        }
    }
    return to;
}

// Moves the unversioned save from the preferences into the text files that the iOS 1.11 step
// reads. The preferences are only read, so a repeated run starts from the same source.
class V1_3_0 final : public VersionMigratorBase {
public:
    explicit V1_3_0(MigrationContext& context) : _context(context) {}
    VersionMigrationId Version() const override { return VersionMigrationId::V1_3_0; }
    std::string_view Name() const override { return "VersionMigratorV1_3_0"; }

protected:
    // No error handling: an error stops the chain and the step runs again.
    void Upgrading(VersionMigrationId) override {
        auto& prefs = _context.Preferences();
        // The game profile decides for the whole step: without it the level progress, the user
        // profile and the timers are not looked at either.
        if (!prefs.HasKey(GameProfileKey)) {
            return;
        }
        auto& legacy = _context.LegacyText();

        const json oldProfile =
            MigrationContext::ReadDocument(prefs, GameProfileKey).value_or(json::object());
        json profile = Copy(oldProfile, {"Multiplier", "Clears", "Shuffles", "UserScore", "CountAddNumbers",
                                         "TotalCountPairs", "TotalAddNumbers", "TotalUndo",
                                         "TotalClearFields", "TotalHints", "TotalStartedLevels", "Hints",
                                         "TutorialHints", "BestScore", "ShowMultiplier", "AddClicksCounter",
                                         "TooltipHintShowCounter", "TooltipHintAddShowCounter"});
        profile["TotalFinishedLevels"] = 0;
        profile["ActiveTutorials"] = json::array();
        // A TutorialStep of 6 gives [1]; 5, or none at all, gives []. The iOS 1.11 step takes a
        // non-empty list as a completed tutorial.
        profile["CompletedTutorials"] =
            IntMember(oldProfile, "TutorialStep") > 5 ? json::array({1}) : json::array();
        legacy.SetValue<json>(GameProfileKey, profile);

        if (prefs.HasKey(LevelProgressKey)) {
            const json old = MigrationContext::ReadDocument(prefs, LevelProgressKey).value_or(json::object());
            if (old.is_object() && old.contains("gameData") && old["gameData"].is_object()) {
                const json& gameData = old["gameData"];
                json steps = json::array();
                if (gameData.contains("Steps") && gameData["Steps"].is_array()) {
                    for (const auto& text : gameData["Steps"]) {
                        // Each step is a string that holds a JSON document of its own, hence the
                        // second parse. An entry that is no string or does not parse throws and
                        // ends the whole migration step.
                        const json grid = json::parse(text.get<std::string>());
                        // The names change on the way: CurrentScore becomes Score, and GridCells
                        // becomes Cells, cut by TrimUnversionedGrid to the rows that show a
                        // number, top row first.
                        steps.push_back({{"Clears", IntMember(grid, "Clears")},
                                         {"Multiplier", IntMember(grid, "Mulitplier")},
                                         {"CountAddNumbers", IntMember(grid, "CountAddNumbers")},
                                         {"Score", IntMember(grid, "CurrentScore")},
                                         {"Cells", GridJson(TrimUnversionedGrid(
                                                       ReadGrid(grid.value("GridCells", json()))))}});
                    }
                }
                const bool isNewRecord = gameData.value("IsNewRecord", false);
                // The flag comes from the score: 0 or a missing UserScore sets it, 1 clears it.
                json optimized = {{"IsLevelWithoutMoves", IntMember(profile, "UserScore") < 1},
                                  {"IsNewRecord", isNewRecord},
                                  {"Steps", steps},
                                  {"IsConstructed", true}};
                legacy.SetValue<json>(LevelProgressKey, json{{"gameData", optimized}});
            }
        }

        json oldUser = MigrationContext::ReadDocument(prefs, UserProfileKey).value_or(json());
        // The defaults stand in for a missing document as a whole. An object that just lacks one
        // of them, say IsMusic, gets no default here.
        if (!oldUser.is_object()) {
            // The unversioned profile's construction values.
            oldUser = {{"IsMatchRow", true},
                       {"IsAllDiagonalCommon", true},
                       {"IsSound", true},
                       {"IsMusic", true},
                       {"IsVibration", true}};
        }
        json user = Copy(oldUser, {"IsSound", "IsMusic", "IsVibration", "IsMatchRow", "IsUndo",
                                   "IsAutoComplete", "IsRemoveDigits", "IsAllDiagonalCommon",
                                   "IsRestartInGame", "LastSettingsName", "IsShowedRateUs"});
        user["LastShowInter"] = "0001-01-01T00:00:00";
        legacy.SetValue<json>(UserProfileKey, user);

        for (const char* key :
             {"Level_Time", "Level_Time_Clear", "Level_Time_Add", "Tutorial_Time", "TutorialStep_Time"}) {
            legacy.SetValue<std::int32_t>(key, prefs.GetValue<std::int32_t>(key, 0));
        }
        // Waits for the values above to reach the disk before the step returns and can count as
        // done.
        legacy.ForceSave();
    }

private:
    // Borrowed from the caller, so the context must outlive this object.
    MigrationContext& _context;
};

} // namespace

std::unique_ptr<VersionMigratorBase> MakeVersionMigratorV1_3_0(MigrationContext& c) {
    return std::make_unique<V1_3_0>(c);
}

} // namespace Corvane::Tallyrun::Data
