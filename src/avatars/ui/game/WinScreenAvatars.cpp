/*
 * Connects the win screen's card list to the avatars controller. It recognises the avatars card by
 * its dynamic type, converts colours between the engine's and the module's structs, and opens the
 * reward screen while watching the windows manager for its close. The single subscription
 * `_closed` is the only state that changes after construction.
 */
#include "avatars/ui/game/WinScreenAvatars.h"

#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsWidget.h"
#include "base/Exceptions.h"
#include "game_ui/window/win/IAbstractWidgetController.h"
#include "ui/windows/IWindowsManager.h"

#include <string>

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

namespace {

::Corvane::Avatars::AvatarsColor ToAvatars(Engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}
Engine::Color FromAvatars(::Corvane::Avatars::AvatarsColor c) {
    return Engine::Color(c.R, c.G, c.B, c.A);
}

} // namespace

WinScreenAvatars::WinScreenAvatars(std::shared_ptr<::Corvane::Avatars::AvatarsController> avatars,
                                   VaneUI::IWindowsManager& windows)
    : _avatars(std::move(avatars)), _windows(windows) {
    if (!_avatars) {
        throw Base::ArgumentNullException("avatars");
    }
}

bool WinScreenAvatars::IsAvatarsWidget(const GameUi::IAbstractWidgetController& card) const {
    // A null widget instance gives null from the cast, so such a card is simply not the avatars
    // one.
    return dynamic_cast<const ::Corvane::Avatars::AvatarsWidget*>(card.WidgetInstance()) != nullptr;
}

Engine::Color WinScreenAvatars::DefaultTopColor() const {
    return FromAvatars(::Corvane::Avatars::DefaultTopColor);
}

Engine::Color WinScreenAvatars::DefaultMiddleColor() const {
    return FromAvatars(::Corvane::Avatars::DefaultMiddleColor);
}

bool WinScreenAvatars::TryOpenRewardScreen(std::string_view placement, const Colors& colors,
                                           std::function<void()> onClosed) {
    // Listening before the open: a screen that closes at once still reports.
    _closed = _windows.WindowClosed().Subscribe(
        [this, onClosed = std::move(onClosed)](const VaneUI::WindowControllerPtr& window) {
            // Other windows closing meanwhile leave the subscription in place.
            if (!dynamic_cast<const ::Corvane::Avatars::AvatarsRewardScreenVc*>(window.get())) {
                return;
            }
            // Copied to the stack because Reset may destroy this lambda together with its
            // onClosed. Resetting before the call also lets `done` open another reward screen
            // without losing the new subscription.
            const std::function<void()> done = onClosed;
            _closed.Reset();
            if (done) {
                done();
            }
        });
    const ::Corvane::Avatars::AvatarsRewardScreenGradientColors gradient{
        ToAvatars(colors.Top), ToAvatars(colors.Centre), ToAvatars(colors.Bottom)};
    // When nothing opened, the wait is dropped so that onClosed can't run for a later screen.
    if (!_avatars->TryOpenRewardScreen(std::string(placement), gradient, false, false, 0)) {
        _closed.Reset();
        return false;
    }
    return true;
}

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
