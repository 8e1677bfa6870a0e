#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"

#include "engine/Canvas.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/content/FormatterUtils.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/ITournamentsUiAdapter.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"
#include "tournaments/ui/screens/LeaderboardView.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace A = TournamentsAnalytics;
using Screen = TournamentsLeaderboardsScreenController;
namespace {
using Ext = ::Corvane::Extensions::GamehostEngineComponentExt;
} // namespace

void Screen::DescribeCopy(Engine::CopyDescription<Screen>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&Screen::_windowCanvas)
        .Reference(&Screen::_backBtn)
        .Reference(&Screen::_helpBtn)
        .Reference(&Screen::_actionBtn)
        .Reference(&Screen::_actionBtnRect)
        .Reference(&Screen::_timerText)
        .Reference(&Screen::_leaderboardsContainer)
        .Reference(&Screen::_parentScroll)
        .Reference(&Screen::_parentScrollSnap)
        .Reference(&Screen::_tabs)
        .Reference(&Screen::_leaderboardsArea)
        .Reference(&Screen::_topRt)
        .Reference(&Screen::_bottomRt)
        .Reference(&Screen::_prizesContainer)
        .Reference(&Screen::_modalBackgroundBackButton)
        .Field(&Screen::_ranksInfo)
        .Field(&Screen::_layout);
}

void TournamentsLeaderboardsModalScreenController::DescribeCopy(
    Engine::CopyDescription<TournamentsLeaderboardsModalScreenController>& d) {
    d.Base<Screen>();
}

TournamentsController* Screen::Root() const {
    return _args && _args->Services ? _args->Services->Root : nullptr;
}

TournamentsUiController* Screen::Ui() const {
    return TournamentsScreenParts::Ui(Services());
}

void Screen::Open(const TournamentsScreenArgs& args) {
    _args = args;
}

bool Screen::IsSettingsValid() const {
    return _args && _args->Services && _args->Settings.Tournament &&
           _args->Settings.Tournament->HasLeaderboards();
}

LeaderboardView* Screen::OpenPage() const {
    return _lastTab >= 0 && static_cast<std::size_t>(_lastTab) < _pages.size()
               ? _pages[static_cast<std::size_t>(_lastTab)].Get()
               : nullptr;
}

void Screen::OpenAnalytics() const {
    if (IsSettingsValid()) {
        A::TournamentScreen(_args->Settings.Tournament->Name, _leaderboardsType,
                            _args->Settings.Placement.value_or(""), -1);
    }
}

void Screen::ClickAnalytics(A::CloseAction action) const {
    if (IsSettingsValid()) {
        A::TournamentScreenAction(_args->Settings.Tournament->Name, _leaderboardsType, action);
    }
}

void Screen::PlayClick() const {
    TournamentsScreenParts::PlayClick(Services());
}

// ---- showing ----

void Screen::ShowLogic(std::function<void()> onComplete) {
    if (!IsSettingsValid()) {
        _args.reset();
        AbstractWindowViewController::ShowLogic(std::move(onComplete));
        return;
    }
    TournamentsController* root = Root();
    Events::TournamentEvent& tournament = *_args->Settings.Tournament;
    if (root && root->Data()) {
        root->Data()->UiAdapter().OnLeaderboardsOpened();
    }
    tournament.Data.SetVisitedTournamentScreen(true);
    _hold.Take();
    TournamentsScreenParts::ApplyScreenSorting(Services(), _windowCanvas.Get());
    if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
        _pageSwiped = snap->OnPageSwiped().Subscribe([this](int page) { OnPageSwiped(page); });
    }
    InitPrizes();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    tournament.Data.SetVisitedLeaderboards(true, static_cast<std::int32_t>(tournament.Leaderboards.size()));
    ConfigureView(tournament);
    _leaderboardsType = LeaderboardsScreenRules::ScreenKind(tournament.Leaderboards.size(), 0);
    OpenAnalytics();
    // Without a tournament server there is nothing to refresh: the stored
    // boards show, as they do for any game offline.
    if ((_args->Settings.SendRequest || IsModal()) && root && root->BackendController() &&
        root->BackendController()->HasServerLink()) {
        Engine::Handle<Screen> self = this;
        root->BackendController()->RequestTournamentInfo(RequestReason::click, [self](bool success) {
            if (Screen* screen = self.Get()) {
                screen->OnRequestAnswered(success);
            }
        });
    }
    if (root) {
        _tournamentUpdated = root->TournamentUpdated.Subscribe([this] { OnTournamentUpdated(); });
    }
}

