/*
 * Decides when the scroll buttons show and turns their clicks into relative scrolling. Board and
 * scroll events lead to one visibility update, which is held back while the board scrolls or cells
 * are being added and made up for when that ends. If drag select is disabled, the object stays
 * idle: no content setup and no subscriptions. The content may disappear before this controller,
 * so handlers check it before use, and a failed check unloads everything.
 */
#include "game_ui/board/scroll/BoardScrollButtonsController.h"

#include "base/Exceptions.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/scroll/BoardScrollButtonsContent.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/scroll/ScrollButtonsDistance.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

BoardScrollButtonsController::BoardScrollButtonsController(
    const Economy::ExtendedParamsProvider& extendedParams, BoardScrollController& scrollController,
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> signals,
    std::shared_ptr<Gameplay::IGameEvents> gameEvents, BoardScrollButtonsContent* content)
    : _scrollController(scrollController), _signals(std::move(signals)), _gameEvents(std::move(gameEvents)),
      _content(content), _isEnabled(extendedParams.GetIsDragSelectEnabled()),
      _rowsToScroll(extendedParams.GetScrollRowsCount()) {
    // The arguments are checked even when the feature is disabled, so a wiring mistake shows in
    // either configuration.
    if (!_signals) {
        throw Base::ArgumentNullException("signals");
    }
    if (!_gameEvents) {
        throw Base::ArgumentNullException("gameEvents");
    }
    if (!content) {
        throw Base::ArgumentNullException("content");
    }
    if (!_isEnabled) {
        return;
    }
    // The content must have its callbacks and board transform before `Subscribe` connects the
    // clicks.
    content->OnInit(BoardScrollButtonsContent::Data{[this] { OnScrollUp(); }, [this] { OnScrollDown(); },
                                                    _scrollController.ScrollContent()});
    Subscribe();
}

BoardScrollButtonsController::~BoardScrollButtonsController() {
    Unload();
}

void BoardScrollButtonsController::Subscribe() {
    _content.Get()->OnSubscribe();
    _boardChangedPos = _signals->SubscribeBoardChangedPos([this](Gameplay::ScrollPosition, bool) {
        if (!ContentAlive()) {
            return;
        }
        // Skipped updates are not lost: the end of the scroll or of the add animation runs the
        // update itself, provided the other is not still going on.
        if (!_isScrolling && !_isAddAnimation) {
            UpdateButtonsVisibility(true);
        }
    });
    // A board laid out anew may scroll where the last did not: the buttons
    // start from it, at once.
    _boardInitialized = _signals->SubscribeBoardInitialized([this] {
        if (ContentAlive()) {
            UpdateButtonsVisibility(false);
        }
    });
    _cellsAdded = _gameEvents->SubscribeCellsAdded(
        [this](Core::Tasks::CancellationToken, Gameplay::CellsAddedEventData) -> Core::Tasks::Task<> {
            // Set when cells are added and cleared when their animation has been shown; in
            // between, visibility stays as it is and clicks are ignored.
            _isAddAnimation = true;
            return {};
        });
    _addCellsAnimationShown =
        _signals->SubscribeAddCellsAnimationShown([this](Gameplay::CellsAddedEventData) {
            _isAddAnimation = false;
            if (!_isScrolling && ContentAlive()) {
                UpdateButtonsVisibility(true);
            }
        });
    _isScrollingChanged = _scrollController.SubscribeIsScrollingChanged([this](bool scrolling) {
        // Recorded before the content check, so the flag follows the scroll controller in every
        // case.
        _isScrolling = scrolling;
        if (!ContentAlive()) {
            return;
        }
        if (!scrolling && !_isAddAnimation) {
            UpdateButtonsVisibility(true);
        }
    });
    _subscribed = true;
}

// Can be called repeatedly, as the destructor and a failed content check both do: the flag is
// cleared first and later calls return at once. The content is told to unsubscribe only if it
// still exists.
void BoardScrollButtonsController::Unload() {
    if (!_isEnabled || !_subscribed) {
        return;
    }
    _subscribed = false;
    if (BoardScrollButtonsContent* content = _content.Get()) {
        content->OnUnsubscribe();
    }
    _boardChangedPos.Reset();
    _boardInitialized.Reset();
    _cellsAdded.Reset();
    _addCellsAnimationShown.Reset();
    _isScrollingChanged.Reset();
}

// More than a query: finding the content gone also ends all subscriptions.
bool BoardScrollButtonsController::ContentAlive() {
    if (_content.Get()) {
        return true;
    }
    Unload();
    return false;
}

bool BoardScrollButtonsController::IsScrollEnabled() const {
    return _scrollController.IsScrollEnabled();
}

bool BoardScrollButtonsController::IsScrollTop() const {
    const Engine::ScrollRect* scroll = _scrollController.ScrollRect();
    // The normalised position is 1 at the top, so the tolerance here is a fraction of the scroll
    // range, whereas the bottom test applies the same constant to a length.
    return scroll->verticalNormalizedPosition() + ScrollApproximation >= 1;
}

float BoardScrollButtonsController::ContentAboveScroll() const {
    return std::max(0.0f, _scrollController.ScrollContent()->anchoredPosition().y);
}

// Height of content hidden under the viewport: 1000 of content, a viewport of 600 and an offset of
// 150 leave 250. Overscroll would make it negative, hence the clamp.
float BoardScrollButtonsController::ContentBelowScroll() const {
    const Engine::RectTransform* content = _scrollController.ScrollContent();
    return std::max(0.0f, content->rect().height - _scrollController.ViewportHeight() -
                              content->anchoredPosition().y);
}

bool BoardScrollButtonsController::IsScrollBottom() const {
    // The last two cell heights do not count as something to scroll to. With 100 left and cells of
    // 80, 100 - 160 = -60 is below any tolerance of zero or more, so the down button hides.
    return ContentBelowScroll() - 2 * _scrollController.CellViewSize() < ScrollApproximation;
}

// Uses the content without a check, so callers must have passed `ContentAlive` first.
void BoardScrollButtonsController::UpdateButtonsVisibility(bool animated) {
    BoardScrollButtonsContent* content = _content.Get();
    const bool enabled = IsScrollEnabled();
    content->SetUpButtonVisible(enabled && !IsScrollTop(), animated);
    content->SetDownButtonVisible(enabled && !IsScrollBottom(), animated);
}

void BoardScrollButtonsController::OnScrollUp() {
    // Ignoring clicks during a scroll keeps distances from being measured on a moving board and
    // stops presses from piling up.
    if (_isScrolling || _isAddAnimation) {
        return;
    }
    _scrollController.ScrollRelative(
        true,
        ScrollButtonsDistance::Up(ContentAboveScroll(), _scrollController.CellViewSize(), _rowsToScroll));
}

void BoardScrollButtonsController::OnScrollDown() {
    if (_isScrolling || _isAddAnimation) {
        return;
    }
    // The first argument is the direction, false for down; the distance is worked out from what is
    // left below, the cell size and the configured number of rows.
    _scrollController.ScrollRelative(
        false,
        ScrollButtonsDistance::Down(ContentBelowScroll(), _scrollController.CellViewSize(), _rowsToScroll));
}

} // namespace Corvane::Tallyrun::GameUi
