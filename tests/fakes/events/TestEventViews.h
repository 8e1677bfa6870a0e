#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/CommonEventBannerStateBase.h"
#include "events/framework/ui/banners/CommonEventMultipleStateUiBannerBase.h"
#include "events/framework/ui/widgets/EventWinScreenWidgetBase.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The test event type's own views: its banner in the menu strip, its card
// on the win screen and its event screen, a plain window with a play and a
// close button. Built in code and registered by name; nothing here ships.
namespace Corvane::Tallyrun::Testing::TestEvent {

inline constexpr const char* BannerTemplate = "test_event.Banner";
inline constexpr const char* BannerStateTemplate = "test_event.BannerState";
inline constexpr const char* CardTemplate = "test_event.WinCard";
inline constexpr const char* ScreenTemplate = "test_event.Screen";

// The banner's one look while the event runs.
class TestEventBannerState final : public Events::Core::CommonEventBannerStateBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TestEventBannerState>& d);

    Engine::Handle<Engine::Graphic> _background;

    Engine::Graphic* ButtonTargetGraphic() const override { return _background.Get(); }
};

// The banner, of the window kit's kind (the events' banner area shows it
// through the kit's adapters): a tap opens the event's screen.
class TestEventBanner final : public Events::Core::CommonEventMultipleStateUiBannerBase {
public:
    static constexpr const char* RunningState = "running";
    static void DescribeCopy(Engine::CopyDescription<TestEventBanner>& d);

    bool IsFirstShow() const override { return !Data() || !Data()->WasShownBefore; }

    // Opens the event's screen from its banner; the type sets it and may be
    // gone by the tap.
    std::function<void(std::uint32_t eventId)> Open;

protected:
    std::string GetCurrentStateName() const override { return RunningState; }
    void OnClick() override;
    void OnHide() override {}
    void OnFocusChanged(bool) override {}
    void OnScreenStateChange(bool) override {}
};

// What the card and the screen are handed.
struct ScreenActions {
    std::string Title;
    // The screen's play button; the card's button.
    std::function<void()> OnPlay;
};

// The win screen's card: the event's title and a button that opens the
// event screen (the pair's data is a ScreenActions).
class TestEventCard final : public Events::Core::EventWinScreenWidgetBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TestEventCard>& d);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _title;

    Engine::CanvasGroup* Group() override;
    Engine::RectTransform* ContentParent() override;
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Show() override;
    void Hide() override;
    void Initialize(const std::any& data) override;

private:
    Base::Event<> _onShow;
    Base::Event<> _onHide;
    std::function<void()> _onPress;
    Base::Subscription _press;
};

class TestEventScreen final : public VaneUI::AbstractWindowViewController,
                              public VaneUI::IOpen<ScreenActions> {
public:
    static void DescribeCopy(Engine::CopyDescription<TestEventScreen>& d);

    Engine::Handle<Engine::Button> _play, _close;
    Engine::Handle<Engine::TextComponent> _title;

    std::string ScreenId() const override { return "test_event_screen"; }
    void Open(const ScreenActions& actions) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ScreenActions _actions;
    Base::Subscription _playPress, _closePress;
};

// Registers the templates (again replaces them) and answers the settings
// that put the screen into the windows managers; the banner takes `open` and
// `themes`.
std::shared_ptr<VaneUI::UiSceneSettings>
RegisterViews(std::function<void(std::uint32_t eventId)> open,
              std::weak_ptr<Events::Core::SubControllerThemes> themes);

} // namespace Corvane::Tallyrun::Testing::TestEvent
