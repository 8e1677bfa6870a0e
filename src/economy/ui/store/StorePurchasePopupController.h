#pragma once

#include "economy/ui/store/StorePurchasePopupData.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "ui/elements/popups/VanePopupView.h"
#include "ui/windows/WindowControllerBase.h"

#include <string>
#include <string_view>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun::Economy {

class FieldPreview;

// The purchase popup's view: the kit's message popup with the item's
// preview and its price.
class StorePurchasePopupView final : public UiElements::VanePopupView {
public:
    static constexpr const char* TemplateName = "economy.store_purchase_popup";

    static void DescribeCopy(Engine::CopyDescription<StorePurchasePopupView>& d);

    Engine::Handle<FieldPreview> Preview;
    Engine::Handle<Engine::TextComponent> PriceText;
};

// Buy or cancel one item. The buy button closes the popup and then runs the
// purchase; the cancel button and the back key close it and then run the
// cancel, so the store acts only once the popup is gone.
class StorePurchasePopupController final : public VaneUI::AbstractWindowController<StorePurchasePopupView>,
                                           public VaneUI::IOpen<StorePurchasePopupData> {
public:
    static constexpr std::string_view ScreenID = "store_purchase_popup";

    std::string ScreenId() const override { return std::string(ScreenID); }
    void Open(const StorePurchasePopupData& data) override;

protected:
    void OnSubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void Apply();
    void CloseThen(const std::function<void()>& action);

    StorePurchasePopupData _data;
    Engine::Handle<Coins::CoinsCounter> _counter;
};

} // namespace Corvane::Tallyrun::Economy
