#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/screens/ITournamentsUiWindows.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"
#include "tournaments/ui/screens/TournamentsScreenParts.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Transform;
class Button;
class Canvas;
class RectTransform;
class ScrollRect;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class SegmentedControlsV2;
}
namespace Corvane::Utils {
class Routine;
}

namespace Corvane::Tallyrun::Tournaments {

class FormatterUtils;
namespace UI {
class PlayerEntryFontsProvider;
class TournamentsLeaderboardsPrizesContainer;
} // namespace UI
class LeaderboardView;
class TournamentsUiController;
namespace Scroll {
class ScrollSnap;
}

// The running tournament's boards, one page each (total score first), with
// tabs when there are two, the countdown, help and play. Each board opens on
// the player's move since it was last seen; the server's replies refresh
// the open board; a failed refresh shows its popup and closes the screen;
// a gone tournament closes it; a finished one scrolls to the final place
// before the finish popups. Opened only by the UI controller. Main thread.
class TournamentsLeaderboardsScreenController : public VaneUI::AbstractWindowViewController,
                                                public VaneUI::IOpen<TournamentsScreenArgs>,
                                                public ILeaderboardsView {
public:
    static constexpr const char* TemplateName = "Tournaments.Leaderboards";
    static constexpr const char* ScreenID = "tournaments_leaderboards";
    // The page template every board is made from.
    static constexpr const char* PageTemplateName = "Tournaments.LeaderboardPage";

    enum class ActionAfterRequest { None = 0, Close = 1, ShowFailPopUp = 2 };

    static void DescribeCopy(Engine::CopyDescription<TournamentsLeaderboardsScreenController>& d);
    TournamentsLeaderboardsScreenController();
    ~TournamentsLeaderboardsScreenController() override;

    Engine::Handle<Engine::Canvas> _windowCanvas;
    Engine::Handle<Engine::Button> _backBtn;
    Engine::Handle<Engine::Button> _helpBtn;
    Engine::Handle<Engine::Button> _actionBtn;
    Engine::Handle<Engine::RectTransform> _actionBtnRect;
    Engine::Handle<Engine::TextComponent> _timerText;
    Engine::Handle<Engine::RectTransform> _leaderboardsContainer;
    Engine::Handle<Engine::ScrollRect> _parentScroll;
    Engine::Handle<Scroll::ScrollSnap> _parentScrollSnap;
    // The tabs and the area the boards take under them; either may be null.
    Engine::Handle<UiElements::SegmentedControlsV2> _tabs;
    Engine::Handle<Engine::RectTransform> _leaderboardsArea;
    // The band above the boards and the rest of the screen under it: with
    // both the screen has the prize strip's layout. Each may be null.
    Engine::Handle<Engine::RectTransform> _topRt;
    Engine::Handle<Engine::RectTransform> _bottomRt;
    // The strip of the open board's first three places; may be null: rows
    // that move up then play particles.
    Engine::Handle<UI::TournamentsLeaderboardsPrizesContainer> _prizesContainer;
    // The modal sheet's full-screen button behind it; null on the full screen.
    Engine::Handle<Engine::Button> _modalBackgroundBackButton;
    // Played on a row that moves up when there is no strip; may be null.
    Engine::Handle<Engine::ParticleSystem> _particles;
    std::vector<RankInfo> _ranksInfo;
    LeaderboardsLayoutConfiguratorConfig _layout;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const TournamentsScreenArgs& args) override;
    bool IsSettingsValid() const;
    void ProceedTournamentFinished(std::function<void()> onDone) override;
    virtual bool IsModal() const { return false; }

    void OnBackButton();
    void OnInfoButton();
    void OnPlayButton();
    void OnTabClicked(int index);
    void OnPageSwiped(int page);
    // The request's answer: a failure shows the fail popup and closes.
    void OnRequestAnswered(bool success);
    // The particles' scale and gravity against a reference scale: the
    // particle object's lossy scale times its own, over `reference`.
    void SetParticleScale(float reference);
    void SetParticleGravityModifierMultiplier(float reference);

