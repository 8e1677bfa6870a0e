/*
 * Supplies the shared setup for the emoji tests: the real data provider and controller, surrounded
 * by fakes that a test can adjust. A match built by Match goes through Earned to the controller,
 * which sends its choice over the signals, and the rig's own subscription records it as text.
 * Data() and Controller() build their objects on first use, so a test can change the configuration
 * or install an error recorder beforehand. After that the same objects are kept, along with the
 * mask and the switches they have read.
 */
#pragma once

#include "core/api/QueueConstants.h"
#include "core/async/VaneQueueManager.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/RecordingGameErrors.h"
#include "game_ui/board/emoji/EmojiDataProvider.h"
#include "game_ui/board/emoji/EmojiPopupController.h"
#include "game_ui/board/emoji/EmojiPopupEvents.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::EmojiTests {

using Gameplay::MatchInfo;
using Gameplay::MatchType;
using GameUi::EmojiPopupKind;

// A goal that a test switches on with Reached. It asks for its popup only when the match also
// clears the field, so Reached alone changes nothing.
struct Goal final : Economy::IExtraChallengeController {
    bool Reached = false;
    bool TryToShowRestart(std::function<void()>) override { return false; }
    void TryToShowOffer() override {}
    void OnGameFinished() override {}
    void OnGameRestarted() override {}
    bool IsCompleteGoalEmojiOnMatchNeeded(bool fieldCleared) const override {
        return Reached && fieldCleared;
    }
    std::string EmojiMessage() const override { return "goal"; }
};

// A digit counter driven by Value alone: empty means that no digit was removed, one digit gives
// the single popup and two give the double one. Its subscriptions never fire, so tests send digit
// events themselves or go through the controller.
struct Digits final : Gameplay::CountingDigits::IBoardDigitCounter {
    std::optional<Gameplay::CountingDigits::DigitCounterValue> Value;
    bool AreDigitsRemoved() const override { return Value.has_value(); }
    Base::Subscription SubscribeSingeNumberDisappeared(std::function<void(std::uint8_t)>) override {
        return {};
    }
    Base::Subscription
    SubscribeDoubleNumberDisappeared(std::function<void(std::uint8_t, std::uint8_t)>) override {
        return {};
    }
    Base::Subscription
    SubscribeStartValuesCalculated(std::function<void(const std::vector<std::uint8_t>&)>) override {
        return {};
    }
    void InvokeSingeNumberDisappeared(std::uint8_t) override {}
    std::optional<Gameplay::CountingDigits::DigitCounterValue> GetEmojiPopupValue() const override {
        return Value;
    }
    std::vector<std::uint8_t> GetRemovedDigits() const override { return {}; }
};

