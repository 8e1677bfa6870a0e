#pragma once

#include "ui/helpers/ViewPoolDecorator.h"

#include <algorithm>
#include <vector>

namespace Corvane::Tallyrun::UI {

// A pool decorator that remembers every copy it handed out, so that a
// screen can return them all at once.
template <typename T> class ViewPoolWithMemory : public ViewPoolDecorator<T> {
public:
    using ViewPoolDecorator<T>::ViewPoolDecorator;

    T* GetOrCreateView(bool setLastSibling) override {
        T* view = ViewPoolDecorator<T>::GetOrCreateView(setLastSibling);
        if (view) {
            _createdObjects.emplace_back(view);
        }
        return view;
    }
    // A copy this pool did not hand out is only hidden: neither pooled nor
    // counted.
    void ReleaseView(T* view, bool resetParent) override {
        const Engine::Handle<T> key(view);
        // The most recent copies are the likeliest to come back first.
        const auto found = std::find(_createdObjects.rbegin(), _createdObjects.rend(), key);
        if (found == _createdObjects.rend()) {
            view->gameObject()->SetActive(false);
            return;
        }
        _createdObjects.erase(std::next(found).base());
        ViewPoolDecorator<T>::ReleaseView(view, resetParent);
    }
    // Releases every remembered copy, in the order they were handed out, and
    // forgets them. A copy destroyed meanwhile cannot be pooled and is
    // skipped; it stays counted as handed out.
    void ReleaseAll(bool resetParent) {
        for (const auto& entry : _createdObjects) {
            if (T* view = entry.Get()) {
                ViewPoolDecorator<T>::ReleaseView(view, resetParent);
            }
        }
        _createdObjects.clear();
    }

private:
    std::vector<Engine::Handle<T>> _createdObjects;
};

} // namespace Corvane::Tallyrun::UI
