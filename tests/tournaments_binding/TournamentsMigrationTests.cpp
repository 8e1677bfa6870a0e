// The module's older saved data carried into its files at start-up: the old
// key-value entries as the game's text store keeps them, the 2.1 step and the
// hand-over import.

#include "core/json/JsonForm.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/FakeConfigController.h"
#include "fakes/RecordingAnalytics.h"
#include "records/RecordsTestSupport.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/binding/TournamentsSimpleJsonProvider.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/migration/MigrateToTournamentModuleCommand.h"
#include "tournaments/migration/TournamentsEventProgress.h"
#include "tournaments/migration/TournamentsHandOverData.h"
#include "tournaments/migration/TournamentsLegacyProgressDataExtractor.h"
#include "tournaments/migration/TournamentsMigrateTo21Command.h"
#include "tournaments/migration/TournamentsMigrateToLocalStorageCommand.h"
#include "tournaments/stats/TournamentStanding.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Migration::TournamentsMigrateTo21Command;
using nlohmann::json;

// Runs the module's migrations over real files in a temporary folder and reads the results back
// through a new store, as a later run would. Old entries go in through the game's text store, then
// Start or a single migration command moves them; Stored and OnDisk look at the new files, and
// KeysLeft at what remains of these old keys. A flag among the new files marks the move as done,
// so a test that needs a fresh installation removes the persistent folder first. A value is
// written to its new file before its old key is deleted, and the 2.1 step then works on the files
// just moved.
const std::vector<std::string> OldKeys = {"TournamentsUserToken",         "TournamentsTournament",
                                          "TournamentsTutorialShown",     "TournamentsBannerShown",
                                          "TournamentsAppVersion",        "TournamentsCachedResources",
                                          "TournamentsSingleRequestInfo", "TournamentsSingleRequest",
                                          "TournamentsSavedGameResults",  "TournamentGamesMigratedKey"};

// A reply with deliberate flaws: a null beside the trophy, a null beside the score row and the
// award "12a", which is no number. It also lacks "application". The json library reads a braced
// list as an object when each element is a pair starting with a string, and as an array otherwise,
// so the nulls also make those two lists arrays.
json OldReply() {
    return {{"tournament",
             {{"uuid", "t-1"},
              {"status", "active"},
              {"games_left", 2},
              {"timezone", 3},
              {"score_group", 4},
              {"info",
               {{"name", "Spring"},
                {"cgas", "spring"},
                {"is_silent", false},
                {"start_time", 1700000000},
                {"end_time", 1700086400},
                {"trophies",
                 {{{"award", "7"}, {"type", "total_score"}, {"medal", "gold"}, {"max_place", 1}}, nullptr}}}},
              {"scores",
               {{{"u", "me"}, {"p", true}, {"ms", 40}, {"mt", 1700000100}, {"ts", 90}, {"tt", 1700000200}},
                nullptr}},
              {"achievements",
               {{{"trophy", "tr"},
                 {"award", "12a"},
                 {"type", "max_score"},
                 {"medal", "silver"},
                 {"claimed_at", 5}}}}}}};
}

// The game's text store below a temporary folder, the module's store beside
// it, and the old entries as the game hands them to the module.
class MigrationTest : public ::testing::Test {
protected:
    // The paths are built on the store, so whoever replaces the store has to rebuild the paths as
    // well.
    void SetUp() override {
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((stacks.Dir.Path() / "persistent").string());
        store = MakeStore();
        paths = std::make_unique<TournamentsPaths>(*store);
    }

    // Each call opens a separate store on the same folder. Nothing held in memory by an earlier
    // store is shared, so only what reached the disk is seen.
    std::unique_ptr<LocalDataStorage::LocalStorage> MakeStore() const {
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (stacks.Dir.Path() / "persistent").string();
        return std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
    }

    // As the next run reads it: a new store and a new wrapper.
    template <class W> auto Stored() const {
        // The store and paths end with this call, so the data is returned as a copy and not as a
        // reference into them.
        auto next = MakeStore();
        TournamentsPaths nextPaths(*next);
        return *nextPaths.Wrapper<W>()->Data();
    }
    template <class W> bool OnDisk() const {
        // Asks about the file itself, so a test can tell that nothing was written from a file that
        // merely holds default values.
        auto next = MakeStore();
        TournamentsPaths nextPaths(*next);
        return nextPaths.Wrapper<W>()->IsExistsOnDisk();
    }

