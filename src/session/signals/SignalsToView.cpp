#include "session/signals/SignalsToView.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

SignalsToView::SignalsToView() = default;
SignalsToView::~SignalsToView() = default;

Base::Subscription SignalsToView::SubscribeBlockUi(std::function<void(bool)> handler) {
    return handler ? _blockUi.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeUpdateProgress(std::function<void(float)> handler) {
    return handler ? _updateProgress.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeBoardChangedPos(std::function<void(ScrollPosition, bool)> handler) {
    return handler ? _boardChangedPos.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeBoosterRewardedRequest(
    std::function<void(Boosters::BoosterType, std::string)> handler) {
    return handler ? _boosterRewardedRequest.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeShowHintTooltip(std::function<void(std::optional<std::string>, float)> handler) {
    return handler ? _showHintTooltip.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHintSuggestAllowance(std::function<void(bool)> handler) {
    return handler ? _hintSuggestAllowance.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeShowBottomText(std::function<void(std::string, std::string, std::string)> handler) {
    return handler ? _showBottomText.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHideBottomText(std::function<void()> handler) {
    return handler ? _hideBottomText.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeSuggestionOfUsingHint(std::function<void()> handler) {
    return handler ? _suggestionOfUsingHint.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeShowHandAtCells(std::function<void(CellId, CellId)> handler) {
    return handler ? _showHandAtCells.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeStopHandsAnimations(std::function<void()> handler) {
    return handler ? _stopHandsAnimations.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeHintHighlight(std::function<void(CellId, CellId, bool, float)> handler) {
    return handler ? _hintHighlight.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHintUnhighlightAll(std::function<void()> handler) {
    return handler ? _hintUnhighlightAll.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeIdleHint(std::function<void(CellId)> handler) {
    return handler ? _idleHint.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeCancelIdleHint(std::function<void(CellId)> handler) {
    return handler ? _cancelIdleHint.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHammerActivate(std::function<void()> handler) {
    return handler ? _hammerActivate.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHammerDeactivate(std::function<void()> handler) {
    return handler ? _hammerDeactivate.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeInitModel(std::function<void(std::shared_ptr<IBoardInfo>)> handler) {
    return handler ? _initModel.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeAddShowAnimation(std::function<void(float)> handler) {
    return handler ? _addShowAnimation.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeAddCellsAnimationShown(std::function<void(CellsAddedEventData)> handler) {
    return handler ? _addCellsAnimationShown.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeRowsRemovedAnimationShown(std::function<void(RowsRemovedData)> handler) {
    return handler ? _rowsRemovedAnimationShown.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeCollapseShowAnimation(std::function<void()> handler) {
    return handler ? _collapseShowAnimation.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeRemoveRow(std::function<void(int, int)> handler) {
    return handler ? _removeRow.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeDeactivateScroll(std::function<void()> handler) {
    return handler ? _deactivateScroll.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeAddScoreEffect(std::function<void(AddScoreData)> handler) {
    return handler ? _addScoreEffect.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeRowDestroying(std::function<void(int)> handler) {
    return handler ? _rowDestroying.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeScan(std::function<void(CellId, int)> handler) {
    return handler ? _scan.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeSelect(std::function<void(CellId)> handler) {
    return handler ? _select.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeFirstSelect(std::function<void(CellId)> handler) {
    return handler ? _firstSelect.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeNonMatch(std::function<void(CellId)> handler) {
    return handler ? _nonMatch.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeSameSelect(std::function<void(CellId)> handler) {
    return handler ? _sameSelect.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeUnselectAnimated(std::function<void(CellId)> handler) {
    return handler ? _unselectAnimated.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
SignalsToView::SubscribeDragSelectedChangeColor(std::function<void(CellId, bool)> handler) {
    return handler ? _dragSelectedChangeColor.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeDragStart(std::function<void(CellId)> handler) {
    return handler ? _dragStart.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeDrag(std::function<void(CellId, bool)> handler) {
    return handler ? _drag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeUndrag(std::function<void(CellId)> handler) {
    return handler ? _undrag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeUnselectAll(std::function<void(UnselectReason)> handler) {
    return handler ? _unselectAll.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeUnselectOnHint(std::function<void()> handler) {
    return handler ? _unselectOnHint.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeAppearNew(std::function<void(GameUi::NewCellAppearInfo)> handler) {
    return handler ? _appearNew.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeScrollTo(std::function<void(ScrollPosition)> handler) {
    return handler ? _scrollTo.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeScrollToCell(std::function<void(CellId)> handler) {
    return handler ? _scrollToCell.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeAnimateShake(std::function<void(CellId, CellId, float)> handler) {
    return handler ? _animateShake.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeHideBoard(std::function<void()> handler) {
    return handler ? _hideBoard.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeShowEmojiPopup(
    std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler) {
    return handler ? _showEmojiPopup.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeEndGameAnimation(std::function<void(float, bool)> handler) {
    return handler ? _endGameAnimation.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeBoardInitialized(std::function<void()> handler) {
    return handler ? _boardInitialized.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeGameViewShowed(std::function<void()> handler) {
    return handler ? _gameViewShowed.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToView::SubscribeRemoveNumberBonusAnimation(
    std::function<void(std::vector<CellId>, std::function<void()>)> handler) {
    return handler ? _removeNumberBonusAnimation.Subscribe(std::move(handler)) : Base::Subscription();
}

void SignalsToView::SendBlockUi(bool blocked) {
    _blockUi.Invoke(blocked);
}

void SignalsToView::SendUpdateProgressForEvents(float progress) {
    _updateProgress.Invoke(progress);
}

void SignalsToView::SendBoardChangedPos(ScrollPosition val, bool isScrollEnabled) {
    _boardChangedPos.Invoke(val, isScrollEnabled);
}

void SignalsToView::SendBoosterRewardedRequest(Boosters::BoosterType type, std::string key) {
    _boosterRewardedRequest.Invoke(type, key);
}

void SignalsToView::SendShowHintTooltip(std::optional<std::string> key, float delay) {
    _showHintTooltip.Invoke(key, delay);
}

void SignalsToView::SendHintSuggestAllowance(bool isAllowed) {
    _hintSuggestAllowance.Invoke(isAllowed);
}

void SignalsToView::SendShowBottomText(std::string title, std::string description, std::string step) {
    _showBottomText.Invoke(title, description, step);
}

void SignalsToView::SendHideBottomText() {
    _hideBottomText.Invoke();
}

void SignalsToView::SendSuggestionOfUsingHint() {
    _suggestionOfUsingHint.Invoke();
}

void SignalsToView::SendShowHandAtCells(CellId a, CellId b) {
    _showHandAtCells.Invoke(a, b);
}

void SignalsToView::SendStopHandsAnimations() {
    _stopHandsAnimations.Invoke();
}

void SignalsToView::SendHintHighlight(CellId cellA, CellId cellB, bool skip, float delay) {
    _hintHighlight.Invoke(cellA, cellB, skip, delay);
}

void SignalsToView::SendHintUnhighlightAll() {
    _hintUnhighlightAll.Invoke();
}

void SignalsToView::SendIdleHint(CellId id) {
    _idleHint.Invoke(id);
}

void SignalsToView::SendCancelIdleHint(CellId id) {
    _cancelIdleHint.Invoke(id);
}

void SignalsToView::SendHammerActivate() {
    _hammerActivate.Invoke();
}

void SignalsToView::SendHammerDeactivate() {
    _hammerDeactivate.Invoke();
}

void SignalsToView::SendInitModel(std::shared_ptr<IBoardInfo> boardInfo) {
    _initModel.Invoke(boardInfo);
}

void SignalsToView::SendAddShowAnimation(float delay) {
    _addShowAnimation.Invoke(delay);
}

void SignalsToView::SendAddCellsAnimationShown(CellsAddedEventData cellsAddedData) {
    _addCellsAnimationShown.Invoke(cellsAddedData);
}

void SignalsToView::SendRowsRemovedAnimationShown(RowsRemovedData data) {
    _rowsRemovedAnimationShown.Invoke(data);
}

void SignalsToView::SendCollapseShowAnimation() {
    _collapseShowAnimation.Invoke();
}

void SignalsToView::SendRemoveRow(int row, int height) {
    _removeRow.Invoke(row, height);
}

void SignalsToView::SendDeactivateScroll() {
    _deactivateScroll.Invoke();
}

void SignalsToView::SendAddScoreEffect(AddScoreData data) {
    _addScoreEffect.Invoke(data);
}

void SignalsToView::SendRowDestroying(int y) {
    _rowDestroying.Invoke(y);
}

void SignalsToView::SendScan(CellId id, int x) {
    _scan.Invoke(id, x);
}

void SignalsToView::SendSelect(CellId id) {
    _select.Invoke(id);
}

void SignalsToView::SendFirstSelect(CellId id) {
    _firstSelect.Invoke(id);
}

void SignalsToView::SendNonMatch(CellId cell) {
    _nonMatch.Invoke(cell);
}

void SignalsToView::SendSameSelect(CellId id) {
    _sameSelect.Invoke(id);
}

void SignalsToView::SendUnselectAnimated(CellId id) {
    _unselectAnimated.Invoke(id);
}

void SignalsToView::SendDragSelectedChangeColor(CellId id, bool isNeighbours) {
    _dragSelectedChangeColor.Invoke(id, isNeighbours);
}

void SignalsToView::SendDragStart(CellId id) {
    _dragStart.Invoke(id);
}

void SignalsToView::SendDrag(CellId id, bool isNeighbours) {
    _drag.Invoke(id, isNeighbours);
}

void SignalsToView::SendUndrag(CellId id) {
    _undrag.Invoke(id);
}

void SignalsToView::SendUnselectAll(UnselectReason reason) {
    _unselectAll.Invoke(reason);
}

void SignalsToView::SendUnselectOnHint() {
    _unselectOnHint.Invoke();
}

void SignalsToView::SendAppearNew(GameUi::NewCellAppearInfo info) {
    _appearNew.Invoke(info);
}

void SignalsToView::SendScrollTo(ScrollPosition value) {
    _scrollTo.Invoke(value);
}

void SignalsToView::SendScrollToCell(CellId id) {
    _scrollToCell.Invoke(id);
}

void SignalsToView::SendAnimateShake(CellId from, CellId to, float duration) {
    _animateShake.Invoke(from, to, duration);
}

void SignalsToView::SendHideBoard() {
    _hideBoard.Invoke();
}

void SignalsToView::SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                                       std::function<void()> completeCallback, float delay) {
    if (_showEmojiPopup.Empty()) {
        if (completeCallback) {
            completeCallback();
        }
        return;
    }
    _showEmojiPopup.Invoke(emojiPopupKind, std::move(message), std::move(completeCallback), delay);
}

void SignalsToView::SendEndGameAnimation(float delay, bool isWin) {
    _endGameAnimation.Invoke(delay, isWin);
}

void SignalsToView::SendBoardInit() {
    _boardInitialized.Invoke();
}

void SignalsToView::SendGameViewShowed() {
    _gameViewShowed.Invoke();
}

void SignalsToView::SendRemoveNumberBonusAnimation(std::vector<CellId> ids,
                                                   std::function<void()> completeCallback) {
    _removeNumberBonusAnimation.Invoke(ids, completeCallback);
}

} // namespace Corvane::Tallyrun::Gameplay
