/*
 * Lets a view hear the notices sent to it without knowing who sends them. Each Subscribe method
 * takes a handler whose arguments are the signal's payload and returns a token that carries the
 * subscription, so a listener stores its tokens for as long as it wants calls. Handlers run inside
 * the send, so a slow one holds up the sender and a throwing one cuts off those after it. Two
 * signals also carry a completion callback, through which the view hands control back to the
 * sender.
 */
#pragma once

#include "base/Subscription.h"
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

// The receiving side of the signals to view. A subscription lasts until its
// token goes; the same handler subscribed twice is called twice. An empty
// handler subscribes nothing.
class ISignalsToViewReceiver {
public:
    virtual ~ISignalsToViewReceiver() = default;

    // Keep the token: a discarded result dies at the end of the statement, and the handler with
    // it, before a signal can arrive. The same goes for each Subscribe method below.
    [[nodiscard]] virtual Base::Subscription SubscribeBlockUi(std::function<void(bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeUpdateProgress(std::function<void(float)> handler) = 0;
    // The flag tells whether scrolling is enabled; it travels with the position so that one call
    // updates both.
    [[nodiscard]] virtual Base::Subscription
    SubscribeBoardChangedPos(std::function<void(ScrollPosition, bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeBoosterRewardedRequest(std::function<void(Boosters::BoosterType, std::string)> handler) = 0;
    // The text key may be absent, so test the optional before reading it: value() throws on an
    // empty one and * is undefined. The float is a delay.
    [[nodiscard]] virtual Base::Subscription
    SubscribeShowHintTooltip(std::function<void(std::optional<std::string>, float)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeHintSuggestAllowance(std::function<void(bool)> handler) = 0;
    // Title, description and step, in that order. All three are strings, so the compiler does not
    // notice a handler that mixes them up.
    [[nodiscard]] virtual Base::Subscription
    SubscribeShowBottomText(std::function<void(std::string, std::string, std::string)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeHideBottomText(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeSuggestionOfUsingHint(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeShowHandAtCells(std::function<void(CellId, CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeStopHandsAnimations(std::function<void()> handler) = 0;
    // The two cells are followed by the skip flag and then the delay.
    [[nodiscard]] virtual Base::Subscription
    SubscribeHintHighlight(std::function<void(CellId, CellId, bool, float)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeHintUnhighlightAll(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeIdleHint(std::function<void(CellId)> handler) = 0;
    // The cancel names its cell, so a handler can keep hints on several cells apart and stop just
    // the one meant.
    [[nodiscard]] virtual Base::Subscription SubscribeCancelIdleHint(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeHammerActivate(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeHammerDeactivate(std::function<void()> handler) = 0;
    // A handler that stores the pointer shares ownership and keeps the board info alive until it
    // lets go.
    [[nodiscard]] virtual Base::Subscription
    SubscribeInitModel(std::function<void(std::shared_ptr<IBoardInfo>)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeAddShowAnimation(std::function<void(float)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeAddCellsAnimationShown(std::function<void(CellsAddedEventData)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeRowsRemovedAnimationShown(std::function<void(RowsRemovedData)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeCollapseShowAnimation(std::function<void()> handler) = 0;
    // The row comes first, then the height; both are plain ints.
    [[nodiscard]] virtual Base::Subscription SubscribeRemoveRow(std::function<void(int, int)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeDeactivateScroll(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeAddScoreEffect(std::function<void(AddScoreData)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeRowDestroying(std::function<void(int)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeScan(std::function<void(CellId, int)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeSelect(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeFirstSelect(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeNonMatch(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeSameSelect(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeUnselectAnimated(std::function<void(CellId)> handler) = 0;
    // The flag is the sender's isNeighbours, the same one that SubscribeDrag receives.
    [[nodiscard]] virtual Base::Subscription
    SubscribeDragSelectedChangeColor(std::function<void(CellId, bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeDragStart(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeDrag(std::function<void(CellId, bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeUndrag(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeUnselectAll(std::function<void(UnselectReason)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeUnselectOnHint(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeAppearNew(std::function<void(GameUi::NewCellAppearInfo)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeScrollTo(std::function<void(ScrollPosition)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeScrollToCell(std::function<void(CellId)> handler) = 0;
    // The cells are the start and the target of the shake, in that order, followed by its
    // duration.
    [[nodiscard]] virtual Base::Subscription
    SubscribeAnimateShake(std::function<void(CellId, CellId, float)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeHideBoard(std::function<void()> handler) = 0;
    // Subscribing takes over a duty: the sender's side runs the callback itself only while nobody
    // listens, so a handler must see that it gets called. It may be empty, and calling an empty
    // std::function throws, so test it first.
    [[nodiscard]] virtual Base::Subscription SubscribeShowEmojiPopup(
        std::function<void(GameUi::EmojiPopupKind, std::string, std::function<void()>, float)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeEndGameAnimation(std::function<void(float, bool)> handler) = 0;
    // Carries no board; the board info arrives through InitModel. Nothing is replayed, so a view
    // that subscribes after the send does not hear of it.
    [[nodiscard]] virtual Base::Subscription SubscribeBoardInitialized(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeGameViewShowed(std::function<void()> handler) = 0;
    // The handler gets its own list of cells and may keep it after the send returns. Test the
    // callback before calling it, as it may be empty.
    [[nodiscard]] virtual Base::Subscription SubscribeRemoveNumberBonusAnimation(
        std::function<void(std::vector<CellId>, std::function<void()>)> handler) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
