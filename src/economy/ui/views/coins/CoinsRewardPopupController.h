#pragma once

#include "economy/ui/views/coins/CoinsRewardPopupView.h"
#include "ui/windows/WindowControllerBase.h"

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Coins {

// The coin box popup's window, opened as a popup by the coin box card. The
// back key does nothing while it is up; it closes itself by going back one
// window at the end of either path. Its services come with its view.
class CoinsRewardPopupController final : public VaneUI::AbstractWindowController<CoinsRewardPopupView> {
public:
    static constexpr std::string_view ScreenID = "coins_reward_popup";

    std::string ScreenId() const override { return std::string(ScreenID); }
    CoinsRewardPopupView* PopupView() const { return View(); }

protected:
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void Close();
};

} // namespace Corvane::Tallyrun::Coins
