/*
 * Follows the event's moves from credit to award, then its level files, its credits for won games,
 * the result screen's wallets and cards, and the reading of level packs. The first registration
 * and won games put moves into the progress record, pours take them out, and level wins advance
 * the sequence until the last one claims the award. Most fixtures build on a data folder: a test
 * changes the state, rebuilds the providers from the files as a new start would, and compares what
 * came back. Changes not saved before a rebuild are gone, which is how a kill is played.
 */
#include "ModuleFixtures.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/text/TextComponent.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/features/WaterSortFeatureAnyLevels.h"
#include "events/water_sort/levels/SubControllerLevels.h"
#include "events/water_sort/levels/WaterSortEventLevelsProvider.h"
#include "events/water_sort/module/WaterSortCommonDataProvider.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/progress/WaterSortMoves.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "events/water_sort/ui/WaterSortFeatureWinScreenWidgets.h"
#include "events/water_sort/ui/WaterSortWinScreenWidgetContent.h"
#include "support/SavedFileHarm.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Binding::RoundLogic;
using Binding::WaterSortEventLevelData;
using Lines = std::vector<std::string>;

class RecordingAwards final : public Core::IEventAwardsService {
public:
    void ClaimAward(const Awards::ClaimAwardModel& model) override { Claims.push_back(model); }
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    // Fails at once, inside the call, so a caller sees the path without a picture and has nothing
    // to wait for. onFailed is called unchecked, so it must hold a function.
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
    std::vector<Awards::ClaimAwardModel> Claims;
};

// The event as its reports read it, straight from the fixture's records.
class EventSource final : public WaterSortAnalyticsSource {
public:
    // Keeps pointers to both records, so they must outlive it. Reports read them at the moment of
    // sending and thus see the current values, not those at construction.
    EventSource(const WaterSortEventMetaDataModel& meta, const WaterSortEventDataModel& data)
        : _analyticsMeta("ws_" + std::to_string(meta.EventId), meta.EventId, "watersort", "1.5.0"),
          _meta(&meta), _data(&data) {}
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return *_meta; }
    const WaterSortEventDataModel* EventData() const override { return _data; }
    WaterSortPackagesState Packages() const override { return {}; }

private:
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    const WaterSortEventMetaDataModel* _meta;
    const WaterSortEventDataModel* _data;
};

// Flattens a report to "key=value;" pairs, so that a test can search for a fragment without
// knowing which parameter carries it.
std::string Joined(const Fakes::RecordedEvent& event) {
    std::string text;
    for (const auto& [key, value] : event.Params) {
        text += key + "=" + value + ";";
    }
    return text;
}

// Builds a sequence with one level per entry: ids count from 1 and the entry is the level's stage.
// {1, 1, 2} gives levels 1, 2 and 3 with a last stage of 2. An empty list is allowed and leaves
// the last stage at 0.
WaterSortSequenceDataModel SequenceOf(const std::vector<std::uint32_t>& stages, float movesPerFinish = 2.5f) {
    WaterSortSequenceDataModel sequence;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        sequence.Sequence.push_back({static_cast<std::uint32_t>(i + 1), stages[i]});
    }
    sequence.InitialMoves = 10;
    sequence.MovesPerFinish = movesPerFinish;
    sequence.LastStage = stages.empty() ? 0 : stages.back();
    return sequence;
}

// Event 7 with its levels package 4/9 and the award 77, over a data folder
// of its own; the controller can be made again as after a restart.
class EventProgress : public ModuleFiles {
protected:
    EventProgress() {
        files.Initialize("com.corvane.events.watersort");
        meta.EventId = 7;
        meta.AnalyticsId = "ws_7";
        meta.Segment = 1;
        meta.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
        meta.PackagesData->Current.push_back(PackageOf(4, 9));
        // The bridge gets its recorder before Restart() hands the bridge to the awards controller,
        // so a claim ends up in claims->Claims.
        bridge.Initialize(claims);
        Restart();
    }
    void Restart(WaterSortAwardsController::Awards configAwards = {{77, 0}}) {
        // The controller goes first because it was built on the data, source and awards replaced
        // below. They are then made in the order they need each other, the source reading the new
        // data record. The meta record is not rebuilt, so its flags last over a restart unless a
        // test clears them, while the progress comes from the file alone.
        progress.reset();
        data = std::make_unique<WaterSortEventDataProvider>(7, files);
        source = std::make_unique<EventSource>(meta, data->Data);
        awards = std::make_unique<WaterSortAwardsController>(&bridge, std::move(configAwards));
        progress = std::make_unique<WaterSortEventProgressController>(
            WaterSortEventProgressController::Deps{*data, meta, *source, *awards, [this] { ++commonSaves; }});
    }
    std::vector<std::string> Params(std::string_view eventId, std::string_view key) const {
        std::vector<std::string> values;
        for (const auto& event : Named(eventId)) {
            // A missing parameter becomes "-", which keeps it apart from one that was sent empty,
            // as the source of the initial moves is.
            values.push_back(event.Param(key).value_or("-"));
        }
        return values;
    }
    fs::path ProgressFile() const { return ModuleFile("progresses/7"); }

    Core::CommonEventBinaryFilesProvider files;
    WaterSortEventMetaDataModel meta;
    std::shared_ptr<RecordingAwards> claims = std::make_shared<RecordingAwards>();
    Core::SubControllerAwards bridge;
    // Declared in the order of dependence. Members are destroyed in reverse, so the controller
    // goes before the records and services it uses.
    std::unique_ptr<WaterSortEventDataProvider> data;
    std::unique_ptr<EventSource> source;
    std::unique_ptr<WaterSortAwardsController> awards;
    std::unique_ptr<WaterSortEventProgressController> progress;
    // Counts how often the controller asks for the common data to be saved; nothing is written
    // there by this callback.
    int commonSaves = 0;
};

TEST_F(EventProgress, TheInitialMovesComeOncePerEventAndStagesEndWhereTheNextBegins) {
    progress->ApplyBalances(SequenceOf({1, 1, 1, 2, 2, 3, 3, 3, 4, 5}));
    EXPECT_EQ(data->Data.Currency, 10u);
    EXPECT_EQ(Params("lo_currency_got", "source"), Lines{""});
    EXPECT_TRUE(meta.HasFlag(WaterSortEventFlags::BalanceApplied));
    EXPECT_EQ(commonSaves, 1);
    EXPECT_TRUE(fs::exists(ProgressFile()));
    // Entry n is the number of levels up to the end of stage n + 1: three levels in stage 1, two
    // more in stage 2 make 5, then 8, 9 and 10.
    EXPECT_EQ(progress->StagesByLevels(), (std::vector<std::uint32_t>{3, 5, 8, 9, 10}));

    Restart(); // the package registers again at the next start
    progress->ApplyBalances(SequenceOf({2, 2, 3}));
    EXPECT_EQ(data->Data.Currency, 10u) << "read back, nothing added";
    EXPECT_EQ(Named("lo_currency_got").size(), 1u);
    // No level belongs to stage 1, so that stage ends at 0. Stage 2 ends after two levels and
    // stage 3 after the third.
    EXPECT_EQ(progress->StagesByLevels(), (std::vector<std::uint32_t>{0, 2, 3}))
        << "a first stage other than 1";
}

