/*
 * Turns pointer input into handler calls on game objects. Process takes one frame's input in
 * order, keeps an entry for each live pointer in _pointers, and casts against the host's canvases
 * to find the topmost object hit. Hover changes go through EnterAndExit, and presses and releases
 * through Press and Release, which leave in PointerEventData what later moves need: the pressed
 * object, the drag target and the click count. Handlers are looked up by interface on an object's
 * components, climbing through the parents where an event may be taken by an ancestor. Since
 * handlers may destroy objects, state kept between events is held in handles.
 */
#include "engine/EventSystem.h"

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {

// The first component on `go` that implements T and is switched on. A component that isn't a
// Behaviour has no enabled state and counts as on. A disabled handler is passed over, so
// GetEventHandler goes on to the parent.
template <typename T> T* Handler(GameObject* go) {
    for (const auto& c : go->components()) {
        auto* h = dynamic_cast<T*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (h && (!b || b->isActiveAndEnabled())) {
            return h;
        }
    }
    return nullptr;
}

// The nearest object at or above `go` with a handler of T.
template <typename T> GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (Handler<T>(t->gameObject())) {
            return t->gameObject();
        }
    }
    return nullptr;
}

// Unlike Execute, this calls only the first active handler on the object found. The object is
// returned so that the caller can tell who took the event; null means nobody at or above `go`
// handles it.
template <typename T, typename Fn> GameObject* ExecuteHierarchy(Gamehost& host, GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<T>(go);
    if (target) {
        T* h = Handler<T>(target);
        host.Guard("pointer event", [&] { fn(*h); });
    }
    return target;
}

// Every handler of T on `go`, as each stands when its turn comes: a
// button's click and its click sound are both told. The list is a copy, so
// a handler may add or destroy components.
template <typename T, typename Fn> void Execute(Gamehost& host, GameObject* go, Fn&& fn) {
    if (!go) {
        return;
    }
    const std::vector<std::shared_ptr<Component>> components = go->components();
    for (const auto& c : components) {
        auto* h = dynamic_cast<T*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // The copied list keeps a component in memory after an earlier handler destroyed it, so it
        // must be checked before its turn.
        if (h && (!b || b->isActiveAndEnabled()) && !c->IsDestroyed()) {
            host.Guard("pointer event", [&] { fn(*h); });
        }
    }
}

} // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<GameObject*> hits;
    // The frame's own draw list: a graphic is only hit inside its rect, so
    // the boxes rule most of them out.
    constexpr float Margin = 0.01f;
    for (const CanvasSystem::DrawItem* it : _host.canvases().ItemsAt(screenPoint, Margin)) {
        if (!it->graphic->raycastTarget() || !it->blocksRaycasts) {
            continue;
        }
        // The inverse transform brings the screen point into the graphic's own space, so a rotated
        // or scaled graphic is tested against its true shape and not its bounding box.
        const Vector3 local =
            it->transform->worldToLocalMatrix().MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
        if (it->graphic->RaycastLocal(local.xy())) {
            hits.push_back(it->graphic->gameObject());
        }
    }
    return hits;
}

// Casts anew at the position of the last pointer input processed, whichever pointer that was.
bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(_lastPosition).empty();
}

namespace {

// The nearest object that is at or above both, which may be `a` or `b` itself. Null when either is
// null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) {
        return nullptr;
    }
    for (Transform* ta = a->transform(); ta; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb; tb = tb->parent()) {
            if (ta == tb) {
                return ta->gameObject();
            }
        }
    }
    return nullptr;
}

// The camera that draws the canvas of `go`; null for overlay canvases.
Camera* CameraOf(GameObject* go) {
    // A nested canvas is drawn as part of its root, so the root's camera is the one that counts.
    Canvas* canvas = go ? go->GetComponentInParent<Canvas>() : nullptr;
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->renderingCamera() : nullptr;
}

// Within this many seconds of the last click a press on the same object
// counts on.
constexpr float MultiClickSeconds = 0.3f;

} // namespace

