/*
 * Creates, activates, searches and destroys game objects. Strong references sit in the parent's
 * child list or, for a root, in the scene's root list, while callers get raw pointers.
 * RefreshActive carries an activation change down the tree, waking behaviours and registering or
 * unregistering them with the host. DestroyNow switches a whole subtree off before any OnDestroy
 * runs, then lets go of the owner's reference. Behaviour callbacks may re-enter any of this, so
 * loops that call them walk copies, state flags are set before the call, and conditions are tested
 * again after it.
 */
#include "engine/GameObject.h"

#include "base/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/LayoutQueries.h"
#include "engine/RectTransform.h"

#include <functional>

namespace Corvane::Engine {

namespace {

// Visits parents before children. When `fn` returns false the objects below `go` are skipped, but
// its siblings are still visited. An inactive object ends its branch, since nothing beneath it can
// be active.
template <typename Fn> void ForSubtree(GameObject* go, bool includeInactive, Fn&& fn) {
    if (!includeInactive && !go->activeInHierarchy()) {
        return;
    }
    if (!fn(go)) {
        return;
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        ForSubtree(t->GetChild(i)->gameObject(), includeInactive, fn);
    }
}

} // namespace

GameObject::GameObject(Token, std::string name) {
    _name = std::move(name);
}

GameObject::~GameObject() {
    // Components go before the transform that owns the children.
    std::shared_ptr<Component> keepTransform;
    // The extra reference makes clear() drop the other components first; the transform goes when
    // keepTransform leaves scope.
    for (auto& c : _components) {
        if (c.get() == _transform) {
            keepTransform = c;
        }
    }
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Gamehost& host = Gamehost::Current();
    auto go = std::make_shared<GameObject>(Token{}, std::move(name));
    auto rt = std::make_shared<RectTransform>();
    // The transform is wired by hand because Attach refuses transforms.
    rt->_gameObject = go.get();
    rt->_class = &ComponentClassOf<RectTransform>();
    go->_transform = rt.get();
    go->_components.push_back(rt);
    GameObject* raw = go.get();
    if (parent) {
        // A child is owned by its parent's list and gets no _scene of its own; only the root
        // records the scene.
        rt->_parent = parent;
        parent->_children.push_back(go);
    } else {
        go->_scene = host.activeSceneData();
        host.activeSceneData()->roots.push_back(go);
    }
    raw->RefreshActive();
    return raw;
}

Transform* GameObject::transform() const {
    return _transform;
}
RectTransform* GameObject::rectTransform() const {
    // The cast holds because Create gives every object a RectTransform and Attach accepts no other
    // transform.
    return static_cast<RectTransform*>(_transform);
}

// Climbs to the root, where the scene is recorded. Gives -1 when the root belongs to no scene.
int GameObject::sceneBuildIndex() const {
    const Transform* t = _transform;
    while (t->parent()) {
        t = t->parent();
    }
    const SceneData* s = t->gameObject()->_scene;
    return s ? s->buildIndex : -1;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        throw Base::ArgumentOutOfRangeException("value", "A layer is a number from 0 to 31.");
    }
    if (value != _layer) {
        _layer = value;
        if (CanvasSystem* canvases = CanvasSystem::Current()) {
            canvases->OnDrawSettingsChanged();
        }
    }
}

// Changes the object's own flag. Under an inactive parent nothing else happens until that parent
// is switched on.
void GameObject::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    RefreshActive();
}

// Adds a component and, on an active object, wakes it at once. On an inactive object Awake waits
// until RefreshActive first finds the object active.
void GameObject::Attach(std::shared_ptr<Component> component, const ComponentClass& componentClass) {
    if (IsDestroyed()) {
        throw Base::InvalidOperationException("Cannot add a component to a destroyed object.");
    }
    if (dynamic_cast<Transform*>(component.get())) {
        throw Base::InvalidOperationException("An object has exactly one transform.");
    }
    auto keepAlive = shared_from_this(); // Awake may destroy the object at once
    component->_gameObject = this;
    component->_class = &componentClass;
    _components.push_back(component);
    _layoutParts.reset();
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnComponentChanged(component.get());
    }
    auto* b = dynamic_cast<Behaviour*>(component.get());
    if (b && _activeInHierarchy) {
        Gamehost& host = Gamehost::Current();
        // Set before the call, so that a RefreshActive set off from inside Awake doesn't wake the
        // behaviour a second time.
        b->_awoken = true;
        host.Guard("Awake", [b] { b->Awake(); });
        // Awake may have disabled or destroyed the behaviour or switched the object off, so all
        // three are tested again.
        if (b->_enabled && !b->IsDestroyed() && _activeInHierarchy) {
            host.behaviours().Register(b);
        }
    }
}