// The first moves' flag is written in the common data, apart from the moves:
// a common data lost after the moves were saved (a kill between the two, a
// damaged file with no backup) never pays them again.
TEST_F(EventProgress, TheInitialMovesAreNotPaidAgainWhenTheFlagWasLost) {
    progress->ApplyBalances(SequenceOf({1, 2, 3}));
    // Spending one move brings the balance to 9, a value that neither a second payment nor a reset
    // to the initial 10 could leave behind.
    ASSERT_TRUE(progress->DecreaseCurrency(true));
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        // Plays the lost common data: the flag is gone from the meta record while the progress
        // file still stands. The controller must therefore recognise the earlier payment by the
        // progress itself. Three starts in a row show that the repair does not wear off.
        meta.ClearFlag(WaterSortEventFlags::BalanceApplied);
        Restart();
        progress->ApplyBalances(SequenceOf({1, 2, 3}));
        EXPECT_EQ(data->Data.Currency, 9u);
        EXPECT_TRUE(meta.HasFlag(WaterSortEventFlags::BalanceApplied)) << "and the flag is put back";
    }
    EXPECT_EQ(Named("lo_currency_got").size(), 1u);
}

TEST_F(EventProgress, CountsStopAtTheirLargestValue) {
    constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();
    progress->SetCurrency(Max - 1, false);
    // There is room for one move, so the balance stops at the maximum instead of wrapping round to
    // 3. The earned total counts all five, and it did not count the balance put in by SetCurrency.
    progress->AddCurrency(5, "offer", std::nullopt, true);
    EXPECT_EQ(data->Data.Currency, Max);
    EXPECT_EQ(data->Data.CurrencyEarnedTotal, 5u);
    progress->AddCurrency(Max, "offer", std::nullopt, true);
    EXPECT_EQ(data->Data.Currency, Max);
    EXPECT_EQ(data->Data.CurrencyEarnedTotal, Max);
    // Set by hand to its limit: the pour below still takes a move from the balance, while the
    // spent total stays where it is.
    data->Data.CurrencySpentTotal = Max;
    ASSERT_TRUE(progress->DecreaseCurrency(true));
    EXPECT_EQ(data->Data.CurrencySpentTotal, Max);
    Restart();
    EXPECT_EQ(data->Data.Currency, Max - 1) << "saved as it stands";
}

// The pour that solves the board and the level's win are one write: a kill
// after the pour's save can no longer keep the move and lose the win.
TEST_F(EventProgress, TheWinningPourIsSavedWithTheWin) {
    progress->ApplyBalances(SequenceOf({1, 2, 3}));
    // Two flasks are enough to steer the save: with done and half the board is not won, with done
    // twice it is. Completion is read from IsCompleted, so the flag is set here along with the
    // colours.
    WaterSortLevelFlaskDataModel done;
    done.Colors = Serialization::List<std::uint32_t>(std::vector<std::uint32_t>{3, 3});
    done.IsCompleted = true;
    WaterSortLevelFlaskDataModel half;
    half.Colors = Serialization::List<std::uint32_t>(std::vector<std::uint32_t>{4});
    data->Data.Progress->Flasks = Serialization::Array<WaterSortLevelFlaskDataModel>(std::vector{done, half});
    ASSERT_TRUE(progress->DecreaseCurrency(true));
    Restart();
    EXPECT_EQ(data->Data.Currency, 9u) << "a pour that does not win is saved at once";

    // The restart made a new record, so the flasks have to be put in again. This time the board is
    // solved and the pour holds its save back: the balance falls to 8 in memory, and the restart
    // brings back 9.
    data->Data.Progress->Flasks = Serialization::Array<WaterSortLevelFlaskDataModel>(std::vector{done, done});
    ASSERT_TRUE(progress->DecreaseCurrency(true));
    Restart(); // the kill comes before the win
    EXPECT_EQ(data->Data.Currency, 9u);
    EXPECT_EQ(data->Data.CurrentSequenceIndex, 0u) << "neither the move nor the win";

    // The controller is new after the restart and knows no sequence until this call. The payment
    // is not repeated, so the balance goes from 9 to 8, and OnLevelCompleted() writes that
    // together with the index 1.
    progress->ApplyBalances(SequenceOf({1, 2, 3}));
    data->Data.Progress->Flasks = Serialization::Array<WaterSortLevelFlaskDataModel>(std::vector{done, done});
    ASSERT_TRUE(progress->DecreaseCurrency(true));
    progress->OnLevelCompleted();
    Restart();
    EXPECT_EQ(data->Data.Currency, 8u);
    EXPECT_EQ(data->Data.CurrentSequenceIndex, 1u) << "both";
}

// The two other saves that could come between a winning pour and its win:
// the onboarding's step (its level completed) and the level's start save of
// a level won by its first pour. Neither writes the move before the win.
TEST_F(EventProgress, NoSaveBetweenTheWinningPourAndItsWinWritesTheMove) {
    const std::function<void()> saves[] = {[this] { data->SetOnboarding(5); },
                                           [this] { data->SaveUnlessAWinIsDue(); }};
    for (const auto& save : saves) {
        progress->ApplyBalances(SequenceOf({1, 2, 3}));
        // Read anew in each round, as the record goes on from the one before. With nothing of the
        // move written, both rounds start from 10.
        const std::uint32_t before = data->Data.Currency;
        WaterSortLevelFlaskDataModel done;
        done.Colors = Serialization::List<std::uint32_t>(std::vector<std::uint32_t>{3, 3});
        done.IsCompleted = true;
        data->Data.Progress->Flasks =
            Serialization::Array<WaterSortLevelFlaskDataModel>(std::vector{done, done});
        ASSERT_TRUE(progress->DecreaseCurrency(true));
        save();
        Restart(); // the kill comes before the win
        EXPECT_EQ(data->Data.Currency, before) << "neither the move nor the win";
        EXPECT_EQ(data->Data.CurrentSequenceIndex, 0u);
    }
    // Off a solved board they save at once.
    data->SetOnboarding(6);
    // The record was read back without the solved flasks, so step 6 was written at once and this
    // restart finds it.
    Restart();
    EXPECT_EQ(data->Data.Onboarding, 6u);
}

