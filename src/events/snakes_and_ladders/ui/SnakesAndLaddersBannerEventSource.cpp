/*
 * Presents one event of the controller to its menu banner and registers that banner with the
 * controller. Find looks the event up by id and wraps it; the getters then forward to it on each
 * call, so the banner reads current values and not a snapshot. BannerClicked passes a tap on, and
 * the screen opens last, after the click has been noted.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerEventSource.h"

#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"
#include "events/snakes_and_ladders/ui/SubControllerBanner.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
constexpr const char* Placement = "g_event_banner_active";
} // namespace

std::shared_ptr<ISnakesAndLaddersBannerEvent>
SnakesAndLaddersBannerEventSource::Find(SnakesAndLaddersController& controller, std::uint32_t eventId) {
    // The cast also gives null for an event of another type, which Find then treats like an
    // unknown id.
    auto ev = std::dynamic_pointer_cast<SnakesAndLaddersEvent>(controller.Processor().GetEvent(eventId));
    return ev ? std::make_shared<SnakesAndLaddersBannerEventSource>(controller, std::move(ev)) : nullptr;
}

std::uint32_t SnakesAndLaddersBannerEventSource::Dices() const {
    return _event->Dices();
}

std::uint32_t SnakesAndLaddersBannerEventSource::LeaderboardPosition() const {
    return _event->LeaderboardPosition();
}

const SnakesAndLaddersEventPlacePaletteScriptable* SnakesAndLaddersBannerEventSource::Palette() const {
    const auto& bundle = _event->Bundle();
    // Points into the bundle the event holds, so it must not be kept past that bundle;
    // SnakesAndLaddersBannerPlace copies the palette instead.
    return bundle && bundle->PlacePalette ? &*bundle->PlacePalette : nullptr;
}

bool SnakesAndLaddersBannerEventSource::WasBannerShown() const {
    return (_event->MetaData().Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::BannerShown)) !=
           0;
}

Base::Event<std::uint32_t>* SnakesAndLaddersBannerEventSource::PositionChanged() {
    SnakesAndLaddersEventProgressController* progress = _event->Progress();
    return progress ? &progress->LeaderboardPositionChanged : nullptr;
}

bool SnakesAndLaddersBannerEventSource::IsPastTermination() {
    return _event->Terminator().ForceCheck();
}

void SnakesAndLaddersBannerEventSource::BannerClicked(const std::string& bannerType) {
    _controller.Sounds().SoundClick();
    _event->Onboarding().BannerClick();
    SnakesAndLaddersAnalytics::OnBannerClick(*_event, bannerType);
    _controller.ProviderUi().OpenEventScreen(_event->EventId(), Placement);
}

// The controller's banners, here beside the event's heavy headers, which the
// template's unit does without.
void RegisterBanner(const std::shared_ptr<SnakesAndLaddersController>& controller) {
    // The argument is an event source and not a controller, so this calls the overload that
    // registers the template, not itself.
    RegisterBanner(Core::EventKitBannerEvents<SnakesAndLaddersBannerEventSource>(controller));
    auto banners = std::make_shared<SubControllerBanner>(controller->Processor());
    // The provider gets its prototype lookup before the controller receives it.
    banners->UsePrototypes(&Core::EventKitBannerTemplates::BannerPrototype);
    controller->UseBanners(std::move(banners));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