void GameObject::RefreshActive(bool topOfChange) {
    // A callback below may destroy this object at once; it stays in memory
    // until the pass is over.
    auto keepAlive = shared_from_this();
    const Transform* parent = _transform->parent();
    const bool should =
        _activeSelf && !IsDestroyed() && (!parent || parent->gameObject()->_activeInHierarchy);
    // Children depend on this value alone from above, so when it hasn't changed the whole branch
    // can be left out.
    if (should == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = should;
    // Canvases hear once, about the topmost object changed; the recursion below passes false.
    if (CanvasSystem* canvases = CanvasSystem::Current(); canvases && topOfChange) {
        canvases->OnActivationChanged(this);
    }
    Gamehost& host = Gamehost::Current();
    auto components = _components;
    for (auto& c : components) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // The list is a copy, so an earlier callback may have destroyed a component that is still
        // in it.
        if (!b || b->IsDestroyed() || b->gameObject() != this) {
            continue;
        }
        if (should) {
            if (!_activeInHierarchy) {
                break; // an earlier callback switched us off again
            }
            if (!b->_awoken) {
                b->_awoken = true;
                host.Guard("Awake", [b] { b->Awake(); });
            }
            // _enableApplied keeps a behaviour that a nested call already registered from being
            // registered twice.
            if (b->_enabled && !b->_enableApplied && !b->IsDestroyed() && _activeInHierarchy) {
                host.behaviours().Register(b);
            }
        } else {
            if (b->_enableApplied) {
                host.behaviours().Unregister(b);
            }
            host.routines().StopAllOf(b);
        }
    }
    auto children = _transform->_children;
    for (auto& child : children) {
        // A callback may have destroyed a child or moved it to another parent. Those that remain
        // work out their state from this object's present flag, even if it was switched back
        // meanwhile.
        if (!child->IsDestroyed() && child->_transform->_parent == _transform) {
            child->RefreshActive(false);
        }
    }
}

Component* GameObject::FindInChildren(bool includeInactive, Matcher m) const {
    Component* found = nullptr;
    ForSubtree(const_cast<GameObject*>(this), includeInactive, [&](GameObject* go) {
        // Once a match is found, this cuts short the branches still to be visited. The object
        // itself is searched before its children.
        if (found) {
            return false;
        }
        for (auto& c : go->_components) {
            if (m(c.get())) {
                found = c.get();
                return false;
            }
        }
        return true;
    });
    return found;
}

std::vector<Component*> GameObject::FindAllInChildren(bool includeInactive, Matcher m) const {
    std::vector<Component*> out;
    ForSubtree(const_cast<GameObject*>(this), includeInactive, [&](GameObject* go) {
        for (auto& c : go->_components) {
            if (m(c.get())) {
                out.push_back(c.get());
            }
        }
        return true;
    });
    return out;
}

Component* GameObject::FindInParents(bool includeInactive, Matcher m) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) {
            // An inactive object is passed over, but the climb goes on because its ancestors may
            // be active.
            continue;
        }
        for (auto& c : go->_components) {
            if (m(c.get())) {
                return c.get();
            }
        }
    }
    return nullptr;
}

void GameObject::DestroyNow() {
    // The started mark covers the whole subtree, so a callback that destroys this object or one
    // below it returns here and doesn't run the teardown twice.
    if (IsDestroyed() || DestroyStarted()) {
        return;
    }
    Gamehost& host = Gamehost::Current();
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    // Switch the subtree off first (OnDisable), then tell every woken
    // behaviour (OnDestroy) and whatever is linked to each object.
    std::vector<std::shared_ptr<GameObject>> subtree;
    std::function<void(const std::shared_ptr<GameObject>&)> collect =
        [&](const std::shared_ptr<GameObject>& go) {
            subtree.push_back(go);
            go->MarkDestroyStarted();
            for (auto& c : go->_components) {
                c->MarkDestroyStarted();
            }
            for (auto& child : go->_transform->_children) {
                collect(child);
            }
        };
    collect(self);
    // An OnDestroy below may destroy the parent at once (a slot that dies
    // with its content); keep it alive until this object has left it.
    Transform* parent = _transform->parent();
    const std::shared_ptr<Object> parentHold = parent ? parent->gameObject()->shared_from_this() : nullptr;
    // The whole subtree is off before the first OnDestroy, so no OnDestroy here runs while a
    // sibling or child is still registered.
    for (auto& go : subtree) {
        if (go->_activeInHierarchy) {
            go->_activeInHierarchy = false;
            auto components = go->_components;
            for (auto& c : components) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed()) {
                    host.routines().StopAllOf(b);
                    if (b->_enableApplied) {
                        host.behaviours().Unregister(b);
                    }
                }
            }
        }
    }
    for (auto& go : subtree) {
        auto components = go->_components;
        for (auto& c : components) {
            // A behaviour that was never woken gets no OnDestroy. Each component is marked
            // destroyed after its own callback, so it can still see itself as live during it.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_awoken && !b->IsDestroyed()) {
                host.Guard("OnDestroy", [b] { b->OnDestroy(); });
            }
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
    }
    if (CanvasSystem* canvases = CanvasSystem::Current();
        canvases && parent && !parent->gameObject()->IsDestroyed()) {
        canvases->OnChildrenChanged(parent);
    }
    // Release: the owner's reference is the last strong one.
    _transform->DetachFromParent();
    if (_scene) {
        auto& roots = _scene->roots;
        for (auto it = roots.begin(); it != roots.end(); ++it) {
            if (it->get() == this) {
                roots.erase(it);
                break;
            }
        }
        _scene = nullptr;
    }
}

} // namespace Corvane::Engine
