#pragma once

#include "engine/Color.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "ui/elements/gradients/VaneGradientPoint.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class PreparationEvent;
struct EventPreparationGradientSettings;

// The holiday's door to the player's windows: the framework's UI questions
// for type 101 and the popups of its events, all the framework's common
// windows filled with the holiday's texts. Windows open on the windows
// manager the framework hands out (none: nothing opens). Main thread.
class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;
    static constexpr const char* PromoScreenId = "g_promo_popup";
    static constexpr const char* BannerPlacement = "banner";

    // `controller` outlives this. `windows` gives the manager to open on;
    // empty: the framework's.
    explicit SubControllerUi(EventPreparationController& controller,
                             std::function<VaneUI::IWindowsManager*()> windows = {});

    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override;
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    // At most one popup per call: promo first, then finish-win, then
    // finish-lose, each over the events in list order. False while a
    // finish or tutorial popup is on top (auto-finished events stay).
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        return OpenEventScreen(eventId, placement, false);
    }
    // The event's screen (for now the placeholder), with the Resources sets
    // registered and the event made the framework's current one; false,
    // with nothing added, for an unknown event or one whose balance is not
    // prepared.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement, bool returnToWinScreen) override;
    // A banner's tap: the screen when every package is loaded (the
    // something-wrong alert when it does not open), else the no-internet
    // alert.
    bool OpenEventScreenFromBanner(PreparationEvent& event);

    bool OpenPromoPopup(PreparationEvent& event, std::string_view placement, std::function<void()> onOpen,
                        std::function<void()> onClosed);
    void ClosePromoPopup();
    bool OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onClosed);
    bool OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onClosed);

    // The award the finish-win popup shows: the config's lowest Value, the
    // first of equals; 0 for an event without awards.
    std::uint32_t FirstAwardId() const { return _firstAwardId; }

    // The gradient promo's colours from the event's Resources themes; any
    // missing key is reported once and gives clear colours and no points.
    struct PromoColors {
        Engine::Color Top = Engine::Color::clear();
        Engine::Color Bottom = Engine::Color::clear();
        Engine::Color ButtonShadow = Engine::Color::clear();
        std::vector<UiElements::VaneGradientPoint> Points;
    };
    PromoColors GetPromoPopupColors(PreparationEvent& event, const EventPreparationGradientSettings& gradient) const;

private:
    VaneUI::IWindowsManager* Windows() const;
    bool IsFinishOrTutorialOnTop() const;
    std::string Text(const PreparationEvent& event, const std::string& key) const;
    void RemoveSets(PreparationEvent& event) const;
    void OpenAlert(PreparationEvent& event, Core::Analytics::EventsAlertPopupType type);
    bool OpenFinish(PreparationEvent& event, bool isWin, std::function<void()> onClosed);

    EventPreparationController* _controller;
    std::function<VaneUI::IWindowsManager*()> _windows;
    std::uint32_t _firstAwardId = 0;
};

} // namespace Corvane::Tallyrun::Events::Preparation
