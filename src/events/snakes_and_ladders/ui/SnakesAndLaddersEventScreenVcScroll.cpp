// The event screen's board scroll: the content's height, the opening scroll
// to the user's cell and the focus that follows the pieces.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBackgroundCover.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScreenScroller.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScrollGeometry.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Sizes the scrolled content around the board, then moves it so that a chosen cell is in view.
// ConfigureScroll must come first: it sets the margin and the scrollable flag that the focus
// methods use, and makes the scroller without which a focus ends at once. An opening places the
// board, raises the roll button and focuses on the user's cell; OnOpeningScrollEnded then hands
// over the input, or leaves it to a tutorial that is due. After a rotation the content is measured
// again and the last focused cell is used to resume.
constexpr auto ScreenShown = static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::ScreenShown);
// The opening scroll: the event's first visit shows the board's top, waits,
// then scrolls slowly to the player; later visits slide from just below.
constexpr float ScrollDelayOpenFirst = 1.1f;
constexpr float ScrollDurationOpenFirst = 1.2f;
constexpr float ScrollDurationOpenAny = 0.5f;
constexpr float ScrollOffsetOpenAny = 30;
// The button is at rest before the scroll ends and unlocks it. On the first visit it takes 0.9 +
// 0.9 = 1.8 s against 1.1 + 1.2 = 2.3 s for the scroll; later 0.15 + 0.3 = 0.45 s against 0.5 s.
// Changing one pair of times means checking the other.
constexpr float RollFirstOpenOffsetY = 200;
constexpr float RollFirstOpenDuration = 0.9f;
constexpr float RollFirstOpenDelay = 0.9f;
constexpr float RollAnyOpenOffsetY = 10;
constexpr float RollAnyOpenDuration = 0.3f;
constexpr float RollAnyOpenDelay = 0.15f;

} // namespace

void SnakesAndLaddersEventScreenVc::ConfigureScroll() {
    Engine::ScrollRect* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    Engine::RectTransform* board = _board.Get();
    if (!content || !board || _layout.BlocksCount == 0) {
        return;
    }
    // A scroll view without a viewport of its own is measured by its own rectangle.
    const Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
    const SnakesAndLaddersScrollHeight height = SnakesAndLaddersScrollGeometry::Height(
        _layout.TotalHeight, view->rect().height, _settings.Scriptable.ScrollSettings.MinHeightIndents);
    _isScrollable = height.IsScrollable;
    _boardMargin = height.Margin;
    content->SetSizeDelta({content->sizeDelta().x, height.ContentHeight});
    // The board is shifted by the same margin that is added to each floor point when focusing; the
    // two must stay equal, or the focus misses by the difference.
    board->SetAnchoredPosition({board->anchoredPosition().x, height.Margin});
    // Made once, so a later call after a rotation keeps the scroller and any focus it is running.
    // Drags are off from this point until the opening ends.
    if (!_scroller) {
        SetScrollInput(false);
        _scroller = std::make_unique<SnakesAndLaddersScreenScroller>(scroll);
    }
}

void SnakesAndLaddersEventScreenVc::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // The new size is laid out by the next frame: the board's margins and
    // scroll follow it, and a running focus goes on against it.
    _relayout.Kill();
    const Engine::Handle<SnakesAndLaddersEventScreenVc> self(this);
    // The earlier delayed call has just been killed, so several quick rotations lead to one
    // relayout, against the last size.
    _relayout = Engine::Tweens::DelayedCall(0, [self] {
        if (SnakesAndLaddersEventScreenVc* screen = self.Get()) {
            screen->_relayout = {};
            screen->RelayoutScroll();
        }
    });
    _relayout.SetLink(gameObject());
    // The wait of an earlier rotation is dropped, so the covers are resized once, three frames
    // after the last one. An inactive object starts no new wait.
    StopCoroutine(_coverRelayout);
    if (gameObject()->activeInHierarchy()) {
        _coverRelayout = StartCoroutine(Engine::RoutineDelays::AfterFrames(3, [this] {
            if (SnakesAndLaddersScreenBackgroundCover* cover = _backgroundCover.Get()) {
                cover->OnOrientationChanged();
            }
        }));
    }
}

void SnakesAndLaddersEventScreenVc::RelayoutScroll() {
    if (!_scroller || !_pieces) {
        return;
    }
    ConfigureScroll();
    // Needs the margin and flag that ConfigureScroll has just renewed. With a margin of 40 and the
    // cell's floor at 300, the focus resumes towards 340.
    _scroller->Resume(_isScrollable, _boardMargin + _pieces->FloorPoint(_focusCell).y);
    // While a focus or the opening is running the drags are left as they are, so the player cannot
    // pull against the moving board.
    if (!_scroller->IsFocusing() && !_isOpening) {
        SetScrollInput(_isScrollable);
    }
}

void SnakesAndLaddersEventScreenVc::SetScrollInput(bool enabled) {
    // The view keeps its axis (the focus moves the board through it); only
    // the player's drags are let through or not.
    Engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll) {
        return;
    }
    // Any glide left from a drag is stopped, so it does not carry on under the focus that follows.
    scroll->StopMovement();
    if (auto* catcher = scroll->GetComponent<Engine::Graphic>()) {
        catcher->SetRaycastTarget(enabled);
    }
}

