#pragma once

#include "base/Event.h"
#include "session/signals/ISignalsToViewReceiver.h"
#include "session/signals/ISignalsToViewSender.h"

namespace Corvane::Tallyrun::Gameplay {

// Instructions and notices to the board views and the game window, and
// between views. Delivery is as on SignalsToGameplay: synchronous, in
// subscription order, stopped by a throwing receiver. One bus for the whole
// run: receivers of a game scene must drop their tokens when it ends.
class SignalsToView final : public ISignalsToViewReceiver, public ISignalsToViewSender {
public:
    // Out of line: the many events are made and destroyed in one unit.
    SignalsToView();
    ~SignalsToView() override;
    SignalsToView(const SignalsToView&) = delete;
    SignalsToView& operator=(const SignalsToView&) = delete;

    Base::Subscription SubscribeBlockUi(std::function<void(bool)> handler) override;
    Base::Subscription SubscribeUpdateProgress(std::function<void(float)> handler) override;
    Base::Subscription SubscribeBoardChangedPos(std::function<void(ScrollPosition, bool)> handler) override;
    Base::Subscription
    SubscribeBoosterRewardedRequest(std::function<void(Boosters::BoosterType, std::string)> handler) override;
    Base::Subscription
    SubscribeShowHintTooltip(std::function<void(std::optional<std::string>, float)> handler) override;
    Base::Subscription SubscribeHintSuggestAllowance(std::function<void(bool)> handler) override;
    Base::Subscription
    SubscribeShowBottomText(std::function<void(std::string, std::string, std::string)> handler) override;
    Base::Subscription SubscribeHideBottomText(std::function<void()> handler) override;
    Base::Subscription SubscribeSuggestionOfUsingHint(std::function<void()> handler) override;
    Base::Subscription SubscribeShowHandAtCells(std::function<void(CellId, CellId)> handler) override;
    Base::Subscription SubscribeStopHandsAnimations(std::function<void()> handler) override;
    Base::Subscription
    SubscribeHintHighlight(std::function<void(CellId, CellId, bool, float)> handler) override;
    Base::Subscription SubscribeHintUnhighlightAll(std::function<void()> handler) override;
    Base::Subscription SubscribeIdleHint(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeCancelIdleHint(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeHammerActivate(std::function<void()> handler) override;
    Base::Subscription SubscribeHammerDeactivate(std::function<void()> handler) override;
    Base::Subscription SubscribeInitModel(std::function<void(std::shared_ptr<IBoardInfo>)> handler) override;
    Base::Subscription SubscribeAddShowAnimation(std::function<void(float)> handler) override;
    Base::Subscription
    SubscribeAddCellsAnimationShown(std::function<void(CellsAddedEventData)> handler) override;
    Base::Subscription
    SubscribeRowsRemovedAnimationShown(std::function<void(RowsRemovedData)> handler) override;
    Base::Subscription SubscribeCollapseShowAnimation(std::function<void()> handler) override;
    Base::Subscription SubscribeRemoveRow(std::function<void(int, int)> handler) override;
    Base::Subscription SubscribeDeactivateScroll(std::function<void()> handler) override;
    Base::Subscription SubscribeAddScoreEffect(std::function<void(AddScoreData)> handler) override;
    Base::Subscription SubscribeRowDestroying(std::function<void(int)> handler) override;
    Base::Subscription SubscribeScan(std::function<void(CellId, int)> handler) override;
    Base::Subscription SubscribeSelect(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeFirstSelect(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeNonMatch(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeSameSelect(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeUnselectAnimated(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeDragSelectedChangeColor(std::function<void(CellId, bool)> handler) override;
    Base::Subscription SubscribeDragStart(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeDrag(std::function<void(CellId, bool)> handler) override;
    Base::Subscription SubscribeUndrag(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeUnselectAll(std::function<void(UnselectReason)> handler) override;
    Base::Subscription SubscribeUnselectOnHint(std::function<void()> handler) override;
    Base::Subscription SubscribeAppearNew(std::function<void(GameUi::NewCellAppearInfo)> handler) override;
    Base::Subscription SubscribeScrollTo(std::function<void(ScrollPosition)> handler) override;
    Base::Subscription SubscribeScrollToCell(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeAnimateShake(std::function<void(CellId, CellId, float)> handler) override;
    Base::Subscription SubscribeHideBoard(std::function<void()> handler) override;
    Base::Subscription SubscribeShowEmojiPopup(
        std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler)
        override;
    Base::Subscription SubscribeEndGameAnimation(std::function<void(float, bool)> handler) override;
    Base::Subscription SubscribeBoardInitialized(std::function<void()> handler) override;
    Base::Subscription SubscribeGameViewShowed(std::function<void()> handler) override;
    Base::Subscription SubscribeRemoveNumberBonusAnimation(
        std::function<void(std::vector<CellId>, std::function<void()>)> handler) override;

    void SendBlockUi(bool blocked) override;
    void SendUpdateProgressForEvents(float progress) override;
    void SendBoardChangedPos(ScrollPosition val, bool isScrollEnabled) override;
    void SendBoosterRewardedRequest(Boosters::BoosterType type, std::string key) override;
    void SendShowHintTooltip(std::optional<std::string> key, float delay) override;
    void SendHintSuggestAllowance(bool isAllowed) override;
    void SendShowBottomText(std::string title, std::string description, std::string step) override;
    void SendHideBottomText() override;
    void SendSuggestionOfUsingHint() override;
    void SendShowHandAtCells(CellId a, CellId b) override;
    void SendStopHandsAnimations() override;
    void SendHintHighlight(CellId cellA, CellId cellB, bool skip, float delay) override;
    void SendHintUnhighlightAll() override;
    void SendIdleHint(CellId id) override;
    void SendCancelIdleHint(CellId id) override;
    void SendHammerActivate() override;
    void SendHammerDeactivate() override;
    void SendInitModel(std::shared_ptr<IBoardInfo> boardInfo) override;
    void SendAddShowAnimation(float delay) override;
    void SendAddCellsAnimationShown(CellsAddedEventData cellsAddedData) override;
    void SendRowsRemovedAnimationShown(RowsRemovedData data) override;
    void SendCollapseShowAnimation() override;
    void SendRemoveRow(int row, int height) override;
    void SendDeactivateScroll() override;
    void SendAddScoreEffect(AddScoreData data) override;
    void SendRowDestroying(int y) override;
    void SendScan(CellId id, int x) override;
    void SendSelect(CellId id) override;
    void SendFirstSelect(CellId id) override;
    void SendNonMatch(CellId cell) override;
    void SendSameSelect(CellId id) override;
    void SendUnselectAnimated(CellId id) override;
    void SendDragSelectedChangeColor(CellId id, bool isNeighbours) override;
    void SendDragStart(CellId id) override;
    void SendDrag(CellId id, bool isNeighbours) override;
    void SendUndrag(CellId id) override;
    void SendUnselectAll(UnselectReason reason) override;
    void SendUnselectOnHint() override;
    void SendAppearNew(GameUi::NewCellAppearInfo info) override;
    void SendScrollTo(ScrollPosition value) override;
    void SendScrollToCell(CellId id) override;
    void SendAnimateShake(CellId from, CellId to, float duration) override;
    void SendHideBoard() override;
    void SendShowEmojiPopup(GameUi::EmojiPopupKind emojiPopupKind, std::string message,
                            std::function<void()> completeCallback, float delay) override;
    void SendEndGameAnimation(float delay, bool isWin) override;
    void SendBoardInit() override;
    void SendGameViewShowed() override;
    void SendRemoveNumberBonusAnimation(std::vector<CellId> ids,
                                        std::function<void()> completeCallback) override;

private:
    Base::Event<bool> _blockUi;
    Base::Event<float> _updateProgress;
    Base::Event<ScrollPosition, bool> _boardChangedPos;
    Base::Event<Boosters::BoosterType, std::string> _boosterRewardedRequest;
    Base::Event<std::optional<std::string>, float> _showHintTooltip;
    Base::Event<bool> _hintSuggestAllowance;
    Base::Event<std::string, std::string, std::string> _showBottomText;
    Base::Event<> _hideBottomText;
    Base::Event<> _suggestionOfUsingHint;
    Base::Event<CellId, CellId> _showHandAtCells;
    Base::Event<> _stopHandsAnimations;
    Base::Event<CellId, CellId, bool, float> _hintHighlight;
    Base::Event<> _hintUnhighlightAll;
    Base::Event<CellId> _idleHint;
    Base::Event<CellId> _cancelIdleHint;
    Base::Event<> _hammerActivate;
    Base::Event<> _hammerDeactivate;
    Base::Event<std::shared_ptr<IBoardInfo>> _initModel;
    Base::Event<float> _addShowAnimation;
    Base::Event<CellsAddedEventData> _addCellsAnimationShown;
    Base::Event<RowsRemovedData> _rowsRemovedAnimationShown;
    Base::Event<> _collapseShowAnimation;
    Base::Event<int, int> _removeRow;
    Base::Event<> _deactivateScroll;
    Base::Event<AddScoreData> _addScoreEffect;
    Base::Event<int> _rowDestroying;
    Base::Event<CellId, int> _scan;
    Base::Event<CellId> _select;
    Base::Event<CellId> _firstSelect;
    Base::Event<CellId> _nonMatch;
    Base::Event<CellId> _sameSelect;
    Base::Event<CellId> _unselectAnimated;
    Base::Event<CellId, bool> _dragSelectedChangeColor;
    Base::Event<CellId> _dragStart;
    Base::Event<CellId, bool> _drag;
    Base::Event<CellId> _undrag;
    Base::Event<UnselectReason> _unselectAll;
    Base::Event<> _unselectOnHint;
    Base::Event<GameUi::NewCellAppearInfo> _appearNew;
    Base::Event<ScrollPosition> _scrollTo;
    Base::Event<CellId> _scrollToCell;
    Base::Event<CellId, CellId, float> _animateShake;
    Base::Event<> _hideBoard;
    Base::Event<GameUi::EmojiPopupKind, std::string, std::function<void()>, float> _showEmojiPopup;
    Base::Event<float, bool> _endGameAnimation;
    Base::Event<> _boardInitialized;
    Base::Event<> _gameViewShowed;
    Base::Event<std::vector<CellId>, std::function<void()>> _removeNumberBonusAnimation;
};

} // namespace Corvane::Tallyrun::Gameplay
