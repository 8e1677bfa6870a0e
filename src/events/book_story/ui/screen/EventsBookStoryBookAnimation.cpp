/*
 * Turns the book's pages by posing its parts afresh for each position of the turning corner. A
 * drag call sizes the parts through Setup, which also notes their resting order, and passes the
 * point to the update for its direction; that gets a pose from BookScreenModel and lets Step hang
 * the sheets under two clips. A release ends at once in Flip, or tweens the followed point to a
 * bottom edge through the same updates and then calls Flip, which brings the parts back under the
 * panel. These steps share the flip mode, the followed point and the resting order, so a turn has
 * to begin with a drag call.
 */
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"

#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using BookScreenModel::Point;

// Compares in the panel's plane; the edge getters set z to 0, so leaving it out loses nothing.
float Distance(Point a, Engine::Vector3 b) {
    return std::hypot(a.X - b.x, a.Y - b.y);
}

} // namespace

// Names the handles to the book's parts on top of the Behaviour's own. The state of a turn and the
// `_onFlip` callback are not part of the description.
void EventsBookStoryBookAnimation::DescribeCopy(Engine::CopyDescription<EventsBookStoryBookAnimation>& d) {
    using A = EventsBookStoryBookAnimation;
    d.Base<Engine::Behaviour>()
        .Reference(&A::_bookPanel)
        .Reference(&A::_clippingPlaneTransform)
        .Reference(&A::_nextPageClipTransform)
        .Reference(&A::_leftTransform)
        .Reference(&A::_rightTransform)
        .Reference(&A::_leftNextTransform)
        .Reference(&A::_rightNextTransform)
        .Reference(&A::_rightShadowTransform)
        .Reference(&A::_leftShadowTransform);
}

// Without a panel nothing changes, and the old width and height stay. Both drags call this before
// they mark the turn as running, because the resting order below is taken only between turns.
void EventsBookStoryBookAnimation::Setup() {
    const Engine::RectTransform* panel = _bookPanel.Get();
    if (!panel) {
        return;
    }
    _width = panel->rect().width;
    _height = panel->rect().height;
    const float w = _width;
    const float h = _height;
    const auto size = [](const Engine::Handle<Engine::RectTransform>& part, Engine::Vector2 value) {
        if (Engine::RectTransform* found = part.Get()) {
            // With both anchors on one point the size delta is the part's full size, whatever size
            // its parent has. That matters because the sheets move between the panel and the
            // clips.
            found->SetAnchorMin({0.5f, 0.5f});
            found->SetAnchorMax({0.5f, 0.5f});
            found->SetSizeDelta(value);
        }
    };
    size(_nextPageClipTransform, {w / 2, 3 * h});
    size(_clippingPlaneTransform, {h + w, 3 * h});
    size(_leftTransform, {w / 2, h});
    size(_rightTransform, {w / 2, h});
    size(_leftNextTransform, {w / 2, h});
    size(_rightNextTransform, {w / 2, h});
    // The shadow reaches from a little below the fold's foot past the
    // page's diagonal, however the fold lies.
    const float shadow = w / 4 + std::hypot(h, w / 2);
    size(_rightShadowTransform, {w / 2, shadow});
    size(_leftShadowTransform, {w / 2, shadow});
    if (Engine::RectTransform* right = _rightShadowTransform.Get()) {
        // The pivot lies w/4 above the shadow's lower end, and Step puts that pivot on the fold's
        // foot. For a panel of 800 by 300 the shadow is 200 + 500 = 700 long and the pivot is
        // 200/700, so 200 hang below the foot and 500 reach above it.
        right->SetPivot({1, w / 4 / shadow});
    }
    if (Engine::RectTransform* left = _leftShadowTransform.Get()) {
        left->SetPivot({0, w / 4 / shadow});
    }
    // Place and PlaceIn position a part by its pivot, so the sheets are given by their bottom left
    // corner. DragLeftPageToPoint changes this for the left sheet afterwards, and the next Setup
    // puts it back.
    for (const auto* part : {&_leftTransform, &_rightTransform, &_leftNextTransform, &_rightNextTransform}) {
        if (Engine::RectTransform* found = part->Get()) {
            found->SetPivot({0, 0});
        }
    }
    // During a turn the sheets lie under the clips, where a sibling index says nothing about their
    // place in the panel. Parts with another parent are left out for the same reason.
    if (!_pageDragging) {
        Place(_leftNextTransform.Get(), {-w / 2, -h / 2}, 0);
        Place(_rightNextTransform.Get(), {0, -h / 2}, 0);
        _restOrder.clear();
        for (const auto* part : Parts()) {
            Engine::RectTransform* found = part->Get();
            if (found && found->parent() == _bookPanel.Get()) {
                _restOrder.emplace_back(found->GetSiblingIndex(), *part);
            }
        }
        std::ranges::sort(_restOrder, {}, &std::pair<int, Engine::Handle<Engine::RectTransform>>::first);
    }
}

