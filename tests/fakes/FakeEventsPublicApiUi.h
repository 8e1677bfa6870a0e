#pragma once

#include "engine/TemplateReference.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Event widgets and wallets as a test sets them, the same for every game
// type; a pending popup shows while PopupsDue is above 0, each offer counted.
class FakeEventsPublicApiUi final : public Tallyrun::Events::IEventsPublicApiUi {
public:
    using LegacyWidget = std::shared_ptr<const Tallyrun::Events::Core::WinScreenWidgetPair>;
    using Widget = std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair>;

    // An older-kit widget of `eventType` over the template `name` (none: no
    // template) with `data`.
    static LegacyWidget Legacy(std::uint32_t eventType, std::string name = {}, std::any data = {}) {
        auto pair = std::make_shared<Tallyrun::Events::Core::WinScreenWidgetPair>(
            name.empty() ? Engine::TemplateReference{} : Engine::TemplateReference::ByName(std::move(name)),
            std::move(data));
        pair->EventTypeId = eventType;
        return pair;
    }
    // A newer-kit widget whose data names `subsystem`, over `widgetTemplate`
    // (may be null).
    static Widget Newer(std::uint32_t subsystem,
                        VaneUI::Widgets::AbstractWidgetController* widgetTemplate = nullptr) {
        auto data = std::make_shared<VaneUI::Widgets::VaneAbstractWidgetControllerData>(
            std::make_shared<const VaneUI::Widgets::VaneWidgetId>(0, subsystem, 0), nullptr);
        return std::make_shared<const VaneUI::Widgets::VaneWidgetDataPair>(
            VaneUI::Widgets::VaneWidgetDataPair{widgetTemplate, std::move(data)});
    }

    std::vector<LegacyWidget> LegacyWidgets;
    std::vector<Widget> Widgets;
    std::vector<VaneUI::Wallet::VaneWalletDataPair> Wallets;
    int PopupsDue = 0;
    int PopupOffers = 0;

    std::vector<LegacyWidget> GetWinScreenWidgets(Tallyrun::Gameplay::GameType) override {
        return LegacyWidgets;
    }
    std::vector<Widget> GetWinScreenWidgetsList(Tallyrun::Gameplay::GameType) override { return Widgets; }
    std::vector<VaneUI::Wallet::VaneWalletDataPair> GetWalletsList(Tallyrun::Gameplay::GameType) override {
        return Wallets;
    }
    bool TryShowPopup(std::function<void()>) override {
        ++PopupOffers;
        if (PopupsDue == 0) {
            return false;
        }
        --PopupsDue;
        return true;
    }
    bool OpenEventScreen(const Tallyrun::Events::EventPlayRequest&, const std::string&, bool) override {
        return false;
    }
};

} // namespace Corvane::Fakes
