#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

namespace {

template <typename T>
T* Handler(GameObject* go) {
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
template <typename T>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (Handler<T>(t->gameObject())) {
            return t->gameObject();
        }
    }
    return nullptr;
}

template <typename T, typename Fn>
GameObject* ExecuteHierarchy(Gamehost& host, GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<T>(go);
    if (target) {
        T* h = Handler<T>(target);
        host.Guard("pointer event", [&] { fn(*h); });
    }
    return target;
}

template <typename T, typename Fn>
void Execute(Gamehost& host, GameObject* go, Fn&& fn) {
    if (!go) {
        return;
    }
    if (T* h = Handler<T>(go)) {
        host.Guard("pointer event", [&] { fn(*h); });
    }
}

} // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<GameObject*> hits;
    // The frame's own draw list: a graphic is only hit inside its rect, so
    // its bounds rule most of them out.
    const auto& items = _host.canvases().DrawList();
    constexpr float Margin = 0.01f;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Rect& b = it->worldBounds;
        if (!it->graphic->raycastTarget() || !it->blocksRaycasts || screenPoint.x < b.x - Margin ||
            screenPoint.x > b.xMax() + Margin || screenPoint.y < b.y - Margin || screenPoint.y > b.yMax() + Margin ||
            !it->ClipContains(screenPoint)) {
            continue;
        }
        const Vector3 local = it->transform->worldToLocalMatrix().MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
        if (it->graphic->RaycastLocal(local.xy())) {
            hits.push_back(it->graphic->gameObject());
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(_lastPosition).empty(); }

PointerEventData* EventSystem::Find(int pointerId) {
    for (auto& p : _pointers) {
        if (p.pointerId == pointerId) {
            return &p;
        }
    }
    return nullptr;
}

void EventSystem::Process(const std::vector<PointerInput>& pointers, Vector2 scroll) {
    if (!_enabled) {
        return;
    }
    if (scroll != Vector2::zero()) {
        auto hits = RaycastAll(_lastPosition);
        PointerEventData e;
        e.position = _lastPosition;
        e.scrollDelta = scroll;
        ExecuteHierarchy<IScrollHandler>(_host, hits.empty() ? nullptr : hits.front(), [&e](IScrollHandler& h) { h.OnScroll(e); });
    }
    for (const PointerInput& input : pointers) {
        if (!_host.multiTouchEnabled() && input.pointerId != 0) {
            continue;
        }
        _lastPosition = input.position;
        auto hits = RaycastAll(input.position);
        GameObject* hit = hits.empty() ? nullptr : hits.front();
        if (input.phase == PointerInput::Phase::Down) {
            std::erase_if(_pointers, [&input](const PointerEventData& p) { return p.pointerId == input.pointerId; });
            _pointers.push_back({});
            PointerEventData& e = _pointers.back();
            e.pointerId = input.pointerId;
            e.position = e.pressPosition = input.position;
            e.pointerCurrentRaycast = e.pointerPressRaycast = hit;
            e.eligibleForClick = true;
            GameObject* press = ExecuteHierarchy<IPointerDownHandler>(_host, hit, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
            if (!press) {
                press = GetEventHandler<IPointerClickHandler>(hit);
            }
            e.pointerPress = press;
            GameObject* drag = GetEventHandler<IDragHandler>(hit);
            e.pointerDrag = drag;
            Execute<IInitializePotentialDragHandler>(_host, drag, [&e](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
            continue;
        }
        PointerEventData* found = Find(input.pointerId);
        if (!found) {
            continue;
        }
        PointerEventData& e = *found;
        e.delta = input.position - e.position;
        e.position = input.position;
        e.pointerCurrentRaycast = hit;
        if (input.phase == PointerInput::Phase::Move) {
            GameObject* drag = e.pointerDrag.Get();
            if (drag && !e.dragging) {
                const float threshold = static_cast<float>(_dragThreshold);
                if (!e.useDragThreshold || (e.position - e.pressPosition).sqrMagnitude() >= threshold * threshold) {
                    Execute<IBeginDragHandler>(_host, drag, [&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                    e.dragging = true;
                    e.eligibleForClick = false;
                }
            }
            if (e.dragging && (drag = e.pointerDrag.Get())) {
                Execute<IDragHandler>(_host, drag, [&e](IDragHandler& h) { h.OnDrag(e); });
            }
            continue;
        }
        // Up
        Execute<IPointerUpHandler>(_host, e.pointerPress.Get(), [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
        GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
        if (e.eligibleForClick && clickTarget && clickTarget == e.pointerPress.Get()) {
            Execute<IPointerClickHandler>(_host, clickTarget, [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
        if (e.dragging) {
            Execute<IEndDragHandler>(_host, e.pointerDrag.Get(), [&e](IEndDragHandler& h) { h.OnEndDrag(e); });
        }
        const int id = e.pointerId;
        std::erase_if(_pointers, [id](const PointerEventData& p) { return p.pointerId == id; });
    }
}

} // namespace Corvane::Engine
