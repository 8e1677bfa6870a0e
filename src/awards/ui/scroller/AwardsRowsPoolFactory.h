#pragma once

#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/IScrollerFactory.h"
#include "awards/ui/scroller/Pooling.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Awards::UI {

// The tabs' row factory: one pool per row kind, made when the kind is first
// asked for, with no object made in advance.
class AwardsRowsPoolFactory final : public IScrollerFactory {
public:
    void InitializeFactory(IScrollerDataProvider& provider) override { _provider = &provider; }
    void SetParent(Engine::RectTransform* parent) override;
    // Needs InitializeFactory first.
    AScrollerRowItem* GetItem(int index) override;
    void ReleaseItem(AScrollerRowItem& item) override;

    // The pool of a kind; null before its first row was asked for.
    const Pooling<AScrollerRowItem>* Pool(const std::string& objectType) const;

private:
    IScrollerDataProvider* _provider = nullptr;
    Engine::Handle<Engine::RectTransform> _parent;
    std::map<std::string, std::unique_ptr<Pooling<AScrollerRowItem>>> _objectPools;
};

} // namespace Corvane::Awards::UI
