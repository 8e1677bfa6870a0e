#pragma once

#include "ui/helpers/ViewPool.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun::UI {

// Forwards every operation to another pool; subclasses change some of them.
template <typename T> class ViewPoolDecorator : public IViewPool<T> {
public:
    // `viewPoolDispose` is what Dispose disposes, normally `viewPool` itself;
    // either may be shared with other owners.
    ViewPoolDecorator(std::shared_ptr<IViewPool<T>> viewPool, std::shared_ptr<ViewPool<T>> viewPoolDispose)
        : _viewPool(std::move(viewPool)), _viewPoolDispose(std::move(viewPoolDispose)) {}
    // Wraps a new ViewPool<T> of these arguments, which Dispose disposes.
    ViewPoolDecorator(T* templateView, Engine::Transform* parent, int initialCapacity)
        : ViewPoolDecorator(std::make_shared<ViewPool<T>>(templateView, parent, initialCapacity)) {}
    ViewPoolDecorator(Engine::TemplateReference templateView, Engine::TemplateTarget target,
                      Engine::Transform* parent, int initialCapacity)
        : ViewPoolDecorator(
              std::make_shared<ViewPool<T>>(std::move(templateView), target, parent, initialCapacity)) {}

    virtual void Dispose() {
        if (_viewPoolDispose) {
            _viewPoolDispose->Dispose();
        }
    }
    int PooledCount() const override { return _viewPool->PooledCount(); }
    int ActiveCount() const override { return _viewPool->ActiveCount(); }
    T* GetOrCreateView(bool setLastSibling) override { return _viewPool->GetOrCreateView(setLastSibling); }
    void ReleaseView(T* view, bool resetParent) override { _viewPool->ReleaseView(view, resetParent); }
    void RemovePooledView() override { _viewPool->RemovePooledView(); }

protected:
    IViewPool<T>& Wrapped() const { return *_viewPool; }

private:
    explicit ViewPoolDecorator(const std::shared_ptr<ViewPool<T>>& pool) : ViewPoolDecorator(pool, pool) {}

    std::shared_ptr<IViewPool<T>> _viewPool;
    std::shared_ptr<ViewPool<T>> _viewPoolDispose;
};

} // namespace Corvane::Tallyrun::UI
