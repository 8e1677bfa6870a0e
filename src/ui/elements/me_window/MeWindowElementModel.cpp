/*
 * Runs a page's show and hide steps, through the page's own animation when one is available. An
 * animation receives both the page's logic step and the completion; without one, the two run at
 * once in that order. Animations stay off until InitAnimations has been called on a live page.
 */
#include "ui/elements/me_window/MeWindowElementModel.h"

#include "engine/GameObject.h"
#include "ui/windows/AbstractWindowContent.h"
#include "ui/windows/IWindowView.h"

namespace Corvane::UiElements {

// Looked up on the live page each time, so a destroyed page leaves no
// dangling animation behind.
VaneUI::IShowAnimation* MeWindowElementModel::ShowAnimation() const {
    VaneUI::AbstractWindowContent* page = Content();
    return _hasAnimations && page ? page->GetComponent<VaneUI::IShowAnimation>() : nullptr;
}

VaneUI::IHideAnimation* MeWindowElementModel::HideAnimation() const {
    VaneUI::AbstractWindowContent* page = Content();
    return _hasAnimations && page ? page->GetComponent<VaneUI::IHideAnimation>() : nullptr;
}

bool MeWindowElementModel::ShouldSpawnContent() const {
    return !Content() && Settings && Settings->GetContentTemplateFunc;
}

// Has to follow the spawning of the page: called earlier, it leaves the flag false and the lookups
// above keep returning null.
void MeWindowElementModel::InitAnimations() {
    if (Content())
        _hasAnimations = true;
}

void MeWindowElementModel::ShowContentWithAnimation(std::function<void()> onFinish) {
    // The animation may run this step later, so it captures a handle and skips a page destroyed
    // meanwhile.
    Engine::Handle<VaneUI::AbstractWindowContent> page = SpawnedContent;
    auto showLogic = [page] {
        if (VaneUI::AbstractWindowContent* live = page.Get())
            live->ShowLogic();
    };
    if (VaneUI::IShowAnimation* animation = ShowAnimation()) {
        animation->PlayShow(showLogic, std::move(onFinish));
        return;
    }
    showLogic();
    // Reached without a page too, so a caller waiting for the completion still gets it.
    if (onFinish)
        onFinish();
}

void MeWindowElementModel::HideContentWithAnimation(std::function<void()> onFinish) {
    Engine::Handle<VaneUI::AbstractWindowContent> page = SpawnedContent;
    auto hideLogic = [page] {
        if (VaneUI::AbstractWindowContent* live = page.Get())
            live->HideLogic();
    };
    if (VaneUI::IHideAnimation* animation = HideAnimation()) {
        animation->PlayHide(hideLogic, std::move(onFinish));
        return;
    }
    hideLogic();
    if (onFinish)
        onFinish();
}

} // namespace Corvane::UiElements
