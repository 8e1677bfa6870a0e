/*
 * Adds close buttons and a safe area to the shared content. The buttons are subscribed after the
 * base and run the callback from OnInit's data, and the base calls ConfigureSafeArea during each
 * show that has a manager.
 */
#include "awards/ui/screen/AwardsWindowContent.h"

#include "engine/core/ScreenUtils.h"
#include "engine/ui/Button.h"
#include "ui/windows/utils/SafeAreaContent.h"

namespace Corvane::Awards::UI {

void AwardsWindowContent::DescribeCopy(Engine::CopyDescription<AwardsWindowContent>& d) {
    d.Base<AwardsWindowContentBase>()
        .Reference(&AwardsWindowContent::_closeButtons)
        .Reference(&AwardsWindowContent::_safeArea);
}

void AwardsWindowContent::OnSubscribe() {
    AwardsWindowContentBase::OnSubscribe();
    // The base may return early when there are no tabs, but the buttons are hooked up regardless,
    // so an empty screen still closes.
    for (const Engine::Handle<Engine::Button>& button : _closeButtons) {
        if (!button) {
            continue;
        }
        _closeClicks.push_back(button->onClick().Subscribe([this] {
            if (Data().OnBackButtonClick) {
                Data().OnBackButtonClick();
            }
        }));
    }
}

void AwardsWindowContent::OnUnsubscribe() {
    AwardsWindowContentBase::OnUnsubscribe();
    _closeClicks.clear();
}

void AwardsWindowContent::ConfigureSafeArea() {
    if (VaneUI::SafeAreaContent* safeArea = _safeArea.Get(); safeArea && !Utils::ScreenUtils::IsTablet()) {
        safeArea->ApplyForce();
    }
}

} // namespace Corvane::Awards::UI
