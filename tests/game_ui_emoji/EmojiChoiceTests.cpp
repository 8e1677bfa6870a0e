#include "economy/api/IExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/RecordingGameErrors.h"
#include "app/api/QueueConstants.h"
#include "core/async/VaneQueueManager.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "game_ui/board/emoji/EmojiDataProvider.h"
#include "game_ui/board/emoji/EmojiPopupController.h"
#include "game_ui/board/emoji/EmojiPopupEvents.h"
#include "records/scores/HighScoresFacade.h"
#include "session/counting/IBoardDigitCounter.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using GameUi::EmojiPopupKind;
using Gameplay::MatchInfo;
using Gameplay::MatchType;

// Keeps nothing, so no best score is ever stored.
struct NoRecords final : DataManagement::IDataProvider {
    void DeleteAll() override {}
    void ForceSave() override {}
    void SetEntry(const std::string&, const DataManagement::DataValue&) override {}
    DataManagement::EntryRead ReadEntry(const std::string&, DataManagement::DataSlot&) const override {
        return DataManagement::EntryMissing();
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return false; }
};

struct Goal final : Economy::IExtraChallengeController {
    bool Reached = false;
    bool TryToShowRestart(std::function<void()>) override { return false; }
    void TryToShowOffer() override {}
    void OnGameFinished() override {}
    void OnGameRestarted() override {}
    bool IsGoalPopupNeeded(bool fieldCleared) const override { return Reached && fieldCleared; }
    std::string GoalPopupMessage() const override { return "goal"; }
};

struct Digits final : Gameplay::CountingDigits::IBoardDigitCounter {
    std::optional<Gameplay::CountingDigits::DigitCounterValue> Value;
    bool AreDigitsRemoved() const override { return Value.has_value(); }
    Base::Subscription SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)>) override { return {}; }
    Base::Subscription SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)>) override {
        return {};
    }
    Base::Subscription SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)>) override {
        return {};
    }
    void InvokeSingeNumberDisappeared(std::uint8_t) override {}
    std::optional<Gameplay::CountingDigits::DigitCounterValue> GetEmojiPopupValue() const override { return Value; }
    std::vector<std::uint8_t> GetRemovedDigits() const override { return {}; }
};

// A match of `type` with `distance` closed cells between its two cells.
MatchInfo Match(MatchType type, int distance, int rowsRemoved = 0, bool fieldCleared = false) {
    auto a = std::make_shared<Gameplay::BoardCellData>(1, 3, false, 0);
    auto b = std::make_shared<Gameplay::BoardCellData>(2, 7, false, 0);
    std::optional<std::vector<int>> rows;
    if (rowsRemoved > 0) {
        rows.emplace();
        for (int r = 0; r < rowsRemoved; ++r) {
            rows->push_back(r);
        }
    }
    return MatchInfo(a, b, {}, {}, type, Gameplay::MatchKind::Sum, distance, rows, fieldCleared);
}

// The real choice over a remote configuration the test sets: popups are
// recorded as "Kind" or "Kind:message" and completed at once.
struct ChoiceRig {
    ChoiceRig() {
        models->PrepareData(Gameplay::GameType::Default, "default");
        profile->PrepareGame(Gameplay::GameType::Default, "default");
        _shown = signals->SubscribeShowEmojiPopup(
            [this](EmojiPopupKind kind, std::string message, std::function<void()> done, float) {
                Popups.push_back(std::string(ToName(kind)) + (message.empty() ? "" : ":" + message));
                if (done) {
                    done();
                }
            });
        _single = events->SubscribeSingleDigitEmojiValueSet(
            [this](std::uint8_t d) { DigitsSet.push_back(std::to_string(d)); });
        _double = events->SubscribeDoubleDigitEmojiValueSet([this](std::uint8_t a, std::uint8_t b) {
            DigitsSet.push_back(std::to_string(a) + "," + std::to_string(b));
        });
    }

    static const char* ToName(EmojiPopupKind kind) {
        static const char* const names[] = {"StageClear", "DigitsCompletedSingle", "DigitsCompletedDouble",
                                            "HighScore",  "RowClear",              "DiagonalMatch",
                                            "RowToRow",   "LongMatch",             "Add",
                                            "NoMoves",    "ExtraChallengeComplete", "NoPairsHint"};
        return names[static_cast<int>(kind)];
    }

