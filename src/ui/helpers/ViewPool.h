#pragma once

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "ui/helpers/IViewPool.h"
#include "ui/helpers/ViewPoolCore.h"

#include <memory>

namespace Corvane::Tallyrun::UI {

// Copies of one template under one parent, re-used instead of being made
// and destroyed each time. The pool does not own the copies it hands out:
// they stay in the scene when the pool is disposed and go with their parent.
// Main thread only.
template <typename T> class ViewPool : public IViewPool<T> {
public:
    // Copies `templateView`'s object (through the components' copy
    // descriptions); the new copy's first T is handed out. Throws
    // ArgumentNullException "template" for a null template.
    ViewPool(T* templateView, Engine::Transform* parent, int initialCapacity)
        : _core(CopyOf(templateView), parent, initialCapacity) {}
    // Builds each copy from a registered template for `target`; null is
    // handed out when the template is unknown or its builder fails (reported
    // through the host). Throws ArgumentNullException "template" for an
    // unset reference.
    ViewPool(Engine::TemplateReference templateView, Engine::TemplateTarget target, Engine::Transform* parent,
             int initialCapacity)
        : _core(BuildOf(std::move(templateView), target), parent, initialCapacity) {}
    ViewPool(const ViewPool&) = delete;
    ViewPool& operator=(const ViewPool&) = delete;

    int PooledCount() const override { return _core.PooledCount(); }
    int ActiveCount() const override { return _core.ActiveCount(); }
    T* GetOrCreateView(bool setLastSibling) override {
        return static_cast<T*>(_core.GetOrCreate(setLastSibling));
    }
    void ReleaseView(T* view, bool resetParent) override { _core.Release(view, resetParent); }
    void RemovePooledView() override { _core.RemovePooled(); }
    // Destroys the pooled copies; ActiveCount keeps its value.
    virtual void Dispose() { _core.Dispose(); }

private:
    static ViewPoolCore::Factory CopyOf(T* templateView) {
        if (!templateView) {
            throw Base::ArgumentNullException("template");
        }
        Engine::Handle<T> source(templateView);
        return [source](Engine::Transform* parent) -> Engine::Component* {
            T* original = source.Get();
            if (!original) {
                throw Base::InvalidOperationException("The template of the pool was destroyed.");
            }
            return Engine::Object::Instantiate(original->gameObject(), parent)->template GetComponent<T>();
        };
    }
    static ViewPoolCore::Factory BuildOf(Engine::TemplateReference templateView,
                                         Engine::TemplateTarget target) {
        if (!templateView.IsSet()) {
            throw Base::ArgumentNullException("template");
        }
        auto reference = std::make_shared<Engine::TemplateReference>(std::move(templateView));
        return [reference, target](Engine::Transform* parent) -> Engine::Component* {
            Engine::GameObject* made = reference->Instantiate(parent, target);
            return made ? made->GetComponent<T>() : nullptr;
        };
    }

    ViewPoolCore _core;
};

} // namespace Corvane::Tallyrun::UI
