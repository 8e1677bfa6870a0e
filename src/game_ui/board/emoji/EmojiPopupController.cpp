/*
 * Turns a match or an add into at most one popup request. RunOnMatchEmoji checks its input and
 * calls Choose, which walks the candidates from most to least important and returns at the first
 * that is earned and allowed. The request goes out through the view signal, and the returned task
 * ends on the callback or the time-out. Permission comes from the emoji data provider, whose tests
 * use up forced bits, so the order of conditions matters throughout.
 */
#include "game_ui/board/emoji/EmojiPopupController.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "core/runtime/TimeSpan.h"
#include "economy/api/IExtraChallengeController.h"
#include "records/api/IGameModelManager.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IEmojiPopupEvents.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/runtime/FrameTasks.h"

namespace Corvane::Tallyrun::GameUi {

using Core::Tasks::Task;
using Gameplay::MatchType;

namespace {

constexpr const char* Source = "EmojiPopupController";

template <typename T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// Cells spanned: the two matched ones and the closed ones between them.
int Span(const Gameplay::MatchInfo& match) {
    // A distance of 5 gives 7, which just reaches both minimum sizes; a distance of 4 gives 6 and
    // earns nothing by length.
    return match.Distance() + 2;
}

bool RemovesRows(const Gameplay::MatchInfo& match) {
    // A match without a list of lines and one with an empty list both count as removing none.
    return match.LinesRemoved() && !match.LinesRemoved()->empty();
}

} // namespace

EmojiPopupController::EmojiPopupController(Services services) : _services(std::move(services)) {
    Require(_services.Sender, "_sender");
    Require(_services.EmojiPopupEventsCaller, "_emojiPopupEventsCaller");
    Require(_services.EmojiDataProvider, "_emojiDataProvider");
    Require(_services.HighScoresFacade, "_highScoresFacade");
    Require(_services.GameModelManager, "_gameModelManager");
    Require(_services.ExtraChallengeController, "_extraChallengeController");
    Require(_services.BoardDigitCounter, "_boardDigitCounter");
    Require(_services.AnalyticsSender, "_analyticsSender");
    // A missing error sender is replaced here, so Report can call it without a null test.
    _services.Errors = Platform::NoGameErrors::Or(std::move(_services.Errors));
}

void EmojiPopupController::Report(const std::string& message) const {
    _services.Errors->SendGameHandledException(Source, Platform::ExceptionReason::invalid_value,
                                               "RunOnMatchEmoji", message);
}

std::optional<std::function<Task<>()>> EmojiPopupController::RunOnMatchEmoji(
    const Gameplay::MatchInfo& matchInfo, std::optional<EmojiMatchScores> scores,
    const std::function<bool()>& /*isGameFinished*/, bool isMatchPlacement) {
    if (!matchInfo.CellA()) {
        Report("Error: matchInfo = null");
        return std::nullopt;
    }
    if (!scores) {
        Report("Error: scoreInfo = null");
        return std::nullopt;
    }
    // Tested after the input checks, so missing data is reported for a placement too.
    if (isMatchPlacement) {
        return std::nullopt;
    }
    std::optional<Task<>> started;
    // A failure costs the player no more than the popup, but steps already taken, such as a used
    // forced bit, are not undone.
    try {
        started = Choose(matchInfo, *scores);
    } catch (const std::exception& e) {
        // No stack text in C++: the message and the blank stand alone.
        Report(std::string(e.what()) + " ");
        return std::nullopt;
    }
    if (!started) {
        return std::nullopt;
    }
    // The popup was already requested inside Choose. The function only hands out the running task,
    // so calling it late or twice does not send a second request.
    return [task = *started]() { return task; };
}

std::optional<Task<>> EmojiPopupController::Choose(const Gameplay::MatchInfo& match,
                                                   const EmojiMatchScores& scores) {
    IEmojiDataProvider& data = *_services.EmojiDataProvider;
    Platform::IGameAnalyticsSender& analytics = *_services.AnalyticsSender;
    const bool fieldCleared = match.FieldCleared();

    // The goal is tested first, so a forced bit of this kind is not used up by a match that does
    // not need it.
    if (_services.ExtraChallengeController->IsCompleteGoalEmojiOnMatchNeeded(fieldCleared) &&
        data.WillEmojiPopupBeShown(EmojiPopupKind::ExtraChallengeComplete)) {
        return ForceShowEmojiPopupAsync(EmojiPopupKind::ExtraChallengeComplete, false,
                                        _services.ExtraChallengeController->EmojiMessage());
    }
    if (fieldCleared) {
        // The forced test comes first because it tells the two analytics messages apart; the
        // general test would use up the same bit and hide the difference. If both refuse, the
        // match can still earn one of the popups below.
        if (data.WillEmojiPopupBeShownForced(EmojiPopupKind::StageClear)) {
            analytics.SendEmojiWithAdsShownGameMessage();
            return ForceShowEmojiPopupAsync(EmojiPopupKind::StageClear, false, {});
        }
        if (data.WillEmojiPopupBeShown(EmojiPopupKind::StageClear)) {
            analytics.SendEmojiWithoutAdsShownGameMessage();
            return ForceShowEmojiPopupAsync(EmojiPopupKind::StageClear, false, {});
        }
    }
    // Only the single kind's test decides, for two digits too.
    if (data.WillEmojiPopupBeShown(EmojiPopupKind::DigitsCompletedSingle) &&
        _services.BoardDigitCounter->AreDigitsRemoved()) {
        if (const auto value = _services.BoardDigitCounter->GetEmojiPopupValue()) {
            if (value->EmojiPopupKind == EmojiPopupKind::DigitsCompletedSingle) {
                // The digit is raised before the popup is requested, so that the view has its
                // value by the time it plays.
                _services.EmojiPopupEventsCaller->SingleDigitEmojiValueSet(value->FirstValue);
                analytics.SendDigitRemovedGameMessage(value->FirstValue);
            } else {
                // The smaller digit goes first: 7 and 3 are sent as 3 and 7.
                const auto first = std::min(value->FirstValue, value->SecondValue());
                const auto second = std::max(value->FirstValue, value->SecondValue());
                _services.EmojiPopupEventsCaller->DoubleDigitEmojiValueSet(first, second);
                analytics.SendDigitRemovedGameMessage(first, second);
            }
            return ForceShowEmojiPopupAsync(value->EmojiPopupKind, false, {});
        }
    }
    if (_services.GameModelManager->GameType() == Gameplay::GameType::Default) {
        auto& highScores = *_services.HighScoresFacade;
        const auto before = highScores.GetNearestHighScore(scores.Before, true);
        const auto after = highScores.GetNearestHighScore(scores.After, true);
        // A record was passed when the nearest one differs between the two scores. The text comes
        // from the record that was nearest before the match, and the popup test stands last so
        // that it runs only for a passed record.
        if (before && before->HasScore && before != after &&
            data.WillEmojiPopupBeShown(EmojiPopupKind::HighScore)) {
            return ForceShowEmojiPopupAsync(EmojiPopupKind::HighScore, false, before->GetNewBestScoreText());
        }
    }
    if (RemovesRows(match)) {
        if (data.WillEmojiPopupBeShownForced(EmojiPopupKind::RowClear)) {
            analytics.SendEmojiWithAdsShownGameMessage();
            // The kind is marked as shown only if the field was not cleared by the same match; the
            // shape popups below follow the same rule.
            return ForceShowEmojiPopupAsync(EmojiPopupKind::RowClear, !fieldCleared, {});
        }
        if (data.WillEmojiPopupBeShown(EmojiPopupKind::RowClear)) {
            analytics.SendEmojiWithoutAdsShownGameMessage();
            return ForceShowEmojiPopupAsync(EmojiPopupKind::RowClear, !fieldCleared, {});
        }
    }
    std::optional<EmojiPopupKind> byShape;
    switch (match.GetMatchType()) {
    case MatchType::RowToRow:
        // A row-to-row match qualifies at any length, unlike the other shapes.
        byShape = EmojiPopupKind::RowToRow;
        break;
    case MatchType::Diagonal:
        if (Span(match) >= DiagonalMatchMinSize) {
            byShape = EmojiPopupKind::DiagonalMatch;
        }
        break;
    case MatchType::Horizontal:
    case MatchType::Vertical:
        if (Span(match) >= DirectMatchMinSize) {
            byShape = EmojiPopupKind::LongMatch;
        }
        break;
    case MatchType::None:
        break;
    }
    if (byShape && data.WillEmojiPopupBeShown(*byShape)) {
        return ForceShowEmojiPopupAsync(*byShape, !fieldCleared, {});
    }
    return std::nullopt;
}

Task<> EmojiPopupController::RunOnAddEmoji() {
    IEmojiDataProvider& data = *_services.EmojiDataProvider;
    if (data.WillEmojiPopupBeShownForced(EmojiPopupKind::Add)) {
        _services.AnalyticsSender->SendEmojiWithAdsShownGameMessage();
    } else if (data.WillEmojiPopupBeShown(EmojiPopupKind::Add)) {
        _services.AnalyticsSender->SendEmojiWithoutAdsShownGameMessage();
    } else {
        // A finished task lets the caller wait in the same way whether or not a popup was earned.
        return Core::Tasks::CompletedTask();
    }
    return ForceShowEmojiPopupAsync(EmojiPopupKind::Add, true, {});
}

void EmojiPopupController::ForceShowEmojiPopup(EmojiPopupKind kind, bool markShown,
                                               std::optional<std::string> message) {
    if (markShown) {
        _services.EmojiDataProvider->WriteToMask(kind);
    }
    // No permission is asked here, and the empty callback means nobody is told when the popup
    // ends.
    _services.Sender->SendShowEmojiPopup(kind, message.value_or(std::string{}), {}, 0.0f);
}

Task<> EmojiPopupController::ForceShowEmojiPopupAsync(EmojiPopupKind kind, bool writeShown,
                                                      std::string message) {
    if (writeShown) {
        // The kind is marked when the request is sent, not when the popup plays.
        _services.EmojiDataProvider->WriteToMask(kind);
    }
    // The lambda shares ownership of the sender, so it does not depend on this controller. The
    // time-out is needed because the container drops a refused or replaced request without calling
    // back, which would otherwise leave the task waiting for good.
    return Utils::AsyncOperationManager::AwaitContinuation(
        [sender = _services.Sender, kind, message = std::move(message)](std::function<void()> complete) {
            sender->SendShowEmojiPopup(kind, message, std::move(complete), 0.0f);
        },
        Core::TimeSpan::FromSeconds(_ShowEmojiAsyncTimeout));
}

} // namespace Corvane::Tallyrun::GameUi