    GameUi::EmojiDataProvider& Data() {
        if (!_data) {
            config->Load();
            params = std::make_shared<Economy::ExtendedParamsProvider>(config, config, nullptr);
            _data = std::make_shared<GameUi::EmojiDataProvider>(params, queues);
        }
        return *_data;
    }
    GameUi::EmojiPopupController& Controller() {
        if (!_controller) {
            Data();
            _controller = std::make_unique<GameUi::EmojiPopupController>(GameUi::EmojiPopupController::Services{
                signals, events, _data,
                std::make_shared<Data::HighScoresFacade>(std::make_shared<NoRecords>(), profile, models),
                models, goal, digits, analytics});
        }
        return *_controller;
    }
    // The popup the match earns, "" for none.
    std::string Earned(const MatchInfo& match, bool placement = false) {
        Popups.clear();
        const auto earned = Controller().RunOnMatchEmoji(match, GameUi::EmojiMatchScores{0, 10}, {}, placement);
        EXPECT_EQ(earned.has_value(), !Popups.empty());
        return Popups.empty() ? "" : Popups.back();
    }

    Tests::TempDirectory dir;
    std::shared_ptr<Fakes::FakeRecordFolder> folder = std::make_shared<Fakes::FakeRecordFolder>(dir.Path());
    std::shared_ptr<Fakes::FakeGameModelManager> models = std::make_shared<Fakes::FakeGameModelManager>(folder);
    std::shared_ptr<Fakes::FakeGameProfileManager> profile = std::make_shared<Fakes::FakeGameProfileManager>(folder);
    std::shared_ptr<Fakes::FakeConfigController> config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> params;
    std::shared_ptr<Queue::VaneQueueManager> queues = std::make_shared<Queue::VaneQueueManager>();
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<GameUi::EmojiPopupEvents> events = std::make_shared<GameUi::EmojiPopupEvents>();
    std::shared_ptr<Goal> goal = std::make_shared<Goal>();
    std::shared_ptr<Digits> digits = std::make_shared<Digits>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::vector<std::string> Popups;
    std::vector<std::string> DigitsSet;

    std::shared_ptr<GameUi::EmojiDataProvider> _data;
    std::unique_ptr<GameUi::EmojiPopupController> _controller;
    Base::Subscription _shown;
    Base::Subscription _single;
    Base::Subscription _double;
};

class EmojiChoice : public testing::Test, public ChoiceRig {};

TEST_F(EmojiChoice, TheMatchShapeDecidesWhenNothingElseDoes) {
    struct Case {
        const char* name;
        MatchType type;
        int distance;
        const char* popup;
    };
    for (const Case& c : {Case{"diagonal of 6 cells", MatchType::Diagonal, 4, ""},
                          Case{"diagonal of 7 cells", MatchType::Diagonal, 5, "DiagonalMatch"},
                          Case{"horizontal of 7 cells", MatchType::Horizontal, 5, "LongMatch"},
                          Case{"vertical of 6 cells", MatchType::Vertical, 4, ""},
                          Case{"row to row needs no length", MatchType::RowToRow, 0, "RowToRow"}}) {
        Data().ResetMask();
        EXPECT_EQ(Earned(Match(c.type, c.distance)), c.popup) << c.name;
    }
}

TEST_F(EmojiChoice, AShownLongDiagonalNeverFallsBackToLongMatch) {
    EXPECT_EQ(Earned(Match(MatchType::Diagonal, 6)), "DiagonalMatch");
    EXPECT_EQ(Earned(Match(MatchType::Diagonal, 6)), "");
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 6)), "LongMatch");
}

TEST_F(EmojiChoice, ARowClearShowsOncePerStageUnlessForced) {
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "");
    Data().ForceEmojiOnce(EmojiPopupKind::RowClear);
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
    EXPECT_EQ(analytics->Sent, (std::vector<std::string>{"g_game_message:emotion", "g_game_message:ads_emotion"}));
    // The game session empties the mask at a field clear.
    Data().ResetMask();
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
}

TEST_F(EmojiChoice, AFieldClearTriesStageClearFirstAndItsRowClearIsNotCounted) {
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 2, true)), "StageClear");
    ChoiceRig off;
    off.config->Values["stage_clear_emoji_enabled"] = 0;
    EXPECT_EQ(off.Earned(Match(MatchType::Vertical, 0, 2, true)), "RowClear");
    EXPECT_EQ(off.Earned(Match(MatchType::Vertical, 0, 2, true)), "RowClear") << "not written to the mask";
}

