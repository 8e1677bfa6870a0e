#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

class RectTransform;

// Lets the player drag `content` inside `viewport` (its own rect when no
// viewport is set), horizontally and/or vertically. Clamped keeps the content
// covering the viewport; Elastic lets it overshoot while dragged and springs
// back; with inertia the content glides on after a release.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    static void DescribeCopy(CopyDescription<ScrollRect>& d);

    // Null once the object is destroyed.
    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* v) { _content = v; }
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* v) { _viewport = v; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType v) { _movementType = v; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float v) { _elasticity = v; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float v) { _decelerationRate = v; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float v) { _scrollSensitivity = v; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    bool dragging() const { return _dragging; }

    // 0 is the left or bottom end of the scroll range, 1 the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void StopMovement() { _velocity = {}; }
    // Raised with the normalized position whenever the content moves.
    Base::Event<Vector2>& onValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    // Every move of the content goes through here (drags, scrolls, inertia,
    // normalized positions); subclasses extend it to follow or limit the
    // content. Axes that do not scroll keep their position.
    virtual void SetContentAnchoredPosition(Vector2 position);
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    // Content and view bounds in the view's local space.
    void Bounds(Rect& content, Rect& view) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 LocalCursor(Vector2 screen) const;

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    Base::Event<Vector2> _onValueChanged;
};

} // namespace Corvane::Engine