    // The module's start-up, as the game makes it: switched on, with the
    // old entries; services it does not reach stand in as placeholders.
    std::unique_ptr<TournamentsController> Start() {
        // The old provider, the store and the remote configuration are the real parts here. The
        // unreached services must be non-null but are not to be called.
        TournamentsInitializationData data(
            Unreached<ITournamentsAppStateSender>(), Unreached<ITournamentsUiAdapter>(),
            Unreached<ITournamentsSoundsAdapter>(), &old, store.get(), Unreached<Net::IWebRequestProvider>(),
            false, Unreached<Platform::IVaneAbController>(), Unreached<Net::IResourcesProvider>(),
            Unreached<Awards::AwardsManager>(), Unreached<Platform::IVaneAppController>(), remote.get(),
            Unreached<Platform::VaneZendesk>(), nullptr, {}, false, "custom");
        auto root = std::make_unique<TournamentsController>();
        root->Initialize(data, TournamentsSettings());
        return root;
    }

    // Fills each key in OldKeys, so a key added there needs a value here too. Similar values
    // differ on purpose: the tournament key holds "t-0" and the reply "t-1", and the request info
    // has time zone 5 and score group 2 against 3 and 4 in the reply, so a value that lands in the
    // wrong file shows up.
    void StoreAllOldKeys() {
        old.SetValue<std::string>("TournamentsUserToken", "old-token");
        old.SetValue<json>("TournamentsTournament", json{{"id", "t-0"}});
        old.SetValue<bool>("TournamentsTutorialShown", true);
        old.SetValue<bool>("TournamentsBannerShown", true);
        old.SetValue<std::string>("TournamentsAppVersion", "1.9.0");
        old.SetValue<json>("TournamentsCachedResources", json{{"Resources", {"spring", "summer"}}});
        old.SetValue<json>("TournamentsSingleRequestInfo",
                           json{{"timezone", 5}, {"score_group", 2}, {"serverState", "s=1"}});
        old.SetValue<json>("TournamentsSingleRequest", OldReply());
        // The first of the two saved forms: a "Results" list whose time and score are text.
        // "1700000300" and "25" have to come out as numbers.
        old.SetValue<json>(
            "TournamentsSavedGameResults",
            json{{"Results",
                  {{{"ResultId", 11},
                    {"Token", "old-token"},
                    {"Result", {{"RequestInfo", {{"time", "1700000300"}, {"score", "25"}}}}}}}}});
        old.SetValue<bool>("TournamentGamesMigratedKey", true);
    }

    // Lists the remaining keys in the order of OldKeys, so a test can compare the whole result. An
    // empty list means that the move deleted them all.
    std::vector<std::string> KeysLeft() const {
        std::vector<std::string> left;
        for (const auto& key : OldKeys) {
            if (old.HasKey(key)) {
                left.push_back(key);
            }
        }
        return left;
    }

    // Gives a non-null pointer with no object behind it, only one byte. It may be passed on and
    // compared, but not used.
    template <class T> T* Unreached() { return reinterpret_cast<T*>(&placeholder); }

    Tallyrun::Testing::SaveStacks stacks;
    // Collects analytics events for the whole test, so a test with several rows sees the reports
    // of all its rows together.
    Fakes::ScopedRecordingAnalytics analytics;
    TournamentsSimpleJsonProvider old{stacks.Text};
    std::shared_ptr<Fakes::FakeConfigController> remote = std::make_shared<Fakes::FakeConfigController>();
    std::unique_ptr<LocalDataStorage::LocalStorage> store;
    // Declared after the store it is built on, and therefore destroyed before it.
    std::unique_ptr<TournamentsPaths> paths;
    alignas(std::max_align_t) unsigned char placeholder[1] = {};
};

