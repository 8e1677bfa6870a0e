/*
 * Declares a layout group with no fields of its own: its copy description just names the base
 * class, and sizing and placing are separate overrides for each axis.
 */
#pragma once

#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace Corvane::Engine {

// Lays the children out top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void DescribeCopy(CopyDescription<VerticalLayoutGroup>& d) {
        d.Base<HorizontalOrVerticalLayoutGroup>();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Corvane::Engine