// Each of the module's files damaged each way the probe did, after two
// saves: the save before answers and the player is told once.
TEST_F(EventProgress, EachDamagedModuleFileGivesBackItsSaveBefore) {
    for (const Corvane::Tests::Harm harm : Corvane::Tests::Harms) {
        SCOPED_TRACE(Corvane::Tests::NameOf(harm));
        // Made anew for each kind of harm, so the list compared at the end of the round holds that
        // round's notices alone.
        const Corvane::Tests::ToldSaves told;
        // The progress file: the moves of the pour before answer.
        ASSERT_TRUE(files.TryRemoveFileSyncable("progresses/7"));
        // Two saves leave 18 in the file and 19 in the save before it. The harm hits the file, so
        // 19 is the proof that the earlier save answered.
        progress->SetCurrency(19, true);
        progress->SetCurrency(18, true);
        Corvane::Tests::Inflict(ProgressFile(), harm);
        Restart();
        EXPECT_EQ(data->Data.Currency, 19u);
        // The common data, which holds the first moves' flag.
        {
            ASSERT_TRUE(files.TryRemoveFileSyncable("common_data"));
            // This provider lives in an inner block, so it is gone before its file is damaged and
            // another provider reads it.
            WaterSortCommonDataProvider common(files);
            common.Data.CachedEvents.push_back(std::make_shared<WaterSortEventMetaDataModel>(meta));
            common.Save();
            // The flag goes in after the first save and is then saved twice, so both the file and
            // the save before it hold the flag. With one save fewer, the backup would answer
            // without it.
            common.Data.CachedEvents.back()->SetFlag(WaterSortEventFlags::BalanceApplied);
            common.Save();
            common.Save();
        }
        Corvane::Tests::Inflict(ModuleFile("common_data"), harm);
        const WaterSortCommonDataProvider common(files);
        ASSERT_EQ(common.Data.CachedEvents.size(), 1u);
        EXPECT_TRUE(common.Data.CachedEvents[0]->HasFlag(WaterSortEventFlags::BalanceApplied));
        // One entry per damaged file, in the order they were read. A second notice for either
        // would lengthen the list and fail here.
        EXPECT_EQ(told.Damaged,
                  (std::vector<std::string>{ProgressFile().string(), ModuleFile("common_data").string()}));
        // The damaged copies set aside are cleared, so the next kind of harm starts without them.
        fs::remove_all(fs::path(ProgressFile()).concat(".corrupt"));
        fs::remove_all(ModuleFile("common_data.corrupt"));
    }
}

TEST(WaterSortMoves, AWonGameEarnsTheRoundedMovesOfItsRule) {
    struct Case {
        float perFinish;
        float coefficient;
        RoundLogic round;
        bool forceOne;
        std::int32_t moves;
    };
    // RoundToInt sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    // The coefficient multiplies before the rounding, so 1.5 * 3 = 4.5 is floored to 4. A
    // coefficient of -2 does not give -3 but 2, the same as a coefficient of 1. Forcing one lifts
    // 0.3 from 0 to 1.
    const std::vector<Case> cases = {
        {1.5f, 1, RoundLogic::RoundToInt, false, 2}, {1.5f, 1, RoundLogic::FloorToInt, false, 1},
        {1.5f, 1, RoundLogic::CeilToInt, false, 2},  {2.5f, 1, RoundLogic::RoundToInt, false, 2},
        {3.5f, 1, RoundLogic::RoundToInt, false, 4}, {-2.5f, 1, RoundLogic::RoundToInt, false, -2},
        {0.3f, 1, RoundLogic::RoundToInt, true, 1},  {0.3f, 1, RoundLogic::RoundToInt, false, 0},
        {0.4f, 1, RoundLogic::RoundToInt, false, 0}, {1.5f, -2, RoundLogic::RoundToInt, false, 2},
        {1.5f, 3, RoundLogic::FloorToInt, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perFinish) + " x " + std::to_string(c.coefficient) + " rule " +
                     std::to_string(static_cast<int>(c.round)) + (c.forceOne ? " forced" : ""));
        EXPECT_EQ(WaterSortMoves::ForWin(c.perFinish, {c.coefficient, c.round, c.forceOne}), c.moves);
    }
    // A rule outside the three known ones throws rather than falling back to one of them.
    EXPECT_THROW(WaterSortMoves::ForWin(1, {1, static_cast<RoundLogic>(3), false}),
                 Base::ArgumentOutOfRangeException);
}

TEST_F(EventProgress, WonGamesCreditTheirMovesOnceASequenceIsApplied) {
    const std::any game = WaterSortEventLevelData{};
    progress->FinishLevel(0, game, true);
    EXPECT_EQ(data->Data.Currency, 0u) << "before the levels package registers";
    EXPECT_TRUE(Named("lo_currency_got").empty());

    progress->ApplyBalances(SequenceOf({1, 2, 3, 4, 5}));
    // The sequence's 2.5 moves per win round to 2, on top of the initial 10. The first argument
    // becomes the report's source, so "0" follows the empty source of the initial moves.
    progress->FinishLevel(0, game, true);
    EXPECT_EQ(data->Data.Currency, 12u);
    EXPECT_EQ(progress->LastAnyLevelIncome(), 2u);
    EXPECT_EQ(Params("lo_currency_got", "source"), (Lines{"", "0"}));

    // The any holds an int instead of the level data. The win is passed over without an exception,
    // and the last income goes back to 0 rather than keeping the 2 of the game before.
    progress->FinishLevel(0, std::any(7), true);
    EXPECT_EQ(progress->LastAnyLevelIncome(), 0u) << "not the game's details: nothing";
    EXPECT_EQ(data->Data.Currency, 12u);

    // Applying a second sequence changes the factor without paying the initial moves again. A win
    // now works out below zero: the balance is left alone, yet a report still goes out with a
    // value of 0.
    progress->ApplyBalances(SequenceOf({1, 2, 3, 4, 5}, -1.5f));
    progress->FinishLevel(3, game, true);
    EXPECT_EQ(data->Data.Currency, 12u) << "a negative result credits nothing";
    EXPECT_EQ(Params("lo_currency_got", "value").back(), "0");
    EXPECT_EQ(Params("lo_currency_got", "source").back(), "3");
}

TEST_F(EventProgress, APourTakesAMoveOnlyWhenThereIsOne) {
    int changes = 0;
    const auto note = progress->CurrencyValueChanged().Subscribe([&] { ++changes; });
    EXPECT_FALSE(progress->DecreaseCurrency(true));
    EXPECT_EQ(data->Data.CurrencySpent, 0u);
    EXPECT_EQ(changes, 0);
    // A refused pour leaves no trace: no count, no notice and no file. The file's absence here is
    // also what gives the check at the end its meaning.
    EXPECT_FALSE(fs::exists(ProgressFile()));

    progress->SetCurrency(1, false);
    EXPECT_TRUE(progress->DecreaseCurrency(true));
    EXPECT_EQ(data->Data.Currency, 0u);
    EXPECT_EQ(data->Data.CurrencySpent, 1u);
    EXPECT_EQ(data->Data.CurrencySpentTotal, 1u);
    // One notice for the move put in and one for the move taken out.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(fs::exists(ProgressFile()));
}

