#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

// What the holiday's screen is opened with. The actions may be empty.
struct EventPreparationPlaceholderSettings {
    std::uint32_t EventId = 0;
    std::string Title;
    std::string PlayText;
    // The countdown's end, local clock.
    Corvane::Core::DateTime FinishDateTime;
    // The framework's texts for the countdown; null: the keys stay unread.
    Core::SubControllerLocalization* Texts = nullptr;
    std::function<void()> OnPlay;
    std::function<void()> OnBack;
    // Runs once when the window unloads.
    std::function<void()> OnUnload;
};

// The holiday event's screen until the decorated one comes: the event's
// title, a countdown to its end, a play button that plays the event's next
// game and a back button (the back key too) that closes it. Play and back
// close the window first (the window it covered opens again), then run
// their action. Fields not set in the
// template are skipped. Main thread.
class EventPreparationPlaceholderScreen final : public VaneUI::AbstractWindowViewController,
                                                public VaneUI::IOpen<EventPreparationPlaceholderSettings> {
public:
    static constexpr const char* TemplateName = "EventPreparation/PlaceholderScreen";
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPlaceholderScreen>& d);

    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _playText;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _playButton;
    Engine::Handle<Engine::Button> _backButton;
    // The screen's colours from the event's themes (its Resources package's).
    Engine::Handle<Core::CommonEventsThemedColorList> _themedColors;

    std::string ScreenId() const override { return "g_event_screen"; }
    void Open(const EventPreparationPlaceholderSettings& settings) override;
    std::optional<std::uint32_t> EventId() const {
        return _settings ? std::optional<std::uint32_t>(_settings->EventId) : std::nullopt;
    }

    void Play();
    void Back();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnUnload() override;

private:
    void CloseThen(const std::function<void()>& action);

    std::optional<EventPreparationPlaceholderSettings> _settings;
    Base::Subscription _play, _back;
};

} // namespace Corvane::Tallyrun::Events::Preparation