// A match of `type` with `distance` closed cells between its two cells.
inline MatchInfo Match(MatchType type, int distance, int rowsRemoved = 0, bool fieldCleared = false) {
    // The two cells are the same for every match; the type, distance and rows passed in need not
    // fit them, because they are handed over as given.
    auto a = std::make_shared<Gameplay::BoardCellData>(1, 3, false, 0);
    auto b = std::make_shared<Gameplay::BoardCellData>(2, 7, false, 0);
    // With no rows removed this stays empty, which is different from a list with nothing in it. A
    // count of 2 gives rows 0 and 1.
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
    // The handlers below capture this, so a rig has to stay where it was built.
    ChoiceRig() {
        models->PrepareData(Gameplay::GameType::Default, "default");
        profile->PrepareGame(Gameplay::GameType::Default, "default");
        _shown = signals->SubscribeShowEmojiPopup(
            [this](EmojiPopupKind kind, std::string message, std::function<void()> done, float) {
                // Recorded even when AnswerPopups is off, so the list shows what was requested,
                // not what was played.
                Popups.push_back(std::string(ToName(kind)) + (message.empty() ? "" : ":" + message));
                // A request may come without a callback, and calling an empty std::function would
                // throw.
                if (done && AnswerPopups) {
                    done();
                }
            });
        // Digits arrive as separate events, not in the popup request, so they get a list of their
        // own.
        _single = events->SubscribeSingleDigitEmojiValueSet(
            [this](std::uint8_t d) { DigitsSet.push_back(std::to_string(d)); });
        _double = events->SubscribeDoubleDigitEmojiValueSet([this](std::uint8_t a, std::uint8_t b) {
            DigitsSet.push_back(std::to_string(a) + "," + std::to_string(b));
        });
    }

    // The kind's numeric value is the index, so the names must stay in the order of the enum and a
    // new kind needs its name at the same position. Only values 0 to 11 may be passed.
    static const char* ToName(EmojiPopupKind kind) {
        static const char* const names[] = {"StageClear",
                                            "DigitsCompletedSingle",
                                            "DigitsCompletedDouble",
                                            "HighScore",
                                            "RowClear",
                                            "DiagonalMatch",
                                            "RowToRow",
                                            "LongMatch",
                                            "Add",
                                            "NoMoves",
                                            "ExtraChallengeComplete",
                                            "NoPairsHint"};
        return names[static_cast<int>(kind)];
    }

    GameUi::EmojiDataProvider& Data() {
        if (!_data) {
            // Values set in config before this point are the ones the provider starts with.
            config->Load();
            // The test's recorder, when it installed one.
            params = std::make_shared<Economy::ExtendedParamsProvider>(
                config, config, Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance());
            _data = std::make_shared<GameUi::EmojiDataProvider>(params, queues);
        }
        return *_data;
    }
    GameUi::EmojiPopupController& Controller() {
        if (!_controller) {
            // Fills _data, which the services below take as a plain member and which would
            // otherwise be null. The name Data:: further down still means the namespace, since
            // lookup before :: ignores functions.
            Data();
            _controller =
                std::make_unique<GameUi::EmojiPopupController>(GameUi::EmojiPopupController::Services{
                    signals, events, _data,
                    std::make_shared<Data::HighScoresFacade>(
                        std::make_shared<Fakes::DiscardingDataProvider>(), profile, models),
                    models, goal, digits, analytics,
                    Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()});
        }
        return *_controller;
    }
    // The popup the match earns, "" for none.
    std::string Earned(const MatchInfo& match, bool placement = false) {
        // Drops the popups of earlier calls so that the answer belongs to this match. DigitsSet
        // and the analytics log are not cleared and grow over the whole test.
        Popups.clear();
        const auto earned =
            Controller().RunOnMatchEmoji(match, GameUi::EmojiMatchScores{0, 10}, {}, placement);
        // The controller must return something to wait for exactly when it sent a popup; each call
        // checks this in addition to the test's own expectation.
        EXPECT_EQ(earned.has_value(), !Popups.empty());
        return Popups.empty() ? "" : Popups.back();
    }

    // Declared first because folder needs its path, and models and profile need folder. Members
    // are initialised in this order and destroyed in reverse, so the directory outlives them.
    Tests::TempDirectory dir;
    std::shared_ptr<Fakes::FakeRecordFolder> folder = std::make_shared<Fakes::FakeRecordFolder>(dir.Path());
    std::shared_ptr<Fakes::FakeGameModelManager> models =
        std::make_shared<Fakes::FakeGameModelManager>(folder);
    std::shared_ptr<Fakes::FakeGameProfileManager> profile =
        std::make_shared<Fakes::FakeGameProfileManager>(folder);
    std::shared_ptr<Fakes::FakeConfigController> config = std::make_shared<Fakes::FakeConfigController>();
    // Null until Data() has run.
    std::shared_ptr<Economy::ExtendedParamsProvider> params;
    std::shared_ptr<Queue::VaneQueueManager> queues = std::make_shared<Queue::VaneQueueManager>();
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<GameUi::EmojiPopupEvents> events = std::make_shared<GameUi::EmojiPopupEvents>();
    std::shared_ptr<Goal> goal = std::make_shared<Goal>();
    std::shared_ptr<Digits> digits = std::make_shared<Digits>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    // Emptied by each Earned call; tests that call the controller directly see every popup since
    // the last one.
    std::vector<std::string> Popups;
    std::vector<std::string> DigitsSet;
    // Whether the recorder completes every popup at once (no container).
    bool AnswerPopups = true;

    // Null until first use, like _controller. Tests go through Data() and Controller() instead.
    std::shared_ptr<GameUi::EmojiDataProvider> _data;
    std::unique_ptr<GameUi::EmojiPopupController> _controller;
    // Declared last so that the three subscriptions are destroyed first, while the lists their
    // handlers write to still exist.
    Base::Subscription _shown;
    Base::Subscription _single;
    Base::Subscription _double;
};

} // namespace Corvane::Tallyrun::EmojiTests
