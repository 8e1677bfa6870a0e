/*
 * Colours a challenge row from the palette before the shared row code fills it. SetGradient
 * supplies the gradient and palette, and DescribeCopy lists both for copies of the row.
 */
#include "awards/ui/rows/AwardRowViews.h"

#include "awards/ui/rows/AwardsPalette.h"

namespace Corvane::Awards::UI {

void ChallengeRowView::DescribeCopy(Engine::CopyDescription<ChallengeRowView>& d) {
    d.Base<AwardsRowAbstract>().Reference(&ChallengeRowView::_gradient).Field(&ChallengeRowView::_palette);
}

void ChallengeRowView::SetGradient(UiElements::UIGradient* gradient, const AwardsPalette& palette) {
    _gradient = gradient;
    _palette = &palette;
}

void ChallengeRowView::SetData(const AwardsRowData& data, float maxWidth, float paddingLeft,
                               float paddingRight, float space) {
    // Colours are read anew on each call, so a refilled row follows the palette; without a
    // gradient or palette this step is skipped.
    if (UiElements::UIGradient* gradient = _gradient.Get(); gradient && _palette) {
        gradient->SetColors(_palette->Get(PaletteKey::awards_dc_background_row_top),
                            _palette->Get(PaletteKey::awards_dc_background_row_down));
    }
    AwardsRowAbstract::SetData(data, maxWidth, paddingLeft, paddingRight, space);
}

} // namespace Corvane::Awards::UI
