#pragma once

#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "economy/api/IAnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui/window/api/IGameScreenWidget.h"
#include "game_ui/window/banner/AdsBannerManager.h"
#include "game_ui/window/score/ScoreView.h"
#include "game_ui/window/score/TextSizeAnimation.h"
#include "session/api/GameType.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"

#include <functional>
#include <memory>
#include <string>
namespace Corvane::Tallyrun::Boosters {
class IBoosterButtonAnimator;
class IBoosterViewController;
} // namespace Corvane::Tallyrun::Boosters
namespace Corvane::Tallyrun::Data {
class HighScoresViewData;
}
namespace Corvane::Tallyrun::Gameplay {
class SeedView;
}
namespace Corvane::Tallyrun::UI {
class TextWithArabicFixer;
}
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {
class BonusModificatorTagContainerView;
}

namespace Corvane::Tallyrun::GameUi {

class BoardScrollButtonsContent;
class DigitsPanelView;
class EmojiPopupContainerView;
class GameWindowServices;
class OneShotParticles;

// The members of the game window's view that its template makes; any may
// be null.
struct GameWindowViewMembers {
    UI::VaneButton* Back = nullptr;
    UI::VaneButton* Store = nullptr;
    UI::VaneButton* Settings = nullptr;
    Engine::RectTransform* NavigationBar = nullptr;
    Engine::RectTransform* BoardSize = nullptr;
    Engine::GameObject* BestScoreView = nullptr;
    Engine::TextComponent* BestScoreRightTitle = nullptr;
    Engine::TextComponent* BestScoreRightNumber = nullptr;
    // Set through these in Arabic: shaped, lines in reading order.
    UI::TextWithArabicFixer* BestScoreRightNumberText = nullptr;
    Engine::GameObject* BestScoreIcon = nullptr;
    Engine::TextComponent* StageLeftTitle = nullptr;
    UI::TextWithArabicFixer* StageLeftTitleText = nullptr;
    Engine::TextComponent* StageLeftNumber = nullptr;
    UI::TextWithArabicFixer* StageLeftNumberText = nullptr;
    Engine::TextComponent* GameTitle = nullptr;
    Engine::GameObject* Trophy = nullptr;
    Engine::CanvasGroup* BestScoreGroup = nullptr;
    TextSizeAnimation* NewHighScoreText = nullptr;
    ScoreView* Score = nullptr;
    Engine::GameObject* StoreBadge = nullptr;
    Engine::GameObject* StorePopover = nullptr;
    Engine::Image* EndGameOverlay = nullptr;
    GameWindowHandAnimations* Hands = nullptr;
    Engine::GameObject* TopShadow = nullptr;
    Engine::GameObject* TopBackground = nullptr;
    Engine::TextComponent* NewStageText = nullptr;
    Engine::CanvasGroup* NewStageGroup = nullptr;
    // Bursts around the new stage's title and the record text, shown only
    // while they play.
    OneShotParticles* NewStageParticles = nullptr;
    OneShotParticles* NewRecordParticles = nullptr;
    Engine::GameObject* ZendeskCounterParent = nullptr;
    Engine::TextComponent* ZendeskCounterText = nullptr;
    AdsBannerManager* Banner = nullptr;
    Engine::GameObject* DefaultModeCup = nullptr;
    Engine::GameObject* StarTargetContent = nullptr;
    Engine::Image* StarTargetFill = nullptr;
    Engine::GameObject* LockTargetContent = nullptr;
    Engine::Image* LockTargetFill = nullptr;
    Engine::RectTransform* TopContainerScore = nullptr;
    Engine::RectTransform* TopContainerSingleStage = nullptr;
    Engine::RectTransform* ScoresAndStageContainer = nullptr;
    Engine::RectTransform* ScoreContainer = nullptr;
    Engine::RectTransform* HintTooltipRoot = nullptr;
    // The bar along the bottom that holds the booster buttons' places.
    Engine::RectTransform* Toolbar = nullptr;
    // The places the booster buttons are made in.
    Engine::RectTransform* HintPosition = nullptr;
    Engine::RectTransform* HintTabPosition = nullptr;
    Engine::RectTransform* AddPosition = nullptr;
    Engine::RectTransform* AddTabPosition = nullptr;
    Engine::RectTransform* AddBoardSlot = nullptr;
    Engine::RectTransform* HammerPosition = nullptr;
    Engine::RectTransform* WidgetContainer = nullptr;
    // In the top bar, where the title is while coins are off.
    Coins::CoinsCounter* CoinsCounter = nullptr;
    // The emoji popups over the board.
    EmojiPopupContainerView* EmojiContainer = nullptr;
    // The digits left on the board, off until the panel is on for the player.
    DigitsPanelView* DigitsPanel = nullptr;
    // In the top bar, right of the back button: the held bonuses.
    Gameplay::ChooseBonus::BonusModificatorTagContainerView* BonusTags = nullptr;
    // Top right, over the score: where the developer menu is made.
    Engine::RectTransform* RuntimeDebugMenuContainer = nullptr;
    // Under the header: the coin bet's progress bubbles, hidden without a bet.
    ExtraChallenge::ExtraChallengeGameWindowContent* BetProgress = nullptr;
    // At the toolbar's right end: the board's scroll buttons, hidden until
    // the board has rows to scroll to.
    BoardScrollButtonsContent* ScrollButtons = nullptr;
    // Over the board's top left: where the field's seed came from, shown in
    // developer runs only; the scene binds it, the window never calls it.
    Gameplay::SeedView* Seed = nullptr;
};

// The view of the game window: every member of the screen around the board,
// and the layout and effects its controller asks for. Made by the builder
// registered as "GameWindowView"; the builder hands it its members.
class GameWindowView final : public VaneUI::AbstractWindowView, private GameWindowViewMembers {
public:
    using Members = GameWindowViewMembers;
    // A copy of the template keeps every member, pointing into the copy.
    static void DescribeCopy(Engine::CopyDescription<GameWindowView>& d);

