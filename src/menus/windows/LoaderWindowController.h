#pragma once

#include "menus/windows/LoaderWindowView.h"
#include "ui/windows/WindowControllerBase.h"

namespace Corvane::Tallyrun::Menus {

// The loader shown as a popup while an interstitial plays before a game
// starts ("loader"). The back key does nothing while it shows.
class LoaderWindowController final : public VaneUI::AbstractWindowController<LoaderWindowView> {
public:
    std::string ScreenId() const override { return "loader"; }

protected:
    // Swallows the back key and starts the spinner; the view's unsubscribe
    // hides it.
    void OnSubscribe() override;
};

} // namespace Corvane::Tallyrun::Menus
