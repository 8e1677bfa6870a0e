/*
 * Each Register method follows one order: give the data to the event, add the assets to the
 * module, then mark the package registered. The mark comes last because it leads to a launch
 * attempt, which needs the data in place.
 */
#include "events/postcard/packages/PostcardEventPackagesRegistrar.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardEventPackagesRegistrar::Initialize(IPostcardEventParts& ev) {
    _ev = &ev;
    // The hooks hold the event by reference and may call it at any later time.
    SetEventHooks([&ev] { ev.TryLaunch(); }, [&ev] { ev.UnregisterAll(); });
}

void PostcardEventPackagesRegistrar::RegisterBanner(const std::string& bannerViewPath,
                                                    const PostcardEventBannerData& bannerData) {
    // Before Initialize there is no event to fill, but the module's registration still goes ahead.
    if (_ev != nullptr) {
        _ev->SetBanner(bannerViewPath);
    }
    AddBannerAssets(bannerData.LocalizationsPath, bannerData.ThemesPath);
    RegisteredBanner();
}

void PostcardEventPackagesRegistrar::RegisterResources(const PostcardEventBundleData& bundle) {
    if (_ev != nullptr) {
        _ev->SetBundle(bundle);
    }
    AddBundleAssets(bundle.UiSceneSettingsPath, bundle.ThemesPath, bundle.SoundsPath);
    RegisteredResources();
}

void PostcardEventPackagesRegistrar::RegisterLocalization(
    std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
    // The event itself receives nothing here; the swap dictionary goes to the module's
    // registrations alone.
    _registrations->AddEventLocalizationFull(EventId(), std::move(swap));
    RegisteredLocalization();
}

void PostcardEventPackagesRegistrar::RegisterLevels(const PostcardEventBalanceData& balance,
                                                    bool isSegmentChanged, std::uint8_t newSegment) {
    if (_ev != nullptr) {
        _ev->SetBalance(balance, isSegmentChanged, newSegment);
    }
    RegisteredLevels();
}

} // namespace Corvane::Tallyrun::Events::Postcard
