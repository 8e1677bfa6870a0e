#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Corvane::VaneUI::Widgets {
struct VaneAbstractWidgetControllerData;
struct VaneWidgetDataPair;
} // namespace Corvane::VaneUI::Widgets

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardEvent;
class SubControllerUi;

// The postcard's promo card on the win screen: one per event that may show
// its full interface, is Active or Finished and not terminated, whose
// level mode (2 for a universal event, else 0) has a setup that asks for a
// promo in the game's mode. Its button opens the event's screen from the
// widget, or the start screen when that fails. The UI outlives it. Main
// thread.
class PostcardFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    static constexpr float ContentHeight = 66;

    explicit PostcardFeatureWinScreenWidgets(SubControllerUi& ui) : _ui(&ui) {}

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // None without events.
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // The event's promo card; null without the framework's card templates.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetPromoWidgetDataPair(PostcardEvent& ev);
    void OnPromoWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);
    void OnClickPromoWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);

private:
    std::shared_ptr<PostcardEvent> Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) const;

    SubControllerUi* _ui;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::Postcard