void Screen::OnRequestAnswered(bool success) {
    if (success || !IsShown()) {
        return;
    }
    if (IsSubscribed()) {
        _action = ActionAfterRequest::Close;
        if (TournamentsUiController* ui = Ui()) {
            ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail, {});
        }
    } else {
        _action = ActionAfterRequest::ShowFailPopUp;
    }
}

void Screen::ConfigureView(Events::TournamentEvent& tournament) {
    _tournament = &tournament;
    _lastTab = -1;
    StartTimer();
    _hasSegmentedControls = tournament.Leaderboards.size() > 1;
    UpdateContentLayout();
    ConfigureTabs();
    OpenTab(0, true, false);
}

void Screen::ConfigureTabs() {
    UiElements::SegmentedControlsV2* tabs = _tabs.Get();
    if (!tabs) {
        return;
    }
    tabs->gameObject()->SetActive(_hasSegmentedControls);
    if (!_hasSegmentedControls) {
        return;
    }
    const Localization::LocalizationControllerBase* texts = _args->Services->Localization.get();
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < _tournament->Leaderboards.size(); ++i) {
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
    TournamentsAvatarController* avatars = root ? root->AvatarController() : nullptr;
    if (avatars) {
        shown.EarnsPrize = [avatars](const Events::LeaderboardUserData& user) {
            return avatars->TryGetAvatarToReceiveForUser(user.Type(), user.Pos).has_value();
        };
    }
    prizes->Init(avatars, std::move(shown),
                 root && root->Settings() && root->Settings()->UseStarIconForPlayerOnLeaderboard);
    prizes->OnShow();
}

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

void Screen::UpdateContentLayout() {
    Engine::RectTransform* area = _leaderboardsArea.Get();
    if (!area) {
        return;
    }
    const LeaderboardsDevice device{::Corvane::Utils::ScreenUtils::IsTablet(),
                                    ::Corvane::Utils::ScreenUtils::IsLandscape()};
    const UiElements::SegmentedControlsV2* tabs = _tabs.Get();
    const bool hasTabs = _hasSegmentedControls && tabs;
    if (_topRt.Get() && _bottomRt.Get()) {
        SplitForPrizes(hasTabs);
    } else {
        const float tabsHeight = tabs ? tabs->rectTransform()->rect().height : 0;
        area->SetOffsetMax({area->offsetMax().x,
                            LeaderboardsScreenRules::BoardTopEdge(_layout, hasTabs, tabsHeight, device)});
    }
    if (Engine::RectTransform* button = _actionBtnRect.Get()) {
        area->SetOffsetMin(
            {area->offsetMin().x, LeaderboardsScreenRules::BoardBottomEdge(_layout, button->sizeDelta().y,
                                                                           button->anchoredPosition().y)});
        button->SetSizeDelta({static_cast<float>(LeaderboardsScreenRules::ButtonWidth(_layout, device)),
                              button->sizeDelta().y});
    }
    if (UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get()) {
        prizes->ConfigureView();
    }
}

// ---- boards ----

bool Screen::TryOpenTab(int index, bool isAlreadyOpened) {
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
    if (!_tournament || index < 0 || static_cast<std::size_t>(index) >= _tournament->Leaderboards.size()) {
        return false;
    }
    _lastTab = index;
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
        page->ShowLeaderboard(LeaderboardsOpenData(*_tournament, tab), _tournament->Leaderboards[i]);
        if (!isAlreadyOpened) {
            if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
                snap->ChangePage(index, animateOpen);
            }
        }
        _tournament->OnLeaderboardVisited(tab);
        UpdateBadgesForTabs();
        TryShowTutorialOrPromotion();
        opened = true;
    }
    return opened;
}