    bool HasSegmentedControls() const { return _hasSegmentedControls; }
    int LastTab() const { return _lastTab; }
    TournamentsAnalytics::PopupType LeaderboardsType() const { return _leaderboardsType; }
    ActionAfterRequest PendingAction() const { return _action; }
    const std::vector<Engine::Handle<LeaderboardView>>& Pages() const { return _pages; }
    LeaderboardView* OpenPage() const;
    // The open board's kind and the avatar it offers, while its promotion
    // popup is still to come in this tournament.
    std::optional<std::pair<LeaderboardType, Events::TournamentsAvatarInfo>> CanShowPromotionPopup() const;
    std::vector<UI::RankData> CreateRanksData(const std::vector<Events::TrophyInfo>& trophies) const {
        return LeaderboardsScreenRules::CreateRanksData(trophies, _ranksInfo);
    }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnDestroy() override;
    void OnUnload() override;
    // Gives the open-screen flag and the orientation pin back to the module.
    void ReleaseModule();
    void Update() override;
    virtual void GoBack();

private:
    TournamentsController* Root() const;
    TournamentsUiController* Ui() const;
    void ConfigureView(Events::TournamentEvent& tournament);
    void ConfigureTabs();
    void UpdateContentLayout();
    // The band of `UpdateContentLayout`'s height at the top, the boards'
    // area under it.
    void SplitForPrizes(bool hasTabs);
    void InitPrizes();
    bool TryOpenTab(int index, bool isAlreadyOpened);
    bool OpenTab(int index, bool isAlreadyOpened, bool animateOpen);
    void InitLeaderboard(int index);
    void PlacePages();
    // The content layout now, the pages, tabs and snapper a frame later.
    void RelayoutBoards();
    void UpdateBadgesForTabs();
    void UpdateLeaderboards();
    void UpdateLeaderboard(int tab);
    void OnTournamentUpdated();
    bool AnyPageAnimating() const;
    // The screen keeps its orientation while a board animates.
    void PinOrientationWhileAnimating();
    // The tutorial when it is due, else the open board's promotion popup,
    // a frame later either way.
    void TryShowTutorialOrPromotion();
    bool TryShowTutorial();
    void TryShowPromotionPopup();
    std::optional<Events::TournamentsAvatarInfo> PromotionFor(LeaderboardType type) const;
    void PlayFlyGiftAnimation();
    void OpenAnalytics() const;
    void ClickAnalytics(TournamentsAnalytics::CloseAction action) const;
    void PlayClick() const;
    const TournamentsScreenServices* Services() const { return _args ? _args->Services : nullptr; }
    void StartTimer();
    void RefreshTimer();
    void WhenNotAnimating(std::function<void()> then);
    UI::LeaderboardPlayerEntryTheme Theme() const;

    std::optional<TournamentsScreenArgs> _args;
    Events::TournamentEvent* _tournament = nullptr;
    TournamentsAnalytics::PopupType _leaderboardsType = TournamentsAnalytics::PopupType::tr_screen;
    ActionAfterRequest _action = ActionAfterRequest::None;
    void ConfigureParticles();
    // Moves the particles' parent to `target` and plays them.
    void OnParticlesRequired(Engine::Transform* target);
    float ParticleScaleOver(float reference) const;
    std::vector<Engine::Handle<LeaderboardView>> _pages;
    int _lastTab = -1;
    bool _hasSegmentedControls = false;
    bool _buttonsLive = false;
    TournamentsScreenParts::ScreenHold _hold;
    std::vector<Base::Subscription> _clicks;
    // The running wait for the boards' animations to end.
    std::vector<Base::Subscription> _animationWaits;
    // Each page's animating changes, for the orientation pin.
    std::vector<Base::Subscription> _animatingWatch;
    std::vector<Base::Subscription> _particleRequests;
    bool _orientationPinned = false;
    // The page width the boards were last placed at.
    float _pagesWidth = -1;
    bool _relayoutDue = false;
    Base::Subscription _tournamentUpdated;
    Base::Subscription _pageSwiped;
    // Bumped when a wait for the boards' animations is cancelled.
    int _waitGeneration = 0;
    float _timerLeft = 0;
    std::unique_ptr<FormatterUtils> _formatter;
    std::unique_ptr<UI::PlayerEntryFontsProvider> _rowFonts;
};

// The sheet the result screen's widget opens: always refreshed from the
// server, its play button does nothing, it never opens the tutorial, and
// its player's row counts its score up.
class TournamentsLeaderboardsModalScreenController final : public TournamentsLeaderboardsScreenController {
public:
    static constexpr const char* ModalTemplateName = "Tournaments.LeaderboardsModal";
    // How long the sheet takes to slide off a phone's screen.
    static constexpr float SheetCloseSeconds = 0.4f;
    static void DescribeCopy(Engine::CopyDescription<TournamentsLeaderboardsModalScreenController>& d);
    bool IsModal() const override { return true; }

protected:
    void GoBack() override;
};

} // namespace Corvane::Tallyrun::Tournaments