    static constexpr const char* GoalLocalizationKey = "game_screen_goal";
    static constexpr float BottomBarHeightPhone = 85;
    static constexpr float BottomBarHeightTablet = 127;
    static constexpr float BottomBarHeightTabletLand = 93;
    static constexpr float ExtraChallengeScoresAndStageContainerHeight = 35;
    static constexpr float AddOnGameBoardOffset = 1.1f;
    static constexpr int CountNumberInRow = 9;
    static constexpr float AddOnTabTabletOffset = 32;
    // The score row stands this far inside each edge of the board.
    static constexpr float ScoresPanelInset = 12;
    // The bottom bar of the device now: a phone's, or a tablet's in the
    // screen's orientation.
    static float BottomBarHeight();
    // The new stage's title course, without loops.
    static constexpr float NewStageAnimationLength = 2.83f;

    void SetMembers(const Members& members) { static_cast<Members&>(*this) = members; }
    const Members& Parts() const { return *this; }

    void Init() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

    // Layout of the booster buttons: 0 classic, 1 toolbar, 2 toolbar with
    // the add button on the board.
    int ButtonLayoutType() const { return _layoutType; }
    bool IsHintToolbarButton() const { return _layoutType > 0; }
    bool IsAddOnGameBoard() const { return _layoutType == 2; }
    // Layouts 1 and 2: the toolbar's add button (layout 1) left of the hint
    // and the hammer right of it, each midway between the hint and the
    // window's edge on a phone, a fixed gap beside the hint on a tablet.
    void SetAddOnTabPosition();