void Screen::InitLeaderboard(int index) {
    const auto i = static_cast<std::size_t>(index);
    Engine::RectTransform* container = _leaderboardsContainer.Get();
    if (!_tournament || !container) {
        return;
    }
    while (_pages.size() <= i) {
        Engine::GameObject* made = Engine::Instantiate(PageTemplateName, container, {});
        LeaderboardView* page = made ? made->GetComponent<LeaderboardView>() : nullptr;
        if (!page) {
            return;
        }
        if (TournamentsController* root = Root();
            root && root->Settings() && root->Settings()->UseSwipeForLeaderboards) {
            page->InitOuterScroll(_parentScroll.Get(), _parentScrollSnap.Get());
        }
        _pages.emplace_back(page);
        _animatingWatch.push_back(
            page->OnAnimatingStateChanged.Subscribe([this] { PinOrientationWhileAnimating(); }));
        PlacePages();
    }
    LeaderboardView* page = _pages[i].Get();
    if (!page || page->IsInited()) {
        return;
    }
    const Events::LeaderboardData& board = _tournament->Leaderboards[i];
    UI::PlayerEntryConfig config;
    if (const auto trophies = _tournament->AvailableTrophies.find(board.type);
        trophies != _tournament->AvailableTrophies.end()) {
        config.RanksData = CreateRanksData(trophies->second);
    }
    config.Theme = Theme();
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
    Engine::Handle<Screen> self = this;
    config.HidePopovers = [self] {
        if (Screen* screen = self.Get()) {
            for (const auto& held : screen->_pages) {
                if (LeaderboardView* shown = held.Get()) {
                    shown->HidePopovers();
                }
            }
        }
    };
    if (TournamentsController* root = Root(); root && root->AvatarController()) {
        const TournamentsAvatarController* avatars = root->AvatarController();
        config.EarnsPrize = [avatars, type = board.type](const Events::LeaderboardUserData& user) {
            return avatars->TryGetAvatarToReceiveForUser(type, user.Pos).has_value();
        };
        config.PrizeAvatarId = [avatars, type = board.type](const Events::LeaderboardUserData& user) {
            const auto prize = avatars->TryGetAvatarToReceiveForUser(type, user.Pos);
            return prize ? prize->Id : 0u;
        };
    }
    const auto promotionUpOrDue = [self] {
        const Screen* screen = self.Get();
        TournamentsUiController* ui = screen ? screen->Ui() : nullptr;
        return ui && (ui->IsShowingPromotionPopup() || screen->CanShowPromotionPopup());
    };
    config.GiftArrivesByFlight = promotionUpOrDue;
    const auto& progress = _tournament->Data.Progress();
    const std::int32_t seen = i < progress.SeenPlayerRanks.size() ? progress.SeenPlayerRanks[i] : -1;
    // Without the strip, a row that moves up plays particles instead.
    UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get();
    page->Init(std::move(config), seen, _tournament->GetPlayerRank(index), board, IsModal(),
               prizes == nullptr, promotionUpOrDue, prizes);
    if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
        snap->Configure(static_cast<int>(_tournament->Leaderboards.size()));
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
    _pagesWidth = width;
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

UI::LeaderboardPlayerEntryTheme Screen::Theme() const {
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
        tabs->SetControlBadge(
            tab, LeaderboardsScreenRules::TabNeedsBadge(tab, _lastTab, differs, promotion) ? "!" : "", false);
    }
}

void Screen::OnTabClicked(int index) {
    if (!_buttonsLive || !TryOpenTab(index, false)) {
        return;
    }
    _leaderboardsType = index != 0 ? A::PopupType::tr_screen_best_tab : A::PopupType::tr_screen_sum_tab;
    OpenAnalytics();
    PlayClick();
}

void Screen::OnPageSwiped(int page) {
    if (_buttonsLive) {
        TryOpenTab(page, true);
    }
}

bool Screen::AnyPageAnimating() const {
    for (const auto& held : _pages) {
        if (const LeaderboardView* page = held.Get(); page && page->Animating()) {
            return true;
        }
    }
    return false;
}

