#pragma once

#include "base/Subscription.h"
#include "game_ui/window/second_chance/SecondChancePopupData.h"
#include "game_ui/window/second_chance/SecondChancePopupView.h"
#include "ui/windows/WindowControllerBase.h"

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::GameUi {

// The second chance's popup. Continue runs its action and leaves the popup
// open; cancel and the back key run the cancel action, then close it. While
// a rewarded advert's popup is up, the back key does nothing.
class SecondChancePopupController final : public VaneUI::AbstractWindowController<SecondChancePopupView>,
                                          public VaneUI::IOpen<SecondChancePopupData> {
public:
    static constexpr std::string_view ScreenID = "second_chance_popup";
    // The screen id of the rewarded advert's own popup.
    static constexpr std::string_view RewardedPopupScreenId = "rewarded_popup";

    std::string ScreenId() const override { return std::string(ScreenID); }
    void Open(const SecondChancePopupData& data) override;
    const SecondChancePopupData& Data() const { return _data; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;

private:
    void ManagerOnEscape();
    void Close();
    bool IsOpenIn(const VaneUI::IWindowsManager& manager) const;

    SecondChancePopupData _data;
    Base::Subscription _opened;
    Base::Subscription _closed;
};

} // namespace Corvane::Tallyrun::GameUi
