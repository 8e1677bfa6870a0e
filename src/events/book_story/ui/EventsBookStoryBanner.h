#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/framework/ui/banners/EventKitBanner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class CommonUiTimer;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {

class BookScreens;
class BookStoryEvent;

// The book's card in the main menu's banner strip: the event's title, a
// countdown to its end while it runs (Active or Completed), and a button
// labelled "play", or "open" once the book is completed. A tap opens the
// book screen; when the Resources or Levels package is not on disk it
// first downloads them behind the loading screen, which stays at least a
// second. Every part but the rectangle is optional. Main thread.
class EventsBookStoryBanner final : public Core::EventKitBanner {
public:
    // The module's screens, asked at each use; null once they have gone.
    using ScreensSource = std::function<std::shared_ptr<BookScreens>()>;
    static constexpr float MinLoadingTimeMs = 1000;

    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryBanner>& d);

    Engine::Handle<Core::CommonEventsThemedColorList> _colorList;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _title;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::TextComponent> _buttonText;
    ScreensSource _screens;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;
    void OnClick() override;

    bool IsTimerHidden() const { return _isTimerHidden; }
    bool IsWaitingForDownload() const { return _resourcesLoaded.Active() || _delayedOpen.has_value(); }

protected:
    void OnConfiguring(std::uint32_t eventId) override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    BookStoryEvent* Event() const;
    void OnStateChanged();
    void OnResourcesLoaded(Core::PackageCallbackReason reason);
    void StopWaiting();
    void StopCountdown(bool andHide);

    bool _isTimerHidden = false;
    Corvane::Core::DateTime _startLoadingTime;
    Base::Subscription _stateChanged;
    Base::Subscription _resourcesLoaded;
    std::optional<Engine::Tween> _delayedOpen;
};

} // namespace Corvane::Tallyrun::Events::BookStory