TEST_F(EventProgress, TheLastLevelClaimsTheAwardOnceAndCompletesTheEvent) {
    // With one level to a stage, each of the five wins ends a stage as well, so both kinds of
    // report come five times. The level numbers count from 0, the stages from 1.
    progress->ApplyBalances(SequenceOf({1, 2, 3, 4, 5}));
    int completes = 0;
    std::vector<std::pair<bool, bool>> levels;
    const auto onComplete = progress->Complete().Subscribe([&] { ++completes; });
    const auto onLevel = progress->LevelComplete().Subscribe(
        [&](bool stage, bool event) { levels.emplace_back(stage, event); });
    for (int i = 0; i < 5; ++i) {
        progress->OnLevelCompleted();
    }
    EXPECT_EQ(Params("lo_level_finish", "level_num"), (Lines{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(Params("lo_stage_finish", "stage"), (Lines{"1", "2", "3", "4", "5"}));
    // The first four wins claim nothing, since the award belongs to the end of the sequence.
    ASSERT_EQ(claims->Claims.size(), 1u);
    EXPECT_EQ(claims->Claims[0].AwardId(), 77u);
    EXPECT_EQ(Named("lo_reward_claim").size(), 1u);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(progress->IsComplete());
    // The pair says whether the win ended a stage and whether it ended the event; the last win
    // does both.
    EXPECT_EQ(levels.back(), std::make_pair(true, true));

    // An earlier level offered again after the end counts as won, nothing more.
    progress->OnLevelCompleted();
    EXPECT_EQ(claims->Claims.size(), 1u);
    EXPECT_EQ(Named("lo_reward_claim").size(), 1u);
    EXPECT_EQ(Named("lo_stage_finish").size(), 5u);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(levels.back(), std::make_pair(false, false));
    // The index rests at 5, one past the last level, and that is how the end shows. A further win
    // does not push it on and does not repeat the claim or the completion.
    EXPECT_EQ(data->Data.CurrentSequenceIndex, 5u);
    EXPECT_EQ(data->Data.RandomSequenceIndex, -1) << "the next request draws afresh";
}

TEST_F(EventProgress, AStageEndsWhereTheNextLevelsStageDiffers) {
    progress->ApplyBalances(SequenceOf({1, 1, 2, 2, 2, 3, 3, 4, 5, 5}));
    // Index 4 is the fifth level, the last of stage 2, because index 5 already belongs to stage 3.
    // The stage is set along with the index so that the record agrees with itself before the win.
    data->Data.CurrentSequenceIndex = 4;
    data->Data.CurrentStage = 2;
    progress->OnLevelCompleted();
    EXPECT_EQ(Params("lo_stage_finish", "stage"), Lines{"2"});
    EXPECT_EQ(data->Data.CurrentStage, 3u);
    EXPECT_TRUE(progress->IsStageComplete());
    // The argument is an index from 0 to 9 in this sequence, and either side of that range gives
    // null. Ids count from 1, so the actual level at index 5 has the id 6.
    EXPECT_EQ(progress->GetLevelDataModelById(-1), nullptr);
    EXPECT_EQ(progress->GetLevelDataModelById(10), nullptr);
    ASSERT_NE(progress->GetActualLevelDataModel(), nullptr);
    EXPECT_EQ(progress->GetActualLevelDataModel()->Id, 6u);
}

TEST_F(EventProgress, AnEventWithoutAwardsStillCompletes) {
    // Takes the place of the default award 77 with an empty list. The claim's report still goes
    // out, with award 0 in it, while the awards service is not called.
    Restart({});
    progress->ApplyBalances(SequenceOf({1}));
    int completes = 0;
    const auto onComplete = progress->Complete().Subscribe([&] { ++completes; });
    progress->OnLevelCompleted();
    EXPECT_TRUE(claims->Claims.empty());
    ASSERT_EQ(Named("lo_reward_claim").size(), 1u);
    EXPECT_NE(Joined(Named("lo_reward_claim")[0]).find("award:0"), std::string::npos)
        << Joined(Named("lo_reward_claim")[0]);
    EXPECT_EQ(completes, 1);
}

TEST_F(EventProgress, AnUnreadableProgressFileIsReportedKeptAsideAndReplaced) {
    // No save has been made yet, so the folder has to be created before the file can be put in it.
    fs::create_directories(ProgressFile().parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before Restart() reads them.
    std::ofstream(ProgressFile(), std::ios::binary) << "abc";
    Restart();
    EXPECT_EQ(data->Data.Currency, 0u);
    EXPECT_EQ(data->Data.CurrentStage, 1u);
    ASSERT_EQ(Named("game_handled_exception").size(), 1u);
    EXPECT_EQ(Named("game_handled_exception")[0].Param("object"), "111_7_event_data");
    // The three bytes of "abc" are kept whole in the copy, while the event goes on with a fresh
    // record at stage 1.
    EXPECT_EQ(fs::file_size(ProgressFile().string() + ".corrupt"), 3u);
    progress->SetCurrency(4, true);
    Restart();
    EXPECT_EQ(data->Data.Currency, 4u) << "the fresh record replaced it";
}

// Builds a level as its file holds it, each flask listed from the bottom up with room for two
// layers. The flask ids and the colour count are left unset; the provider works them out when it
// reads the level.
WaterSortLevelDataModel LevelOf(std::uint32_t id, const std::vector<std::vector<std::uint32_t>>& flasks) {
    WaterSortLevelDataModel level;
    level.Id = id;
    level.Difficulty = 1;
    level.FlasksCount = static_cast<std::uint32_t>(flasks.size());
    level.FlasksCapacity = 2;
    for (const auto& colors : flasks) {
        WaterSortLevelFlaskDataModel flask;
        flask.Colors.assign(colors.begin(), colors.end());
        flask.IsEmpty = colors.empty();
        level.Flasks.push_back(flask);
    }
    return level;
}

// The levels of a five-level sequence, in the levels package 4/9 the test
// fills; earlier levels are drawn from a seeded generator.
class EventLevels : public EventProgress {
protected:
    EventLevels() {
        progress->ApplyBalances(SequenceOf({1, 2, 3, 4, 5}));
        // Level 3 is left without a file, and the test of a missing level rests on that gap.
        // Adding 3 here would make that test read a real level.
        for (std::uint32_t id : {1u, 2u, 4u, 5u}) {
            Put(id, LevelOf(id, {{0, 1}, {1, 0}, {}}));
        }
        // The initial moves were reported while the sequence was applied; the reports are cleared
        // so that tests start from none.
        analytics->Clear();
    }
    void Put(std::uint32_t id, const WaterSortLevelDataModel& level) {
        packages.Resources["Levels/Level" + std::to_string(id)] = *WaterSortSerializer::Serialize(level);
    }
    // Joins the validation errors and the handled exceptions, one report per line. An empty result
    // therefore means that neither kind was sent.
    std::string Reports() const {
        std::string text;
        for (const auto& name : {"lo_validation_error", "game_handled_exception"}) {
            for (const auto& event : Named(name)) {
                text += Joined(event) + "\n";
            }
        }
        return text;
    }
    // Declared before the provider, which is built from them. The fixed seed makes the drawn
    // levels the same in each run.
    RecordingPackages packages;
    Base::Random random{5};
    WaterSortEventLevelsProvider levels{
        {*data, *progress, meta, packages, {"ws_7", 7, "watersort", "1.5.0"}, random}};
};

TEST_F(EventLevels, AStartedLevelResumesAndAnUnstartedOneIsFreshFromItsFile) {
    const auto fresh = levels.GetActualLevelSave(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh, data->Data.Progress) << "it becomes the level in play";
    EXPECT_EQ(fresh->Id, 1u);
    EXPECT_EQ(fresh->ColorsCount, 2u);
    ASSERT_EQ(fresh->Flasks.size(), 3u);
    EXPECT_EQ(fresh->Flasks[2].Id, 2);
    EXPECT_TRUE(fresh->Flasks[2].Colors.empty());
    EXPECT_FALSE(fresh->IsLevelStarted);

    // The last colour is the top layer, so this moves the top of the first flask to the empty
    // third one. It changes the record in play itself, since fresh is the same object as
    // data->Data.Progress.
    fresh->Flasks[2].Colors.push_back(fresh->Flasks[0].Colors.back()); // one pour
    fresh->Flasks[0].Colors.pop_back();
    fresh->IsLevelStarted = true;
    const auto resumed = levels.GetActualLevelSave(nullptr);
    EXPECT_EQ(resumed, fresh);
    EXPECT_EQ(resumed->Flasks[2].Colors.size(), 1u) << "the pour is kept";

    // Without the started flag the poured record is not resumed: the file is read again into a new
    // object. The old one is still held by fresh, so the two pointers differ for certain.
    fresh->IsLevelStarted = false;
    const auto again = levels.GetActualLevelSave(nullptr);
    EXPECT_NE(again, fresh);
    EXPECT_TRUE(again->Flasks[2].Colors.empty()) << "never started: the file's flasks";
    EXPECT_TRUE(Reports().empty()) << Reports();
}

TEST_F(EventLevels, AMissingLevelIsReportedAndOneEarlierLevelOfferedUntilWon) {
    // Index 2 asks for level 3, and -1 means that no earlier level has been drawn yet. The draw is
    // an index below 2, so the offered id is that index plus one.
    data->Data.CurrentSequenceIndex = 2;
    data->Data.RandomSequenceIndex = -1;
    const auto first = levels.GetActualLevelSave(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Reports().find("levelBytes null.path:Levels/Level3"), std::string::npos) << Reports();
    const std::int32_t drawn = data->Data.RandomSequenceIndex;
    EXPECT_TRUE(drawn == 0 || drawn == 1) << drawn;
    EXPECT_EQ(first->Id, static_cast<std::uint32_t>(drawn + 1));
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(levels.GetActualLevelSave(nullptr)->Id, first->Id) << "the same one until it is won";
    }

    // At index 0 there is no earlier level to draw from. The answer is null and the draw stays at
    // -1, so nothing is remembered from the failed request.
    data->Data.CurrentSequenceIndex = 0;
    data->Data.RandomSequenceIndex = -1;
    packages.Resources.erase("Levels/Level1");
    EXPECT_EQ(levels.GetActualLevelSave(nullptr), nullptr) << "nothing earlier than the first level";
    EXPECT_EQ(data->Data.RandomSequenceIndex, -1);
}

TEST_F(EventLevels, ALevelFileThatDoesNotReadOrFitThePaletteIsNeverShown) {
    // Two colours cover the values 0 and 1, while the level below also uses 2. The same file
    // therefore passes without a palette and fails with this one.
    const WaterSortFlaskColorsData twoColours{{0xff0000ffu, 0x00ff00ffu}};
    Put(2, LevelOf(2, {{0, 1}, {2, 0}, {1, 2}, {}}));
    EXPECT_TRUE(levels.GetLevelById(1, nullptr)) << "the package check takes it without a palette";
    EXPECT_FALSE(levels.GetLevelById(1, &twoColours));
    EXPECT_NE(Reports().find("cant validate level:Levels/Level2"), std::string::npos) << Reports();
    EXPECT_NE(Reports().find("invalid_value"), std::string::npos) << Reports();

    // Cleared so that the parse error is found among new reports and not among those of the
    // palette check.
    analytics->Clear();
    packages.Resources["Levels/Level2"] = {1, 2, 3};
    EXPECT_FALSE(levels.GetLevelById(1, nullptr));
    EXPECT_NE(Reports().find("cant deserialize.path:Levels/Level2"), std::string::npos) << Reports();
    EXPECT_NE(Reports().find("parse_error"), std::string::npos) << Reports();
}

// One running event of the processor, with its own records and progress.
class RunningEvent final : public IWaterSortEvent {
public:
    // The members are built in the order they are declared: the records first, then the source
    // that points at them, then the progress that takes all of these. Moving a declaration would
    // hand out references to members not built yet.
    RunningEvent(std::uint32_t id, WaterSortGeneralState state, Core::CommonEventBinaryFilesProvider& files,
                 const Core::SubControllerAwards& bridge)
        : Meta(MetaOf(id, state)), Data(id, files), _source(Meta, Data.Data), _awards(&bridge, {}),
          _progress({Data, Meta, _source, _awards, {}}),
          _banner(Core::Analytics::AnalyticsEventMeta("ws", id, "watersort", "1.5.0"), [] { return 1u; }) {}
    std::uint32_t EventId() const override { return Meta.EventId; }
    WaterSortGeneralState GeneralState() const override { return Meta.GeneralStateEnum(); }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    bool IsTerminated() const override { return IsTerminatedFlag; }
    bool IsCanShowFullUi() const override { return FullUi; }
    WaterSortEventMetaDataModel* MetaData() override { return &Meta; }
    WaterSortEventProgressController* Progress() override { return &_progress; }
    const WaterSortEventBundleData* BundleData() const override { return Bundle ? &*Bundle : nullptr; }

    WaterSortEventMetaDataModel Meta;
    WaterSortEventDataProvider Data;
    Base::Event<> TerminatedNotice;
    Base::Event<>* Terminated() override { return &TerminatedNotice; }
    bool IsTerminatedFlag = false;
    bool FullUi = true;
    // Starts with a bundle that names wallet data, so an event may show a wallet until a test
    // resets the bundle or clears the path.
    std::optional<WaterSortEventBundleData> Bundle = WalletBundle();

private:
    static WaterSortEventBundleData WalletBundle() {
        WaterSortEventBundleData bundle;
        bundle.WalletWidgetDataPath = "ws_wallet";
        return bundle;
    }
    static WaterSortEventMetaDataModel MetaOf(std::uint32_t id, WaterSortGeneralState state) {
        WaterSortEventMetaDataModel meta;
        meta.EventId = id;
        meta.GeneralState = static_cast<std::uint8_t>(state);
        meta.SetFlag(WaterSortEventFlags::BalanceApplied); // no initial moves: the tests count credits only
        meta.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
        return meta;
    }
    EventSource _source;
    WaterSortAwardsController _awards;
    WaterSortEventProgressController _progress;
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

class WonGames : public ModuleFiles {
protected:
    WonGames() {
        files.Initialize("com.corvane.events.watersort");
        common.Initialize(files);
    }
    // The returned reference is good while the processor holds the event, as the local pointer
    // ends here. Without perFinish no sequence is applied, which stands for an event whose levels
    // package has not registered.
    RunningEvent& Add(std::uint32_t id, WaterSortGeneralState state, std::optional<float> perFinish = 2.5f) {
        auto event = std::make_shared<RunningEvent>(id, state, files, bridge);
        if (perFinish) {
            event->Progress()->ApplyBalances(SequenceOf({1, 2, 3, 4, 5}, *perFinish));
        }
        processor.AddEvent(event);
        return *event;
    }
    void Win(std::int32_t mode = 0) {
        feature->AnyLevelCompleted("default", mode, 0, std::any(WaterSortEventLevelData{}));
    }

    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData common;
    Core::SubControllerAwards bridge;
    SubControllerProcessor processor;
    // Built without a list of counted game types, so a win of any mode credits unless a test makes
    // the feature again with a list.
    std::unique_ptr<WaterSortFeatureAnyLevels> feature =
        std::make_unique<WaterSortFeatureAnyLevels>(processor, common, std::nullopt);
};

TEST_F(WonGames, TheCountedGameTypesDecideWhichWinsCredit) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::int32_t>> counted;
        std::int32_t mode;
        std::uint32_t moves;
    };
    // A missing list and an empty one both let every game type count. Only a list with entries
    // restricts, so [0] takes mode 0 and refuses mode 1.
    const std::vector<Case> cases = {
        {"none: any game", std::nullopt, 0, 2},
        {"none: a daily challenge too", std::nullopt, 1, 2},
        {"empty: any game", std::vector<std::int32_t>{}, 5, 2},
        {"[0]: a default game", std::vector{0}, 0, 2},
        {"[0]: not a daily challenge", std::vector{0}, 1, 0},
    };
    RunningEvent& event = Add(7, WaterSortGeneralState::Active);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same event serves all rows, so the balance is set back and a row shows its own
        // credit alone.
        event.Data.Data.Currency = 0;
        feature = std::make_unique<WaterSortFeatureAnyLevels>(processor, common, c.counted);
        Win(c.mode);
        EXPECT_EQ(event.Data.Data.Currency, c.moves);
    }
}

TEST_F(WonGames, EachRunningEventCreditsByItsOwnSequence) {
    RunningEvent& first = Add(7, WaterSortGeneralState::Active, 2.5f);
    RunningEvent& second = Add(8, WaterSortGeneralState::Active, 3.5f);
    RunningEvent& waiting = Add(9, WaterSortGeneralState::Idle);
    RunningEvent& unregistered = Add(10, WaterSortGeneralState::Active, std::nullopt);
    RunningEvent& completed = Add(11, WaterSortGeneralState::Finished);
    completed.Meta.FinishReason = static_cast<std::uint8_t>(WaterSortFinishReason::Complete);
    RunningEvent& terminated = Add(12, WaterSortGeneralState::Active);
    terminated.IsTerminatedFlag = true;
    // One win reaches six events. The factors 2.5 and 3.5 round to 2 and 4 for the first two. The
    // others get nothing: one is idle, one has no sequence, one is finished as complete and one is
    // terminated.
    Win();
    feature->AnyLevelLose("default", 0, 0, std::any(WaterSortEventLevelData{}));
    EXPECT_EQ(first.Data.Data.Currency, 2u);
    EXPECT_EQ(second.Data.Data.Currency, 4u);
    for (RunningEvent* none : {&waiting, &unregistered, &completed, &terminated}) {
        EXPECT_EQ(none->Data.Data.Currency, 0u) << none->EventId();
    }
    EXPECT_EQ(Named("lo_currency_got").size(), 2u) << "a lost game changes nothing";
    EXPECT_TRUE(fs::exists(ModuleFile("progresses/7"))) << "each credit saves its event's file";
}

TEST_F(WonGames, ATimedOutEventCreditsOneMoreWinEvenAcrossARestart) {
    RunningEvent& event = Add(7, WaterSortGeneralState::Finished);
    event.Meta.FinishReason = static_cast<std::uint8_t>(WaterSortFinishReason::Timeout);
    Win();
    EXPECT_EQ(event.Data.Data.Currency, 2u);
    // The flag marks the one win allowed after a timeout as used, so the second win finds the
    // balance still at 2.
    EXPECT_TRUE(event.Meta.HasFlag(WaterSortEventFlags::LastChangeUsed));
    Win();
    EXPECT_EQ(event.Data.Data.Currency, 2u);

    // The flag lives in the meta record the common data keeps.
    const std::uint64_t flags = event.Meta.Flags;
    // Removing the event may end the object behind the reference, so the flags were copied out
    // first. The new event reads its 2 moves from the progress file, but its meta record is new
    // and needs the flags put back. Without them it would credit another win.
    processor.RemoveEvent(7);
    RunningEvent& again = Add(7, WaterSortGeneralState::Finished);
    again.Meta.Flags = flags;
    again.Meta.FinishReason = static_cast<std::uint8_t>(WaterSortFinishReason::Timeout);
    Win();
    EXPECT_EQ(again.Data.Data.Currency, 2u) << "read back from its file, nothing added";
}

// The result screen's wallets of the running events, under the game's rule
// for the module (progress cards everywhere, rewarded doubling allowed).
class WinScreenWallets : public WonGames {
protected:
    WinScreenWallets() {
        VaneUI::Widgets::VaneWidgetSetup rule;
        rule.SetupMode = 1;
        rule.GameModeForPromoWidget = std::vector<std::int32_t>{};
        rule.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
        rule.EnableRewardedForWalletWidget = true;
        // Both features get the same rule and differ in their parts: widgets has no card parts and
        // shows wallets only, while cards can build progress cards too.
        widgets.SetupWidgetLogic({rule});
        cards.SetupWidgetLogic({rule});
    }
    // "<event> <start>+<amount>" per wallet.
    Lines Wallets() {
        // Asking for the list uses up the last income. A second call without a new win shows the
        // same event with an amount of 0, so a test should call this once per win.
        const auto wallets = widgets.GetWalletsList(0);
        EXPECT_TRUE(wallets);
        Lines shown;
        for (const auto& pair : wallets.value_or(Core::WalletDataPairs{})) {
            shown.push_back(std::to_string(pair->Data->Id->ItemId()) + " " +
                            std::to_string(pair->Data->StartAmount) + "+" +
                            std::to_string(pair->Data->Amount));
        }
        return shown;
    }
    // Takes the fixture as an argument because it is static and runs while the members are still
    // being built. The lambdas look up the templates and the opened list only when they are
    // called.
    static WaterSortFeatureWinScreenWidgets::CardParts Parts(WinScreenWallets& self) {
        WaterSortFeatureWinScreenWidgets::CardParts parts;
        parts.Templates = [&self] {
            return std::optional(
                WaterSortFeatureWinScreenWidgets::CardTemplates{self.cardTemplate, self.content});
        };
        parts.Text = [](std::uint32_t eventId, std::string_view key) -> std::string {
            if (key == "um_sort_widget_to_event") {
                return "To the event " + std::to_string(eventId);
            }
            return key == "um_sort_widget_progress_mask" ? "Stage {0} of {1}" : "";
        };
        parts.Open = [&self](IWaterSortEvent& ev) { self.opened.push_back(std::to_string(ev.EventId())); };
        return parts;
    }

    // Declared before the templates below, so the host exists when they are created and goes after
    // the members that follow it.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    WaterSortFeatureWinScreenWidgets widgets{
        processor, [] { return 5u; },
        [] { return std::optional(WaterSortFeatureWinScreenWidgets::WalletTemplates{}); }};
    VaneUI::Widgets::AbstractWidgetController* cardTemplate =
        Engine::GameObject::Create("Card")->AddComponent<VaneUI::Widgets::VaneBaseWidgetController>();
    // The registration has to come first, since the lookup by name that follows asks for the
    // template it registers.
    WaterSortWinScreenWidgetContent* content = [] {
        RegisterWinScreenWidget();
        return Engine::TemplateReference::ByName(WaterSortWinScreenWidgetContent::TemplateName)
            .Prototype(Engine::TemplateTarget{})
            ->GetComponent<WaterSortWinScreenWidgetContent>();
    }();
    Lines opened;
    WaterSortFeatureWinScreenWidgets cards{
        processor, [] { return 5u; },
        [] { return std::optional(WaterSortFeatureWinScreenWidgets::WalletTemplates{}); }, Parts(*this)};
};

