#pragma once

namespace Corvane::Tallyrun::UI {

// Re-usable copies of one view, handled through their component T. A copy
// is either handed out (active, counted in ActiveCount) or pooled (inactive,
// counted in PooledCount). Main thread only.
template <typename T> class IViewPool {
public:
    virtual ~IViewPool() = default;
    virtual int PooledCount() const = 0;
    virtual int ActiveCount() const = 0;
    // The last released copy, activated (moved last among its siblings when
    // `setLastSibling`), or a new copy. Throws InvalidOperationException
    // when the copy it would hand out was destroyed by someone else; that
    // copy is dropped, so the next call goes on with the rest.
    virtual T* GetOrCreateView(bool setLastSibling) = 0;
    // Deactivates the copy and keeps it for the next take (moved back under
    // the pool's parent when `resetParent`). Each copy is released once: a
    // second release would pool it twice.
    virtual void ReleaseView(T* view, bool resetParent) = 0;
    // Destroys the last pooled copy, when there is one that still exists.
    virtual void RemovePooledView() = 0;
};

} // namespace Corvane::Tallyrun::UI
