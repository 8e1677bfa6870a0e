/*
 * Shows the state its controller hands it and picks one of four title rows by the height left in
 * the content column. SetScore stores the score and writes it to the current row only, so
 * UpdateContentLayout must run afterwards for the choice of row to follow. The layout waits until
 * the content container has been applied, and runs again on show and whenever the container is
 * applied anew. The template may leave parts out, so most methods test a part before using it.
 */
#include "menus/main_menu/MainMenuWindowView.h"

#include "base/Exceptions.h"
#include "economy/ui/views/coins/CoinsCounterData.h"
#include "engine/CanvasGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "menus/main_menu/MenuServices.h"

#include <string>

namespace Corvane::Tallyrun::Menus {

void MainMenuWindowView::DescribeCopy(Engine::CopyDescription<MainMenuWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(Member(&Members::ContentContainer))
        .Reference(Member(&Members::TitleOnlyContainer))
        .Reference(Member(&Members::TitleAndScoreContainer))
        .Reference(Member(&Members::ScoreOnlyContainerBig))
        .Reference(Member(&Members::ScoreOnlyContainerSmall))
        .Reference(Member(&Members::Banners))
        .Reference(Member(&Members::StartButtonContainer))
        .Reference(Member(&Members::ContinueRestartButtonsContainer))
        .Reference(Member(&Members::StartButton))
        .Reference(Member(&Members::ContinueButton))
        .Reference(Member(&Members::RestartButton))
        .Reference(Member(&Members::SettingsButton))
        .Reference(Member(&Members::StoreButton))
        .Reference(Member(&Members::AwardsButton))
        .Reference(Member(&Members::GameNameText))
        .Reference(Member(&Members::CoinsCounter))
        .Reference(Member(&Members::TabBar))
        .Reference(Member(&Members::StoreBadge))
        .Reference(Member(&Members::StoreOnboardingPopover))
        .Reference(Member(&Members::ZendeskCounterParent))
        .Reference(Member(&Members::ZendeskCounterText))
        .Reference(Member(&Members::AwardsCounterParent))
        .Reference(Member(&Members::AwardsCounterText));
}

namespace {

// A missing part is passed over, so callers need no check of their own.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Switches the component's whole game object, not just the component.
void SetActive(const Engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

} // namespace

// Entries are null for rows the template lacks, so users of the array test each one.
std::array<MainMenuTitleScoreContainer*, 4> MainMenuWindowView::TitleRows() const {
    return {TitleOnlyContainer, TitleAndScoreContainer, ScoreOnlyContainerBig, ScoreOnlyContainerSmall};
}

void MainMenuWindowView::Init() {
    AbstractWindowView::Init();
    // A starting choice, so that a score set before the first layout has a row to go to.
    _currentTitleContainer = TitleAndScoreContainer;
    if (Banners()) {
        Banners()->Initialize();
    }
    if (CoinsCounter) {
        const auto services = MenuServices::Find();
        if (services && services->Coins) {
            CoinsCounter->OnInit(Coins::CoinsCounterData{services->Coins, services->Localization});
        } else {
            // With no coins to count, the counter is hidden instead of being initialised.
            CoinsCounter->gameObject()->SetActive(false);
        }
    }
}

void MainMenuWindowView::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    AbstractWindowView::OnOrientationChanged(orientation);
    if (Banners()) {
        Banners()->OnOrientationChanged(orientation);
    }
}

void MainMenuWindowView::SubscribeButtons(std::function<void()> onStart, std::function<void()> onSettings,
                                          std::function<void()> onRestart, std::function<void()> onContinue,
                                          std::function<void()> onAwards, std::function<void()> onStore) {
    // The pairs point at the parameters, so each handler can be moved into its button without a
    // copy. A missing button or an empty handler is skipped.
    const std::pair<UI::VaneButton*, std::function<void()>*> bindings[] = {
        {StartButton, &onStart},       {SettingsButton, &onSettings}, {RestartButton, &onRestart},
        {ContinueButton, &onContinue}, {AwardsButton, &onAwards},     {StoreButton, &onStore},
    };
    for (const auto& [button, handler] : bindings) {
        if (button && *handler) {
            button->Subscribe(std::move(*handler));
        }
    }
    if (CoinsCounter) {
        CoinsCounter->OnSubscribe();
    }
}

void MainMenuWindowView::OnUnsubscribe() {
    for (UI::VaneButton* button :
         {StartButton, SettingsButton, RestartButton, ContinueButton, AwardsButton, StoreButton}) {
        if (button) {
            // Drops every handler on the button, including one added outside SubscribeButtons.
            button->UnsubscribeAll();
        }
    }
    if (CoinsCounter) {
        CoinsCounter->OnUnsubscribe();
    }
}

void MainMenuWindowView::ShowLogic(std::function<void()> onComplete) {
    AbstractWindowView::ShowLogic(std::move(onComplete));
    // Lays out at once in case the container is already applied; otherwise this call returns early
    // and the subscription below does the work later.
    UpdateContentLayout();
    if (ContentContainer) {
        _safeAreaApplied = ContentContainer->Applied().Subscribe([this] { UpdateContentLayout(); });
    }
    if (CoinsCounter) {
        CoinsCounter->ShowLogic();
    }
}

void MainMenuWindowView::HideLogic(std::function<void()> onComplete) {
    if (CoinsCounter) {
        CoinsCounter->HideLogic();
    }
    HideStoreOnboarding();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void MainMenuWindowView::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    // Runs before the fade begins, so the content is set up while the view is still to be faded
    // in.
    if (showLogic) {
        showLogic();
    }
    // A group already on the object is reused; its alpha starts at 0 and the tween brings it to 1.
    auto* group = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (!group) {
        group = gameObject()->AddComponent<Engine::CanvasGroup>();
    }
    group->SetEnabled(true);
    group->SetAlpha(0);
    Engine::Tweens::Alpha(group, 1, _ShowAnimationTime)
        .SetLink(gameObject())
        .OnComplete([group = Engine::Handle<Engine::CanvasGroup>(group), onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
            // The group is removed once the fade is over, so the next show adds a new one. It is
            // reached through a handle because onComplete, which runs first, may have destroyed
            // it.
            if (Engine::CanvasGroup* made = group.Get()) {
                Engine::Object::Destroy(made);
            }
        });
}

void MainMenuWindowView::SetHasUnfinishedGame(bool hasUnfinishedGame) {
    SetActive(StartButtonContainer, !hasUnfinishedGame);
    SetActive(ContinueRestartButtonsContainer, hasUnfinishedGame);
    SetActive(ContinueButton, true);
}

void MainMenuWindowView::SetScore(std::int32_t score) {
    _score = score;
    // The other rows keep their old text until UpdateContentLayout makes one of them current and
    // writes the score to it.
    if (_currentTitleContainer) {
        _currentTitleContainer->SetScore(score);
    }
}

void MainMenuWindowView::SetZendeskUnreadMessageCount(int count) {
    if (!ZendeskCounterParent) {
        return;
    }
    // A count of 3 shows the badge with "3"; 0 or a negative count hides it and empties the text.
    ZendeskCounterParent->SetActive(count >= 1);
    if (ZendeskCounterText) {
        ZendeskCounterText->SetText(count >= 1 ? std::to_string(count) : std::string());
    }
}

void MainMenuWindowView::SetStoreBadge(StoreBadgeState state) {
    switch (state) {
    case StoreBadgeState::Inactive:
        SetActive(StoreBadge, false);
        return;
    case StoreBadgeState::Onboarding:
        SetActive(StoreBadge, true);
        return;
    }
    // Both cases above return, so only a value that is neither of them gets here.
    throw Base::ArgumentOutOfRangeException("state");
}

void MainMenuWindowView::SetUnwatchedAwardsCount(int count) {
    SetActive(AwardsCounterParent, count > 0);
    if (AwardsCounterText) {
        AwardsCounterText->SetText(count > 0 ? std::to_string(count) : std::string());
    }
}

void MainMenuWindowView::HideStoreOnboarding() const {
    SetActive(StoreOnboardingPopover, false);
}

void MainMenuWindowView::UpdateContentLayout() {
    if (!ContentContainer || !ContentContainer->IsApplied()) {
        return;
    }
    Engine::RectTransform* column = ContentContainer->rectTransform();
    const float height = column->rect().height;
    // A column of height 0 has no room to share out yet, so the current row is kept until a later
    // call.
    if (height == 0) {
        return;
    }
    const auto rows = TitleRows();
    float taken = 0;
    for (int i = 0; i < column->childCount(); ++i) {
        Engine::GameObject* child = column->GetChild(i)->gameObject();
        if (!child->activeSelf()) {
            continue;
        }
        // The title rows are left out of the sum, since the room being worked out is the room for
        // one of them.
        if (std::find_if(rows.begin(), rows.end(), [child](const MainMenuTitleScoreContainer* row) {
                return row && row->gameObject() == child;
            }) != rows.end()) {
            continue;
        }
        const auto* element = child->GetComponent<Engine::LayoutElement>();
        // Only children that take part in the layout with a positive minimum height use up room; a
        // disabled element or one that ignores the layout adds nothing.
        if (element && element->enabled() && !element->ignoreLayout() && element->minHeight() > 0) {
            taken += element->minHeight();
        }
    }
    // All rows go off before the chosen one goes on, so two never stay visible together.
    for (MainMenuTitleScoreContainer* row : rows) {
        SetActive(row, false);
    }
    // In a column 700 high whose other children need 560, 140 is left and a title and score row of
    // 130 fits. If they need 580, only 120 is left and a score-only row is taken.
    _currentTitleContainer = GetTitleContainer(height - taken, _score > 0);
    SetActive(_currentTitleContainer, true);
    if (_currentTitleContainer) {
        _currentTitleContainer->SetScore(_score);
    }
}

MainMenuTitleScoreContainer* MainMenuWindowView::GetTitleContainer(float availableHeight,
                                                                   bool hasScore) const {
    // A score of 0 counts as none, and then the title stands alone whatever the height.
    if (!hasScore) {
        return TitleOnlyContainer;
    }
    if (TitleAndScoreContainer && availableHeight >= TitleAndScoreContainer->Height()) {
        return TitleAndScoreContainer;
    }
    // The orientation alone decides here, and the remaining height is not compared again. The
    // result is null when the template lacks that row, which the caller allows for.
    return Utils::ScreenUtils::IsLandscape() ? ScoreOnlyContainerBig : ScoreOnlyContainerSmall;
}

} // namespace Corvane::Tallyrun::Menus
