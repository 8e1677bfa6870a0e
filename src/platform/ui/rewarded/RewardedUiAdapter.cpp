/*
 * Forwards the rewarded popup's open, close and back requests to the windows manager, which is
 * looked up anew for each call.
 */
#include "platform/ui/rewarded/RewardedUiAdapter.h"

#include "core/log/EngineConsole.h"
#include "platform/ui/rewarded/RewardedPopupVc.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Platform {

void RewardedUiAdapter::OpenPopup(const RewardedPopupVcSettings& settings) {
    VaneUI::IWindowsManager* windows = Windows();
    // A missing manager and a failed Open both end in the log line; nothing is thrown.
    if (!windows || !windows->Open<RewardedPopupVc>(settings, true)) {
        Log::EngineConsole::LogError("[Rewarded] no window to open the rewarded popup in");
    }
}

void RewardedUiAdapter::PopupClose() {
    if (VaneUI::IWindowsManager* windows = Windows())
        windows->Close<RewardedPopupVc>(true);
}

void RewardedUiAdapter::PopupBack() {
    if (VaneUI::IWindowsManager* windows = Windows())
        windows->Back();
}

} // namespace Corvane::Platform
