#pragma once

#include "awards/ui/rows/AwardsRowAbstract.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Awards::UI {

class AwardsPalette;

// A row of cups over the theme's two-colour row gradient.
class ChallengeRowView final : public AwardsRowAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<ChallengeRowView>& d);

    // `palette` must outlive the row and its copies.
    void SetGradient(UiElements::UIGradient* gradient, const AwardsPalette& palette);
    void SetData(const AwardsRowData& data, float maxWidth, float paddingLeft, float paddingRight,
                 float space) override;

private:
    Engine::Handle<UiElements::UIGradient> _gradient;
    const AwardsPalette* _palette = nullptr;
};

// A row of trophies.
class EventRowView final : public AwardsRowAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<EventRowView>& d) { d.Base<AwardsRowAbstract>(); }
};

} // namespace Corvane::Awards::UI
