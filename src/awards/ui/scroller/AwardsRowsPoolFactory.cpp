/*
 * Hands out list rows from one pool per ObjectType, each pool made on first need from the
 * provider's reference row. GetItem takes a row and has the provider fill it; ReleaseItem returns
 * it.
 */
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"

#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "engine/RectTransform.h"

namespace Corvane::Awards::UI {

// Set this before the first GetItem: a pool is given the parent once, when it is made.
void AwardsRowsPoolFactory::SetParent(Engine::RectTransform* parent) {
    _parent = parent;
}

AScrollerRowItem* AwardsRowsPoolFactory::GetItem(int index) {
    AScrollerRowItem* reference = _provider->GetItemReference(index);
    if (!reference) {
        return nullptr;
    }
    auto& pool = _objectPools[reference->ObjectType];
    if (!pool) {
        pool = std::make_unique<Pooling<AScrollerRowItem>>();
        pool->CreateMoreIfNeeded = true;
        pool->Initialize(0, reference, _parent.Get(), false);
    }
    AScrollerRowItem* row = pool->Collect(nullptr, std::nullopt, true);
    if (row) {
        // Filled on each collect, as a reused row may still hold another index's content.
        _provider->FillItem(*row, index);
    }
    return row;
}

void AwardsRowsPoolFactory::ReleaseItem(AScrollerRowItem& item) {
    // The pool is found by the row's ObjectType, so that must not change while the row is out.
    auto found = _objectPools.find(item.ObjectType);
    if (found != _objectPools.end()) {
        found->second->Release(&item);
    }
}

const Pooling<AScrollerRowItem>* AwardsRowsPoolFactory::Pool(const std::string& objectType) const {
    auto found = _objectPools.find(objectType);
    return found == _objectPools.end() ? nullptr : found->second.get();
}

} // namespace Corvane::Awards::UI
