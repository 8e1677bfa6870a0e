/*
 * Computes where the prize band, the boards' area, the action button and the pages go, and does it
 * again after a turn. UpdateContentLayout sets the vertical edges, through SplitForPrizes when the
 * template has both a top and a bottom part, and PlacePages sets the horizontal ones from the
 * snapper's width. RelayoutBoards runs the first at once and the second a frame later, with
 * _relayoutDue set in between.
 */
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"

// The leaderboards screen's layout: the band of tabs and prize strip over
// the boards, the pages side by side, and the relayout after a turn.

#include "engine/RectTransform.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "ui/elements/SegmentedControlsV2.h"

namespace Corvane::Tallyrun::Tournaments {

namespace {
using Screen = TournamentsLeaderboardsScreenController;
using Ext = ::Corvane::Extensions::GamehostEngineComponentExt;
} // namespace

// Gathers the strip's texts and its prize test before Init, and calls OnShow last, when the strip
// has them. Without localization the pointer text stays empty; without an avatar controller
// EarnsPrize stays unset.
void Screen::InitPrizes() {
    UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get();
    if (!prizes) {
        return;
    }
    TournamentsController* root = Root();
    const Localization::LocalizationControllerBase* texts = _args->Services->Localization.get();
    UI::TournamentsLeaderboardsPrizesContainer::Texts shown;
    if (texts) {
        shown.PlayerPointerText =
            ShapedText::ForLanguage(*texts, texts->GetValueByKey("tournaments_leaderboards_you_pointer"));
    }
    shown.NumberFormat = TournamentsScreenParts::ScoreFormat(texts);
    TournamentsAvatarController* avatars = root ? root->AvatarController() : nullptr;
    if (avatars) {
        // Holds the avatar controller as a plain pointer, so that controller must live as long as
        // the strip can call this.
        shown.EarnsPrize = [avatars](const Events::LeaderboardUserData& user) {
            return avatars->TryGetAvatarToReceiveForUser(user.Type(), user.Pos).has_value();
        };
    }
    prizes->Init(avatars, std::move(shown),
                 root && root->Settings() && root->Settings()->UseStarIconForPlayerOnLeaderboard);
    prizes->OnShow();
}

// Needs both _topRt and _bottomRt, which the caller has checked. The band hangs from the parent's
// top with height h and the bottom part takes what is left: in a parent 1000 high with h at 200,
// the band covers 0 to 200 from the top and the bottom part the other 800.
void Screen::SplitForPrizes(bool hasTabs) {
    Engine::RectTransform* top = _topRt.Get();
    Engine::RectTransform* bottom = _bottomRt.Get();
    const TournamentsController* root = Root();
    const bool avatars = root && root->AvatarController() && root->AvatarController()->HasAvatars();
    const UI::LeaderboardsLayoutKind kind = UI::LeaderboardsPrizesLayoutConfigurator::CurrentKind();
    const float h = UI::LeaderboardsPrizesLayout::TopHeight(kind, hasTabs, avatars);
    bottom->SetAnchorMin({0, 0});
    bottom->SetAnchorMax({1, 1});
    bottom->SetPivot({0.5f, 1});
    // Stretched anchors make the size a difference from the parent's, so -h shortens this part by
    // the band's height; with the pivot at the top, the position of -h then moves it down under
    // the band.
    bottom->SetSizeDelta({0, -h});
    bottom->SetAnchoredPosition({0, -h});
    top->SetAnchorMin({0, 1});
    top->SetAnchorMax({1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, h});
    top->SetAnchoredPosition({0, 0});
    if (Engine::RectTransform* area = _leaderboardsArea.Get()) {
        area->SetOffsetMax({area->offsetMax().x, UI::LeaderboardsPrizesLayout::BoardsTopOffset(kind)});
    }
}

// The x offsets of the area are read back and kept, as only its top and bottom edges are decided
// here. Without an action button the bottom edge stays as the template set it.
void Screen::UpdateContentLayout() {
    Engine::RectTransform* area = _leaderboardsArea.Get();
    if (!area) {
        return;
    }
    const LeaderboardsDevice device{::Corvane::Utils::ScreenUtils::IsTablet(),
                                    ::Corvane::Utils::ScreenUtils::IsLandscape()};
    const UiElements::SegmentedControlsV2* tabs = _tabs.Get();
    // The flag alone isn't enough: without a tabs control no room is kept for tabs.
    const bool hasTabs = _hasSegmentedControls && tabs;
    if (_topRt.Get() && _bottomRt.Get()) {
        SplitForPrizes(hasTabs);
    } else {
        const float tabsHeight = tabs ? tabs->rectTransform()->rect().height : 0;
        area->SetOffsetMax({area->offsetMax().x,
                            LeaderboardsScreenRules::BoardTopEdge(_layout, hasTabs, tabsHeight, device)});
    }
    if (Engine::RectTransform* button = _actionBtnRect.Get()) {
        // The button's height and position decide where the boards end; the width set after this
        // doesn't affect that edge, and the height is passed through unchanged.
        area->SetOffsetMin(
            {area->offsetMin().x, LeaderboardsScreenRules::BoardBottomEdge(_layout, button->sizeDelta().y,
                                                                           button->anchoredPosition().y)});
        button->SetSizeDelta({static_cast<float>(LeaderboardsScreenRules::ButtonWidth(_layout, device)),
                              button->sizeDelta().y});
    }
    // Comes last, so the strip is configured after the band around it has its new height.
    if (UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get()) {
        prizes->ConfigureView();
    }
}

void Screen::PlacePages() {
    // One page wide each, side by side on the strip the snapper moves.
    const Scroll::ScrollSnap* snap = _parentScrollSnap.Get();
    Engine::RectTransform* strip = _leaderboardsContainer.Get();
    if (!snap || !strip) {
        return;
    }
    const float width = snap->Width();
    // Remembers the width the pages were last placed for.
    _pagesWidth = width;
    // At a width of 400, three pages stand at 0, 400 and 800 on a strip 1200 wide. A page that is
    // gone leaves its slot empty, so the others keep the position of their tab index.
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (LeaderboardView* page = _pages[i].Get()) {
            Engine::RectTransform* rect = page->rectTransform();
            rect->SetSizeDelta({width, 0});
            rect->SetAnchoredPosition({static_cast<float>(i) * width, 0});
            page->SetMinWidth(width);
        }
    }
    strip->SetSizeDelta({static_cast<float>(_pages.size()) * width, 0});
}

void Screen::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    RelayoutBoards();
}

// The pages wait a frame because their width is read from the snapper, which should be asked after
// the new edges are in place. A second call within that frame only repeats the same placing.
void Screen::RelayoutBoards() {
    UpdateContentLayout();
    _relayoutDue = true;
    Ext::DelayFrames(
        this,
        [this] {
            _relayoutDue = false;
            PlacePages();
            for (const auto& held : _pages) {
                if (LeaderboardView* page = held.Get()) {
                    page->OnOrientationChanged();
                }
            }
            // The snapper and the tabs are told of the turn after the pages have their new widths
            // and positions.
            if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
                snap->OnOrientationChanged();
            }
            if (UiElements::SegmentedControlsV2* tabs = _tabs.Get(); tabs && _hasSegmentedControls) {
                tabs->OnRotate();
            }
        },
        1);
}

} // namespace Corvane::Tallyrun::Tournaments
