#pragma once

#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/holiday/ui/screen/EventPreparationScreenSettings.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationScreenStrategyDefault;
class EventPreparationScreenView;
class EventPreparationStepItem;

// The holiday event's screen window: the decorated field over the steps
// panel and the action button. It hands every step of its life to its
// strategy (EventPreparationScreenStrategy.h), made at Open. The view is a
// component of the same template. Main thread.
class EventPreparationScreenController final : public VaneUI::AbstractWindowViewController,
                                               public VaneUI::IOpen<EventPreparationScreenSettings> {
public:
    static constexpr const char* TemplateName = "EventPreparation/Screen";
    static void DescribeCopy(Engine::CopyDescription<EventPreparationScreenController>& d);

    EventPreparationScreenController();
    ~EventPreparationScreenController() override;

    Engine::Handle<EventPreparationScreenView> _view;

    std::string ScreenId() const override;
    void Open(const EventPreparationScreenSettings& settings) override;
    EventPreparationScreenStrategyDefault* Strategy() const { return _strategy.get(); }
    void OnLevelsPanelItemClick(EventPreparationStepItem& item);
    std::uint32_t EventId() const { return _settings ? _settings->EventId : 0; }
    bool IsSubscribedNow() const { return IsSubscribed(); }
    VaneUI::IWindowsManager* WindowsManager() const { return Manager(); }

protected:
    void OnInit() override;
    void OnUnload() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;
    void OnDestroy() override;

private:
    std::optional<EventPreparationScreenSettings> _settings;
    std::unique_ptr<EventPreparationScreenStrategyDefault> _strategy;
    Engine::Tween _relayout;
};

} // namespace Corvane::Tallyrun::Events::Preparation
