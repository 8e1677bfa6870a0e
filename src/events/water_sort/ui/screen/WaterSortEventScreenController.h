#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class SubControllerUi;
struct WaterSortEventLevelProgressDataModel;

// What the event screen is opened with.
struct WaterSortEventScreenData {
    // The module's UI; it outlives the window.
    SubControllerUi* Ui = nullptr;
    std::uint32_t EventId = 0;
    std::string Placement;
    bool IsFromWinScreen = false;
    WaterSortEventScreenSettings ScriptableData;
    WaterSortEventScreenFlowerSettings FlowerScriptableData;
    // The level in play; shared with the event's data, which pours change.
    std::shared_ptr<WaterSortEventLevelProgressDataModel> Level;
    bool UseRewardedModule = false;
};

// The event's screen ("g_event_screen"): the event's title, its moves and
// the level in play, its flasks drawn from the bottom layer up in the
// screen settings' palette; back (the back key too) closes it, opening
// what it covered, and from the win screen returns there. The pours, the
// garden and the popups of the screen come with its flask views. Main
// thread.
class WaterSortEventScreenController final : public VaneUI::AbstractWindowViewController,
                                            public VaneUI::IOpen<WaterSortEventScreenData> {
public:
    static constexpr const char* TemplateName = "events_watersort.event_screen";
    static void DescribeCopy(Engine::CopyDescription<WaterSortEventScreenController>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _moves;
    Engine::Handle<Engine::RectTransform> _field;
    Engine::Handle<Engine::Button> _backButton;

    std::string ScreenId() const override { return "g_event_screen"; }
    void Open(const WaterSortEventScreenData& data) override;
    void Back();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;

private:
    void DrawField();

    std::optional<WaterSortEventScreenData> _data;
    Base::Subscription _back;
};

// Registers the screen's template (phone and tablet share it).
void RegisterEventScreen();

} // namespace Corvane::Tallyrun::Events::WaterSort
