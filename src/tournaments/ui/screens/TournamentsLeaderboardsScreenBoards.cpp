/*
 * Builds a page for a board when it is first needed, shows one page at a time and keeps tabs,
 * strip and badges in step with it. An index means the same in _pages, in the tabs and in the
 * tournament's Leaderboards. Clicks and swipes meet in TryOpenTab, which leads to OpenTab: it sets
 * up the page, shows it, reports the board as visited and then redraws the badges. Tournament
 * updates refresh the open board through WhenNotAnimating, or leave the screen when its tournament
 * is no longer the current one.
 */
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"

// The leaderboards screen's tabs and boards: opening a board, its rows' setup,
// the badges, and the refresh from the server's replies.

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/banner/TournamentsBannerView.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/windows/IWindowsManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;
namespace {
using Screen = TournamentsLeaderboardsScreenController;
} // namespace

void Screen::ConfigureTabs() {
    UiElements::SegmentedControlsV2* tabs = _tabs.Get();
    if (!tabs) {
        return;
    }
    tabs->gameObject()->SetActive(_hasSegmentedControls);
    if (!_hasSegmentedControls) {
        return;
    }
    // From here _args and _tournament are used unchecked, so both must be set before this runs
    // with segmented controls on.
    const Localization::LocalizationControllerBase* texts = _args->Services->Localization.get();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < _tournament->Leaderboards.size(); ++i) {
        // Keys go by board index, the first being tournaments_leaderboards_tab_0. Without
        // localization the label is empty, but it is still added, so there are as many tabs as
        // boards.
        std::string label =
            texts ? texts->GetValueByKey("tournaments_leaderboards_tab_" + std::to_string(i)) : std::string();
        if (texts) {
            label = ShapedText::ForLanguage(*texts, std::move(label));
        }
        labels.push_back(std::move(label));
    }
    tabs->Init(UiElements::SegmentedControlsSetupV2(
        labels, [this](int index) { OnTabClicked(index); }, 0, true));
    tabs->SelectControl(0, false);
    UpdateBadgesForTabs();
}

bool Screen::TryOpenTab(int index, bool isAlreadyOpened) {
    // Choosing the open tab again changes nothing, and the false return spares OnTabClicked its
    // analytics and click sound.
    if (index == _lastTab) {
        return false;
    }
    ++_waitGeneration;
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get(); tabs && _hasSegmentedControls) {
        tabs->SelectControl(index, true);
    }
    return OpenTab(index, isAlreadyOpened, true);
}

bool Screen::OpenTab(int index, bool isAlreadyOpened, bool animateOpen) {
    // Checked before _lastTab changes, so a bad index leaves the open tab as it was.
    if (!_tournament || index < 0 || static_cast<std::size_t>(index) >= _tournament->Leaderboards.size()) {
        return false;
    }
    _lastTab = index;
    // Creates the page if needed; the loop below can then find it in _pages.
    InitLeaderboard(index);
    bool opened = false;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        LeaderboardView* page = _pages[i].Get();
        if (!page) {
            continue;
        }
        const int tab = static_cast<int>(i);
        if (tab != _lastTab) {
            page->HideLeaderboard();
            continue;
        }
        // The open data compares the last seen rank and score with the current ones, so it is
        // built before OnLeaderboardVisited reports the board as seen.
        page->ShowLeaderboard(LeaderboardsOpenData(*_tournament, tab), _tournament->Leaderboards[i]);
        // After a swipe the strip already stands at this page; after a click it still has to move
        // there.
        if (!isAlreadyOpened) {
            if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
                snap->ChangePage(index, animateOpen);
            }
        }
        _tournament->OnLeaderboardVisited(tab);
        // Comes after the visit, so the badges are worked out from the progress as the visit left
        // it.
        UpdateBadgesForTabs();
        TryShowTutorialOrPromotion();
        opened = true;
    }
    // Still false when the tab's page could not be made.
    return opened;
}