TEST_F(MigrationTest, EveryOldKeyMovesOnceAndASecondStartChangesNothing) {
    StoreAllOldKeys();
    // The controller is a temporary and is gone when this statement ends, so the files below are
    // read after the module has shut down.
    ASSERT_TRUE(Start()->IsEnabled());
    EXPECT_EQ(KeysLeft(), std::vector<std::string>{});

    EXPECT_EQ(Stored<UserTokenDataWrapper>().Value, "old-token");
    EXPECT_EQ(Stored<TournamentInfoDataWrapper>().Id, "t-0");
    EXPECT_TRUE(Stored<TournamentsUiDataWrapper>().IsTutorialShown);
    EXPECT_TRUE(Stored<TournamentsUiDataWrapper>().IsBannerShown);
    // The old app version belongs to the cached resources. It is not taken as the module's
    // version, which is checked further down.
    EXPECT_EQ(Stored<CachedResourcesDataWrapper>().CachedAppVersion, "1.9.0");
    EXPECT_EQ(Stored<CachedResourcesDataWrapper>().CachedResources,
              (Serialization::List<std::string>{"spring", "summer"}));
    const auto last = Stored<LastRequestDataWrapper>();
    EXPECT_EQ(last.TimeZone, 5);
    EXPECT_EQ(last.ScoreGroup, 2);
    // The files came from a module that stored no version: the 2.1 step of
    // the same start clears the state and asks for the upgrade.
    EXPECT_EQ(last.ServerState, "");
    EXPECT_TRUE(Stored<CommonPersistentDataWrapper>().ShouldUpgradeEvent);
    EXPECT_EQ(Stored<CommonPersistentDataWrapper>().ModuleVersion, "2.4.0");

    const auto reply = Stored<TournamentsResponseDataWrapper>();
    ASSERT_NE(reply.Tournament(), nullptr);
    const auto& tournament = *reply.Tournament();
    EXPECT_EQ(tournament.Uuid, "t-1");
    EXPECT_EQ(tournament.GamesLeft, 2);
    EXPECT_EQ(tournament.ScoreGroup, 4);
    ASSERT_NE(tournament.Info(), nullptr);
    EXPECT_EQ(tournament.Info()->EndTime, 1700086400);
    // Without "application" the old reply had no best-score board.
    EXPECT_FALSE(tournament.Info()->HasMaxScore);
    EXPECT_TRUE(tournament.Info()->HasTotalScore);
    // Two trophies went in and the null was dropped. The award arrived as the text "7" and is now
    // the number 7.
    ASSERT_EQ(tournament.Info()->Trophies.size(), 1u);
    EXPECT_EQ(tournament.Info()->Trophies[0].AwardResourceId, 7u);
    ASSERT_EQ(tournament.Scores.size(), 1u);
    EXPECT_EQ(tournament.Scores[0].Tt, 1700000200);
    ASSERT_EQ(tournament.Achievements.size(), 1u);
    // An award that is not entirely a number becomes 0: "12a" is not read as 12, and the
    // achievement itself is kept.
    EXPECT_EQ(tournament.Achievements[0].Award, 0u);
    EXPECT_EQ(reply.TournamentResult(), nullptr);

    const auto games = Stored<TournamentsSavedGameResultsDataWrapper>().GameResults;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].ResultId, 11);
    EXPECT_EQ(games[0].Result->GameInfo->Time, 1700000300);
    EXPECT_EQ(games[0].Result->GameInfo->Score, 25);
    // Two separate flags: this one closes the move of the old keys, the next one the taking over
    // of saved games. A hand-over import can set the second without the first.
    EXPECT_TRUE(Stored<TournamentsMigrationDataWrapper>().IsDataMigratedToLocalStorage);
    EXPECT_TRUE(Stored<TournamentsMigrationDataWrapper>().AreGamesMigrated);

    // Once per installation: a key written later stays where it is.
    old.SetValue<std::string>("TournamentsUserToken", "later");
    ASSERT_TRUE(Start()->IsEnabled());
    EXPECT_EQ(Stored<UserTokenDataWrapper>().Value, "old-token");
    // Compares whole records with those read after the first start, so a change in any compared
    // field would show.
    EXPECT_EQ(Stored<LastRequestDataWrapper>(), last);
    EXPECT_EQ(Stored<TournamentsResponseDataWrapper>(), reply);
    EXPECT_EQ(Stored<TournamentsSavedGameResultsDataWrapper>().GameResults, games);
    EXPECT_EQ(KeysLeft(), std::vector<std::string>{"TournamentsUserToken"});
    // The dropped nulls and the odd award are no errors: none of this may be reported as an
    // exception.
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
}

