/*
 * Gives the events' popups their animation choice, their close handling and their ids. HideLogic
 * and AfterHide work as a pair through IsRealHide: the first raises it, the second reads it to
 * decide whether OnRealClose follows OnHidden.
 */
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"

#include "events/framework/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventCorePopupVcBase::DescribeCopy(Engine::CopyDescription<CommonEventCorePopupVcBase>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&CommonEventCorePopupVcBase::_animation)
        .Field(&CommonEventCorePopupVcBase::_ui);
}

SubControllerLocalization* CommonEventCorePopupVcBase::FrameworkTexts() const {
    return _ui ? &_ui->Localization() : nullptr;
}

void CommonEventCorePopupVcBase::InitShowHideAnimations() {
    SubControllerUi* ui = _ui;
    auto* animation = _animation.Get();
    // The flag is asked once and the result serves both directions, so show and hide are either
    // both animated or both not.
    if (ui && !ui->IsAnimatedOpen())
        animation = nullptr;
    _showAnimation = animation;
    _hideAnimation = animation;
}

void CommonEventCorePopupVcBase::HideLogic(std::function<void()> onComplete) {
    // Raised before the base runs, so an AfterHide reached from within that call already sees a
    // close.
    IsRealHide = true;
    VaneUI::AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void CommonEventCorePopupVcBase::AfterHide() {
    OnHidden();
    if (IsRealHide)
        OnRealClose();
    VaneUI::AbstractWindowViewController::AfterHide();
}

namespace CommonPopupFamily {

std::string WindowId(const CommonPopupIdentity& popup, const std::optional<std::string>& screenId) {
    return screenId ? *screenId : popup.WindowId;
}

std::string AnalyticsScreen(const CommonPopupIdentity& popup, const std::optional<std::string>& screenId) {
    // With an empty ScreenId the promo popup gets "" as its window id but "g_promo_popup" here.
    return screenId && !screenId->empty() ? *screenId : popup.Screen;
}

} // namespace CommonPopupFamily

} // namespace Corvane::Tallyrun::Events::Core