void Screen::InitLeaderboard(int index) {
    const auto i = static_cast<std::size_t>(index);
    Engine::RectTransform* container = _leaderboardsContainer.Get();
    if (!_tournament || !container) {
        return;
    }
    // Fills the gap up to the wanted index: opening tab 1 first makes pages 0 and 1, so a page's
    // index stays equal to its board's. Page 0 is then there but not initialised until its own tab
    // is opened.
    while (_pages.size() <= i) {
        Engine::GameObject* made = Engine::Instantiate(PageTemplateName, container, {});
        LeaderboardView* page = made ? made->GetComponent<LeaderboardView>() : nullptr;
        if (!page) {
            // A page without its view shows nothing: it would only lie
            // in the strip, one more at every open.
            if (made) {
                Engine::Object::DestroyImmediate(made);
            }
            // _pages has not grown, so the next opening tries again.
            return;
        }
        if (TournamentsController* root = Root();
            root && root->Settings() && root->Settings()->UseSwipeForLeaderboards) {
            page->InitOuterScroll(_parentScroll.Get(), _parentScrollSnap.Get());
        }
        _pages.emplace_back(page);
        // The handlers capture this, so their subscriptions are kept in members of the screen, one
        // for each page in both lists.
        _animatingWatch.push_back(
            page->OnAnimatingStateChanged.Subscribe([this] { PinOrientationWhileAnimating(); }));
        _particleRequests.push_back(
            page->OnParticles.Subscribe([this](Engine::Transform* row) { OnParticlesRequired(row); }));
        PlacePages();
    }
    LeaderboardView* page = _pages[i].Get();
    // Init runs once per page; later changes reach it through ShowLeaderboard and
    // OnLeaderboardUpdated.
    if (!page || page->IsInited()) {
        return;
    }
    const Events::LeaderboardData& board = _tournament->Leaderboards[i];
    UI::PlayerEntryConfig config;
    // A board type without trophies leaves RanksData empty.
    if (const auto trophies = _tournament->AvailableTrophies.find(board.type);
        trophies != _tournament->AvailableTrophies.end()) {
        config.RanksData = CreateRanksData(trophies->second);
    }
    config.Theme = Theme();
    // Made on first need and shared by the pages. The config holds a plain pointer to it, so
    // _rowFonts has to stay alive as long as the rows use it.
    if (!_rowFonts && _args->Services->Fonts) {
        _rowFonts = std::make_unique<UI::PlayerEntryFontsProvider>(_args->Services->Fonts);
    }
    config.Fonts = _rowFonts.get();
    // The rows' avatars and the gifts' pictures, from the module's own.
    if (TournamentsController* root = Root()) {
        config.Avatars = root->AvatarController();
        config.Awards = root->AwardsController();
    }
    TournamentsScreenParts::ApplyRowTexts(config, _args->Services->Localization.get());
    // The callbacks below are stored in the page's config and may be called after the screen is
    // destroyed. They go through this handle, which then gives null, and not through this.
    Engine::Handle<Screen> self = this;
    config.HidePopovers = [self] {
        if (Screen* screen = self.Get()) {
            // Goes over every page, so a popover left open on another tab closes too.
            for (const auto& held : screen->_pages) {
                if (LeaderboardView* shown = held.Get()) {
                    shown->HidePopovers();
                }
            }
        }
    };
    if (TournamentsController* root = Root(); root && root->AvatarController()) {
        const TournamentsAvatarController* avatars = root->AvatarController();
        // The type is copied so that the callback does not refer to `board`, an element of the
        // tournament's list. The prize goes by the row's Pos at the time of the call, so it
        // follows a row whose place changes.
        config.EarnsPrize = [avatars, type = board.type](const Events::LeaderboardUserData& user) {
            return avatars->TryGetAvatarToReceiveForUser(type, user.Pos).has_value();
        };
        config.PrizeAvatarId = [avatars, type = board.type](const Events::LeaderboardUserData& user) {
            const auto prize = avatars->TryGetAvatarToReceiveForUser(type, user.Pos);
            // 0 stands for no prize.
            return prize ? prize->Id : 0u;
        };
    }
    // Worked out at each call, not when the page is set up: true while the promotion popup is up
    // or can still be shown, false once the screen or its UI controller is gone.
    const auto promotionUpOrDue = [self] {
        const Screen* screen = self.Get();
        TournamentsUiController* ui = screen ? screen->Ui() : nullptr;
        return ui && (ui->IsShowingPromotionPopup() || screen->CanShowPromotionPopup());
    };
    config.GiftArrivesByFlight = promotionUpOrDue;
    const auto& progress = _tournament->Data.Progress();
    // Games the server has not counted yet: the player's row and podium
    // place say so, a sum board with their score counted, as the result card
    // and banner do (and, as the banner, only while a game waits: a
    // tournament waiting for its update with no game of the player's has
    // nothing of theirs to count). Read at each showing: the reply that
    // counts the games comes while the screen is open.
    if (_args->Services->Localization) {
        // With a score of 120 and 30 pending, a total_score board says 150 and another type of
        // board 120.
        config.PlayerWaitingScore = [self, texts = _args->Services->Localization,
                                     sums = board.type == LeaderboardType::total_score](
                                        std::int32_t score) -> std::optional<std::string> {
            const Screen* screen = self.Get();
            const std::int32_t pending =
                screen && screen->_tournament ? screen->_tournament->Data.Progress().PendingScore : 0;
            // No value means there is no waiting line for the row; a missing screen or tournament
            // counts as 0 pending and ends here too.
            if (pending <= 0) {
                return std::nullopt;
            }
            return TournamentsBannerView::ScoreLine(*texts, TournamentsBannerView::WaitingTotalKey,
                                                    sums ? score + pending : score);
        };
    }
    // -1 for a board not seen before, the same convention as in LeaderboardsOpenData.
    const std::int32_t seen = i < progress.SeenPlayerRanks.size() ? progress.SeenPlayerRanks[i] : -1;
    // Without the strip, a row that moves up plays particles instead.
    UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get();
    page->Init(std::move(config), seen, _tournament->GetPlayerRank(index), board, IsModal(),
               prizes == nullptr, promotionUpOrDue, prizes);
    if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
        // The strip is told the number of boards, not of pages made so far, so a page not yet
        // built already has its stop.
        snap->Configure(static_cast<int>(_tournament->Leaderboards.size()));
    }
}

