#pragma once

#include "base/Subscription.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "menus/main_menu/BannersController.h"
#include "menus/main_menu/MainMenuTitleScoreContainer.h"
#include "menus/main_menu/StoreBadgeState.h"
#include "ui/elements/TabBarController.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
}

namespace Corvane::Tallyrun::Menus {

// The parts of the main menu's view that its template makes.
struct MainMenuWindowViewMembers {
    // The safe-area column whose direct children are the menu's rows.
    VaneUI::SafeAreaContent* ContentContainer = nullptr;
    MainMenuTitleScoreContainer* TitleOnlyContainer = nullptr;
    MainMenuTitleScoreContainer* TitleAndScoreContainer = nullptr;
    MainMenuTitleScoreContainer* ScoreOnlyContainerBig = nullptr;
    MainMenuTitleScoreContainer* ScoreOnlyContainerSmall = nullptr;
    BannersController* Banners = nullptr;
    Engine::GameObject* StartButtonContainer = nullptr;
    Engine::GameObject* ContinueRestartButtonsContainer = nullptr;
    UI::VaneButton* StartButton = nullptr;
    UI::VaneButton* ContinueButton = nullptr;
    UI::VaneButton* RestartButton = nullptr;
    UI::VaneButton* SettingsButton = nullptr;
    UI::VaneButton* StoreButton = nullptr;
    UI::VaneButton* AwardsButton = nullptr;
    Engine::GameObject* GameNameText = nullptr;
    Coins::CoinsCounter* CoinsCounter = nullptr;
    UiElements::TabBarController* TabBar = nullptr;
    Engine::GameObject* StoreBadge = nullptr;
    Engine::GameObject* StoreOnboardingPopover = nullptr;
    Engine::GameObject* ZendeskCounterParent = nullptr;
    Engine::TextComponent* ZendeskCounterText = nullptr;
    Engine::GameObject* AwardsCounterParent = nullptr;
    Engine::TextComponent* AwardsCounterText = nullptr;
};

// The main menu's view: the title row that fits, the start or the continue
// and restart buttons, the coins counter, the banner strip and the tab bar.
// Its show fades it in over 0.1 s.
class MainMenuWindowView final : public VaneUI::AbstractWindowView,
                                 public VaneUI::IShowAnimation,
                                 private MainMenuWindowViewMembers {
public:
    using Members = MainMenuWindowViewMembers;
    static constexpr const char* TemplateName = "menus.main_menu";
    static constexpr float _ShowAnimationTime = 0.1f;

    static void DescribeCopy(Engine::CopyDescription<MainMenuWindowView>& d);

    void SetMembers(const Members& members) { static_cast<Members&>(*this) = members; }
    const Members& Parts() const { return *this; }

    // The counter shows the menus' coins source; without one it is hidden.
    void Init() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

    // The six buttons' clicks (an empty handler leaves its button alone),
    // and the coins counter's subscription.
    void SubscribeButtons(std::function<void()> onStart, std::function<void()> onSettings,
                          std::function<void()> onRestart, std::function<void()> onContinue,
                          std::function<void()> onAwards, std::function<void()> onStore);
    // With an unfinished game: continue and restart; else start.
    void SetHasUnfinishedGame(bool hasUnfinishedGame);
    void SetScore(std::int32_t score);
    // Below 1 the counter hides.
    void SetZendeskUnreadMessageCount(int count);
    // Any value outside the enumeration is ArgumentOutOfRangeException("state").
    void SetStoreBadge(StoreBadgeState state);
    void SetUnwatchedAwardsCount(int count);
    // Picks the title row the column has room for: none before the safe area
    // is applied or while the column has no height; title only without a
    // score; title and score when that fits; else the score alone, big in
    // landscape and small in portrait.
    void UpdateContentLayout();
    void HideStoreOnboarding() const;

    MainMenuTitleScoreContainer* CurrentTitleContainer() const { return _currentTitleContainer; }
    BannersController* Banners() const { return MainMenuWindowViewMembers::Banners; }
    UiElements::TabBarController* TabBar() const { return MainMenuWindowViewMembers::TabBar; }

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;

protected:
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;

private:
    template <typename O> static O* MainMenuWindowView::*Member(O* Members::*member) {
        return static_cast<O * MainMenuWindowView::*>(member);
    }
    std::array<MainMenuTitleScoreContainer*, 4> TitleRows() const;
    MainMenuTitleScoreContainer* GetTitleContainer(float availableHeight, bool hasScore) const;

    std::int32_t _score = 0;
    MainMenuTitleScoreContainer* _currentTitleContainer = nullptr;
    Base::Subscription _safeAreaApplied;
};

} // namespace Corvane::Tallyrun::Menus
