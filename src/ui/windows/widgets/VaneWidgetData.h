#pragma once

#include "core/runtime/DateTime.h"
#include "engine/Color.h"
#include "ui/windows/widgets/ITimerFormatter.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::VaneUI::Widgets {

class AbstractWidgetController;
class VaneAbstractWidgetContent;
struct VaneAbstractWidgetControllerData;

// What a feature learns of its card on a result screen.
struct VaneWidgetAnalyticsData {
    std::int32_t GameMode = 0;
    // The card's place on its screen, from 1; written by the host.
    std::int32_t WidgetPosition = 0;
    // Called each time the card shows.
    std::function<void(const VaneAbstractWidgetControllerData&)> WidgetShow;
};

// The base of every card's data. Shared between a card's template entry and
// its live copies, never copied.
struct VaneAbstractWidgetControllerData {
    VaneAbstractWidgetControllerData(std::shared_ptr<const VaneWidgetId> id,
                                     std::shared_ptr<VaneWidgetAnalyticsData> analyticsData)
        : Id(std::move(id)), AnalyticsData(std::move(analyticsData)) {}
    virtual ~VaneAbstractWidgetControllerData() = default;

    std::shared_ptr<const VaneWidgetId> Id;
    // May be null: such a card records no position.
    std::shared_ptr<VaneWidgetAnalyticsData> AnalyticsData;
};

// Data handed to a card's body.
struct VaneAbstractWidgetContentData {
    explicit VaneAbstractWidgetContentData(std::shared_ptr<const VaneWidgetId> id) : Id(std::move(id)) {}
    virtual ~VaneAbstractWidgetContentData() = default;

    std::shared_ptr<const VaneWidgetId> Id;
    // Set by the owning card before the body is made; the body calls it when
    // its height changed.
    std::function<void()> ContentHeightUpdate;
};

struct VaneBaseWidgetContentData : VaneAbstractWidgetContentData {
    VaneBaseWidgetContentData(std::shared_ptr<const VaneWidgetId> id, float contentHeight)
        : VaneAbstractWidgetContentData(std::move(id)), _contentHeight(contentHeight) {}
    float GetContentHeight() const { return _contentHeight; }

private:
    float _contentHeight;
};

// A body's template (an object with a VaneAbstractWidgetContent) and its data.
struct VaneWidgetContentDataPair {
    VaneAbstractWidgetContent* ContentTemplate = nullptr;
    std::shared_ptr<VaneAbstractWidgetContentData> Data;
};

// A card's template and its data, as a feature delivers them.
struct VaneWidgetDataPair {
    AbstractWidgetController* WidgetTemplate = nullptr;
    std::shared_ptr<VaneAbstractWidgetControllerData> Data;
};

// How a card's button is coloured: the theme's colours unless overridden.
struct VaneWidgetButtonUiData {
    bool OverrideColors = false;
    // Background first, label second.
    std::function<std::pair<Engine::Color, Engine::Color>()> GetColors;
};

struct VaneWidgetButtonData {
    using UiData = VaneWidgetButtonUiData;
    using ClickAction = std::function<void(const VaneAbstractWidgetControllerData&)>;

    VaneWidgetButtonData(std::string text, ClickAction onClick, UiData ui = {})
        : Text(std::move(text)), Click(std::move(onClick)), Ui(std::move(ui)) {}
    VaneWidgetButtonData(std::function<std::string()> getText, ClickAction onClick, UiData ui = {})
        : Click(std::move(onClick)), GetText(std::move(getText)), Ui(std::move(ui)) {}

    // The label, read anew at every update when GetText is given.
    std::string GetButtonText() const { return GetText ? GetText() : Text; }

    // The owning card's id, copied in by the card.
    std::shared_ptr<const VaneWidgetId> Id;
    std::string Text;
    ClickAction Click;
    std::function<std::string()> GetText;
    UiData Ui;
    // The label is read again on each of its language switches; null: only
    // at the button's own updates.
    std::shared_ptr<Localization::ILocalizationController> Localization;
};

struct VaneWidgetTimerData {
    // A formatter over the kit's four unit keys, read from `localization`.
    VaneWidgetTimerData(Core::DateTime endDate,
                        std::shared_ptr<const Localization::ILocalizationController> localization);
    VaneWidgetTimerData(Core::DateTime endDate, std::shared_ptr<ITimerFormatter> timerFormatter)
        : EndDate(endDate), TimerFormatter(std::move(timerFormatter)) {}

    // On the local clock, that of CTime::Now.
    Core::DateTime EndDate;
    std::shared_ptr<ITimerFormatter> TimerFormatter;
};

// The standard card's data: its body, and an optional countdown and button.
struct VaneBaseWidgetData : VaneAbstractWidgetControllerData {
    VaneBaseWidgetData(std::shared_ptr<const VaneWidgetId> id, VaneWidgetContentDataPair contentData,
                       std::shared_ptr<VaneWidgetTimerData> timerData,
                       std::shared_ptr<VaneWidgetButtonData> buttonData,
                       std::shared_ptr<VaneWidgetAnalyticsData> analyticsData)
        : VaneAbstractWidgetControllerData(std::move(id), std::move(analyticsData)),
          ContentData(std::move(contentData)), TimerData(std::move(timerData)),
          ButtonData(std::move(buttonData)) {}

    VaneWidgetContentDataPair ContentData;
    std::shared_ptr<VaneWidgetTimerData> TimerData;
    std::shared_ptr<VaneWidgetButtonData> ButtonData;
};

} // namespace Corvane::VaneUI::Widgets
