#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/widgets/EventKitCardContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class IWaterSortEvent;

struct WaterSortWinScreenWidgetContentData : Core::EventKitCardData<IWaterSortEvent> {
    using EventKitCardData::EventKitCardData;

    // The progress text of (stage, stages); empty: the bare numbers.
    std::function<std::string(std::uint32_t, std::uint32_t)> ProgressText;
};

// The body of the event's card on the result screen: the stage reached out
// of the sequence's stages, as a bar and a text. It is drawn when shown and
// again one frame later (a stage won in between shows); a terminated event
// takes the card away at once, for good. Main thread.
class WaterSortWinScreenWidgetContent final : public Core::EventKitCardContent {
public:
    static constexpr const char* TemplateName = "events_watersort.win_screen_widget";
    static void DescribeCopy(Engine::CopyDescription<WaterSortWinScreenWidgetContent>& d);

    float _contentHeight = 56;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<Engine::RectTransform> _progressBarRect;
    Engine::Handle<Engine::RectTransform> _progressBar;
    float _radius = 3;

    float GetContentHeight() const override { return _contentHeight; }
    // False, hiding the card, without the event or once it is terminated.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) override;
    void ShowLogic() override;
    void HideLogic() override { _terminated.Reset(); }
    void OnUnload() override { _terminated.Reset(); }

    // Draws the bar and the text from the event as it is now.
    void UpdateState();

protected:
    void Update() override;
    void OnDestroy() override { _terminated.Reset(); }

private:
    std::shared_ptr<IWaterSortEvent> Event() const;
    void OnEventTerminated();

    std::shared_ptr<WaterSortWinScreenWidgetContentData> _data;
    bool _isTerminated = false;
    bool _redrawNextFrame = false;
    Base::Subscription _terminated;
};

// Registers the card's body (phone and tablet share it).
void RegisterWinScreenWidget();

} // namespace Corvane::Tallyrun::Events::WaterSort