TEST_F(MigrationTest, AMigratedReplyWithoutThePlayersRowOpensAtRankMinusOne) {
    json reply = OldReply();
    // Neither row has the "p" mark, so neither counts as the player's.
    reply["tournament"]["scores"] = json::array({{{"u", "a"}, {"ts", 90}}, {{"u", "b"}, {"ts", 80}}});
    old.SetValue<json>("TournamentsSingleRequest", reply);
    ASSERT_TRUE(Start()->IsEnabled());
    const auto stored = Stored<TournamentsResponseDataWrapper>();
    ASSERT_NE(stored.Tournament(), nullptr);
    const auto standing = TournamentStanding::Of(*stored.Tournament());
    // One board only, since a reply without "application" has no best-score board.
    ASSERT_EQ(standing.Boards.size(), 1u);
    EXPECT_EQ(standing.Boards[0].Type, LeaderboardType::total_score);
    // -1 stands for a player who has no row on the board. The reply is still stored and can be
    // opened.
    EXPECT_EQ(standing.Boards[0].PlayerRank, -1);
}

// Both forms of the old waiting games, as the old key held them.
TEST_F(MigrationTest, SavedResultsOfBothFormsKeepTheirValidGames) {
    const json game = {{"time", "1700000300"}, {"score", "25"}};
    // In the first form games 1 and 6 stay. Game 2 has the score "x", 3 the time "0", 4 an empty
    // token, the next the id 0, 5 no score, and then comes a null. In the second form 7 stays,
    // since a score of 0 is valid, and so does 11; 8 has time 0, 9 a score of -1 and 10 no result.
    // One bad entry does not cost the entries around it.
    const struct {
        const char* Name;
        json Old;
        std::vector<std::int64_t> Ids;
    } cases[] = {
        {"first form",
         {{"Results",
           {{{"ResultId", 1},
             {"Token", "a"},
             {"Result", {{"RequestInfo", game}, {"hasServerTimeStamp", true}}}},
            {{"ResultId", 2}, {"Token", "a"}, {"Result", {{"RequestInfo", {{"time", "5"}, {"score", "x"}}}}}},
            {{"ResultId", 3}, {"Token", "a"}, {"Result", {{"RequestInfo", {{"time", "0"}, {"score", "5"}}}}}},
            {{"ResultId", 4}, {"Token", ""}, {"Result", {{"RequestInfo", game}}}},
            {{"ResultId", 0}, {"Token", "a"}, {"Result", {{"RequestInfo", game}}}},
            {{"ResultId", 5}, {"Token", "a"}, {"Result", {{"RequestInfo", {{"time", "9"}}}}}},
            nullptr,
            {{"ResultId", 6}, {"Token", "a"}, {"Result", {{"RequestInfo", game}}}}}}},
         {1, 6}},
        {"second form",
         json::array(
             {{{"ResultId", 7}, {"Token", "a"}, {"Result", {{"GameInfo", {{"time", 9}, {"score", 0}}}}}},
              {{"ResultId", 8}, {"Token", "a"}, {"Result", {{"GameInfo", {{"time", 0}, {"score", 3}}}}}},
              {{"ResultId", 9}, {"Token", "a"}, {"Result", {{"GameInfo", {{"time", 9}, {"score", -1}}}}}},
              {{"ResultId", 10}, {"Token", "a"}, {"Result", nullptr}},
              {{"ResultId", 11},
               {"Token", "b"},
               {"Result", {{"GameInfo", {{"time", 12}, {"score", 4}}}, {"hasServerTimeStamp", true}}}}}),
         {7, 11}},
        {"neither form", json{{"Other", 1}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A store of its own for each row, because the folder is removed at the end of the row.
        auto scratch = MakeStore();
        TournamentsPaths scratchPaths(*scratch);
        old.SetValue<json>("TournamentsSavedGameResults", c.Old);
        // Runs the move alone, without the controller's start-up, so the result doesn't depend on
        // any other step.
        Migration::TournamentsMigrateToLocalStorageCommand(old, scratchPaths).Execute();
        std::vector<std::int64_t> ids;
        for (const auto& result :
             scratchPaths.Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data()->GameResults) {
            ids.push_back(result.ResultId);
        }
        EXPECT_EQ(ids, c.Ids);
        // The key goes even when none of its games could be kept, as in the last row.
        EXPECT_FALSE(old.HasKey("TournamentsSavedGameResults"));
        // For the next row: a fresh installation.
        std::filesystem::remove_all(stacks.Dir.Path() / "persistent");
    }
    // Invalid games inside a readable list are left out silently, without an exception event.
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
}

// Each row: an old key holding what no module wrote. Nothing moves for it,
// the key goes, and the module starts.
TEST_F(MigrationTest, OldKeysOfRandomBytesOrWrongTypesMoveNothing) {
    // The texts fail in different ways: a wrong type in one field, a wrong shape of the whole
    // value, and bytes that are neither JSON nor valid UTF-8. They are written straight to the
    // key's file, since a typed setter could not produce such content.
    const struct {
        const char* Key;
        std::string Text;
    } cases[] = {
        {"TournamentsTournament", R"({"id": 5})"},
        {"TournamentsTournament", "[1, 2]"},
        {"TournamentsCachedResources", R"({"Resources": [1]})"},
        {"TournamentsCachedResources", R"({"Resources": "spring"})"},
        {"TournamentsSingleRequestInfo", R"({"timezone": "five"})"},
        {"TournamentsSingleRequestInfo", R"({"timezone": 1e12})"},
        {"TournamentsSingleRequest", R"({"tournament": {"uuid": 3}})"},
        {"TournamentsSingleRequest", R"({"tournament": {"scores": {"u": "me"}}})"},
        {"TournamentsSingleRequest", R"({"application": true, "tournament": {"uuid": "t"}})"},
        {"TournamentsSingleRequest", "\x01\xFF\xFEnot json"},
        {"TournamentsSavedGameResults", R"({"Results": [{"ResultId": "one"}]})"},
        {"TournamentsSavedGameResults", R"([{"ResultId": 1, "Token": 2}])"},
        {"TournamentsSavedGameResults", "\x89PNG\r\n\x1a\n"},
        {"TournamentsUserToken", "\xC3\x28\xFF"},
        {"TournamentsTutorialShown", "maybe"},
    };
    // Written as the old module wrote them, such files move.
    std::ofstream(stacks.Path("TournamentsTournament"), std::ios::binary) << R"({"id": "t-5"})";
    // A valid value written the same way does move. The rows below therefore fail because of their
    // content and not because of how they reach the store.
    ASSERT_TRUE(Start()->IsEnabled());
    EXPECT_EQ(Stored<TournamentInfoDataWrapper>().Id, "t-5");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Text);
        // Also removes the flag set by the previous start. With the flag in place the next start
        // would skip the move, and the bad key would stay where it is.
        std::filesystem::remove_all(stacks.Dir.Path() / "persistent");
        std::ofstream(stacks.Path(c.Key), std::ios::binary) << c.Text;
        // The folder was removed beneath the old store, so the store and the paths built on it are
        // replaced together.
        store = MakeStore();
        paths = std::make_unique<TournamentsPaths>(*store);
        ASSERT_TRUE(Start()->IsEnabled());
        EXPECT_EQ(KeysLeft(), std::vector<std::string>{});
        // Each row checks the targets of the other keys as well, so a bad value must not leave a
        // file behind in another key's place either.
        EXPECT_FALSE(OnDisk<TournamentInfoDataWrapper>());
        EXPECT_FALSE(OnDisk<LastRequestDataWrapper>());
        EXPECT_FALSE(OnDisk<TournamentsResponseDataWrapper>());
        EXPECT_FALSE(OnDisk<TournamentsSavedGameResultsDataWrapper>());
        EXPECT_TRUE(Stored<CachedResourcesDataWrapper>().CachedResources.empty());
        EXPECT_FALSE(Stored<TournamentsUiDataWrapper>().IsTutorialShown);
        // The move counts as done although nothing was carried over: a value that can't be read is
        // not tried again at the next start.
        EXPECT_TRUE(Stored<TournamentsMigrationDataWrapper>().IsDataMigratedToLocalStorage);
    }
    // The one form that says so: waiting games whose list does not read.
    std::size_t reports = 0;
    for (const auto& event : analytics->EventsNamed("game_handled_exception")) {
        // Counts only the reports that name the migration as their source. Handled exceptions from
        // elsewhere would not disturb the count.
        if (event.Param("source") == "tournaments_migration") {
            EXPECT_EQ(event.Param("object"), "TournamentsSavedGameResult");
            // Only the start of the message is fixed, because the text of the caught exception
            // follows it.
            EXPECT_TRUE(event.Param("message")->starts_with(
                "Could not restore saved games from model v1. Exception "));
            ++reports;
        }
    }
    // The events of all rows are collected together. Three rows use the saved-games key, yet two
    // reports are expected, and bad values under the other keys add none from this source.
    EXPECT_EQ(reports, 2u);
}