TEST_F(WinScreenWallets, AWalletShowsTheMovesOfTheLastWonGameOnce) {
    EXPECT_FALSE(widgets.GetWalletsList(0)) << "no events, no list";
    EXPECT_FALSE(widgets.GetWidgetsList(0));
    RunningEvent& event = Add(7, WaterSortGeneralState::Active, 3.0f);
    // The win adds 3 to the 7 set here. The wallet starts from the balance before the win and
    // shows 7 with 3 to come, not 10.
    event.Data.Data.Currency = 7;
    Win();
    const auto wallets = widgets.GetWalletsList(0);
    ASSERT_TRUE(wallets);
    ASSERT_EQ(wallets->size(), 1u);
    const auto& wallet = *wallets->front()->Data;
    EXPECT_EQ(*wallet.Id, VaneUI::Widgets::VaneWidgetId(5, 111, 7));
    EXPECT_EQ(wallet.StartAmount, 7);
    EXPECT_EQ(wallet.Amount, 3);
    EXPECT_TRUE(wallet.RewardedEnable);
    EXPECT_EQ(Wallets(), Lines{"7 10+0"}) << "the next result screen without a new income";
    EXPECT_EQ(widgets.GetWidgetsList(0)->size(), 0u) << "no progress card without the card's templates";

    // The rule of the game still allows the doubling, so this shows that both the rule and the
    // bundle must agree.
    event.Bundle->EnableRewardedForWalletWidget = false;
    EXPECT_FALSE(widgets.GetWalletsList(0)->front()->Data->RewardedEnable)
        << "the bundle may refuse the doubling";
}

