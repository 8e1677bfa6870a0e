/*
 * Sizes the screen's two covers from the safe area's margins. Show keeps the safe area, and each
 * later orientation change reads its margins afresh.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBackgroundCover.h"

#include "engine/RectTransform.h"
#include "ui/windows/utils/SafeAreaContent.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenBackgroundCover::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenBackgroundCover>& d) {
    using Cover = SnakesAndLaddersScreenBackgroundCover;
    d.Base<Engine::Behaviour>()
        .Reference(&Cover::_topCoverRt)
        .Reference(&Cover::_bottomCoverRt)
        .Field(&Cover::_constTopSize)
        .Field(&Cover::_constBottomSize);
}

void SnakesAndLaddersScreenBackgroundCover::Show(const VaneUI::SafeAreaContent* safeArea) {
    _safeArea = safeArea;
    ConfigureCoverSizes();
}

void SnakesAndLaddersScreenBackgroundCover::ConfigureCoverSizes() {
    // Without a safe area the margins are 0, so an orientation change before Show is harmless and
    // gives the constant heights.
    const float top = _safeArea ? _safeArea->TopSafeAreaSize() : 0.0f;
    const float bottom = _safeArea ? _safeArea->BottomSafeAreaSize() : 0.0f;
    if (Engine::RectTransform* cover = _topCoverRt.Get()) {
        // Built from the constant rather than the current height, so repeated calls do not add up.
        // A top margin of 44 with the default 146 gives height 190, moved up by 44; the width
        // stays as it was.
        cover->SetSizeDelta({cover->sizeDelta().x, top + _constTopSize});
        cover->SetAnchoredPosition({0, top});
    }
    if (Engine::RectTransform* cover = _bottomCoverRt.Get()) {
        cover->SetSizeDelta({cover->sizeDelta().x, bottom + _constBottomSize});
        cover->SetAnchoredPosition({0, -bottom});
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
