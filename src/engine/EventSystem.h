#pragma once

#include "engine/InputQueue.h"
#include "engine/Object.h"
#include "engine/Vector2.h"

#include <vector>

namespace Corvane::Engine {

class Camera;
class GameObject;
class Gamehost;
class Graphic;

// What a raycast hit: the object, which may be destroyed by the time a
// handler reads it (then gameObject.Get() is null).
struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.Get() != nullptr; }
};

// What every event handler receives.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// One pointer's state as the handlers see it. Every object it names is a
// handle, so a handler may destroy any of them.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };
    int pointerId = 0;
    InputButton button = InputButton::Left;
    // Presses in a row on the same object, each within 0.3 s of the last click.
    int clickCount = 0;
    float clickTime = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The camera that draws the canvas hit by the press and by the last
    // enter; empty for canvases drawn over the screen.
    Handle<Camera> pressEventCamera;
    Handle<Camera> enterEventCamera;
    // The object the pointer is over (the nearest with an enter handler is
    // not required: it is the object hit), and every object it entered.
    Handle<GameObject> pointerEnter;
    std::vector<Handle<GameObject>> hovered;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;
    bool isTouch = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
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
// event goes to the nearest object at or above it that handles it. Enter
// and exit go to every object with a handler on the way from the object
// left to the one entered, below their common ancestor: exits first, from
// the object left upwards, then enters, from the object entered upwards. The mouse hovers (enter
// and exit follow it without a press); a touch enters when it goes down and
// exits when it lifts.
class EventSystem {
public:
    explicit EventSystem(Gamehost& host) : _host(host) {}
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int v) { _dragThreshold = v; }
    // Objects hit at a screen point (origin bottom-left), topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;
    // The selected object (the last pressed selectable), or null. Selecting
    // deselects the one before; a press on anything that does not take
    // selection deselects.
    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // While false, pointer input reaches no handler.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }

    void Process(const std::vector<PointerInput>& pointers, Vector2 scroll);

private:
    void EnterAndExit(PointerEventData& e, GameObject* target);
    void Press(PointerEventData& e, GameObject* hit);
    void Release(PointerEventData& e, GameObject* hit, bool cancelled);
    Gamehost& _host;
    int _dragThreshold = 10;
    bool _enabled = true;
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };
    std::vector<PointerState> _pointers;
    Vector2 _lastPosition;
    Handle<GameObject> _selected;
    bool _selecting = false;
};

} // namespace Corvane::Engine