// The sheets and shadows that Flip brings home. The two clips are not among them, as they stay
// under the panel.
std::array<const Engine::Handle<Engine::RectTransform>*, 6> EventsBookStoryBookAnimation::Parts() const {
    return {&_leftNextTransform, &_rightNextTransform,  &_leftTransform,
            &_rightTransform,    &_leftShadowTransform, &_rightShadowTransform};
}

void EventsBookStoryBookAnimation::ToBottom(Engine::RectTransform* part) const {
    // Under the book's other parts, above whatever the template drew beneath them.
    if (part) {
        // Each call uses the same lowest recorded index, so of two parts sent down in turn the
        // later one ends up beneath the earlier.
        part->SetSiblingIndex(_restOrder.empty() ? 0 : _restOrder.front().first);
    }
}

// Placements are worked out in the panel's space and set as local ones, so
// that a book scaled to nothing by the layout keeps finite positions.
void EventsBookStoryBookAnimation::Place(Engine::RectTransform* part, Point p, float degrees) const {
    Engine::RectTransform* panel = _bookPanel.Get();
    if (!part || !panel) {
        return;
    }
    if (part->parent() != panel) {
        part->SetParent(panel, false);
    }
    // `p` counts from the panel's middle while a local position counts from its pivot; the
    // rectangle's centre is the difference. In an 800 by 300 panel with its pivot at the bottom
    // left, {0, -150} becomes (400, 0).
    const Engine::Vector2 centre = panel->rect().center();
    part->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
    part->SetLocalPosition({p.X + centre.x, p.Y + centre.y, 0});
}

// Takes `p` and `degrees` in the panel's space and undoes the parent's own shift and turn. With
// the parent at (100, 0) turned by 90, the point (100, 50) becomes (50, 0) and an angle of 90
// becomes 0. `origin` must be the spot where the parent's pivot was put, or the child lands beside
// its mark.
void EventsBookStoryBookAnimation::PlaceIn(Engine::RectTransform* part, Engine::RectTransform* parent,
                                           Point origin, float originDegrees, Point p, float degrees) const {
    if (!part || !parent) {
        return;
    }
    if (part->parent() != parent) {
        part->SetParent(parent, false);
    }
    const float turn = -originDegrees * std::numbers::pi_v<float> / 180;
    const float dx = p.X - origin.X;
    const float dy = p.Y - origin.Y;
    part->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees - originDegrees));
    part->SetLocalPosition(
        {dx * std::cos(turn) - dy * std::sin(turn), dx * std::sin(turn) + dy * std::cos(turn), 0});
}

void EventsBookStoryBookAnimation::Activate(const Engine::Handle<Engine::RectTransform>& part,
                                            bool active) const {
    if (Engine::RectTransform* found = part.Get()) {
        found->gameObject()->SetActive(active);
    }
}

// Changes the parent only. Position, rotation and sibling order remain for the caller to set, as
// Flip does.
void EventsBookStoryBookAnimation::BackUnderPanel(Engine::RectTransform* part) const {
    if (part && _bookPanel.Get() && part->parent() != _bookPanel.Get()) {
        part->SetParent(_bookPanel.Get(), false);
    }
}