// A key-value store whose delete of one key ends the process.
class KilledAtDelete final : public DataManagement::IDataProvider {
public:
    // Keeps a reference to the inner provider, which has to outlive this object.
    KilledAtDelete(DataManagement::IDataProvider& inner, std::string key)
        : _inner(inner), _key(std::move(key)) {}
    // Not derived from std::exception, so a handler for ordinary exceptions inside the migration
    // can't catch it, and it reaches the test as the end of a process would.
    struct Killed {};

    void DeleteAll() override { _inner.DeleteAll(); }
    void ForceSave() override {}
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override {
        _inner.SetEntry(key, value);
    }
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override {
        return _inner.ReadEntry(key, slot);
    }
    // Throws before the inner delete, so the chosen key is still in the store afterwards. Other
    // keys are deleted normally.
    void DeleteEntry(const std::string& key) override {
        if (key == _key) {
            throw Killed{};
        }
        _inner.DeleteEntry(key);
    }
    bool HasEntry(const std::string& key) const override { return _inner.HasEntry(key); }

private:
    DataManagement::IDataProvider& _inner;
    std::string _key;
};

// Fixes the order of each move: write the new file, then delete the old key. With the order
// reversed, a process that ended between the two steps would lose the value.
TEST_F(MigrationTest, AStartKilledBetweenAMoveAndItsDeleteKeepsTheValue) {
    for (const std::string key :
         {"TournamentsUserToken", "TournamentsSingleRequest", "TournamentsSavedGameResults"}) {
        SCOPED_TRACE(key);
        // The previous row ended with a complete start, so its flag has to go and the deleted keys
        // have to be written again.
        std::filesystem::remove_all(stacks.Dir.Path() / "persistent");
        StoreAllOldKeys();
        {
            // The block ends the interrupted run: its store and paths are destroyed before the
            // files are read back.
            auto killedStore = MakeStore();
            TournamentsPaths killedPaths(*killedStore);
            KilledAtDelete killed(old, key);
            EXPECT_THROW(Migration::TournamentsMigrateToLocalStorageCommand(killed, killedPaths).Execute(),
                         KilledAtDelete::Killed);
        }
        // On disk already, and the key still there for the next start.
        EXPECT_TRUE(old.HasKey(key));
        // All three values are read, but only the one belonging to this row's key is checked. How
        // far the others have come depends on the order in which the command takes the keys.
        const std::string token = Stored<UserTokenDataWrapper>().Value;
        const bool hasReply = Stored<TournamentsResponseDataWrapper>().Tournament() != nullptr;
        const std::size_t games = Stored<TournamentsSavedGameResultsDataWrapper>().GameResults.size();
        if (key == "TournamentsUserToken") {
            EXPECT_EQ(token, "old-token");
        } else if (key == "TournamentsSingleRequest") {
            EXPECT_TRUE(hasReply);
        } else {
            EXPECT_EQ(games, 1u);
        }
        store = MakeStore();
        paths = std::make_unique<TournamentsPaths>(*store);
        // The next start finds no flag and moves the remaining keys again.
        ASSERT_TRUE(Start()->IsEnabled());
        EXPECT_EQ(KeysLeft(), std::vector<std::string>{});
        EXPECT_EQ(Stored<UserTokenDataWrapper>().Value, "old-token");
        EXPECT_NE(Stored<TournamentsResponseDataWrapper>().Tournament(), nullptr);
        // Still one game and not two: moving the same saved games a second time replaces them or
        // leaves them as they are, but does not add them again.
        EXPECT_EQ(Stored<TournamentsSavedGameResultsDataWrapper>().GameResults.size(), 1u);
    }
}