// The wallet shows the picture of its event's moves where the module finds
// one, and goes without where it does not.
TEST_F(WinScreenWallets, AWalletShowsThePictureItsEventsAssetNames) {
    const auto picture = Engine::Sprite::Create(Engine::Sprite::Placeholder()->sharedTexture(), {0, 0, 4, 4});
    // The empty braces stand for no card parts; the last argument finds the picture per event.
    // Event 8 gets null and still keeps its wallet.
    WaterSortFeatureWinScreenWidgets pictured{
        processor,
        [] { return 5u; },
        [] { return std::optional(WaterSortFeatureWinScreenWidgets::WalletTemplates{}); },
        {},
        [&picture](IWaterSortEvent& ev) { return ev.EventId() == 7 ? picture : nullptr; }};
    VaneUI::Widgets::VaneWidgetSetup rule;
    rule.SetupMode = 1;
    rule.ProviderMode = VaneUI::Widgets::WidgetProviderMode::ForceProgress;
    pictured.SetupWidgetLogic({rule});
    Add(7, WaterSortGeneralState::Active, 3.0f);
    Add(8, WaterSortGeneralState::Active, 3.0f);
    Win();
    const auto wallets = pictured.GetWalletsList(0);
    ASSERT_TRUE(wallets);
    ASSERT_EQ(wallets->size(), 2u);
    EXPECT_EQ((*wallets)[0]->Data->Icon, picture);
    EXPECT_EQ((*wallets)[1]->Data->Icon, nullptr);
    EXPECT_EQ(widgets.GetWalletsList(0)->front()->Data->Icon, nullptr) << "no picture without the module's";
}

