#pragma once

#include <vector>

#include "engine/Gamehost.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

class GameObject;
class Graphic;

// One pointer's state as the handlers see it.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerPressRaycast = nullptr;
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// Turns the frame's pointer input into handler calls on the objects under
// the pointer: the topmost graphic that takes raycasts is hit, and each
// event goes to the nearest object at or above it that handles it.
class EventSystem {
public:
    explicit EventSystem(Gamehost& host) : _host(host) {}
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int v) { _dragThreshold = v; }
    // Objects hit at a screen point (origin bottom-left), topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;
    // While false, pointer input reaches no handler.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }

    void Process(const std::vector<PointerInput>& pointers, Vector2 scroll);

private:
    PointerEventData* Find(int pointerId);
    Gamehost& _host;
    int _dragThreshold = 10;
    bool _enabled = true;
    std::vector<PointerEventData> _pointers;
    Vector2 _lastPosition;
};

} // namespace Corvane::Engine