void Screen::PinOrientationWhileAnimating() {
    const bool animating = IsShown() && AnyPageAnimating();
    TournamentsUiController* ui = Ui();
    if (animating == _orientationPinned || !ui) {
        return;
    }
    _orientationPinned = animating;
    if (animating) {
        ui->DisableAutorotation();
    } else {
        ui->EnableAutorotation();
    }
}

void Screen::WhenNotAnimating(std::function<void()> then) {
    const int generation = ++_waitGeneration;
    // One wait at a time: a new one replaces the last.
    _animationWaits.clear();
    if (!AnyPageAnimating()) {
        then();
        return;
    }
    // Checked again at every change of a board's animating state.
    auto shared = std::make_shared<std::function<void()>>(std::move(then));
    for (const auto& held : _pages) {
        if (LeaderboardView* page = held.Get()) {
            _animationWaits.push_back(page->OnAnimatingStateChanged.Subscribe([this, generation, shared] {
                if (generation != _waitGeneration || AnyPageAnimating() || !*shared) {
                    return;
                }
                auto run = std::move(*shared);
                *shared = {};
                run();
            }));
        }
    }
}

void Screen::UpdateLeaderboards() {
    if (!OpenPage()) {
        return;
    }
    UpdateBadgesForTabs();
    const int tab = _lastTab;
    WhenNotAnimating([this, tab] { UpdateLeaderboard(tab); });
}

void Screen::UpdateLeaderboard(int tab) {
    LeaderboardView* page = tab >= 0 && static_cast<std::size_t>(tab) < _pages.size()
                                ? _pages[static_cast<std::size_t>(tab)].Get()
                                : nullptr;
    if (!page || !_tournament || static_cast<std::size_t>(tab) >= _tournament->Leaderboards.size()) {
        return;
    }
    const auto& progress = _tournament->Data.Progress();
    const auto i = static_cast<std::size_t>(tab);
    const std::int32_t seen = i < progress.SeenPlayerRanks.size() ? progress.SeenPlayerRanks[i] : -1;
    page->OnLeaderboardUpdated(seen, _tournament->GetPlayerRank(tab), _tournament->Leaderboards[i]);
    _tournament->OnLeaderboardVisited(tab);
    UpdateBadgesForTabs();
}

void Screen::OnTournamentUpdated() {
    TournamentsController* root = Root();
    if (root && root->CurrentTournamentEvent() && root->CurrentTournamentEvent() == _tournament) {
        UpdateLeaderboards();
        return;
    }
    ClickAnalytics(A::CloseAction::close);
    _tournamentUpdated.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void Screen::ProceedTournamentFinished(std::function<void()> onDone) {
    _action = ActionAfterRequest::None;
    LeaderboardView* page = OpenPage();
    if (!page) {
        // An empty screen has nothing to play out: the popups come at once.
        if (onDone) {
            onDone();
        }
        return;
    }
    _buttonsLive = false;
    _clicks.clear();
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Unsubscribe();
    }
    const int tab = _lastTab;
    WhenNotAnimating([this, tab, onDone = std::move(onDone)] {
        LeaderboardView* open = OpenPage();
        if (!open || !_tournament) {
            if (onDone) {
                onDone();
            }
            return;
        }
        open->ScrollToPlayer(LeaderboardsOpenData(-1, _tournament->GetPlayerRank(tab)), true);
        WhenNotAnimating(onDone);
    });
}

// ---- buttons ----

void Screen::OnSubscribe() {
    _clicks = TournamentsScreenParts::SubscribeClicks(
        {{_backBtn.Get(), [this] { OnBackButton(); }},
         {_helpBtn.Get(), [this] { OnInfoButton(); }},
         {_actionBtn.Get(), [this] { OnPlayButton(); }},
         {_modalBackgroundBackButton.Get(), [this] { OnBackButton(); }}});
    _buttonsLive = true;
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Subscribe();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnBackButton(); });
    }
    if (_action == ActionAfterRequest::Close) {
        _action = ActionAfterRequest::None;
        Ext::DelayFrames(
            this, [this] { GoBack(); }, 1);
    } else if (_action == ActionAfterRequest::ShowFailPopUp) {
        _action = ActionAfterRequest::Close;
        Ext::DelayFrames(
            this,
            [this] {
                if (TournamentsUiController* ui = Ui()) {
                    ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail, {});
                }
            },
            1);
    }
    TryShowTutorialOrPromotion();
}

