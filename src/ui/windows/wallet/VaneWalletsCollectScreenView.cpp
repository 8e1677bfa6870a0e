/*
 * Runs the collect screen's visible side: showing and hiding, the choice of layout, button clicks
 * and notice of size changes. Showing and hiding go to animation callbacks when those are set, and
 * otherwise the given steps run directly. The layout is looked up from the width of the safe area
 * on each request, so nothing is cached here. Click subscriptions gather in one list until the
 * unsubscribe step empties it.
 */
#include "ui/windows/wallet/VaneWalletsCollectScreenView.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <algorithm>
#include <utility>

namespace Corvane::VaneUI::Wallet {

void VaneWalletsCollectScreenView::DescribeCopy(Engine::CopyDescription<VaneWalletsCollectScreenView>& d) {
    d.Base<AbstractWindowView>()
        .Field(&VaneWalletsCollectScreenView::Animation)
        .Reference(&VaneWalletsCollectScreenView::Canvas)
        .Field(&VaneWalletsCollectScreenView::LayoutSettingsList)
        .Reference(&VaneWalletsCollectScreenView::RowTemplate)
        .Field(&VaneWalletsCollectScreenView::LargeItemScreenWidth)
        .Reference(&VaneWalletsCollectScreenView::SafeAreaContentRect)
        .Reference(&VaneWalletsCollectScreenView::ItemsRectTransform)
        .Reference(&VaneWalletsCollectScreenView::ItemsParent)
        .Reference(&VaneWalletsCollectScreenView::Background)
        .Reference(&VaneWalletsCollectScreenView::ContentGraphicRaycaster)
        .Reference(&VaneWalletsCollectScreenView::SafeAreaComponent)
        .Reference(&VaneWalletsCollectScreenView::RootRect)
        .Reference(&VaneWalletsCollectScreenView::WidgetEmptyRect)
        .Reference(&VaneWalletsCollectScreenView::ButtonParentRect)
        .Reference(&VaneWalletsCollectScreenView::ButtonRect)
        .Reference(&VaneWalletsCollectScreenView::ButtonCanvasGroup)
        .Reference(&VaneWalletsCollectScreenView::Button)
        .Reference(&VaneWalletsCollectScreenView::ForceQuitButton)
        .Field(&VaneWalletsCollectScreenView::ButtonMaxSize)
        .Field(&VaneWalletsCollectScreenView::ButtonPadding);
}

void VaneWalletsCollectScreenView::PlayShow(std::function<void()> showLogic,
                                            std::function<void()> onComplete) {
    // Done before either path below, so the content takes no raycasts once the show begins; this
    // method does not enable it again.
    if (auto* raycaster = ContentGraphicRaycaster.Get()) {
        raycaster->SetEnabled(false);
    }
    // The callback takes over both steps, and the return keeps them from also running here after
    // they were moved away.
    if (PlayShowAnimationCallback) {
        PlayShowAnimationCallback(std::move(showLogic), std::move(onComplete));
        return;
    }
    if (showLogic) {
        showLogic();
    }
    if (onComplete) {
        onComplete();
    }
}

void VaneWalletsCollectScreenView::PlayHide(std::function<void()> hideLogic,
                                            std::function<void()> onComplete) {
    if (PlayHideAnimationCallback) {
        PlayHideAnimationCallback(std::move(hideLogic), std::move(onComplete));
        return;
    }
    if (onComplete) {
        onComplete();
    }
    if (hideLogic) {
        hideLogic();
    }
}

void VaneWalletsCollectScreenView::ShowLogic(std::function<void()> onComplete) {
    // The object becomes active first, so the base show logic works on an active object.
    gameObject()->SetActive(true);
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

void VaneWalletsCollectScreenView::HideLogic(std::function<void()> onComplete) {
    // The base gets an empty callback so that onComplete runs only after the object has been
    // deactivated.
    AbstractWindowView::HideLogic({});
    gameObject()->SetActive(false);
    if (onComplete) {
        onComplete();
    }
}

VaneWalletLayoutType VaneWalletsCollectScreenView::GetLayoutType(float fullscreenWidth) const {
    // The threshold itself counts as large: with a threshold of 1000, a width of 1000 gives Large
    // and 999 gives Small.
    return fullscreenWidth >= LargeItemScreenWidth ? VaneWalletLayoutType::Large
                                                   : VaneWalletLayoutType::Small;
}

// Returns the first entry of the matching type, or null if there is none. The pointer refers into
// LayoutSettingsList, so it must not be kept across changes to that list.
const VaneWalletsCollectScreenView::LayoutSettings* VaneWalletsCollectScreenView::GetLayoutSettings() const {
    const auto* area = SafeAreaContentRect.Get();
    // A missing safe area counts as width 0, which gives Small for any positive threshold.
    const VaneWalletLayoutType type = GetLayoutType(area ? area->rect().width : 0);
    const auto it = std::ranges::find(LayoutSettingsList, type, &LayoutSettings::LayoutType);
    return it == LayoutSettingsList.end() ? nullptr : &*it;
}

// Each call adds another handler, so a second call without OnUnsubscribe between them makes one
// click run both. Without a button, onClick is dropped.
void VaneWalletsCollectScreenView::Subscribe(std::function<void()> onClick) {
    if (auto* button = Button.Get()) {
        _clicks.push_back(button->onClick().Subscribe(std::move(onClick)));
    }
}

void VaneWalletsCollectScreenView::OnUnsubscribe() {
    _clicks.clear();
}

void VaneWalletsCollectScreenView::OnRectTransformDimensionsChange() {
    const auto* root = RootRect.Get();
    if (!root) {
        return;
    }
    const Engine::Vector2 size{root->rect().width, root->rect().height};
    const Engine::Vector2 d = size - _lastSize;
    // Compares the squared distance, so the limit is a change of about 0.00001 units. Smaller
    // changes leave _lastSize alone and can add up until they pass it.
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        // Stored before the callback, so a nested call caused by it compares against the new size
        // and does not repeat the notice.
        _lastSize = size;
        if (RectTransformDimensionsChange) {
            RectTransformDimensionsChange();
        }
    }
}

} // namespace Corvane::VaneUI::Wallet
