#pragma once

#include "awards/AwardKinds.h"
#include "awards/records/AwardType.h"

#include <functional>
#include <memory>

namespace Corvane::VaneUI {
class IWindowTransition;
}
namespace Corvane::UiElements {
class ToastController;
}
namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Awards::UI {

// The awards screen's open argument. Without one the header shows the done
// button and the screen closes sliding down (Back, UpToDown).
struct AwardsScreenData {
    bool IsBackButtonType = false;
    // None: the default close transition.
    std::shared_ptr<VaneUI::IWindowTransition> CloseTransition;
};

// What a host gives the awards content: the manager, the back action (none
// in a page of another window) and a toast of its own (none: the content's).
struct AwardsWindowContentData {
    AwardsManager* Manager = nullptr;
    std::function<void()> OnBackButtonClick;
    UiElements::ToastController* ToastController = nullptr;
};

// The award kind a tab's toast watches: cups on Challenges, trophies else.
constexpr AwardType TabAwardType(AwardsTabType tab) {
    return tab == AwardsTabType::Challenges ? AwardType::Challenge : AwardType::Event;
}

} // namespace Corvane::Awards::UI