void EventsBookStoryBookAnimation::EnableAnimatedContentParent() {
    Activate(_leftTransform, true);
}

void EventsBookStoryBookAnimation::DragRightPageToPoint(Point point) {
    if (!_bookPanel.Get()) {
        return;
    }
    Setup();
    // Set after Setup, which would otherwise skip recording the resting order for this turn.
    _pageDragging = true;
    _currentFlipMode = FlipMode::RightToLeft;
    _followPoint = point;
    if (Engine::RectTransform* clip = _nextPageClipTransform.Get()) {
        // The pivots put both clips' edges on the fold: this one reaches to the right of it, the
        // other to the left. Each is three panel heights tall, so 0.12 leaves 0.36 of a height
        // below the fold's foot and 0.35 leaves 1.05.
        clip->SetPivot({0, 0.12f});
    }
    if (Engine::RectTransform* clip = _clippingPlaneTransform.Get()) {
        clip->SetPivot({1, 0.35f});
    }
    // The gutter's foot, which is the bottom left corner of the right-hand page. In this direction
    // the left sheet is the one lying flat and the right sheet is the flap.
    const Point beneath{0, -_height / 2};
    if (Engine::RectTransform* left = _leftTransform.Get()) {
        left->gameObject()->SetActive(true);
        left->SetPivot({0, 0});
        Place(left, beneath, 0);
        ToBottom(left);
    }
    if (Engine::RectTransform* right = _rightTransform.Get()) {
        right->gameObject()->SetActive(true);
        Place(right, beneath, 0);
    }
    // Comes after the left sheet's own ToBottom, so that the resting left page lies beneath it.
    ToBottom(_leftNextTransform.Get());
    Activate(_rightShadowTransform, true);
    UpdateBookRtlToPoint(point);
}

// The mirror of DragRightPageToPoint: the right sheet lies flat on the left-hand page and the left
// sheet is the flap.
void EventsBookStoryBookAnimation::DragLeftPageToPoint(Point point) {
    if (!_bookPanel.Get()) {
        return;
    }
    Setup();
    _pageDragging = true;
    _currentFlipMode = FlipMode::LeftToRight;
    _followPoint = point;
    if (Engine::RectTransform* clip = _nextPageClipTransform.Get()) {
        clip->SetPivot({1, 0.12f});
    }
    if (Engine::RectTransform* clip = _clippingPlaneTransform.Get()) {
        clip->SetPivot({0, 0.35f});
    }
    const Point beneath{-_width / 2, -_height / 2};
    if (Engine::RectTransform* right = _rightTransform.Get()) {
        right->gameObject()->SetActive(true);
        Place(right, beneath, 0);
        ToBottom(right);
    }
    if (Engine::RectTransform* left = _leftTransform.Get()) {
        left->gameObject()->SetActive(true);
        // The flap hangs from its bottom right corner here, the outer corner once it has been
        // turned over to the right.
        left->SetPivot({1, 0});
        Place(left, beneath, 0);
    }
    ToBottom(_rightNextTransform.Get());
    Activate(_leftShadowTransform, true);
    UpdateBookLtrToPoint(point);
}

void EventsBookStoryBookAnimation::UpdateBookRtlToPoint(Point follow) {
    Engine::RectTransform* clip = _clippingPlaneTransform.Get();
    Engine::RectTransform* nextClip = _nextPageClipTransform.Get();
    if (!clip || !nextClip || !_bookPanel.Get()) {
        return;
    }
    _currentFlipMode = FlipMode::RightToLeft;
    _followPoint = follow;
    const auto pose = BookScreenModel::RightTurnPose(follow, _width, _height);
    _pageCorner = pose.Corner;
    // Set before Step, because Place puts the clip's pivot, not its middle, on the fold's foot.
    clip->SetPivot({1, 0.35f});
    Step(pose, _rightTransform.Get(), _leftTransform.Get(), _rightNextTransform.Get(), {0, -_height / 2},
         _rightShadowTransform.Get());
}

