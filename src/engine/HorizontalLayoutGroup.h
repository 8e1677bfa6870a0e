#pragma once

#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace Corvane::Engine {

// Lays the children out left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void DescribeCopy(CopyDescription<HorizontalLayoutGroup>& d) {
        d.Base<HorizontalOrVerticalLayoutGroup>();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Corvane::Engine
