#pragma once

#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace Corvane::Engine {

// Lays the children out top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    std::shared_ptr<Component> Clone() const override { return CloneOf(*this); }
};

} // namespace Corvane::Engine
