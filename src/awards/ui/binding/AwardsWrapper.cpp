/*
 * Opens and closes the awards screen, asking the stored function for the windows manager on each
 * call instead of keeping the pointer.
 */
#include "awards/ui/binding/AwardsWrapper.h"

#include "awards/ui/screen/AwardsScreenVc.h"
#include "engine/core/ScreenUtils.h"
#include "ui/elements/VaneTransition.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Awards::UI {

void AwardsWrapper::OpenAwards() {
    // Calling an empty std::function throws, so it is tested first; an empty function and a null
    // manager then end alike.
    VaneUI::IWindowsManager* windows = _windows ? _windows() : nullptr;
    if (!windows) {
        return;
    }
    windows->Open<AwardsScreenVc>(
        std::make_shared<UiElements::VaneTransition>(UiElements::VaneTransitionType::Forward,
                                                     UiElements::VaneTransitionDirection::DownToUp),
        Utils::ScreenUtils::IsTablet());
}

void AwardsWrapper::CloseAwards() {
    if (VaneUI::IWindowsManager* windows = _windows ? _windows() : nullptr) {
        windows->Close<AwardsScreenVc>(true);
    }
}

} // namespace Corvane::Awards::UI
