#pragma once

#include "base/Subscription.h"
#include "game_ui/window/win/IWinScreenAvatars.h"

#include <memory>

namespace Corvane::Avatars {
class AvatarsController;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

// The avatars module as the win screen's card list sees it: its card is the
// avatars card, and a due reward screen opens over the result and reports
// its close (by either button or the back key). One screen waits at a time:
// opening the next replaces the wait for the last. Main thread only.
class WinScreenAvatars final : public GameUi::IWinScreenAvatars {
public:
    // `windows` (the scene's) must outlive this; `avatars` may not be null.
    WinScreenAvatars(std::shared_ptr<::Corvane::Avatars::AvatarsController> avatars,
                     VaneUI::IWindowsManager& windows);

    bool IsAvatarsWidget(const GameUi::IAbstractWidgetController& card) const override;
    Engine::Color DefaultTopColor() const override;
    Engine::Color DefaultMiddleColor() const override;
    bool TryOpenRewardScreen(std::string_view placement, const Colors& colors,
                             std::function<void()> onClosed) override;

private:
    std::shared_ptr<::Corvane::Avatars::AvatarsController> _avatars;
    VaneUI::IWindowsManager& _windows;
    Base::Subscription _closed;
};

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
