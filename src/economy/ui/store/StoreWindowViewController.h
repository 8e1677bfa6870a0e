#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/WindowControllerBase.h"

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Economy {

class StoreWindowContent;

// The store window's view: the store's page over the whole screen.
class StoreWindowView final : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "economy.store_window";

    static void DescribeCopy(Engine::CopyDescription<StoreWindowView>& d);

    Engine::Handle<StoreWindowContent> Content;

protected:
    void OnUnsubscribe() override {}
};

// The theme store as a window of its own (from the main menu and the game
// window's store button). Its steps reach the page: init and subscribe
// after the window's own, show and hide before, unload after.
class StoreWindowViewController final : public VaneUI::AbstractWindowController<StoreWindowView> {
public:
    static constexpr std::string_view ScreenID = "store";

    std::string ScreenId() const override { return std::string(ScreenID); }
    StoreWindowContent* Content() const;

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;
    void OnUnload() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
};

} // namespace Corvane::Tallyrun::Economy