UI::LeaderboardPlayerEntryTheme Screen::Theme() const {
    // ReadPlayerEntryTheme decides which keys it wants; this lookup answers them one by one from
    // the theme.
    return UI::ReadPlayerEntryTheme(
        [](std::string_view key) { return Localization::ThemeManager::GetColorStatic(std::string(key)); },
        false);
}

void Screen::UpdateBadgesForTabs() {
    UiElements::SegmentedControlsV2* tabs = _tabs.Get();
    if (!tabs || !_hasSegmentedControls || !_tournament) {
        return;
    }
    for (std::size_t i = 0; i < _tournament->Leaderboards.size(); ++i) {
        const int tab = static_cast<int>(i);
        const bool differs = _tournament->LeaderboardProgressDiffers(tab);
        const bool promotion = PromotionFor(_tournament->Leaderboards[i].type).has_value();
        // Tabs without news get an empty text, which clears an earlier mark. With tab 0 open and
        // news on board 1, tab 1 shows "!"; once tab 1 is open, its badge is emptied.
        tabs->SetControlBadge(
            tab, LeaderboardsScreenRules::TabNeedsBadge(tab, _lastTab, differs, promotion) ? "!" : "", false);
    }
}

void Screen::OnTabClicked(int index) {
    // _buttonsLive is tested first, so a click at the wrong moment does not change the tab. What
    // follows runs just for a tab that really opened.
    if (!_buttonsLive || !TryOpenTab(index, false)) {
        return;
    }
    _leaderboardsType = index != 0 ? A::PopupType::tr_screen_best_tab : A::PopupType::tr_screen_sum_tab;
    OpenAnalytics();
    PlayClick();
}

void Screen::ConfigureParticles() {
    Engine::ParticleSystem* particles = _particles.Get();
    TournamentsController* root = Root();
    if (!particles || !root || !root->Settings()) {
        return;
    }
    // Above the screen's own canvas when the module sorts its screens.
    if (const std::int32_t order = root->Settings()->ScreenSortingOrder; order >= 0) {
        particles->renderer().sortingOrder = order + 1;
    }
}

