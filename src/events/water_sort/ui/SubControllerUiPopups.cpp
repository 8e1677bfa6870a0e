// The module's tutorial popup, and where the popups' assets are.
#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortCommonPopups.h"
#include "ui/windows/IWindowsManager.h"

#include <any>
#include <tuple>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using PackageType = Core::Records::EventPackageType;

} // namespace

// Shared by the methods here that need a file from the resources package. `path` is a pointer to a
// member of the bundle data, so `&WaterSortEventBundleData::RewardsPath` reads the reward pages
// with the same checks and lookup as `TutorialsPath` does the tutorial.
std::optional<std::vector<std::uint8_t>>
SubControllerUi::ResourceAsset(const IWaterSortEvent& ev, std::string WaterSortEventBundleData::*path) const {
    const WaterSortEventMetaDataModel* meta = const_cast<IWaterSortEvent&>(ev).MetaData();
    const WaterSortEventBundleData* bundle = ev.BundleData();
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    // An empty path counts as no such asset in the bundle data and ends here, before any load is
    // tried. The order matters: `bundle->*path` may be read only after `bundle` is known not to be
    // null.
    if (!meta || !meta->PackagesData || !bundle || !bundles || (bundle->*path).empty()) {
        return std::nullopt;
    }
    const auto* resources = PackageInUse(*meta->PackagesData, PackageType::Resources);
    return resources ? bundles->LoadBytes(*resources, ev.EventId(), bundle->*path) : std::nullopt;
}

// Gives back a function that turns a picture's name into a sprite, so the template builders can
// ask for pictures without knowing the event or its package.
WaterSortPopupTemplates::Pictures SubControllerUi::Pictures(const IWaterSortEvent& ev) const {
    const WaterSortEventMetaDataModel* meta = const_cast<IWaterSortEvent&>(ev).MetaData();
    const auto* resources =
        meta && meta->PackagesData ? PackageInUse(*meta->PackagesData, PackageType::Resources) : nullptr;
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    if (!resources || !bundles) {
        // This is an empty function, not one that answers null. Code that calls the result itself
        // must test it first, as `GetPopupIcon` and `GetWalletIcon` do.
        return {};
    }
    // The package and the event id are captured by value, so the function does not refer to `ev`
    // once it is returned. `bundles` is a bare pointer and must still be alive at each call.
    return [package = *resources, bundles,
            eventId = ev.EventId()](const std::string& name) -> std::shared_ptr<Engine::Sprite> {
        // An empty name gives null without a load. A name that cannot be loaded also ends as null,
        // so a caller sees one kind of "no picture".
        const auto bytes = name.empty() ? std::nullopt : bundles->LoadBytes(package, eventId, name);
        if (!bytes) {
            return nullptr;
        }
        return Engine::TextureLoader::SpriteFromPngBytes(*bytes);
    };
}

bool SubControllerUi::OpenTutorial(IWaterSortEvent& ev, int startIndex, std::function<void()> onClosed,
                                   bool animated) {
    Core::SubControllerUi* ui = FrameworkUi();
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::TutorialsPath);
    const auto pages = WaterSortEventAssets::ReadOptional(bytes, &WaterSortEventAssets::ReadTutorialPages);
    // `pages` needs the bytes from `ResourceAsset`, which gives none without bundle data. That is
    // why `ev.BundleData()` is used below without a check of its own.
    if (!ui || !pages || pages->TutorialPages.empty()) {
        return false;
    }
    Core::CommonTutorialPopupSettings s;
    s.ScreenId = "g_event_tutorial";
    FillSliderSettings(s, ev, "um_sort_tutorial_title");
    // Without the package's pictures: pouring, the flasks, the moves it costs.
    const std::shared_ptr<Engine::Sprite> drawings[] = {_flaskPicture, _flaskPicture, _movesIcon};
    // The drawings are handed over in page order, one for each of pouring, the flasks and the
    // moves. Any of them is null when its setter was not called.
    s.PagesTemplates = _templates.TutorialPages(ev.EventId(), ev.BundleData()->TutorialsPath, *pages,
                                                Pictures(ev), drawings);
    // The callbacks below keep the id, not `ev`, and look the event up at each call. If the event
    // has gone while the popup is open, or has no onboarding, the call does nothing instead of
    // using a dead reference.
    const std::uint32_t id = ev.EventId();
    s.OnOpen = [this, id] {
        if (IWaterSortEvent* found = FindEvent(id); found && found->Onboarding()) {
            found->Onboarding()->OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        if (IWaterSortEvent* found = FindEvent(id); found && found->Onboarding()) {
            found->Onboarding()->ChangeTutorialSlide(static_cast<std::uint32_t>(page));
        }
    };
    // Every page gets the popups' icon; the icon page shows it.
    s.SpecificPagesObjects.assign(s.PagesTemplates.size(), std::any(GetPopupIcon(ev)));
    s.OnClosed = std::move(onClosed);
    s.StartIndex = startIndex;
    return OpenCommonPopup<Core::CommonTutorialPopupVc>(*ui, s, animated);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
