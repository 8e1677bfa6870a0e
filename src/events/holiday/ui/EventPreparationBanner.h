#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "events/framework/ui/banners/EventKitBanner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;

// The holiday's card in the main menu's banner strip: the event's texts, a
// countdown to its end while it is Active or Completed, and a tap that
// opens the event. Its event is asked for afresh at each use, as an ended
// event goes while its banner plays its hide. Every part but the module is
// optional. Main thread.
class EventPreparationBanner final : public Core::EventKitBanner {
public:
    // The module's side of a banner; a part left empty does nothing.
    struct Module {
        // The running event of an id; null once it has gone.
        std::function<PreparationEvent*(std::uint32_t eventId)> Event;
        std::function<Core::SubControllerLocalization*()> Texts;
        std::function<std::weak_ptr<Core::SubControllerThemes>()> Themes;
        // The tap, after the banner's onboarding, sound and analytics notes.
        std::function<void(PreparationEvent& event)> Open;
        std::function<void(std::uint32_t eventId)> ClickSound;
    };

    static void DescribeCopy(Engine::CopyDescription<EventPreparationBanner>& d);

    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _title;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _play;
    // The card's colours from the event's themes (its Banner package's).
    Engine::Handle<Core::CommonEventsThemedColorList> _themedColors;
    Module _module;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;

    // The tap.
    void OnClick() override;
    bool IsCountdownRunning() const;

protected:
    void OnDestroy() override;

private:
    PreparationEvent* Event() const;
    void OnStateChanged();

    Base::Subscription _stateChanged;
};

} // namespace Corvane::Tallyrun::Events::Preparation