// Leaves the clips' pivots as they are, so it relies on DragLeftPageToPoint having set them for
// this direction.
void EventsBookStoryBookAnimation::UpdateBookLtrToPoint(Point follow) {
    Engine::RectTransform* clip = _clippingPlaneTransform.Get();
    Engine::RectTransform* nextClip = _nextPageClipTransform.Get();
    if (!clip || !nextClip || !_bookPanel.Get()) {
        return;
    }
    _currentFlipMode = FlipMode::LeftToRight;
    _followPoint = follow;
    const auto pose = BookScreenModel::LeftTurnPose(follow, _width, _height);
    _pageCorner = pose.Corner;
    Step(pose, _leftTransform.Get(), _rightTransform.Get(), _leftNextTransform.Get(),
         {-_width / 2, -_height / 2}, _leftShadowTransform.Get());
}

// Both clips turn about the fold's foot; the flap hangs from the corner;
// the sheet still lying flat and the page beneath keep the book's place;
// the shadow runs along the fold over the flap.
void EventsBookStoryBookAnimation::Step(const BookScreenModel::CurlPose& pose, Engine::RectTransform* flap,
                                        Engine::RectTransform* flat, Engine::RectTransform* beneath,
                                        Point flatCorner, Engine::RectTransform* shadow) const {
    Engine::RectTransform* clip = _clippingPlaneTransform.Get();
    Engine::RectTransform* nextClip = _nextPageClipTransform.Get();
    Place(clip, pose.ClipPosition, pose.ClipRotation);
    Place(nextClip, pose.ClipPosition, pose.ClipRotation);
    PlaceIn(flap, clip, pose.ClipPosition, pose.ClipRotation, pose.Corner, pose.FlapRotation);
    PlaceIn(beneath, nextClip, pose.ClipPosition, pose.ClipRotation, flatCorner, 0);
    PlaceIn(flat, clip, pose.ClipPosition, pose.ClipRotation, flatCorner, 0);
    // The flat sheet shares the clip with the flap and has to be drawn first, or it would cover
    // the flap. The test saves reordering the children on each step.
    if (flat && flat->GetSiblingIndex() != 0) {
        flat->SetAsFirstSibling();
    }
    // The shadow is a child of the flap, so the clip that cuts the flap also cuts the shadow. Its
    // parent's origin is therefore the page corner, not the fold's foot.
    PlaceIn(shadow, flap, pose.Corner, pose.FlapRotation, pose.ClipPosition, pose.ClipRotation);
}

// Does nothing once ReleasePageWithAnimation has cleared the drag flag, so it cannot cut a running
// release short. Flip still notifies the subscriber, as for a completed turn.
void EventsBookStoryBookAnimation::ReleasePageWithoutAnimation(FlipMode mode) {
    if (!_pageDragging) {
        return;
    }
    _pageDragging = false;
    if (mode == FlipMode::LeftToRight) {
        BackUnderPanel(_leftNextTransform.Get());
        BackUnderPanel(_leftTransform.Get());
    } else {
        BackUnderPanel(_rightNextTransform.Get());
        BackUnderPanel(_rightTransform.Get());
    }
    Activate(_leftTransform, false);
    Activate(_rightTransform, false);
    Flip();
}

// The order counts: parts return to the panel before their indices are set, and the subscriber is
// called last, so it finds the book at rest.
void EventsBookStoryBookAnimation::Flip() {
    _pageDragging = false;
    for (const auto* part : Parts()) {
        BackUnderPanel(part->Get());
    }
    // Each part in its place among the book's others again.
    for (const auto& [index, part] : _restOrder) {
        // `_restOrder` is sorted, so lower places are filled before higher ones are counted.
        if (Engine::RectTransform* found = part.Get()) {
            found->SetSiblingIndex(index);
        }
    }
    // Under a clip these two had positions and rotations relative to the fold. The other sheets
    // and the shadows are hidden instead and get a new place in the next turn.
    Place(_leftNextTransform.Get(), {-_width / 2, -_height / 2}, 0);
    Place(_rightNextTransform.Get(), {0, -_height / 2}, 0);
    for (const auto* part :
         {&_leftTransform, &_rightTransform, &_leftShadowTransform, &_rightShadowTransform}) {
        Activate(*part, false);
    }
    if (_onFlip) {
        _onFlip();
    }
}