TEST_F(WinScreenWallets, OnlyEventsThatMayShowTheirScreensGetAWallet) {
    struct Case {
        const char* name;
        std::function<void(RunningEvent&)> change;
        bool wallet;
    };
    const std::vector<Case> cases = {
        {"active", [](RunningEvent&) {}, true},
        {"waiting",
         [](RunningEvent& e) {
             e.Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Idle);
         },
         false},
        {"timed out",
         [](RunningEvent& e) {
             e.Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Finished);
             e.Meta.FinishReason = static_cast<std::uint8_t>(WaterSortFinishReason::Timeout);
         },
         false},
        {"completed, known after a restart by its finish reason",
         [](RunningEvent& e) {
             e.Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Finished);
             e.Meta.FinishReason = static_cast<std::uint8_t>(WaterSortFinishReason::Complete);
         },
         true},
        {"terminated", [](RunningEvent& e) { e.IsTerminatedFlag = true; }, false},
        {"not launched", [](RunningEvent& e) { e.FullUi = false; }, false},
        {"no resources bundle yet", [](RunningEvent& e) { e.Bundle.reset(); }, false},
        {"a bundle without wallet data", [](RunningEvent& e) { e.Bundle->WalletWidgetDataPath.clear(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new event, so a change made by one row cannot reach the next. In
        // the first round there is nothing to remove.
        processor.RemoveEvent(7);
        c.change(Add(7, WaterSortGeneralState::Active));
        EXPECT_EQ(Wallets().size(), c.wallet ? 1u : 0u);
        // Decided by the word "bundle" in the row's name, so renaming a row can change what is
        // expected of the card. In these two rows the wallet is missing while the card still
        // shows.
        const bool bundleCase = std::string_view(c.name).find("bundle") != std::string_view::npos;
        EXPECT_EQ(cards.GetWidgetsList(0)->size(), c.wallet || bundleCase ? 1u : 0u)
            << "the card needs no bundle data";
    }
    processor.RemoveEvent(7);
    Add(7, WaterSortGeneralState::Active);
    // A provider that returns no templates gives an empty list and not a missing one, since the
    // event itself is there to be shown.
    const auto wallets =
        WaterSortFeatureWinScreenWidgets(
            processor, [] { return 5u; },
            [] { return std::optional<WaterSortFeatureWinScreenWidgets::WalletTemplates>(); })
            .GetWalletsList(0);
    ASSERT_TRUE(wallets);
    EXPECT_TRUE(wallets->empty()) << "no wallet templates in the game";
}

TEST_F(WinScreenWallets, TheCardShowsTheStageAndItsButtonOpensTheEventOrTheStartScreen) {
    RunningEvent& event = Add(7, WaterSortGeneralState::Active);
    const auto list = cards.GetWidgetsList(0);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const auto& card = *list->front();
    EXPECT_EQ(card.WidgetTemplate, cardTemplate);
    const auto* data = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>(card.Data.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data->Id, VaneUI::Widgets::VaneWidgetId(5, 111, 7));
    EXPECT_EQ(data->ContentData.ContentTemplate, content);
    ASSERT_NE(data->ButtonData, nullptr);
    EXPECT_EQ(data->ButtonData->GetText(), "To the event 7");
    // The click runs the Open part given by Parts(), which notes the event's id. That ties the
    // button to this event without opening a screen.
    data->ButtonData->Click(*data);
    EXPECT_EQ(opened, Lines{"7"});
    const auto* body = dynamic_cast<const WaterSortWinScreenWidgetContentData*>(data->ContentData.Data.get());
    ASSERT_NE(body, nullptr);
    // The numbers fill the mask "Stage {0} of {1}" that the Text part returns, in that order.
    EXPECT_EQ(body->ProgressText(2, 5), "Stage 2 of 5");
    EXPECT_EQ(body->Ev.lock().get(), &event);
}

// The card's body on a 200-wide bar over a 5-stage sequence.
TEST_F(WinScreenWallets, TheCardsBarIsRedrawnAFrameAfterShowingAndATerminationTakesItAway) {
    RunningEvent& event = Add(7, WaterSortGeneralState::Active);
    // A second owner of the event, so that the test decides when it ends. The content's data
    // refers to it weakly and does not keep it alive.
    std::shared_ptr<IWaterSortEvent> held = processor.Events().front();
    auto* made = Engine::TemplateReference::ByName(WaterSortWinScreenWidgetContent::TemplateName)
                     .Instantiate(nullptr, {})
                     ->GetComponent<WaterSortWinScreenWidgetContent>();
    made->_progressBarRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 200);
    int hidden = 0;
    const auto hide = made->Hide().Subscribe([&] { ++hidden; });
    auto data = std::make_shared<WaterSortWinScreenWidgetContentData>(nullptr, held);
    // A hidden bar keeps its old width, so the width counts as 0 when the object is not active.
    const auto fill = [&] {
        Engine::RectTransform* bar = made->_progressBar.Get();
        return bar->gameObject()->activeSelf() ? bar->rect().width : 0.0f;
    };
    const auto stage = [&](std::uint32_t n) { event.Data.Data.CurrentStage = n; };
    stage(3);
    ASSERT_TRUE(made->OnInit(data));
    // The fill shows the stages already finished: stage 3 of 5 is 2 / 5 of the 200 units, or 80.
    // The text beside it counts the current stage.
    EXPECT_FLOAT_EQ(fill(), 80);
    EXPECT_EQ(made->_text->text(), "3/5");
    made->ShowLogic();
    // Changed after ShowLogic() and before the frame, so only a redraw in that frame can bring the
    // bar to 4 / 5 of 200, or 160.
    stage(5);
    host.Step(0.02f);
    EXPECT_FLOAT_EQ(fill(), 160) << "redrawn one frame after showing";
    stage(1);
    made->UpdateState();
    EXPECT_FLOAT_EQ(fill(), 0) << "stage 1 hides the fill";

    // The flag is set before the notice, as the handler and later calls may ask for it. The notice
    // comes twice and hides the card once.
    event.IsTerminatedFlag = true;
    event.TerminatedNotice.Invoke();
    event.TerminatedNotice.Invoke();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    made->ShowLogic();
    EXPECT_EQ(hidden, 2) << "a later show hides it again";
    EXPECT_FALSE(made->OnInit(data)) << "gone for good";
    // The processor holds the other reference, so the event ends when it is removed there. The
    // variable event must not be used from here on.
    held.reset();
    processor.RemoveEvent(7);
    EXPECT_FALSE(made->OnInit(data)) << "the event has gone";
}

