#pragma once

#include "awards/ui/scroller/IPooling.h"
#include "engine/Behaviour.h"

namespace Corvane::Awards::UI {

// A pooled component: collected it is in use and active, released it is
// neither.
class PoolingObject : public Engine::Behaviour, public IPooling {
public:
    static void DescribeCopy(Engine::CopyDescription<PoolingObject>& d);

    std::string objectName() const override;
    bool isUsing() const override { return _isUsing; }
    void SetIsUsing(bool value) override { _isUsing = value; }
    void OnCollect() override;
    void OnRelease() override;

private:
    bool _isUsing = false;
};

} // namespace Corvane::Awards::UI
