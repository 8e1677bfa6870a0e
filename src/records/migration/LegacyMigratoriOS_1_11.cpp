// The migrator of iOS version 1.11, which converts the old game state field by field.
#include "base/Exceptions.h"
#include "core/data/RegularFile.h"
#include "core/json/JsonForm.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/CTime.h"
#include "records/game/GameRecordKeys.h"
#include "records/migration/LegacyDates.h"
#include "records/migration/LegacyGameState.h"
#include "records/migration/LegacyMigrationJson.h"
#include "records/migration/MigrationContext.h"
#include "records/serialization/GameTimeData.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/HighScoresValuesData.h"
#include "records/serialization/UserProfileData.h"
#include "session/analytics/GameMatchesAnalyticsData.h"

#include <cctype>
#include <chrono>
#include <regex>

namespace Corvane::Tallyrun::Data {

namespace {

namespace fs = std::filesystem;
using LegacyGameState::ConvertBoard;
using LegacyGameState::ConvertProfile;
using LegacyGameState::GameProfile111;
using LegacyGameState::ReadGameProfile111;
using LegacyGameState::ReadOptimizedProgress;
using LegacyMigration::GameProfileKey;
using LegacyMigration::IntMember;
using LegacyMigration::LevelProgressKey;
using nlohmann::json;

std::optional<Gameplay::GameType> GameTypeNamed(const std::string& name) {
    if (name == "Daily") {
        return Gameplay::GameType::Daily;
    }
    if (name == "LiveOps") {
        return Gameplay::GameType::LiveOps;
    }
    if (name == "TodaysGoals") {
        return Gameplay::GameType::TodaysGoals;
    }
    return std::nullopt;
}

// Counts in ticks of 100 ns, so one second after the Unix epoch is 1,000,000,000 ns / 100 =
// 10,000,000 ticks on top of UnixEpochTicks. Throws when the file's time cannot be read, which the
// per-file catch of the callers turns into a skipped file.
Core::DateTime LastWriteTime(const fs::path& file) {
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    const auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count() / 100;
    return Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks + ticks, Core::DateTimeKind::Utc)
        .ToLocalTime();
}

// Today's goals are kept for two days only.
bool IsExpired(Gameplay::GameType type, Core::DateTime now, Core::DateTime lastWriteTime) {
    // A file exactly 2 days old is still kept. The other types do not expire, whatever their age.
    return type == Gameplay::GameType::TodaysGoals && (now - lastWriteTime).TotalDays() > 2;
}

// Throws for a file that is no regular one, too large, or no JSON; the
// migration step skips it.
json ReadJsonFile(const fs::path& file) {
    const auto bytes =
        DataManagement::RegularFile::ReadAll(file, DataManagement::RegularFile::Limits::SavedFile);
    json document =
        Json::ParseLimited(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A discarded value is how nlohmann marks text that did not parse. It becomes an exception
    // here because the callers rely on one to leave the file in place.
    if (document.is_discarded()) {
        throw Base::FormatException("'" + file.string() + "' is not a legacy JSON file.");
    }
    return document;
}

// Turns the text saves into binary records in six separate conversions. Each writes its target
// through WriteVerified and removes the source only afterwards, so a run that was cut short finds
// the unfinished sources again.
class iOS_1_11 final : public VersionMigratorBase {
public:
    explicit iOS_1_11(MigrationContext& context) : _context(context) {}
    VersionMigrationId Version() const override { return VersionMigrationId::iOS_1_11; }
    std::string_view Name() const override { return "VersionMigrator_iOS_1_11"; }

protected:
    // Each part has its own Silently, so an ordinary error ends that part and the next still runs.
    // A MigrationWriteException leaves the method at once, and the parts after it do not run.
    void Upgrading(VersionMigrationId) override {
        MigrationContext::Silently([&] {
            // FilesMatching returns the complete list before the first removal, so the folder walk
            // does not run over entries that are vanishing.
            for (const auto& file : FilesMatching(_context.Persistent(), "*_backup", true)) {
                fs::remove(file);
            }
        });
        MigrationContext::Silently([&] { DefaultBoard(); });
        MigrationContext::Silently([&] { Profiles(); });
        MigrationContext::Silently([&] { PerModeFiles(); });
        MigrationContext::Silently([&] { Times(); });
        MigrationContext::Silently([&] { MatchStatistics(); });
        MigrationContext::Silently([&] { BestScores(); });
    }

private:
    void DefaultBoard() {
        auto& legacy = _context.LegacyText();
        const auto document = MigrationContext::ReadDocument(legacy, LevelProgressKey);
        if (!document) {
            return;
        }
        if (const auto progress = ReadOptimizedProgress(*document)) {
            if (const auto board = ConvertBoard(*progress)) {
                MigrationContext::WriteVerified(_context.Binary(),
                                                GameRecordKey("default", "default", "_data.bin"), *board);
            }
        }
        // Reached also when no board came out, for a document without gameData or without steps:
        // the text goes away and no record is written. After a failed write the exception skips
        // this line and the text stays.
        legacy.Delete(LevelProgressKey);
    }

    void Profiles() {
        auto& legacy = _context.LegacyText();
        // The stored user profile is loaded first and only the fields set below are replaced, so
        // the rest of an existing record survives.
        auto user = _context.Binary().GetValue<UserData::UserProfileData>("save/profile.bin", {});
        const auto document = MigrationContext::ReadDocument(legacy, GameProfileKey);
        if (!document) {
            return;
        }
        const GameProfile111 old = ReadGameProfile111(*document);
        // Two records come from one document, and the key is deleted after the second has read
        // back. If that one fails, the next run writes the first again from the same source.
        MigrationContext::WriteVerified(
            _context.Binary(), GameRecordKey("default", "default", "_profile.bin"), ConvertProfile(old));
        user.TotalStartedLevels = old.TotalStartedLevels;
        user.TotalFinishedWinLevels = old.TotalFinishedLevels;
        user.FirstSessionFieldWasApplied = old.IsFirstSessionStageFinished;
        user.Hints = old.Hints;
        user.Hammers = old.Hammers;
        user.WasHammerUsed = old.WasHammerUsed;
        // A counter of 0 gives 0, 1 gives 2, and everything else, 2 and 5 alike, gives 4.
        user.AddButtonOnboarding = old.TooltipHintShowCounter == 0   ? 0
                                   : old.TooltipHintShowCounter == 1 ? 2
                                                                     : 4;
        // 2147483647 is the member's default and stands for an unset number. With a counter of 3
        // it becomes 0, with a counter of 1 it stays; a number that was set, such as 7, is kept in
        // both cases.
        user.AddOnboardingSessionNumber =
            old.TooltipHintShowCounter >= 2 && old.AddOnboardingSessionNumber == 2147483647
                ? 0
                : old.AddOnboardingSessionNumber;
        user.IsTutorialComplete = !old.CompletedTutorials.empty();
        MigrationContext::WriteVerified(_context.Binary(), "save/profile.bin", user);
        legacy.Delete(GameProfileKey);
    }

    // Converts the boards and then the profiles of the named game types. Each file has its own
    // try, so a broken one stays in place and the others are still converted.
    void PerModeFiles() {
        const Core::DateTime now = Core::CTime::Now();
        static const std::regex pattern("Saved(?:Progress|Profile)__(Daily|LiveOps|TodaysGoals)_(.+)");
        // Builds the record key from the file name: SavedProgress__LiveOps_ev_1 gives the type
        // LiveOps and the data part ev_1. An empty result means a name that does not fit or an
        // expired file, and the loops then remove the file without converting it.
        auto target = [&](const fs::path& file, const char* suffix) -> std::string {
            std::smatch parts;
            // The matches in parts point into this string, so it has to stay alive until the last
            // of them is read.
            const std::string path = file.string();
            if (!std::regex_search(path, parts, pattern)) {
                return {};
            }
            const auto type = GameTypeNamed(parts[1].str());
            if (!type || IsExpired(*type, now, LastWriteTime(file))) {
                return {};
            }
            // Throws for the types without a data string: the file stays.
            return GameRecordKey(*type, parts[2].str(), suffix);
        };
        for (const auto& file : FilesMatching(_context.Persistent(), "SavedProgress__*")) {
            try {
                // Read before the key is worked out: a file that cannot be read throws here and
                // stays, even when it is expired.
                const auto progress = ReadOptimizedProgress(ReadJsonFile(file));
                const auto board = progress ? ConvertBoard(*progress) : std::nullopt;
                if (board) {
                    if (const auto key = target(file, "_data.bin"); !key.empty()) {
                        MigrationContext::WriteVerified(_context.Binary(), key, *board);
                    }
                }
                fs::remove(file);
            } catch (const MigrationWriteException&) {
                // This handler has to come before the one for std::exception, which would match
                // the type too and swallow it.
                throw;
            } catch (const std::exception&) {
            }
        }
        for (const auto& file : FilesMatching(_context.Persistent(), "SavedProfile__*")) {
            try {
                const auto profile = ConvertProfile(ReadGameProfile111(ReadJsonFile(file)));
                if (const auto key = target(file, "_profile.bin"); !key.empty()) {
                    MigrationContext::WriteVerified(_context.Binary(), key, profile);
                }
                fs::remove(file);
            } catch (const MigrationWriteException&) {
                throw;
            } catch (const std::exception&) {
            }
        }
    }

    void Times() {
        auto& legacy = _context.LegacyText();
        GameData::GameTimeData times;
        times.LevelTime = legacy.GetValue<std::int32_t>("Level_Time", 0);
        times.LevelTimeAction = legacy.GetValue<std::int32_t>("Level_Time_Action", 0);
        times.LevelTimeAdd = legacy.GetValue<std::int32_t>("Level_Time_Add", 0);
        times.LevelTimeClear = legacy.GetValue<std::int32_t>("Level_Time_Clear", 0);
        // The four keys make one record, so they are deleted together after it has read back. A
        // key that is missing counts as 0.
        MigrationContext::WriteVerified(_context.Binary(), "save/game/default/default_time.bin", times);
        for (const char* key : {"Level_Time", "Level_Time_Action", "Level_Time_Add", "Level_Time_Clear"}) {
            legacy.Delete(key);
        }
    }

    void MatchStatistics() {
        const Core::DateTime now = Core::CTime::Now();
        // The optional group marks the statistics of a stage:
        // TodaysGoalsAnalyticsRepository.Stage.dc5 gives a stage and the id dc5. A name without
        // the dot after Repository does not match, and its file is removed unconverted.
        static const std::regex pattern(R"(TodaysGoalsAnalyticsRepository\.(Stage\.)?(.+))");
        for (const auto& file : FilesMatching(_context.Persistent(), "TodaysGoalsAnalyticsRepository*")) {
            try {
                const json document = ReadJsonFile(file);
                if (document.is_null()) {
                    continue;
                }
                const auto data = document.get<Gameplay::GameMatchesAnalyticsData>();
                std::smatch parts;
                const std::string name = file.filename().string();
                if (std::regex_match(name, parts, pattern)) {
                    const bool stage = parts[1].matched;
                    const std::string id = parts[2].str();
                    std::optional<Gameplay::GameType> type;
                    // The order of the tests decides: dc.1 is Daily although it has a dot, and 3.1
                    // is LiveOps although it starts with a digit. An id that fits none, such as
                    // abc, has no type, so nothing is written for it.
                    if (id == "Default") {
                        type = Gameplay::GameType::Default;
                    } else if (id.starts_with("dc")) {
                        type = Gameplay::GameType::Daily;
                    } else if (id.find('.') != std::string::npos) {
                        type = Gameplay::GameType::LiveOps;
                    } else if (std::isdigit(static_cast<unsigned char>(id.front()))) {
                        type = Gameplay::GameType::TodaysGoals;
                    }
                    if (type && !IsExpired(*type, now, LastWriteTime(file))) {
                        std::string lower = id;
                        for (char& c : lower) {
                            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        }
                        // For a stage file with the id Ev.2 the key ends in /ev.2_tdg_stage.bin.
                        const std::string key = "save/game/" +
                                                Gameplay::GameTypeExtensions::ToDataString(*type) + "/" +
                                                lower + "_tdg_" + (stage ? "stage" : "game") + ".bin";
                        MigrationContext::WriteVerified(_context.Binary(), key, data);
                    }
                }
                fs::remove(file);
            } catch (const MigrationWriteException&) {
                throw;
            } catch (const std::exception&) {
            }
        }
    }

    void BestScores() {
        auto& legacy = _context.LegacyText();
        if (const auto old = MigrationContext::ReadDocument(legacy, "HighScoresRepository.HighScoresData")) {
            // Always yields a record: a member that is absent or no object gives one with its
            // default values, so the data gets no null pointer.
            auto record = [&](const char* name) {
                auto read = std::make_shared<HighScores::HighScoresRecord>();
                if (old->contains(name) && (*old)[name].is_object()) {
                    const json& item = (*old)[name];
                    read->DateTimeBinary = LegacyDates::ReadDate(item, "DateTime").ToBinary();
                    read->Value = IntMember(item, "Value");
                }
                return read;
            };
            // Filled by position, from daily to all-time. The values record further down runs the
            // other way round and starts with all-time.
            HighScores::HighScoresData data{record("DailyHighScore"), record("WeeklyHighScore"),
                                            record("MonthlyHighScore"), record("AllTimeHighScore")};
            MigrationContext::WriteVerified(_context.Binary(), "save/high_scores_data.bin", data);
            legacy.Delete("HighScoresRepository.HighScoresData");
        }
        if (const auto old =
                MigrationContext::ReadDocument(legacy, "HighScoresRepository.GameQuitAnalyticsData")) {
            HighScores::HighScoresValuesData values{IntMember(*old, "AllTime"), IntMember(*old, "Monthly"),
                                                    IntMember(*old, "Weekly"), IntMember(*old, "Daily")};
            MigrationContext::WriteVerified(_context.Binary(), "save/high_scores_analytics.bin", values);
            legacy.Delete("HighScoresRepository.GameQuitAnalyticsData");
        }
    }

    MigrationContext& _context;
};

} // namespace

std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_11(MigrationContext& c) {
    return std::make_unique<iOS_1_11>(c);
}

} // namespace Corvane::Tallyrun::Data