TEST_F(WinScreenWallets, TheDoublingCreditsTheEventUntilItIsFiled) {
    RunningEvent& event = Add(7, WaterSortGeneralState::Active, 3.0f);
    Win();
    // The data is kept after the list is gone, as a wallet on screen would keep it. The win gave 3
    // moves, and 4 is the game type that the doubling's report will name.
    const auto wallet = widgets.GetWalletsList(4)->front()->Data;
    // Drops the report of the win itself, so the one credit counted below is the doubling's.
    analytics->Clear();
    wallet->OnWalletCollectReward();
    EXPECT_EQ(event.Data.Data.Currency, 6u);
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), 6);
    const auto credits = Named("lo_currency_got");
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].Param("source"), "4") << "the game type of the result screen";
    EXPECT_EQ(credits[0].Param("boosters"), "rewarded");

    // The wallet outlives its event here. Collecting again must then find no event and credit
    // nothing, and the amount request answers -1 instead of a balance.
    processor.RemoveEvent(7);
    wallet->OnWalletCollectReward();
    EXPECT_EQ(wallet->UpdateAmountRequest(*wallet), -1) << "the event is gone: the wallet keeps its text";
    EXPECT_EQ(Named("lo_currency_got").size(), 1u) << "a filed event is not credited";
}

// An event as the level door finds it: its meta record only.
class MetaOnlyEvent final : public IWaterSortEvent {
public:
    std::uint32_t EventId() const override { return 7; }
    WaterSortGeneralState GeneralState() const override { return WaterSortGeneralState::Active; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    // The one thing this event offers is its meta record; there is no progress or bundle of its
    // own behind it.
    WaterSortEventMetaDataModel* MetaData() override { return &Meta; }
    WaterSortEventMetaDataModel Meta;

private:
    Core::Analytics::CommonEventBannerAnalytics _banner{{"ws_7", 7, "watersort", "1.5.0"}, [] { return 1u; }};
};

// A level pack's file comes from the levels package the event uses now,
// never from another package or from a newer levels package its
// configuration names; without the event or that package, none, asking
// nothing of the package store.
TEST(WaterSortLevelDoor, ReadsTheLevelsPackageInUse) {
    struct Case {
        const char* Name;
        std::uint32_t EventId;
        std::vector<Core::Records::MasterConfigEventPackage> Current; // empty: no packages record
        Lines Reads;
        bool Bytes;
    };
    const Case cases[] = {
        {"the package in use", 7, {PackageOf(2, 4), PackageOf(4, 8)}, {"4/8/555"}, true},
        {"no levels package", 7, {PackageOf(2, 4)}, {}, false},
        {"no packages record", 7, {}, {}, false},
        {"an id the module does not hold", 9, {PackageOf(4, 8)}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MetaOnlyEvent ev;
        // An empty list leaves the packages record unset, so that row tests a missing record and
        // not an empty one.
        if (!c.Current.empty()) {
            ev.Meta.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
            ev.Meta.PackagesData->Current.assign(c.Current.begin(), c.Current.end());
            // A newer levels package 4/9 waits in each event that has a record. The first row must
            // still read 4/8, and the row without a current levels package must not fall back on
            // the waiting one.
            ev.Meta.PackagesData->Update.push_back(PackageOf(4, 9));
        }
        Lines reads;
        // The first function finds the event for id 7 alone, so 9 gets null. The second notes each
        // read as type, id and hash, which shows an unwanted request even where no bytes come
        // back.
        SubControllerLevels levels(
            [&ev](std::uint32_t id) -> IWaterSortEvent* { return id == 7 ? &ev : nullptr; },
            [&reads](std::uint32_t type, std::uint32_t id, std::uint32_t hash) {
                reads.push_back(std::to_string(type) + "/" + std::to_string(id) + "/" + std::to_string(hash));
                return std::optional<Core::LevelPackBytes>(Core::LevelPackBytes{1, 2});
            });
        const auto bytes = levels.GetBytesFromLevelPack(c.EventId, 555);
        EXPECT_EQ(reads, c.Reads);
        EXPECT_EQ(bytes.has_value(), c.Bytes);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
