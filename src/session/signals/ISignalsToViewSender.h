/*
 * Lets the game logic and the views notify board views without holding pointers to them. A send
 * returns once the handlers have run, so what they change or throw reaches the caller at once, but
 * an animation they start is not waited for. Every send returns void and does not tell whether
 * anyone listened; a caller that must know when a view is done uses one of the two sends that take
 * a completion callback.
 */
#pragma once

#include "board/model/CellId.h"
#include "board/model/IBoardInfo.h"
#include "economy/api/BoosterType.h"
#include "game_ui/board/api/EmojiPopupKind.h"
#include "game_ui/board/api/NewCellAppearInfo.h"
#include "session/events/GameEventData.h"
#include "session/scoring/AddScoreData.h"
#include "session/signals/ScrollPosition.h"
#include "session/types/UnselectReason.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The sending side of the signals to view. SendUpdateProgressForEvents
// delivers UpdateProgress and SendBoardInit BoardInitialized; every other
// send delivers the signal of its own name.
class ISignalsToViewSender {
public:
    virtual ~ISignalsToViewSender() = default;

    virtual void SendBlockUi(bool blocked) = 0;
    virtual void SendUpdateProgressForEvents(float progress) = 0;
    // The position and the scroll flag go out in one signal, so receivers do not see one without
    // the other.
    virtual void SendBoardChangedPos(ScrollPosition val, bool isScrollEnabled) = 0;
    virtual void SendBoosterRewardedRequest(Boosters::BoosterType type, std::string key) = 0;
    virtual void SendShowHintTooltip(std::optional<std::string> key, float delay) = 0;
    virtual void SendHintSuggestAllowance(bool isAllowed) = 0;
    virtual void SendShowBottomText(std::string title, std::string description, std::string step) = 0;
    virtual void SendHideBottomText() = 0;
    virtual void SendSuggestionOfUsingHint() = 0;
    virtual void SendShowHandAtCells(CellId a, CellId b) = 0;
    virtual void SendStopHandsAnimations() = 0;
    // Mind the order of the last two: bool and float convert into each other silently, so passing
    // 0.5f, true compiles and arrives as skip = true with a delay of 1.
    virtual void SendHintHighlight(CellId cellA, CellId cellB, bool skip, float delay) = 0;
    virtual void SendHintUnhighlightAll() = 0;
    virtual void SendIdleHint(CellId id) = 0;
    virtual void SendCancelIdleHint(CellId id) = 0;
    virtual void SendHammerActivate() = 0;
    virtual void SendHammerDeactivate() = 0;
    // Receivers may keep the pointer, so the board info can outlive the sender's own reference.
    virtual void SendInitModel(std::shared_ptr<IBoardInfo> boardInfo) = 0;
    virtual void SendAddShowAnimation(float delay) = 0;
    virtual void SendAddCellsAnimationShown(CellsAddedEventData cellsAddedData) = 0;
    virtual void SendRowsRemovedAnimationShown(RowsRemovedData data) = 0;
    virtual void SendCollapseShowAnimation() = 0;
    // Both arguments are ints, so a swapped row and height compile without a warning.
    virtual void SendRemoveRow(int row, int height) = 0;
    virtual void SendDeactivateScroll() = 0;
    virtual void SendAddScoreEffect(AddScoreData data) = 0;
    virtual void SendRowDestroying(int y) = 0;
    virtual void SendScan(CellId id, int x) = 0;
    virtual void SendSelect(CellId id) = 0;
    virtual void SendFirstSelect(CellId id) = 0;
    virtual void SendNonMatch(CellId cell) = 0;
    virtual void SendSameSelect(CellId id) = 0;
    virtual void SendUnselectAnimated(CellId id) = 0;
    virtual void SendDragSelectedChangeColor(CellId id, bool isNeighbours) = 0;
    virtual void SendDragStart(CellId id) = 0;
    virtual void SendDrag(CellId id, bool isNeighbours) = 0;
    virtual void SendUndrag(CellId id) = 0;
    virtual void SendUnselectAll(UnselectReason reason) = 0;
    virtual void SendUnselectOnHint() = 0;
    virtual void SendAppearNew(GameUi::NewCellAppearInfo info) = 0;
    virtual void SendScrollTo(ScrollPosition value) = 0;
    virtual void SendScrollToCell(CellId id) = 0;
    virtual void SendAnimateShake(CellId from, CellId to, float duration) = 0;
    virtual void SendHideBoard() = 0;
    // Without receivers the callback (when given) is called here, so a caller
    // waiting for the popup goes on.
    virtual void SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                                    std::function<void()> completeCallback, float delay) = 0;
    // The delay comes before the flag here, while SendHintHighlight takes its flag first.
    virtual void SendEndGameAnimation(float delay, bool isWin) = 0;
    virtual void SendBoardInit() = 0;
    virtual void SendGameViewShowed() = 0;
    // Both arguments are taken by value: a caller that no longer needs its list can move it in and
    // save a copy.
    virtual void SendRemoveNumberBonusAnimation(std::vector<CellId> ids,
                                                std::function<void()> completeCallback) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
