/*
 * Sizes a strip of slides to its active children and moves it to the offset of a chosen slide. Two
 * inputs drive it: the end of a drag, compared with the position saved at its start, and a
 * banners' update, handled at the end of the frame. Both can lead to MoveToSlide, which wraps the
 * index and runs the position tween, while a second tween shrinks the strip. Setup comes first,
 * since the part pointers are null until then and the moves return early.
 */
#include "menus/kit/ScrollSnap.h"

#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/DragListener.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::UI {

void ScrollSnap::Setup(Engine::HorizontalLayoutGroup* contentLayout, UiElements::DragListener* dragListener,
                       Engine::RectTransform* viewPortRect, Engine::RectTransform* contentRect,
                       Engine::RectTransform* contentElement, Base::Event<bool>* bannersUpdate) {
    _contentLayout = contentLayout;
    _viewPortRect = viewPortRect;
    _contentRect = contentRect;
    _contentElement = contentElement;
    if (dragListener) {
        _dragStarted = dragListener->DragStarted.Subscribe([this] { OnDragStarted(); });
        _dragEnded = dragListener->DragEnded.Subscribe([this] { OnDragEnded(); });
    }
    if (bannersUpdate) {
        _bannersUpdate = bannersUpdate->Subscribe([this](bool animated) {
            // An update that arrives while the object is inactive is dropped, not kept for later.
            if (gameObject()->activeInHierarchy()) {
                StartCoroutine(UpdateAtEndOfFrame(animated));
            }
        });
    }
}

Engine::Routine ScrollSnap::UpdateAtEndOfFrame(bool animated) {
    // Waiting lets slides switched on or off later in the same frame be counted too.
    co_yield Engine::WaitForEndOfFrame{};
    UpdateContent(animated);
}

std::vector<Engine::RectTransform*> ScrollSnap::ActiveSlides() const {
    std::vector<Engine::RectTransform*> slides;
    if (!_contentRect) {
        return slides;
    }
    for (int i = 0; i < _contentRect->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(_contentRect->GetChild(i));
        // The child's own flag is tested, so slides still count while a parent of the strip is
        // hidden.
        if (child && child->gameObject()->activeSelf()) {
            slides.push_back(child);
        }
    }
    return slides;
}

float ScrollSnap::SlideWidth() const {
    return _contentElement ? _contentElement->rect().width : 0;
}

void ScrollSnap::UpdateContent(bool animated) {
    if (!_contentRect || !_viewPortRect) {
        return;
    }
    const int count = static_cast<int>(ActiveSlides().size());
    const float spacing = _contentLayout ? _contentLayout->spacing() : 0;
    // Three slides of 300 with spacing 10 need 900 + 20 = 920. A single slide needs 300 and a
    // viewport of 400 wins; with no slides the sum is negative and the viewport wins again.
    const float width = std::max(_viewPortRect->rect().width, SlideWidth() * static_cast<float>(count) +
                                                                  spacing * static_cast<float>(count - 1));
    const Engine::Vector2 size = _contentRect->sizeDelta();
    // When slides have gone while a later one was current, the strip narrows over MoveDuration,
    // and the index returns to 0 when that tween completes. Otherwise the width is set at once.
    if (count < _slidesCount && _currentSlideIndex > 0) {
        if (_scrollAnimationOnBannerDisable.IsActive()) {
            _scrollAnimationOnBannerDisable.Kill();
        }
        Engine::RectTransform* content = _contentRect;
        _scrollAnimationOnBannerDisable = Engine::Tweens::SizeDelta(content, {width, size.y}, MoveDuration)
                                              .SetIgnoreTimeScale(true)
                                              .OnComplete([this] { _currentSlideIndex = 0; });
    } else if (std::abs(width) > 1e-5f) {
        _contentRect->SetSizeDelta({width, size.y});
    }
    _slidesCount = count;
    if (count > 2 && animated) {
        // Five active slides give index 3, the last but one.
        MoveToSlide(count - 2);
    }
}

void ScrollSnap::MoveToSlide(int target) {
    // Returns before the index is touched, so a strip that fits keeps its current index.
    if (!_contentRect || !_viewPortRect || _viewPortRect->rect().width >= _contentRect->rect().width) {
        return;
    }
    const std::vector<Engine::RectTransform*> slides = ActiveSlides();
    if (slides.empty()) {
        return;
    }
    const int count = static_cast<int>(slides.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 4 slides,
    // -1 gives (-1 + 4) % 4 = 3, and 4 gives 0.
    _currentSlideIndex = ((target % count) + count) % count;
    const float spacing = _contentLayout ? _contentLayout->spacing() : 0;
    float offset = 0;
    for (int i = 0; i < _currentSlideIndex; ++i) {
        // Sums the real widths of the slides before the target: for index 2, two slides of 300
        // with spacing 10 give 620, so the strip goes to x -620.
        offset += slides[static_cast<std::size_t>(i)]->rect().width + spacing;
    }
    const Engine::Vector2 start = _contentRect->anchoredPosition();
    const Engine::Vector2 end{-offset, 0};
    // The running move is stopped first, or two tweens would write the same position. The new one
    // starts from wherever the strip stands now.
    if (_scrollAnimation.IsActive()) {
        _scrollAnimation.Kill();
    }
    Engine::RectTransform* content = _contentRect;
    _scrollAnimation = Engine::Tweens::Value(0, 1, MoveDuration,
                                             [content, start, end](float v) {
                                                 const float t = std::clamp(v, 0.0f, 1.0f);
                                                 content->SetAnchoredPosition(start + (end - start) * t);
                                             })
                           .SetEase(Engine::Ease::OutQuad)
                           .SetIgnoreTimeScale(true)
                           .SetLink(gameObject());
}

void ScrollSnap::MoveToNextSlide() {
    MoveToSlide(_currentSlideIndex + 1);
}
void ScrollSnap::MoveToPreviousSlide() {
    MoveToSlide(_currentSlideIndex - 1);
}
void ScrollSnap::MoveToNewBanner(int slidesCount) {
    MoveToSlide(slidesCount - 2);
}

void ScrollSnap::OnDragStarted() {
    if (_contentRect) {
        _slideContentStartPosition = _contentRect->anchoredPosition();
    }
}

void ScrollSnap::OnDragEnded() {
    if (!_contentRect) {
        return;
    }
    const float x = _contentRect->anchoredPosition().x;
    const int count = static_cast<int>(ActiveSlides().size());
    // A strip that moved right reveals an earlier slide. The index stops at the ends here, unlike
    // the next and previous calls, which wrap: a pull to the right on slide 0 snaps back to slide
    // 0.
    if (x > _slideContentStartPosition.x) {
        if (_currentSlideIndex - 1 >= 0) {
            --_currentSlideIndex;
        }
        MoveToSlide(_currentSlideIndex);
    } else if (x < _slideContentStartPosition.x) {
        if (_currentSlideIndex + 1 < count) {
            ++_currentSlideIndex;
        }
        MoveToSlide(_currentSlideIndex);
    }
    _slideContentStartPosition = {0, 0};
}

void ScrollSnap::OnDestroy() {
    // The callbacks capture this component, so they are released before it goes. The shrinking
    // tween also captures it for its completion step and is not linked to the object, so it has to
    // be killed here.
    _dragStarted.Reset();
    _dragEnded.Reset();
    _bannersUpdate.Reset();
    if (_scrollAnimation.IsActive()) {
        _scrollAnimation.Kill();
    }
    if (_scrollAnimationOnBannerDisable.IsActive()) {
        _scrollAnimationOnBannerDisable.Kill();
    }
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::UI
