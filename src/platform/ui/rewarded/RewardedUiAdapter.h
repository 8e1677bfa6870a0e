#pragma once

#include "platform/rewarded/IRewardedUiAdapter.h"

#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Platform {

// The game's window operations for the rewarded popup, on the windows
// manager of the scene that is open (asked again at every call). With no
// scene's manager the popup cannot open: the request is told it closed.
class RewardedUiAdapter final : public IRewardedUiAdapter {
public:
    using WindowsLookup = std::function<VaneUI::IWindowsManager*()>;

    // The scene that opens sets its manager, and clears it when it unloads.
    void SetWindows(WindowsLookup windows) { _windows = std::move(windows); }

    void OpenPopup(const RewardedPopupVcSettings& settings) override;
    void PopupClose() override;
    void PopupBack() override;
    void PopupCrossClick() override {}
    std::optional<RewardedMaskTarget> GetMaskTarget() override { return std::nullopt; }

private:
    VaneUI::IWindowsManager* Windows() const { return _windows ? _windows() : nullptr; }

    WindowsLookup _windows;
};

} // namespace Corvane::Platform