    // The buttons and their animators; null where the layout has none.
    const std::shared_ptr<Boosters::IBoosterViewController>& HintsViewController() const {
        return _hints.View;
    }
    const std::shared_ptr<Boosters::IBoosterViewController>& AddViewController() const { return _adds.View; }
    const std::shared_ptr<Boosters::IBoosterViewController>& HammersViewController() const {
        return _hammers.View;
    }
    const std::shared_ptr<Boosters::IBoosterButtonAnimator>& HintAnimationController() const {
        return _hints.Animator;
    }
    const std::shared_ptr<Boosters::IBoosterButtonAnimator>& AddsAnimationController() const {
        return _adds.Animator;
    }
    const std::shared_ptr<Boosters::IBoosterButtonAnimator>& HammerAnimationController() const {
        return _hammers.Animator;
    }
    GameWindowHandAnimations* HandAnimations() const { return _m.Hands; }
    ScoreView* GetScoreView() const { return _m.Score; }
    Engine::RectTransform* RuntimeDebugMenuContainer() const { return _m.RuntimeDebugMenuContainer; }
    Engine::Image* EndGameAnimationOverlay() const { return _m.EndGameOverlay; }
    Engine::RectTransform* HintTooltipRoot() const { return _m.HintTooltipRoot; }
    Engine::RectTransform* WidgetContainer() const { return _m.WidgetContainer; }
    AdsBannerManager* BannerManager() const { return _m.Banner; }
    Coins::CoinsCounter* GetCoinsCounter() const { return _m.CoinsCounter; }
    // The coins counter's value, which counts coins granted on the screen up
    // before they are added; null when the counter does not count.
    std::shared_ptr<Coins::IAnimatedCoinsValueProvider> AnimatedCoinsValueProvider() const;
    EmojiPopupContainerView* GetEmojiContainer() const { return _m.EmojiContainer; }
    Gameplay::SeedView* GetSeedView() const { return _m.Seed; }
    DigitsPanelView* GetDigitsPanel() const { return _m.DigitsPanel; }
    BoardScrollButtonsContent* ScrollButtons() const { return _m.ScrollButtons; }
    Gameplay::ChooseBonus::BonusModificatorTagContainerView* BonusTagContainerView() const {
        return _m.BonusTags;
    }
    ExtraChallenge::ExtraChallengeGameWindowContent* BetProgress() const { return _m.BetProgress; }
    bool UseStarFill() const { return _currentGameType == Gameplay::GameType::Daily; }
    int GetOnboardingState() const;