void Screen::OnParticlesRequired(Engine::Transform* target) {
    Engine::ParticleSystem* particles = _particles.Get();
    if (!particles || !target) {
        return;
    }
    // The parent is moved, not the particles, so their own offset within it is kept. Without a
    // parent they play where they are.
    if (Engine::Transform* parent = particles->transform()->parent()) {
        parent->SetPosition(target->position());
    }
    particles->Play();
}

float Screen::ParticleScaleOver(float reference) const {
    const Engine::ParticleSystem* particles = _particles.Get();
    if (!particles || reference == 0) {
        return 0;
    }
    const Engine::Transform* own = particles->transform();
    // Takes the x axis alone: a world scale of 0.5, a local scale of 2 and a reference of 0.5 give
    // 2. The 0 returned above for missing particles or a zero reference is not applied, as both
    // setters test for these cases themselves.
    return own->lossyScale().x * own->localScale().x / reference;
}

void Screen::SetParticleScale(float reference) {
    if (Engine::ParticleSystem* particles = _particles.Get(); particles && reference != 0) {
        // The result depends on the local scale that this call then overwrites. Under a parent of
        // scale 1, a local scale of 2 and a reference of 1 give 4; the gravity multiplier for the
        // same reference is 4 if set before this call and 16 if set after it.
        const float s = ParticleScaleOver(reference);
        particles->transform()->SetLocalScale({s, s, s});
    }
}

void Screen::SetParticleGravityModifierMultiplier(float reference) {
    if (Engine::ParticleSystem* particles = _particles.Get(); particles && reference != 0) {
        particles->main().gravityModifier = ParticleScaleOver(reference);
    }
}

void Screen::OnPageSwiped(int page) {
    if (_buttonsLive) {
        // True because the swipe has already brought the page into view. Unlike a click, a swipe
        // sends no analytics from here and plays no sound.
        TryOpenTab(page, true);
    }
}

void Screen::UpdateLeaderboards() {
    if (!OpenPage()) {
        return;
    }
    UpdateBadgesForTabs();
    // The tab is fixed now: if the player changes tabs during the wait, the refresh still goes to
    // the board that was open when the update came.
    const int tab = _lastTab;
    WhenNotAnimating([this, tab] { UpdateLeaderboard(tab); });
}

void Screen::UpdateLeaderboard(int tab) {
    // Checked again here because the call may come after a wait, when the pages or the boards may
    // no longer be the same.
    LeaderboardView* page = tab >= 0 && static_cast<std::size_t>(tab) < _pages.size()
                                ? _pages[static_cast<std::size_t>(tab)].Get()
                                : nullptr;
    if (!page || !_tournament || static_cast<std::size_t>(tab) >= _tournament->Leaderboards.size()) {
        return;
    }
    const auto& progress = _tournament->Data.Progress();
    const auto i = static_cast<std::size_t>(tab);
    const std::int32_t seen = i < progress.SeenPlayerRanks.size() ? progress.SeenPlayerRanks[i] : -1;
    // The page gets the last seen rank before the visit is reported, so it can show the move from
    // the old place to the new one. The badges come last, from the progress after the visit.
    page->OnLeaderboardUpdated(seen, _tournament->GetPlayerRank(tab), _tournament->Leaderboards[i]);
    _tournament->OnLeaderboardVisited(tab);
    UpdateBadgesForTabs();
}

void Screen::OnTournamentUpdated() {
    TournamentsController* root = Root();
    // Compared by address: a different event object, even for a tournament of the same name,
    // closes the screen.
    if (root && root->CurrentTournamentEvent() && root->CurrentTournamentEvent() == _tournament) {
        UpdateLeaderboards();
        return;
    }
    ClickAnalytics(A::CloseAction::close);
    // Reset before Back, so another update cannot report the close and go back twice.
    _tournamentUpdated.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

} // namespace Corvane::Tallyrun::Tournaments
