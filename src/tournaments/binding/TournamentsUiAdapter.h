#pragma once

#include "base/Event.h"
#include "tournaments/core/ITournamentsUiAdapter.h"

#include <functional>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

// The game's windows for the module's screens; its popup requests go to
// the wrapper, which decides when they may show.
class TournamentsUiAdapter final : public ITournamentsUiAdapter {
public:
    explicit TournamentsUiAdapter(std::function<VaneUI::IWindowsManager*()> windowsManager)
        : _windowsManager(std::move(windowsManager)) {}

    VaneUI::IWindowsManager* GetWindowsManager() override {
        return _windowsManager ? _windowsManager() : nullptr;
    }
    void RequestShowPopUp() override { OnPopupRequested.Invoke(); }
    void CancelRequestShowPopup() override { OnPopupRequestCancel.Invoke(); }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}

    Base::Event<> OnPopupRequested;
    Base::Event<> OnPopupRequestCancel;

private:
    std::function<VaneUI::IWindowsManager*()> _windowsManager;
};

} // namespace Corvane::Tallyrun::Tournaments
