#pragma once

#include "awards/ui/rows/AwardsCellAbstract.h"
#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/tabs/AwardsTabItems.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <vector>

namespace Corvane::Awards::UI {

// A row of award cells side by side, made from its cell template on
// demand and reused for the next row's awards; cells the row does not need
// are deactivated, and all of them when the row goes back to its pool.
class AwardsRowAbstract : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsRowAbstract>& d);

    // `cellTemplate` is copied under `contentParent` for each new cell.
    void Setup(AwardsCellAbstract* cellTemplate, Engine::RectTransform* contentParent, float height);

    virtual void SetData(const AwardsRowData& data, float maxWidth, float paddingLeft, float paddingRight,
                         float space);
    void OnRelease() override;

    // The cells made so far, in order.
    std::vector<AwardsCellAbstract*> Cells() const;

private:
    void SetAwards(const std::vector<AwardPtr>& awards, float maxWidth);

    Engine::Handle<AwardsCellAbstract> _cellTemplate;
    Engine::Handle<Engine::RectTransform> _contentParent;
    float _height = 0;
    std::vector<Engine::Handle<AwardsCellAbstract>> _cells;
    int _countInRow = 1;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _space = 0;
};

} // namespace Corvane::Awards::UI