void EventsBookStoryBookAnimation::TweenToPosition(Point position, std::function<void()> onFinish) {
    // Drops a running tween without its completion, so the earlier caller's `onFinish` does not
    // run.
    _currentSequence.Kill(false);
    _startPoint = _followPoint;
    // A copy is needed because Follow overwrites `_followPoint` on each step. From x = 300 to
    // -400, t = 0.5 gives -50.
    const Point from = _startPoint;
    _currentSequence =
        Engine::Tweens::Value(
            0, 1, ReleasePageDuration,
            [this, from, position](float t) {
                Follow({from.X + (position.X - from.X) * t, from.Y + (position.Y - from.Y) * t});
            })
            .SetEase(Engine::Ease::Linear)
            .OnComplete(std::move(onFinish));
    // The callbacks hold `this`, so the tween is tied to the life of the game object.
    _currentSequence.SetLink(gameObject());
}

void EventsBookStoryBookAnimation::Follow(Point follow) {
    if (_currentFlipMode == FlipMode::RightToLeft) {
        UpdateBookRtlToPoint(follow);
    } else {
        UpdateBookLtrToPoint(follow);
    }
}

// The turn ends at the edge opposite the one it came from. Flip runs before `onFinished`, so the
// subscriber has already been told by then.
void EventsBookStoryBookAnimation::TweenForward(std::function<void()> onFinished) {
    const Engine::Vector3 edge =
        _currentFlipMode == FlipMode::RightToLeft ? EdgeBottomLeft() : EdgeBottomRight();
    TweenToPosition({edge.x, edge.y}, [this, onFinished = std::move(onFinished)] {
        Flip();
        if (onFinished) {
            onFinished();
        }
    });
}

void EventsBookStoryBookAnimation::TweenBack(std::function<void()> onFinished) {
    const Engine::Vector3 edge =
        _currentFlipMode == FlipMode::RightToLeft ? EdgeBottomRight() : EdgeBottomLeft();
    TweenToPosition({edge.x, edge.y}, [this, onFinished = std::move(onFinished)] {
        // Back where it came from: the page lies again and nothing turned.
        const auto flip = std::exchange(_onFlip, {});
        // Flip finds an empty callback here and only tidies up. The subscriber is put back before
        // `onFinished`, which may therefore start another turn.
        Flip();
        _onFlip = flip;
        if (onFinished) {
            onFinished();
        }
    });
}

// The flag is cleared at once, so IsDragging is false while the tween runs and a second release is
// ignored.
void EventsBookStoryBookAnimation::ReleasePageWithAnimation(std::function<void()> onFinished) {
    if (!_pageDragging) {
        return;
    }
    _pageDragging = false;
    const bool nearerRight =
        Distance(_pageCorner, EdgeBottomRight()) < Distance(_pageCorner, EdgeBottomLeft());
    // Both edges have the same height, so the side is decided by the corner's x. On a right turn x
    // = 100 is nearer the right edge and goes back, while x = -10 goes on over. Exactly in the
    // middle counts as nearer the left: a right turn completes and a left turn goes back.
    const bool back = (_currentFlipMode == FlipMode::RightToLeft) == nearerRight;
    if (back) {
        TweenBack(std::move(onFinished));
    } else {
        TweenForward(std::move(onFinished));
    }
}

void EventsBookStoryBookAnimation::StopAllAnimations() {
    // Unlike the false in TweenToPosition, the true lets Flip and the caller's `onFinished` still
    // run.
    _currentSequence.Kill(true);
}

} // namespace Corvane::Tallyrun::Events::BookStory