void EventSystem::EnterAndExit(PointerEventData& e, GameObject* target) {
    const auto exit = [this, &e](GameObject* go) {
        Execute<IPointerExitHandler>(_host, go, [&e](IPointerExitHandler& h) { h.OnPointerExit(e); });
    };
    GameObject* current = e.pointerEnter.Get();
    // With no object on one side there is no path to compare, as when the hovered object was
    // destroyed. The hovered list still names the surviving ancestors that were entered, so they
    // get their exits from it.
    if (!target || !current) {
        // The list is emptied before any handler runs, and the loop walks a local one that
        // handlers can't change.
        const auto hovered = std::move(e.hovered);
        e.hovered.clear();
        for (const auto& h : hovered) {
            if (GameObject* go = h.Get()) {
                exit(go);
            }
        }
        if (!target) {
            e.pointerEnter = {};
            return;
        }
        current = nullptr;
    }
    if (current == target) {
        return;
    }
    // Moving from Panel/A/Icon to Panel/B gives Panel as root: Icon and A are exited, B is
    // entered, and Panel hears nothing. Moving from a child to its own parent exits the child and
    // enters nothing.
    GameObject* root = CommonRoot(current, target);
    for (Transform* t = current ? current->transform() : nullptr; t && t->gameObject() != root;
         t = t->parent()) {
        GameObject* go = t->gameObject();
        exit(go);
        std::erase_if(e.hovered, [go](const Handle<GameObject>& h) { return h.Get() == go || !h.Get(); });
    }
    // Set before the enter calls so that those handlers already read the new object and camera.
    e.pointerEnter = target;
    e.enterEventCamera = CameraOf(target);
    for (Transform* t = target->transform(); t && t->gameObject() != root; t = t->parent()) {
        GameObject* go = t->gameObject();
        Execute<IPointerEnterHandler>(_host, go, [&e](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        // Recorded whether or not the object has an enter handler.
        e.hovered.emplace_back(go);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A handler that selects again while a selection changes is ignored.
    if (_selecting || go == _selected.Get()) {
        return;
    }
    _selecting = true;
    BaseEventData data;
    Execute<IDeselectHandler>(_host, _selected.Get(), [&data](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two calls: OnDeselect still sees the old object as current, OnSelect
    // sees the new one.
    _selected = go;
    Execute<ISelectHandler>(_host, go, [&data](ISelectHandler& h) { h.OnSelect(data); });
    _selecting = false;
}

// Starts a press. It can clear the selection but doesn't set one; selecting is left to the
// handlers.
void EventSystem::Press(PointerEventData& e, GameObject* hit) {
    if (GetEventHandler<ISelectHandler>(hit) != _selected.Get()) {
        SetSelectedGameObject(nullptr);
    }
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    // Reset before the handlers run, so that one of them can turn it off for this press and have
    // the drag begin on the next move.
    e.useDragThreshold = true;
    e.used = false;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    e.pressEventCamera = CameraOf(hit);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        _host, hit, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!press) {
        // An object that handles clicks but not presses still becomes the pressed object, or
        // Release would have nothing to click.
        press = GetEventHandler<IPointerClickHandler>(hit);
    }
    const float now = _host.unscaledTime();
    // Each press restarts the window. Presses on one object at 1.0, 1.2 and 1.4 s count 1, 2, 3,
    // though the third is 0.4 s after the first; one at 1.8 s counts 1 again. Unscaled time keeps
    // this independent of the time scale.
    if (press && press == e.lastPress.Get() && now - e.clickTime < MultiClickSeconds) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = press;
    e.rawPointerPress = hit;
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        _host, drag, [&e](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

// Ends a press in a fixed order: up, click, end of drag. The fields are cleared last because the
// handlers read them.
void EventSystem::Release(PointerEventData& e, GameObject* hit, bool cancelled) {
    Execute<IPointerUpHandler>(_host, e.pointerPress.Get(), [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = e.pointerPress.Get();
    // The release must resolve to the object that took the press. Pressing a button's label and
    // letting go over its icon still clicks, since both lead up to the button.
    if (!cancelled && e.eligibleForClick && press && clickTarget == press) {
        Execute<IPointerClickHandler>(_host, press, [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging) {
        Execute<IEndDragHandler>(_host, e.pointerDrag.Get(), [&e](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // Kept after the press is over so that the next Press can tell a repeated click.
    e.lastPress = e.pointerPress;
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress = {};
    e.rawPointerPress = {};
    e.pointerDrag = {};
}

void EventSystem::Process(const std::vector<PointerInput>& pointers, Vector2 scroll) {
    if (!_enabled) {
        return;
    }
    if (scroll != Vector2::zero()) {
        // Scroll is handled before this frame's pointers, so it goes to where the pointer was last
        // seen. It uses event data of its own and leaves the tracked pointers alone.
        auto hits = RaycastAll(_lastPosition);
        PointerEventData e;
        e.position = _lastPosition;
        e.scrollDelta = scroll;
        ExecuteHierarchy<IScrollHandler>(_host, hits.empty() ? nullptr : hits.front(),
                                         [&e](IScrollHandler& h) { h.OnScroll(e); });
    }
    using Phase = PointerInput::Phase;
    for (const PointerInput& input : pointers) {
        if (!_host.multiTouchEnabled() && input.pointerId != 0) {
            continue;
        }
        _lastPosition = input.position;
        auto found = std::find_if(_pointers.begin(), _pointers.end(), [&input](const PointerState& p) {
            return p.data.pointerId == input.pointerId;
        });
        if (found == _pointers.end()) {
            // A pointer that isn't tracked has no press to end, so no entry is made for it.
            if (input.phase == Phase::Up || input.phase == Phase::Cancel) {
                continue;
            }
            _pointers.push_back({});
            found = _pointers.end() - 1;
            found->data.pointerId = input.pointerId;
            // Starting at the input's own position makes the first delta zero.
            found->data.position = input.position;
        }
        // Handlers never add pointers, so the entry stays where it is.
        PointerState& state = *found;
        PointerEventData& e = state.data;
        auto hits = RaycastAll(input.position);
        GameObject* hit = hits.empty() ? nullptr : hits.front();
        e.isTouch = input.isTouch;
        e.delta = input.position - e.position;
        e.position = input.position;
        e.pointerCurrentRaycast = {hit, input.position};
        switch (input.phase) {
        case Phase::Down:
            if (state.down) {
                Release(e, hit, true); // a press never came up: it ends unclicked
            }
            // A touch has no hover before it lands, so the enter has to come ahead of the press.
            EnterAndExit(e, hit);
            state.down = true;
            Press(e, hit);
            break;
        case Phase::Move:
            EnterAndExit(e, hit);
            if (state.down) {
                GameObject* drag = e.pointerDrag.Get();
                if (drag && !e.dragging) {
                    const float threshold = static_cast<float>(_dragThreshold);
                    // Squared lengths avoid a root. With the default threshold of 10, a move of
                    // (6, 8) from the press gives 100 >= 100 and starts the drag.
                    if (!e.useDragThreshold ||
                        (e.position - e.pressPosition).sqrMagnitude() >= threshold * threshold) {
                        Execute<IBeginDragHandler>(_host, drag,
                                                   [&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                        e.dragging = true;
                        // Once a drag has begun, the release no longer clicks.
                        e.eligibleForClick = false;
                    }
                }
                // Read again because OnBeginDrag may have destroyed the target. The move that
                // starts a drag also delivers its first OnDrag.
                if (e.dragging && (drag = e.pointerDrag.Get())) {
                    Execute<IDragHandler>(_host, drag, [&e](IDragHandler& h) { h.OnDrag(e); });
                }
            }
            break;
        case Phase::Up:
        case Phase::Cancel:
            if (state.down) {
                state.down = false;
                Release(e, hit, input.phase == Phase::Cancel);
            }
            if (input.isTouch) {
                // A lifted finger is over nothing.
                EnterAndExit(e, nullptr);
                // Copied because `e` lives inside the vector being erased from.
                const int id = e.pointerId;
                std::erase_if(_pointers, [id](const PointerState& p) { return p.data.pointerId == id; });
            } else {
                EnterAndExit(e, hit);
            }
            break;
        }
    }
}

} // namespace Corvane::Engine
