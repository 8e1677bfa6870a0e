/*
 * Keeps released copies and hands them out again, calling the factory when none is left.
 * GetOrCreate counts a copy as active and Release counts it back: after one of each on an empty
 * pool, one copy is pooled and none is active.
 */
#include "ui/helpers/ViewPoolCore.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <utility>

namespace Corvane::Tallyrun::UI {

ViewPoolCore::ViewPoolCore(Factory make, Engine::Transform* parent, int initialCapacity)
    : _make(std::move(make)), _parent(parent) {
    // A negative capacity would become a huge size in the cast, so it counts as 0.
    _viewsPool.reserve(initialCapacity > 0 ? static_cast<std::size_t>(initialCapacity) : 0);
}

Engine::Component* ViewPoolCore::GetOrCreate(bool setLastSibling) {
    if (_viewsPool.empty()) {
        // A new copy keeps the template's active state and its place.
        Engine::Component* made = _make(_parent.Get());
        if (made) {
            ++_activeCount;
        }
        return made;
    }
    Engine::Component* view = _viewsPool.back().Get();
    // Popped before the check, so a destroyed copy leaves the pool even when the call throws.
    _viewsPool.pop_back();
    if (!view) {
        throw Base::InvalidOperationException("View was destroyed outside of pool!");
    }
    if (setLastSibling) {
        view->transform()->SetAsLastSibling();
    }
    view->gameObject()->SetActive(true);
    ++_activeCount;
    return view;
}

// Expects a live copy that is not already pooled.
void ViewPoolCore::Release(Engine::Component* view, bool resetParent) {
    if (resetParent) {
        view->transform()->SetParent(_parent.Get(), false);
    }
    view->gameObject()->SetActive(false);
    _viewsPool.emplace_back(view);
    --_activeCount;
}

void ViewPoolCore::RemovePooled() {
    if (_viewsPool.empty()) {
        return;
    }
    if (Engine::Component* view = _viewsPool.back().Get()) {
        Engine::Object::Destroy(view->gameObject());
        _viewsPool.pop_back();
    }
}

void ViewPoolCore::Dispose() {
    // Handles to copies already destroyed give null and are skipped.
    for (const auto& entry : _viewsPool) {
        if (Engine::Component* view = entry.Get()) {
            Engine::Object::Destroy(view->gameObject());
        }
    }
    _viewsPool.clear();
}

} // namespace Corvane::Tallyrun::UI
