/*
 * Checks an event's downloaded package in three independent validators, each of which loads its
 * own data asset by a fixed path and ends in either FailWith or Pass. The banner and resources
 * validators parse the asset and then look up what it names, stopping at the first problem, while
 * the localisation one passes the raw bytes on. The resources validator can also report a package
 * that it still passes, when some of its data kept defaults.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"

#include "events/framework/common/EventKitPackageBundleChecks.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::Analytics::ExceptionReason;

// Sends the message to analytics together with the event and package it concerns, under the
// invalid_value reason.
void SnakesAndLaddersValidatorBase::ReportInvalid(std::string_view message) const {
    SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message,
                                              ExceptionReason::invalid_value);
}

void SnakesAndLaddersValidatorBanner::Validate() {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto bytes =
        Sources().LoadBytes(Package(), eventId, std::string(Constants::BundlePath::BannerData));
    // Absent bytes are turned into the same kind of failure as an unreadable asset, so one test
    // below covers both and they share a message.
    const auto data = bytes ? SnakesAndLaddersEventAssets::ReadBannerData(*bytes)
                            : Base::Result<SnakesAndLaddersEventBannerData, SnakesAndLaddersAssetFailure>(
                                  Base::Fail(SnakesAndLaddersAssetFailure::BadAsset));
    if (!data) {
        return FailWith("Has no BannerData");
    }
    // Only the banner path for the current device type is checked: a tablet does not notice a
    // missing phone banner, nor a phone a missing tablet one.
    const std::string& bannerPath = data->GetBannerPath(IsTablet());
    if (const char* missing = Core::EventKitPackageBundles::BannerViewMissing(Sources(), bannerPath)) {
        return FailWith(missing);
    }
    if (!Core::EventKitPackageBundles::Holds(Sources(), Package(), eventId, data->LocalizationsPath)) {
        return FailWith("Has no Localization");
    }
    if (!Core::EventKitPackageBundles::Holds(Sources(), Package(), eventId, data->ThemesPath)) {
        return FailWith("Has no Themes");
    }
    // Reached only after the view, localisation and themes checks have all succeeded, so the
    // callback never gets data that failed one of them.
    Pass(*data);
}

// Goes from cheap to costly within the named paths: empty ones are caught before the bundle is
// asked about the rest. The settings, themes and sounds come before them, and the palette is last.
std::string SnakesAndLaddersValidatorResources::Check(const SnakesAndLaddersEventBundleData& data) {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    if (std::string missing = Core::EventKitPackageBundles::CheckLoadedAssets(
            Sources(), Package(), eventId, data.UiSceneSettingsPath, data.ThemesPath, data.SoundsPath);
        !missing.empty()) {
        return missing;
    }
    // Holds pointers into data, so nothing is copied, and data must stay alive while the table is
    // used. A new path belongs both here and in the lookup list below, or one of the two checks
    // will skip it.
    const Core::EventKitPackageBundles::NamedPath named[] = {
        {&data.TutorialsPath, "Has no TutorialsPath"},
        {&data.RewardsPath, "Has no RewardsPath"},
        {&data.ScreenSettingsPath, "Has no ScreenSettingsPath"},
        {&data.FinishContentWinPath, "Has no FinishContentWinPath"},
        {&data.WinScreenWidgetContentPath, "Has no WinScreenWidgetContentPath"},
        {&data.WinScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
        {&data.WinScreenWalletWidgetScriptablePath, "Has no WinScreenWalletWidgetScriptablePath"},
        {&data.AppIconScriptablePath, "Has no AppIconScriptablePath"},
        {&data.FinishContentCompletePath, "Has no FinishContentCompletePath"},
        {&data.FinishContentLosePath, "Has no FinishContentLosePath"},
    };
    if (const char* noPath = Core::EventKitPackageBundles::FirstEmpty(named)) {
        return noPath;
    }
    // One look into the bundle for all ten; a path named twice is looked up once.
    const std::vector<const std::string*> order = {&data.TutorialsPath,
                                                   &data.RewardsPath,
                                                   &data.ScreenSettingsPath,
                                                   &data.WinScreenWalletWidgetScriptablePath,
                                                   &data.AppIconScriptablePath,
                                                   &data.FinishContentWinPath,
                                                   &data.WinScreenWidgetContentPath,
                                                   &data.WinScreenPromoWidgetScriptablePath,
                                                   &data.FinishContentLosePath,
                                                   &data.FinishContentCompletePath};
    if (std::string missing = Core::EventKitPackageBundles::FirstMissing(
            Sources(), Package(), eventId, order, {"Has no BundleData", "Has no ", ""});
        !missing.empty()) {
        return missing;
    }
    // The palette is tested as part of the loaded data itself, not as a path to look up.
    if (!data.PlacePalette) {
        return "Has no Place palette";
    }
    return {};
}

void SnakesAndLaddersValidatorResources::Validate() {
    const auto bytes = Sources().LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::BundleData));
    // Stays empty both when the bytes are absent and when they cannot be read, and both cases end
    // in the same failure message.
    std::optional<SnakesAndLaddersEventBundleData> data;
    if (bytes) {
        if (auto read = SnakesAndLaddersEventAssets::ReadBundleData(*bytes)) {
            data = std::move(*read);
        }
    }
    const std::string failure = data ? Check(*data) : "Has no BundleData";
    // Runs whether or not Check found a problem, but only once there was data to check.
    if (data) {
        Sources().UnloadUnusedAssets();
    }
    // An empty failure implies that data is set, which makes the dereference valid here and at
    // Pass. This report does not fail the package.
    if (failure.empty() && !data->KeptDefaults.empty()) {
        std::string kept;
        for (const std::string& name : data->KeptDefaults) {
            // The comma goes before every name but the first, so the names A and B give "A,B".
            kept += (kept.empty() ? "" : ",") + name;
        }
        SnakesAndLaddersAnalytics::PackageInvalid(
            AnalyticsEventMeta(), Package(), "Kept the defaults of: " + kept, ExceptionReason::invalid_value);
    }
    if (!failure.empty()) {
        return FailWith(failure);
    }
    Pass(*data);
}

void SnakesAndLaddersValidatorLocalization::Validate() {
    const auto files = Sources().LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::LocalizationData));
    // Only the presence of the file is tested; a file of zero bytes would still pass, and its
    // content is left to the callback.
    if (!files) {
        return FailWith("Has no Localization");
    }
    Pass(*files);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
