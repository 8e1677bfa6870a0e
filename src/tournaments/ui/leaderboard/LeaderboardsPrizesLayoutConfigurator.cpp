/*
 * Turns the screen's kind and the root's width into anchors, offsets and a position for the prize
 * strip, leaving the numbers to LeaderboardsPrizesLayout. Setup has to supply the rects first;
 * ConfigureView then runs the horizontal step and the vertical one, and each also works when
 * called alone. Nothing here listens for screen changes, so a rotation or a resize shows only
 * after another call.
 */
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"

#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun::Tournaments::UI {

void LeaderboardsPrizesLayoutConfigurator::DescribeCopy(
    Engine::CopyDescription<LeaderboardsPrizesLayoutConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&LeaderboardsPrizesLayoutConfigurator::_avatarsPrizeContainer)
        .Reference(&LeaderboardsPrizesLayoutConfigurator::_root)
        .Field(&LeaderboardsPrizesLayoutConfigurator::_preferredSize);
}

void LeaderboardsPrizesLayoutConfigurator::Setup(Engine::RectTransform* strip, Engine::RectTransform* root,
                                                 float preferredSize) {
    _avatarsPrizeContainer = strip;
    _root = root;
    _preferredSize = preferredSize;
}

LeaderboardsLayoutKind LeaderboardsPrizesLayoutConfigurator::CurrentKind() {
    // Orientation is asked for tablets only, so a phone held sideways still counts as Phone.
    if (!::Corvane::Utils::ScreenUtils::IsTablet()) {
        return LeaderboardsLayoutKind::Phone;
    }
    return ::Corvane::Utils::ScreenUtils::IsLandscape() ? LeaderboardsLayoutKind::TabletLandscape
                                                        : LeaderboardsLayoutKind::TabletPortrait;
}

void LeaderboardsPrizesLayoutConfigurator::ConfigureView(bool areAvatarsEnabled) {
    SetContainerAnchorsAndWidth();
    SetContainerPosition(areAvatarsEnabled);
}

void LeaderboardsPrizesLayoutConfigurator::SetContainerAnchorsAndWidth() {
    Engine::RectTransform* strip = _avatarsPrizeContainer.Get();
    const Engine::RectTransform* root = _root.Get();
    if (!strip || !root) {
        return;
    }
    const PrizesStripPlacement placed =
        LeaderboardsPrizesLayout::StripPlacement(root->rect().width, _preferredSize);
    strip->SetAnchorMin(placed.AnchorMin);
    strip->SetAnchorMax(placed.AnchorMax);
    if (placed.Stretched) {
        // Only the horizontal edges change; the strip's present y values are read back and kept.
        strip->SetOffsetMin({placed.OffsetLeft, strip->offsetMin().y});
        strip->SetOffsetMax({placed.OffsetRight, strip->offsetMax().y});
    } else {
        // Both anchors sit at x 0.5 here, so the size delta's x is the strip's full width.
        strip->SetSizeDelta({placed.Width, strip->sizeDelta().y});
    }
}

void LeaderboardsPrizesLayoutConfigurator::SetContainerPosition(bool areAvatarsEnabled) {
    if (Engine::RectTransform* strip = _avatarsPrizeContainer.Get()) {
        // Only y is replaced, so the horizontal placement made by SetContainerAnchorsAndWidth
        // survives.
        strip->SetAnchoredPosition({strip->anchoredPosition().x,
                                    LeaderboardsPrizesLayout::StripY(CurrentKind(), areAvatarsEnabled)});
    }
}

} // namespace Corvane::Tallyrun::Tournaments::UI