TEST_F(EmojiChoice, AForcedStageClearSendsAdsEmotionAndAnUnforcedOneEmotion) {
    Data().ForceEmojiOnce(EmojiPopupKind::StageClear);
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0, 1, true)), "StageClear");
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0, 1, true)), "StageClear");
    EXPECT_EQ(analytics->Sent, (std::vector<std::string>{"g_game_message:ads_emotion", "g_game_message:emotion"}));
}

TEST_F(EmojiChoice, AnyTaskInTheScreenQueueSuppressesAllAndKeepsForcedBits) {
    Data().ForceEmojiOnce(EmojiPopupKind::RowClear);
    Core::Tasks::TaskCompletionSource<> blocker;
    queues->GetQueue(Queue::Constants::GameScreenWidgetsQueue)
        .AddTask([blocker](Core::Tasks::CancellationToken) { return blocker.GetTask(); });
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "");
    EXPECT_EQ(Earned(Match(MatchType::RowToRow, 0)), "");
    EXPECT_FALSE(Data().WillEmojiPopupBeShownForced(EmojiPopupKind::RowClear));
    blocker.SetResult();
    while (queues->GetQueue(Queue::Constants::GameScreenWidgetsQueue).Count() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    EXPECT_TRUE(Data().WillEmojiPopupBeShownForced(EmojiPopupKind::RowClear)) << "the forced bit was kept";
}

TEST_F(EmojiChoice, NoBestScoreYetNeverShowsHighScore) {
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "");
    EXPECT_TRUE(Popups.empty());
}

TEST_F(EmojiChoice, TheLastThreeAndSevenShowTheDoubleDigitPopup) {
    digits->Value.emplace(7, 3);
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "DigitsCompletedDouble");
    EXPECT_EQ(DigitsSet, (std::vector<std::string>{"3,7"}));
    EXPECT_EQ(analytics->Sent, (std::vector<std::string>{"g_game_message:numbers_cleared_emotion:3,7"}));
    digits->Value.emplace(5);
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "DigitsCompletedSingle") << "not written to the mask";
    EXPECT_EQ(DigitsSet.back(), "5");
}

TEST_F(EmojiChoice, TheBetGoalBeatsEveryKind) {
    goal->Reached = true;
    digits->Value.emplace(4);
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "ExtraChallengeComplete:goal");
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "ExtraChallengeComplete:goal");
}

TEST_F(EmojiChoice, AMatchPlacementAndAMissingScoreEarnNothing) {
    Fakes::ScopedRecordingGameErrors errors;
    EXPECT_EQ(Earned(Match(MatchType::RowToRow, 0), true), "");
    EXPECT_FALSE(Controller().RunOnMatchEmoji(Match(MatchType::RowToRow, 0), std::nullopt, {}, false));
    EXPECT_TRUE(Popups.empty());
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "EmojiPopupController");
    EXPECT_EQ(reports[0].Message, "Error: scoreInfo = null");
}

TEST_F(EmojiChoice, RemoteSwitchesAreReadOnceWithBadValuesReported) {
    Fakes::ScopedRecordingGameErrors errors;
    config->Values["row_clear_emoji_enabled"] = 9;
    config->Values["hint_emotion_enabled"] = 2;
    Data();
    params->SetShouldSendErrorsToAnalytics(true);
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::RowClear));
    EXPECT_FALSE(Data().UseEmojiPopup(EmojiPopupKind::NoPairsHint));
    EXPECT_FALSE(Data().UseEmojiPopup(EmojiPopupKind::Add)) << "off by default";
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::NoMoves));
    config->Values["row_clear_emoji_enabled"] = 0;
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::RowClear)) << "kept for the run";
    int incorrect = 0;
    for (const auto& report : errors->Reports()) {
        incorrect += report.Message && report.Message->find("Incorrect bool value: 9") != std::string::npos;
    }
    EXPECT_EQ(incorrect, 1);
}

TEST_F(EmojiChoice, TheAddPopupIsForcedByTheAdvertOrSwitchedOn) {
    EXPECT_TRUE(Controller().RunOnAddEmoji().IsCompleted());
    EXPECT_TRUE(Popups.empty()) << "add_emoji_enabled is off by default";
    ChoiceRig on;
    on.config->Values["add_emoji_enabled"] = 1;
    on.Controller().RunOnAddEmoji();
    on.Controller().RunOnAddEmoji();
    EXPECT_EQ(on.Popups, (std::vector<std::string>{"Add"})) << "written to the mask";
}

} // namespace