    void SetGameTitleIsEnabled(bool enabled);
    void SetHeader(bool showScoreHeader);
    void HideBestScore();
    void EnableRightPanelGoalText();
    void SetTargetScore(Gameplay::GameType gameType, int target, int current);
    void SetTargetProgress(float progress);
    void SetStage(const std::string& title, const std::string& number, bool show);
    void SetTitle(const std::string& text, Engine::Color color);
    // Right to left, the top bar reads the other way: back at the right with
    // its arrow pointing right, settings and the store at the left.
    void SetRightToLeft(bool rightToLeft);
    void SetZendeskUnreadMessageCount(int count);
    void SetStoreButtonEnabled(bool enabled);
    void SetStoreBadge(bool shown);
    // The bubble under the store button that points the player to it.
    void SetStorePopoverShown(bool shown);
    // The score row takes the board's width, less the inset on either side.
    void SetScoresPanelToBoardLayout(Engine::RectTransform* board);
    // The same two frames later.
    void SetScoresPanelToBoardRoutine(Engine::RectTransform* board);
    void StartHighScoreTextAnimation(const std::string& text, bool immediately);
    void PlayNewRecordParticles();
    void PlayHighScoreRecordFade(const std::shared_ptr<Data::HighScoresViewData>& data);
    void SetHighScoreRightPanelText(const Data::HighScoresViewData& data);
    void SetTrophyState(bool active);
    void OnRemoveRecord();
    // Plays the new stage's title; completes after its length on the game
    // clock, or as cancelled with `ct`.
    Core::Tasks::Task<> ShowNewStageAnimation(Core::Tasks::CancellationToken ct, const std::string& text);
    void StartEndGameOverlayAnimation(Gameplay::GameType gameType, bool isWin, float delay,
                                      float skipTotalTime);
    // Places the on-board add button after the last cell view.
    void SetPositionBoardAdd(bool isImmediately);
    void ShowOrHideAddOnGameBoard(bool isShow, bool isImmediately);
    void ShowHideShadows(Engine::Vector2 scrollPosition, bool isScrollEnabled);
    void UpdateBoardPos();
    // While the digits panel shows, the board area gives up its room at the
    // bottom, so that no row scrolls under the panel.
    float DigitsPanelRoom() const;
    // The board area's room at the bottom: the toolbar, a drawn banner, the
    // digits panel and the developer menu.
    float BottomRoom() const;
    // Moves what stands on the toolbar's top (the hint's tooltip, the
    // developer menu) by the toolbar top's `rise`.
    void RaiseOverToolbar(float rise);
    void OnDigitsPanelShownChanged();
    // While the developer menu stands on the toolbar, the board area gives
    // up its height too, so that the menu covers no cell at any size; called
    // when the menu is made or goes.
    float DebugMenuRoom() const;
    void OnDebugMenuShownChanged();
    // The gap between the developer menu and the toolbar under it, and
    // between the menu and the board above it.
    static constexpr float DebugMenuGap = 4;
    // The board's scroll view over the board area (BoardSize, not null).
    void PlaceBoard();
    void FitDigitsPanelToBoard();
    void ConfigureModeView(const GameWindowView& oldView);
    // The buttons' actions; empty ones are not wired.
    using VaneUI::AbstractWindowView::Subscribe;
    void Subscribe(std::function<void()> onBack, std::function<void()> onSettings,
                   std::function<void()> onStore);
    // A banner height report.
    void AdsBannerManagerOnHeightUpdated(float height);
    // The board area's authored layout height (its size delta), which the
    // banner room is compared with.
    void SetBoardAreaLayoutHeight(float sizeDeltaY) { _boardAreaLayoutHeight = sizeDeltaY; }
    // Makes the module widget over the widget container, initialised with
    // the container and the zero point, and makes it the slot's current one
    // until the view goes. Nothing without a container or a widget made.
    void InitGameScreenWidget(std::shared_ptr<GameScreenWidgets> widgets);
    // Null while the view has none.
    IGameScreenWidget* GameScreenWidget() const { return _gameScreenWidget.get(); }

protected:
    void OnUnsubscribe() override;
    void OnDestroy() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    void CreateHintAndAdd();
    void ApplyBannerHeight();
    AdsBannerManager::Services BannerServices() const;
    struct Button {
        std::shared_ptr<Boosters::IBoosterViewController> View;
        std::shared_ptr<Boosters::IBoosterButtonAnimator> Animator;
        Engine::RectTransform* Tooltip = nullptr;
    };
    // The boosters' tooltips stand above the digits strip while it shows,
    // else a gap above their buttons.
    void RaiseTooltipsOverDigitsPanel();
    Button MakeButton(int kind, Engine::RectTransform* slot) const;
    void ShowAddBoard(bool show, bool isImmediately);

    template <typename O> static O* GameWindowView::*Member(O* Members::*member) {
        return static_cast<O * GameWindowView::*>(member);
    }

    Members& _m = *this;
    std::shared_ptr<const GameWindowServices> _services;
    Button _hints;
    Button _adds;
    Button _hammers;
    Engine::Sequence _sequenceNewStage;
    std::shared_ptr<GameScreenWidgets> _gameScreenWidgets;
    std::unique_ptr<IGameScreenWidget> _gameScreenWidget;
    Gameplay::GameType _currentGameType = Gameplay::GameType::Default;
    int _layoutType = 0;
    float _latestAdBannerHeight = -1;
    // The banner height the board makes room for: 0 while none is drawn.
    float _drawnBannerHeight = 0;
    float _boardAreaLayoutHeight = 0;
    Base::Subscription _bannerHeight;
};

} // namespace Corvane::Tallyrun::GameUi
