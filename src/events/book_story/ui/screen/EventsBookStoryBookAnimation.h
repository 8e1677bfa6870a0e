#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "events/book_story/ui/screen/BookCurl.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::BookStory {

// Which way a page turns: the right-hand page over to the left (the next
// page), or the left-hand one over to the right (the previous page).
enum class FlipMode : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

// The page curl of the book panel (both pages; its space has its origin in
// the gutter's middle) for a position of the turning corner. During a turn
// the sheet still lying flat and the folded flap over it are shown through
// a clip whose edge is the fold, the page beneath through a second clip on
// the fold's other side, and a shadow falls from the flap's edge. The
// screen's turning page content lives under the left sheet. Between turns
// every part is back under the panel where the template put it. Main thread.
class EventsBookStoryBookAnimation final : public Engine::Behaviour {
public:
    static constexpr float ReleasePageDuration = 0.2f;

    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryBookAnimation>& d);

    Engine::Handle<Engine::RectTransform> _bookPanel;
    Engine::Handle<Engine::RectTransform> _clippingPlaneTransform;
    Engine::Handle<Engine::RectTransform> _nextPageClipTransform;
    Engine::Handle<Engine::RectTransform> _leftTransform;
    Engine::Handle<Engine::RectTransform> _rightTransform;
    Engine::Handle<Engine::RectTransform> _leftNextTransform;
    Engine::Handle<Engine::RectTransform> _rightNextTransform;
    Engine::Handle<Engine::RectTransform> _rightShadowTransform;
    Engine::Handle<Engine::RectTransform> _leftShadowTransform;

    // Runs when a turn has completed.
    void Subscribe(std::function<void()> onFlip) { _onFlip = std::move(onFlip); }
    // Reads the panel's size and sizes the clips and shadows for it; the
    // drags do it when the panel has changed size.
    void Setup();
    float Width() const { return _width; }
    float Height() const { return _height; }
    Engine::Vector3 EdgeBottomLeft() const { return {-_width / 2, -_height / 2, 0}; }
    Engine::Vector3 EdgeBottomRight() const { return {_width / 2, -_height / 2, 0}; }
    BookScreenModel::Point PageCorner() const { return _pageCorner; }
    bool IsDragging() const { return _pageDragging; }
    FlipMode Mode() const { return _currentFlipMode; }

    // A turn starts with its corner at `point`, then follows.
    void DragRightPageToPoint(BookScreenModel::Point point);
    void DragLeftPageToPoint(BookScreenModel::Point point);
    void UpdateBookRtlToPoint(BookScreenModel::Point follow);
    void UpdateBookLtrToPoint(BookScreenModel::Point follow);
    // Ends the turn at once; only while one runs.
    void ReleasePageWithoutAnimation(FlipMode mode);
    // Ends a turn in 0.2 s: back to where it came from when its corner is
    // still nearer its own edge (no flip), else on over (a flip).
    void ReleasePageWithAnimation(std::function<void()> onFinished);
    void TweenForward(std::function<void()> onFinished);
    void TweenBack(std::function<void()> onFinished);
    void TweenToPosition(BookScreenModel::Point position, std::function<void()> onFinish);
    // Shows the left sheet, so that the page content under it can be set
    // up before a right turn starts.
    void EnableAnimatedContentParent();
    // Completes a running release.
    void StopAllAnimations();

private:
    // Puts `part` under the panel at `p` turned by `degrees`, both in the
    // panel's space.
    void Place(Engine::RectTransform* part, BookScreenModel::Point p, float degrees) const;
    // The same under `parent`, which lies at `origin` turned by `originDegrees`.
    void PlaceIn(Engine::RectTransform* part, Engine::RectTransform* parent, BookScreenModel::Point origin,
                 float originDegrees, BookScreenModel::Point p, float degrees) const;
    void Step(const BookScreenModel::CurlPose& pose, Engine::RectTransform* flap, Engine::RectTransform* flat,
              Engine::RectTransform* beneath, BookScreenModel::Point flatCorner,
              Engine::RectTransform* shadow) const;
    void Follow(BookScreenModel::Point follow);
    void Flip();
    void BackUnderPanel(Engine::RectTransform* part) const;
    void Activate(const Engine::Handle<Engine::RectTransform>& part, bool active) const;
    std::array<const Engine::Handle<Engine::RectTransform>*, 6> Parts() const;
    void ToBottom(Engine::RectTransform* part) const;

    float _width = 0;
    float _height = 0;
    BookScreenModel::Point _pageCorner;
    BookScreenModel::Point _followPoint;
    BookScreenModel::Point _startPoint;
    bool _pageDragging = false;
    FlipMode _currentFlipMode = FlipMode::RightToLeft;
    std::function<void()> _onFlip;
    Engine::Tween _currentSequence;
    // Where each part lies among the panel's children between turns.
    std::vector<std::pair<int, Engine::Handle<Engine::RectTransform>>> _restOrder;
};

} // namespace Corvane::Tallyrun::Events::BookStory
