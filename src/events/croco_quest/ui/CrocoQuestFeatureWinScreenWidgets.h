#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Corvane::VaneUI::Widgets {
class VaneAbstractWidgetContent;
struct VaneAbstractWidgetContentData;
struct VaneAbstractWidgetControllerData;
struct VaneWidgetDataPair;
} // namespace Corvane::VaneUI::Widgets

// The croco quest's cards on the result screen: per running event the card
// its setup and progress choose (CrocoQuestWidgetChoice.h), a promo card or
// the progress card (CrocoQuestWinScreenWidgetContent.h) in the framework's
// standard card. A tap on an Active card of a race not yet won opens the
// event screen, or the start screen when it cannot open. The screens
// outlive it. Main thread.
namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEvent;
class CrocoQuestScreens;

class CrocoQuestFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    static constexpr const char* Placement = "g_event_winscreen";

    explicit CrocoQuestFeatureWinScreenWidgets(CrocoQuestScreens& screens) : _screens(screens) {}

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    // None while the module holds no events.
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // Null without the framework's card or the body's template.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetProgressWidgetDataPair(CrocoQuestEvent& ev);
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetPromoWidgetDataPair(CrocoQuestEvent& ev);

private:
    enum class Kind { Progress, Promo };
    CrocoQuestEvent* Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data) const;
    void OnWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, Kind kind);
    void OnClickWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, Kind kind);
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>
    Pair(CrocoQuestEvent& ev, Kind kind, VaneUI::Widgets::VaneAbstractWidgetContent* body,
         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> content);

    CrocoQuestScreens& _screens;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