TEST(MigrationVersions, TheStepForFilesOlderThan218) {
    const struct {
        const char* Saved;
        bool Needed;
    } cases[] = {{"2.1.7", true},  {"2.1", true},    {"2.1.5", true},  {"", true},
                 {"2.1.8", false}, {"2.2.0", false}, {"2.0.9", false}, {"2.4.0", false},
                 {"12a", false},   {"2..1", false},  {"3.1.0", false}, {"2.1.7.9", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentsMigrateTo21Command::IsNeeded(c.Saved, Constants::Version), c.Needed) << c.Saved;
    }
    // The answer also depends on the module's own version: an empty saved version needs the step
    // under the present version, but not when the module itself is 2.1.1.
    EXPECT_FALSE(TournamentsMigrateTo21Command::IsNeeded("", "2.1.1"));
}

TEST_F(MigrationTest, The21StepActsOnTheFilesItFindsOnly) {
    // This one wrapper is used in all the rounds below, so its values carry over until they are
    // set again.
    const auto persistent = paths->Wrapper<CommonPersistentDataWrapper>();
    // An empty version and no files: nothing is written.
    TournamentsMigrateTo21Command(*paths, *persistent, Constants::Version).Execute();
    // An empty version does call for the step, as the version table shows, so it is the lack of
    // files that keeps it from writing. The upgrade flag is not stored either.
    EXPECT_FALSE(OnDisk<LastRequestDataWrapper>());
    EXPECT_FALSE(OnDisk<TournamentsResponseDataWrapper>());
    EXPECT_FALSE(OnDisk<CommonPersistentDataWrapper>());

    for (const auto& [version, acts] : {std::pair{"2.1.7", true}, std::pair{"2.1.8", false}}) {
        SCOPED_TRACE(version);
        persistent->Data()->ModuleVersion = version;
        // The round with 2.1.7 leaves this flag set. Without the reset, the round with 2.1.8 would
        // find it true and fail.
        persistent->Data()->ShouldUpgradeEvent = false;
        // Everything is written to disk first, because the step acts on files that exist and the
        // checks read them through a new store.
        ASSERT_TRUE(persistent->Write().IsSuccess());
        const auto last = paths->Wrapper<LastRequestDataWrapper>();
        last->Data()->ServerState = "s=1";
        ASSERT_TRUE(last->Write().IsSuccess());
        const auto reply = paths->Wrapper<TournamentsResponseDataWrapper>();
        TournamentsResponseTournamentData tournament;
        TournamentsResponseTournamentInfoData info;
        // HasTotalScore is left at its default, which is false, as the round with 2.1.8 shows. The
        // step has to turn it on.
        tournament.SetInfo(&info);
        reply->Data()->SetTournament(&tournament);
        // The same data serves as the current tournament and as the finished one, since the step
        // has to treat both.
        reply->Data()->SetTournamentResult(&tournament);
        ASSERT_TRUE(reply->Write().IsSuccess());

        TournamentsMigrateTo21Command(*paths, *persistent, Constants::Version).Execute();
        // For 2.1.7 the server state is emptied, the upgrade flag set and the total score turned
        // on in both tournaments. For 2.1.8 everything stays as it was written.
        EXPECT_EQ(Stored<LastRequestDataWrapper>().ServerState, acts ? "" : "s=1");
        EXPECT_EQ(Stored<CommonPersistentDataWrapper>().ShouldUpgradeEvent, acts);
        const auto stored = Stored<TournamentsResponseDataWrapper>();
        EXPECT_EQ(stored.Tournament()->Info()->HasTotalScore, acts);
        EXPECT_EQ(stored.TournamentResult()->Info()->HasTotalScore, acts);
    }
}

