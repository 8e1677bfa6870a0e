/*
 * Lets the menu banner read one running event and sends the banner's clicks back to the game. The
 * reads go through the held event's record and progress, or through the controller's themes and
 * bundles, at the moment of the call, so nothing is cached here and a later call can answer
 * differently. RegisterBanner joins the two sides: it gives the view its way to find events and
 * gives the controller its banner sub-controller.
 */
#include "events/water_sort/ui/WaterSortBannerEventSource.h"

#include "engine/Sprite.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerBanner.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortBannerView.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {
constexpr const char* Placement = "g_event_banner_active";
// The themes' part of the banner package.
constexpr std::uint32_t BannerThemePart = 0;
} // namespace

std::shared_ptr<IWaterSortBannerEvent> WaterSortBannerEventSource::Find(WaterSortController& controller,
                                                                        std::uint32_t eventId) {
    auto ev = controller.EventsProcessor().GetEvent(eventId);
    return ev ? std::make_shared<WaterSortBannerEventSource>(controller, std::move(ev)) : nullptr;
}

bool WaterSortBannerEventSource::IsTerminated() const {
    return _event->MetaRecord()->HasFlag(WaterSortEventFlags::Terminated);
}

std::string WaterSortBannerEventSource::FormattedMoves() const {
    // The module's door keeps no state: a fresh one writes as the installed one.
    return SubControllerUi(_controller)
        .GetFormattedValue(_event->EventId(), _event->Progress()->Currency(), false);
}

bool WaterSortBannerEventSource::WasBannerShown() const {
    return _event->MetaRecord()->HasFlag(WaterSortEventFlags::BannerShown);
}

std::optional<WaterSortBannerSprites> WaterSortBannerEventSource::BannerData() {
    // The settings name the pictures and depend on the kind of screen, so a phone and a tablet can
    // get different names for one event.
    const auto settings =
        SubControllerUi(_controller).GetBannerSettings(_event.get(), Utils::ScreenUtils::IsTablet());
    Core::ICommonEventBundles* bundles = _controller.Bundles();
    const auto* packages = _event->MetaRecord()->PackagesData.get();
    const auto* banner =
        packages ? PackageInUse(*packages, Core::Records::EventPackageType::Banner) : nullptr;
    // A record without package data leaves banner null too, so this one test covers both cases.
    // Nullopt means no pictures at all, while a returned set may still hold null sprites.
    if (!settings || !bundles || !banner) {
        return std::nullopt;
    }
    // A picture the bundle lacks, or one that is no PNG, keeps the template's.
    const auto load = [&](const std::string& name) -> std::shared_ptr<Engine::Sprite> {
        // An empty name never reaches the bundle; it gives a null sprite like a picture that was
        // not found.
        const auto bytes = name.empty() ? std::nullopt : bundles->LoadBytes(*banner, _event->EventId(), name);
        if (!bytes) {
            return nullptr;
        }
        return Engine::TextureLoader::SpriteFromPngBytes(*bytes);
    };
    // The sprites are matched to the struct's fields by position. The six values have one type, so
    // two swapped here would still compile and show in each other's place.
    return WaterSortBannerSprites{load(settings->BackgroundShadow), load(settings->BottomBackgroundImage),
                                  load(settings->PlantIcon),        load(settings->CurrencyIcon),
                                  load(settings->CircleImage),      load(settings->TimerIcon)};
}

Base::Event<>* WaterSortBannerEventSource::MovesChanged() {
    // The caller borrows the progress's own event and must not delete it.
    return &_event->Progress()->CurrencyValueChanged();
}

std::optional<Engine::Color> WaterSortBannerEventSource::ThemeColor(std::string_view key,
                                                                    bool fromBannerThemes) const {
    const Core::SubControllerThemes* themes = _controller.Themes();
    if (!themes) {
        return std::nullopt;
    }
    constexpr std::uint32_t type = WaterSortConstants::EventTypeId;
    // The overload with a part looks in the banner's themes, the one without it in the event's
    // own.
    return fromBannerThemes ? themes->GetColor(type, _event->EventId(), BannerThemePart, key, false, false)
                            : themes->GetColor(type, _event->EventId(), key, false, false);
}

void WaterSortBannerEventSource::BannerClicked(const std::string& bannerType) {
    // Onboarding has the click before the screen is asked to open; analytics comes last, with the
    // banner type the view passed in.
    _event->Onboarding()->BannerClick();
    _controller.Sounds().PlaySoundClick(nullptr);
    _controller.OpenEventScreen(*_event, Placement);
    WaterSortAnalytics::OnBannerClick(*_event, bannerType);
}

// The controller's banners, here beside the event's heavy headers, which the
// template's unit does without.
void RegisterBanner(const std::shared_ptr<WaterSortController>& controller) {
    RegisterBannerView(Core::EventKitBannerEvents<WaterSortBannerEventSource>(controller));
    // The sub-controller gets a plain reference, since the controller is handed it to keep. The
    // prototype is passed as a function, so it is fetched when that is called.
    controller->SetBanners(
        std::make_shared<SubControllerBanner>(*controller, &Core::EventKitBannerTemplates::BannerPrototype));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