void SnakesAndLaddersEventScreenVc::FocusOnCell(std::uint32_t cell, float duration, float delay,
                                                Engine::Ease ease, std::function<void()> onDone) {
    if (!_scroller || !_pieces) {
        // The callback still runs when there is nothing to move, since the roll and the opening
        // both wait on it to continue.
        if (onDone) {
            onDone();
        }
        return;
    }
    // Remembered so that RelayoutScroll can aim at the same cell after the size changes.
    _focusCell = cell;
    const float floorY = _boardMargin + _pieces->FloorPoint(cell).y;
    _scroller->FocusOn(_isScrollable, floorY, duration, delay, ease, std::move(onDone));
}

void SnakesAndLaddersEventScreenVc::StartOpeningScroll(SnakesAndLaddersEvent& ev) {
    _isOpening = true;
    Engine::ScrollRect* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    const std::uint32_t cell = ev.CellPosition();
    SnakesAndLaddersEventMetaData& meta = ev.MetaData();
    const bool first = (meta.Flags & ScreenShown) == 0;
    if (first) {
        // Marked and saved before the scroll starts, so an opening cut short still counts as the
        // first visit.
        meta.Flags |= ScreenShown;
        _settings.Controller->CommonData().SaveCommon();
    }
    if (content && _pieces && _isScrollable) {
        const Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
        const float viewHeight = view->rect().height;
        const float contentHeight = content->rect().height;
        // Content 2000 tall in a view of 800 starts at -1200, which shows the top. Later visits
        // start 30 away from the position that shows the user's cell.
        const float y = first ? -(contentHeight - viewHeight)
                              : SnakesAndLaddersScrollGeometry::AnyOpenPosition(
                                    _boardMargin + _pieces->FloorPoint(cell).y, contentHeight, viewHeight,
                                    ScrollOffsetOpenAny);
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
    }
    // This locks the button, so it comes before the focus: FocusOnCell may call back at once, and
    // the unlock in OnOpeningScrollEnded has to be the later of the two.
    RaiseRollButton(first);
    const Engine::Handle<SnakesAndLaddersEventScreenVc> self(this);
    const auto ended = [self] {
        if (SnakesAndLaddersEventScreenVc* screen = self.Get()) {
            screen->OnOpeningScrollEnded();
        }
    };
    if (first) {
        FocusOnCell(cell, ScrollDurationOpenFirst, ScrollDelayOpenFirst, Engine::Ease::InOutQuad, ended);
    } else {
        FocusOnCell(cell, ScrollDurationOpenAny, 0, Engine::Ease::OutSine, ended);
    }
}

void SnakesAndLaddersEventScreenVc::RaiseRollButton(bool first) {
    Engine::Button* roll = _rollButton.Get();
    if (!roll) {
        return;
    }
    SetRollInteractable(false);
    auto* rt = roll->GetComponent<Engine::RectTransform>();
    // The resting height is read once, on the first raise. Read again during a rise, it would take
    // a halfway height as the place to stop. With a rest of 120 the button starts at -80 on the
    // first visit and at 110 later.
    if (!_rollRestY) {
        _rollRestY = rt->anchoredPosition().y;
    }
    _rollRise.Kill();
    const float rest = *_rollRestY;
    rt->SetAnchoredPosition(
        {rt->anchoredPosition().x, rest - (first ? RollFirstOpenOffsetY : RollAnyOpenOffsetY)});
    const float duration = first ? RollFirstOpenDuration : RollAnyOpenDuration;
    _rollRise = Engine::Tweens::NewSequence();
    _rollRise.AppendInterval(first ? RollFirstOpenDelay : RollAnyOpenDelay)
        .Append(Engine::Tweens::AnchoredPositionY(rt, rest, duration).SetEase(AnimationCurveExt::Default()));
    // Only later visits fade the button in; the fade joins the rise and takes the same time.
    if (auto* group = roll->GetComponent<Engine::CanvasGroup>(); group && !first) {
        group->SetAlpha(0);
        _rollRise.Join(Engine::Tweens::Alpha(group, 1, duration).SetEase(AnimationCurveExt::Default()));
    }
    _rollRise.SetLink(gameObject());
    _rollRise.OnComplete([this] { _rollRise = {}; });
}

void SnakesAndLaddersEventScreenVc::OnOpeningScrollEnded() {
    // Lets each opening end only once, however often the callback arrives.
    if (!_isOpening) {
        return;
    }
    _isOpening = false;
    SetRollInteractable(true);
    SetScrollInput(_isScrollable);
    // May set the waiting flag tested next. If it does, neither the input nor the automatic roll
    // is started here.
    StartOnboarding();
    if (_isWaitTutorial) {
        return;
    }
    // No tutorial due: the screen takes its input now, and an opening asked
    // to roll rolls (with no tap's notes or click).
    if (IsSubscribed()) {
        OnSubscribe();
    }
    if (_settings.IsOpenWithRoll) {
        _autoRoll.Kill();
        const Engine::Handle<SnakesAndLaddersEventScreenVc> self(this);
        _autoRoll = Engine::Tweens::DelayedCall(0, [self] {
            if (SnakesAndLaddersEventScreenVc* screen = self.Get()) {
                // The second delay is stored in the same member as the first, so killing that
                // member cancels whichever of the two is pending. The roll goes in as a button tap
                // would (isDice false), so with no die left it leads to the offer popup, not
                // straight to the advert.
                screen->_autoRoll = Engine::Tweens::DelayedCall(0, [self] {
                    if (SnakesAndLaddersEventScreenVc* again = self.Get()) {
                        again->_autoRoll = {};
                        again->OnRollClickLogic(false);
                    }
                });
                screen->_autoRoll.SetLink(screen->gameObject());
            }
        });
        _autoRoll.SetLink(gameObject());
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