TEST_F(MigrationTest, TheHandOverImportStopsAtAnEmptyTokenOrTournament) {
    // Builds a saved game that is valid except where the arguments make it otherwise: a time of 0
    // makes the import leave it out.
    auto game = [](std::int64_t id, std::int64_t time) {
        TournamentsSavedGameResultData result;
        result.ResultId = id;
        result.Token = "t";
        result.Result = std::make_shared<SavedGameInfoData>();
        result.Result->GameInfo =
            std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{time, 3});
        return result;
    };
    Migration::TournamentsHandOverData handOver;
    handOver.IsTutorialPopUpShown = true;
    handOver.SavedGames.GameResults = {game(1, 100), game(2, 0)};
    handOver.SavedTournament = "t-9";
    // A null hand-over is accepted, and it must not mark the import as done: the call after it
    // still takes over the games.
    Migration::MigrateToTournamentModuleCommand::Execute(nullptr, *paths);
    Migration::MigrateToTournamentModuleCommand::Execute(&handOver, *paths);
    // The games are taken over before the token is looked at. Game 1 is stored, and game 2 is
    // dropped for its time of 0.
    ASSERT_EQ(Stored<TournamentsSavedGameResultsDataWrapper>().GameResults.size(), 1u);
    EXPECT_TRUE(Stored<TournamentsMigrationDataWrapper>().AreGamesMigrated);
    // The token is empty, so the import stops here. The tutorial flag and the tournament "t-9" are
    // present in the hand-over, but neither is written.
    EXPECT_FALSE(OnDisk<UserTokenDataWrapper>());
    EXPECT_FALSE(OnDisk<TournamentsUiDataWrapper>());
    EXPECT_FALSE(OnDisk<TournamentInfoDataWrapper>());

    // The games taken over, the old key's are not added by the move.
    old.SetValue<json>(
        "TournamentsSavedGameResults",
        json::array(
            {{{"ResultId", 5}, {"Token", "a"}, {"Result", {{"GameInfo", {{"time", 9}, {"score", 1}}}}}}}));
    Migration::TournamentsMigrateToLocalStorageCommand(old, *paths).Execute();
    // The import has already set AreGamesMigrated, so game 5 from the old key does not take the
    // place of game 1.
    EXPECT_EQ(Stored<TournamentsSavedGameResultsDataWrapper>().GameResults[0].ResultId, 1);

    // With a token present, the same hand-over now runs to its end. The earlier, partial import
    // does not block it.
    handOver.SavedUserToken = "u-1";
    handOver.SavedTournamentProgress = std::make_shared<TournamentsEventProgressData>();
    handOver.SavedTournamentProgress->PendingScore = 40;
    // A different id on purpose: the stored progress has to carry the id of the tournament handed
    // over, so "other" becomes "t-9" while the pending score of 40 is kept.
    handOver.SavedTournamentProgress->TournamentId = "other";
    Migration::MigrateToTournamentModuleCommand::Execute(&handOver, *paths);
    EXPECT_EQ(Stored<UserTokenDataWrapper>().Value, "u-1");
    EXPECT_TRUE(Stored<TournamentsUiDataWrapper>().IsTutorialShown);
    EXPECT_EQ(Stored<TournamentInfoDataWrapper>().Id, "t-9");
    const auto progress = Stored<TournamentsEventProgressDataWrapper>();
    EXPECT_EQ(progress.PendingScore, 40);
    EXPECT_EQ(progress.TournamentId, "t-9");
}

