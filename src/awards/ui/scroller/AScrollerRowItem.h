#pragma once

#include "awards/ui/scroller/PoolingObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <string>

namespace Corvane::Awards::UI {

// A row of the pooled list. `ObjectType` is set by the row's template and
// names its pool; `Position` is the row's top, from the top of the content.
class AScrollerRowItem : public PoolingObject {
public:
    static void DescribeCopy(Engine::CopyDescription<AScrollerRowItem>& d);

    std::string ObjectType;
    float Height = 0;
    float Position = 0;

    float Bottom() const { return Position + Height; }
    // The row's own rect when none (or null) was set.
    Engine::RectTransform* Rt() const;
    void SetRt(Engine::RectTransform* rt);
    // Sets the rect's height (its width unchanged) and `Height`.
    void SetHeight(float height);

private:
    Engine::Handle<Engine::RectTransform> _rt;
};

} // namespace Corvane::Awards::UI
