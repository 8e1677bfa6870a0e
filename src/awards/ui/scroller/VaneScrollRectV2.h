#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::Awards::UI {

// A vertical drag scroller, clamped at both ends (no elastic overshoot),
// with inertia. A drag that starts more horizontal than vertical never moves
// the list: with parent components set it goes to the enclosing horizontal
// scroll view and drag listener instead (the tabs pager).
class VaneScrollRectV2 : public Engine::Behaviour,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IScrollHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneScrollRectV2>& d);

    Engine::RectTransform* Content() const { return _content.Get(); }
    void SetContent(Engine::RectTransform* content) { _content = content; }
    // The visible window; the list's own rect when none is set.
    Engine::RectTransform* Viewport() const;
    void SetViewport(Engine::RectTransform* viewport) { _viewport = viewport; }

    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    // Only the vertical component is used.
    Engine::Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Engine::Vector2 velocity) { _velocity = velocity; }
    bool Dragging() const { return _dragging; }

    // The current or last drag started horizontally.
    bool IsHorizontal = false;
    bool UseParentsComponents = false;
    // The tab that owns this list, passed with its events.
    int ScrollIndex = 0;
    // Raised with ScrollIndex whenever the content actually moved.
    Base::Event<int> ContentPositionUpdate;

    // Both parents may be null; a destroyed one is skipped.
    void SetParentCompoments(Engine::ScrollRect* parentScroll, Engine::Behaviour* parentDragListener);
    void SetParentCompomentsNull();

    void StopMovement() { _velocity = {}; }
    void UpdateBounds();
    // What must be added to a move of the content by `delta` to keep it
    // inside the view (vertical only).
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnScroll(Engine::PointerEventData& e) override;

    // Every move of the content goes through here; keeps its horizontal
    // position and does nothing when the vertical one is unchanged. Not
    // clamped: input clamps before it calls this.
    virtual void SetContentAnchoredPosition(Engine::Vector2 position);

protected:
    virtual void OnContentPositionUpdate() { ContentPositionUpdate.Invoke(ScrollIndex); }
    void LateUpdate() override;

private:
    Engine::Vector2 LocalCursor(Engine::Vector2 screen) const;
    void ForwardToParents(Engine::PointerEventData& e, int phase);

    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::RectTransform> _viewport;
    Engine::Handle<Engine::ScrollRect> _parentScroll;
    Engine::Handle<Engine::Behaviour> _parentDragListener;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Engine::Vector2 _pointerStartLocalCursor;
    Engine::Vector2 _contentStartPosition;
    Engine::Rect _contentBounds;
    Engine::Rect _viewBounds;
    Engine::Vector2 _velocity;
    bool _dragging = false;
    Engine::Vector2 _prevPosition;
    Engine::Rect _prevContentBounds;
    Engine::Rect _prevViewBounds;
};

} // namespace Corvane::Awards::UI