TEST(LegacyProgress, AGamesOwnProgressBecomesTheModulesRecordOfThatTournament) {
    using Migration::TournamentsEventProgress;
    namespace Extractor = Migration::TournamentsLegacyProgressDataExtractor;
    auto saved = std::make_shared<TournamentsEventProgress>();
    // The scores seen and the finish mark are left unset in this record. They have to come out as
    // an empty list and as false.
    saved->SeenPlayerRanks = std::vector<std::int32_t>{3, 7};
    saved->PendingScore = 40;
    saved->NewTournamentEventSend = true;
    // Of these four entries one remains. The null and the entry with an empty key are dropped, and
    // of the two under "BannerShowed" the later one wins, so the result is "True".
    saved->CustomValues = std::vector<std::optional<TournamentsEventProgress::SimpleKeyValue>>{
        TournamentsEventProgress::SimpleKeyValue{"BannerShowed", "False"}, std::nullopt,
        TournamentsEventProgress::SimpleKeyValue{"", "True"},
        TournamentsEventProgress::SimpleKeyValue{"BannerShowed", "True"}};
    const GetLegacyProgress getter = [&](const std::string& id) { return id == "t-1" ? saved : nullptr; };

    // Null is the answer for a missing getter, for an empty id and for an id the getter does not
    // know. The missing getter has to be noticed before the call.
    EXPECT_EQ(Extractor::Extract({}, "t-1"), nullptr);
    EXPECT_EQ(Extractor::Extract(getter, ""), nullptr);
    EXPECT_EQ(Extractor::Extract(getter, "t-2"), nullptr);
    const auto progress = Extractor::Extract(getter, "t-1");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->SeenPlayerRanks, (Serialization::List<std::int32_t>{3, 7}));
    EXPECT_TRUE(progress->SeenPlayerScores.empty());
    EXPECT_EQ(progress->PendingScore, 40);
    EXPECT_TRUE(progress->NewTournamentEventSend);
    EXPECT_FALSE(progress->FinishEventSend);
    EXPECT_EQ(progress->CustomValues,
              (Serialization::Dictionary<std::string, std::string>{{"BannerShowed", "True"}}));
    // The saved record was given no id here; the result takes the one it was asked for.
    EXPECT_EQ(progress->TournamentId, "t-1");
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
