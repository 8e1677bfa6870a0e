/*
 * Lets the result screen drive a card of either widget kit through the same calls, by forwarding
 * them to the card component that the adapter made. CreateInstance copies the template, keeps a
 * handle to the new card and relays its show and hide events; Initialize then passes the data on,
 * so it has to come second. While the handle has no card, calls do nothing or answer with null,
 * false or a shared animation. Where the kits differ, the choice is made at compile time.
 */
#include "daily_challenge/ui/result/DailyChallengeWidgetAdapter.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <type_traits>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

// Both kits call their card class AbstractWidgetController, so only the namespace tells them
// apart. Used with if constexpr, this drops the other kit's branch from the instantiation, so a
// card class needn't have the functions called there.
template <typename Card> constexpr bool IsLegacy = std::is_same_v<Card, UiElements::AbstractWidgetController>;

} // namespace

template <typename Card, typename Data>
Engine::RectTransform* DailyChallengeCardAdapter<Card, Data>::Transform() const {
    const Card* card = _instance.Get();
    return card ? card->gameObject()->rectTransform() : nullptr;
}

template <typename Card, typename Data>
Engine::CanvasGroup* DailyChallengeCardAdapter<Card, Data>::Group() const {
    Card* card = _instance.Get();
    return card ? card->Group() : nullptr;
}

template <typename Card, typename Data>
Engine::RectTransform* DailyChallengeCardAdapter<Card, Data>::ContentParent() const {
    Card* card = _instance.Get();
    return card ? card->ContentParent() : nullptr;
}

// Shared is the answer without a card, so ShowWidgetsAnimation won't queue an empty adapter for an
// isolated animation.
template <typename Card, typename Data>
UiElements::WidgetAnimationType DailyChallengeCardAdapter<Card, Data>::AnimationType() const {
    const Card* card = _instance.Get();
    return card ? card->AnimationType() : UiElements::WidgetAnimationType::Shared;
}

template <typename Card, typename Data> bool DailyChallengeCardAdapter<Card, Data>::HasAnimation() const {
    const Card* card = _instance.Get();
    return card && card->HasAnimation();
}

template <typename Card, typename Data>
bool DailyChallengeCardAdapter<Card, Data>::IsNeedFocusForAnimation() const {
    const Card* card = _instance.Get();
    return card && card->IsNeedFocusForAnimation();
}

template <typename Card, typename Data>
Engine::GameObject* DailyChallengeCardAdapter<Card, Data>::GetInstanceView() const {
    const Card* card = _instance.Get();
    return card ? card->gameObject() : nullptr;
}

template <typename Card, typename Data>
void DailyChallengeCardAdapter<Card, Data>::CreateInstance(Engine::Transform* parent) {
    const Card* original = Template.Get();
    if (!original)
        return;
    Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject(), parent);
    Card* card = copy ? copy->GetComponent<Card>() : nullptr;
    // Stored even when null, so after a failed copy the adapter behaves as one without a card.
    _instance = card;
    if (!card)
        return;
    // The callbacks hold this adapter's address. That works because adapters can't be copied and
    // the screen moves only the pointers to them.
    _show = card->OnShow().Subscribe([this] { OnShowEventInvocator(); });
    _hide = card->OnHide().Subscribe([this] { OnHideEventInvocator(); });
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::Subscribe() {
    if (Card* card = _instance.Get())
        card->Subscribe();
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::Unsubscribe() {
    if (Card* card = _instance.Get())
        card->Unsubscribe();
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::Show() {
    if (Card* card = _instance.Get())
        card->Show();
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::Hide() {
    if (Card* card = _instance.Get())
        card->Hide();
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::Initialize() {
    Card* card = _instance.Get();
    if (!card)
        return;
    // The older kit's card needs Init before it is given its data.
    if constexpr (IsLegacy<Card>)
        card->Init();
    card->Initialize(WidgetData);
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::OnOrientationChanged() {
    if (Card* card = _instance.Get())
        card->OnOrientationChanged();
}

// A card of the older kit isn't told of the request; for it this compiles to an empty body.
template <typename Card, typename Data>
void DailyChallengeCardAdapter<Card, Data>::OnWidgetTerminationRequest(
    const VaneUI::Widgets::VaneWidgetId& id) {
    if constexpr (!IsLegacy<Card>) {
        if (Card* card = _instance.Get())
            card->OnWidgetTerminationRequest(id);
    }
}

// Without a card the completion runs at once. PlayWidgetsIsolatedAnimations waits for it before
// going on to the next card, so dropping it would leave the final callback uncalled.
template <typename Card, typename Data>
void DailyChallengeCardAdapter<Card, Data>::LaunchAnimation(std::function<void()> onComplete) {
    if (Card* card = _instance.Get()) {
        card->LaunchAnimation(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// A missing card answers false, so it doesn't make the screen lay itself out as if it had cards.
template <typename Card, typename Data> bool DailyChallengeCardAdapter<Card, Data>::GetWidgetStateOnShow() {
    Card* card = _instance.Get();
    return card && card->GetWidgetStateOnShow();
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::OnScreenShow() {
    if constexpr (!IsLegacy<Card>) {
        if (Card* card = _instance.Get())
            card->OnScreenShow();
    }
}

template <typename Card, typename Data> void DailyChallengeCardAdapter<Card, Data>::OnScreenHide() {
    if constexpr (!IsLegacy<Card>) {
        if (Card* card = _instance.Get())
            card->OnScreenHide();
    }
}

// The member definitions are visible only in this file, so both kits are instantiated here,
// matching the extern declarations in the header. An adapter for another card type would need its
// own line in both places, or its users wouldn't link.
template class DailyChallengeCardAdapter<VaneUI::Widgets::AbstractWidgetController,
                                         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData>>;
template class DailyChallengeCardAdapter<UiElements::AbstractWidgetController, std::any>;

} // namespace Corvane::Tallyrun::DailyChallenge
