#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::UI {

// The untyped pool behind ViewPool<T>: it keeps the component of each copy
// by which the typed pool hands it out. `make` builds one new copy under the
// given parent and answers that component, or null when it could not be
// built. The parent may be null (new copies become scene roots).
class ViewPoolCore {
public:
    using Factory = std::function<Engine::Component*(Engine::Transform* parent)>;

    ViewPoolCore(Factory make, Engine::Transform* parent, int initialCapacity);

    int PooledCount() const { return static_cast<int>(_viewsPool.size()); }
    int ActiveCount() const { return _activeCount; }
    // Null (nothing counted) when a new copy could not be built.
    Engine::Component* GetOrCreate(bool setLastSibling);
    void Release(Engine::Component* view, bool resetParent);
    void RemovePooled();
    // Destroys every pooled copy that still exists; copies handed out stay.
    void Dispose();

private:
    Factory _make;
    Engine::Handle<Engine::Transform> _parent;
    // Used as a stack: the last released is the first taken.
    std::vector<Engine::Handle<Engine::Component>> _viewsPool;
    int _activeCount = 0;
};

} // namespace Corvane::Tallyrun::UI