void Screen::OnUnsubscribe() {
    _clicks.clear();
    _buttonsLive = false;
    if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
        tabs->Unsubscribe();
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void Screen::TryShowTutorialOrPromotion() {
    if (!TryShowTutorial()) {
        TryShowPromotionPopup();
    }
}

bool Screen::TryShowTutorial() {
    TournamentsUiController* ui = Ui();
    if (IsModal() || !ui || ui->IsTutorialPopUpShown()) {
        return false;
    }
    Ext::DelayFrames(
        this,
        [this] {
            if (TournamentsUiController* shown = Ui();
                shown && !shown->IsTutorialPopUpShown() && IsSubscribed()) {
                shown->ShowTutorialPopUp();
            }
        },
        1);
    return true;
}

std::optional<Events::TournamentsAvatarInfo> Screen::PromotionFor(LeaderboardType type) const {
    TournamentsController* root = Root();
    TournamentsUiController* ui = Ui();
    if (type == LeaderboardType::None || !ui || !root || !root->AvatarController() ||
        !root->AvatarController()->HasAvatars() || !ui->CanShowPromotionPopup(type)) {
        return std::nullopt;
    }
    return root->AvatarController()->GetAvatarInfoForLeaderboard(type);
}

std::optional<std::pair<LeaderboardType, Events::TournamentsAvatarInfo>>
Screen::CanShowPromotionPopup() const {
    if (!_tournament || _lastTab < 0 ||
        static_cast<std::size_t>(_lastTab) >= _tournament->Leaderboards.size()) {
        return std::nullopt;
    }
    const LeaderboardType type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
    if (auto prize = PromotionFor(type)) {
        return std::pair{type, *prize};
    }
    return std::nullopt;
}

void Screen::TryShowPromotionPopup() {
    if (!CanShowPromotionPopup()) {
        return;
    }
    Ext::DelayFrames(
        this,
        [this] {
            const auto promotion = IsSubscribed() ? CanShowPromotionPopup() : std::nullopt;
            TournamentsUiController* ui = Ui();
            if (!promotion || !ui) {
                return;
            }
            Engine::Handle<Screen> self = this;
            ui->ShowPromotionPopup(promotion->first, promotion->second, [self] {
                if (Screen* screen = self.Get()) {
                    screen->PlayFlyGiftAnimation();
                }
            });
        },
        1);
}

void Screen::PlayFlyGiftAnimation() {
    LeaderboardView* page = OpenPage();
    TournamentsController* root = Root();
    if (!page || !_tournament || !root) {
        return;
    }
    if (!page->CanPlayFlyGiftAnimation()) {
        // Without every prize picture there is nothing to fly: the gifts
        // that waited for the flight show where they are.
        page->RevealGifts();
        return;
    }
    const LeaderboardType type = _tournament->Leaderboards[static_cast<std::size_t>(_lastTab)].type;
    std::optional<Events::TournamentsAvatarInfo> prize;
    if (const TournamentsAvatarController* avatars = root->AvatarController()) {
        prize = avatars->GetAvatarInfoForLeaderboard(type);
    }
    const std::int32_t order = root->Settings() ? root->Settings()->PopUpSortingOrder : -1;
    page->PlayFlyGiftAnimation(order, prize ? prize->MaxPlace : 0);
}

void Screen::OnBackButton() {
    PlayClick();
    ClickAnalytics(IsModal() ? A::CloseAction::done : A::CloseAction::back);
    GoBack();
}

void Screen::GoBack() {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void TournamentsLeaderboardsModalScreenController::GoBack() {
    // The sheet slides away: down on a phone, as a modal on a tablet.
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

void Screen::OnInfoButton() {
    ClickAnalytics(A::CloseAction::info);
    PlayClick();
    if (TournamentsUiController* ui = Ui()) {
        ui->ShowTutorialPopUp();
    }
}

void Screen::OnPlayButton() {
    if (IsModal()) {
        return;
    }
    ClickAnalytics(A::CloseAction::play);
    PlayClick();
    TournamentsScreenParts::PlayLevel(Services(), _actionBtnRect.Get());
}

// ---- countdown, hiding ----

void Screen::StartTimer() {
    if (!_formatter && _args && _args->Services) {
        _formatter = std::make_unique<FormatterUtils>(_args->Services->Localization);
    }
    _timerLeft = 1;
    RefreshTimer();
}

void Screen::Update() {
    if (!_tournament) {
        return;
    }
    // A screen opened before its window had its size (its first layout
    // reports no change), or a window resized without turning: the pages
    // and tabs follow the new width.
    if (const Scroll::ScrollSnap* snap = _parentScrollSnap.Get();
        snap && _pagesWidth >= 0 && snap->Width() != _pagesWidth && !_relayoutDue) {
        RelayoutBoards();
    }
    _timerLeft -= Engine::Time::unscaledDeltaTime();
    if (_timerLeft <= 0) {
        _timerLeft = 1;
        RefreshTimer();
    }
}

void Screen::RefreshTimer() {
    TournamentsController* root = Root();
    Engine::TextComponent* text = _timerText.Get();
    if (!_tournament || !root || !text || !_formatter) {
        return;
    }
    const std::int64_t now = root->Clock() ? root->Clock()->ServerTimeStamp() : 0;
    const std::int64_t remaining = std::max<std::int64_t>(0, _tournament->FinishDate - now);
    _formatter->Update();
    text->SetText(_formatter->FormatTime(std::chrono::seconds(remaining)));
}

void Screen::HideLogic(std::function<void()> onComplete) {
    TournamentsUiController* ui = Ui();
    TournamentsController* root = Root();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _hold.Release(ui);
    _pageSwiped.Reset();
    _tournamentUpdated.Reset();
    ++_waitGeneration;
    _animationWaits.clear();
    for (const auto& held : _pages) {
        if (LeaderboardView* page = held.Get()) {
            page->HideLeaderboard();
        }
    }
    if (_hasSegmentedControls) {
        if (UiElements::SegmentedControlsV2* tabs = _tabs.Get()) {
            tabs->SelectControl(0, false);
        }
        if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
            snap->ChangePage(0, false);
        }
    }
    _tournament = nullptr;
    _action = ActionAfterRequest::None;
    if (UI::TournamentsLeaderboardsPrizesContainer* prizes = _prizesContainer.Get()) {
        prizes->OnHide();
    }
    PinOrientationWhileAnimating();
    if (root && root->Data()) {
        root->Data()->UiAdapter().OnLeaderboardsClosed();
    }
    if (root && root->AvatarController()) {
        root->AvatarController()->UnloadAllAvatars();
    }
}

void Screen::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    RelayoutBoards();
}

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
            if (Scroll::ScrollSnap* snap = _parentScrollSnap.Get()) {
                snap->OnOrientationChanged();
            }
            if (UiElements::SegmentedControlsV2* tabs = _tabs.Get(); tabs && _hasSegmentedControls) {
                tabs->OnRotate();
            }
        },
        1);
}

Screen::TournamentsLeaderboardsScreenController() = default;
Screen::~TournamentsLeaderboardsScreenController() = default;

void Screen::ReleaseModule() {
    if (_hold.IsHeld())
        _hold.Release(Ui());
    if (TournamentsUiController* ui = _orientationPinned ? Ui() : nullptr) {
        ui->EnableAutorotation();
    }
    _orientationPinned = false;
}

void Screen::OnUnload() {
    ReleaseModule();
}

void Screen::OnDestroy() {
    // After an unload the module may be gone (a window destroyed when its
    // owner quits): nothing is asked of it unless still held.
    ReleaseModule();
    _animatingWatch.clear();
    _animationWaits.clear();
    _clicks.clear();
    _tournamentUpdated.Reset();
    _pageSwiped.Reset();
    AbstractWindowViewController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Tournaments
