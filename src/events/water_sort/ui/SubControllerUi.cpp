/*
 * Serves the module's screens and popups: it finds events, opens popups and loading screens
 * through the framework's UI, and builds the texts for counters and progress bars. Everything is
 * reached through the controller at the time of the call, and the framework's UI and localization
 * may be null there. A missing part therefore ends in false, an empty optional, a plain text or no
 * action. Progress texts are filled from a mask first and prepared for Arabic last.
 */
#include "events/water_sort/ui/SubControllerUi.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "events/framework/common/CommonEventScreenOpener.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/windows/EventKitScreenOpening.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "l10n/ArabicSupport.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// The counter of an event whose texts are missing still shows its number.
constexpr std::string_view PlainCounterMask = "{0}{1}{2}";

} // namespace

// The value is capped before the cast to int: 3000000000 becomes 2147483647, where a bare cast
// would give -1294967296.
std::string FormatWaterSortCounter(std::uint32_t value, bool withPlus, const WaterSortCounterTexts& texts) {
    const int amount =
        static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<std::int32_t>::max()));
    return Core::LocalizationUtils::GetCounterFormatted(amount, texts.Mask, texts.SymbolK, texts.SymbolM,
                                                        withPlus, texts.DecimalSeparator);
}

SubControllerUi::SubControllerUi(WaterSortController& controller)
    : _controller(&controller), _openers(std::make_unique<Core::CommonEventScreenOpeners<WaterSortEvent>>(
                                    WaterSortConstants::EventTypeId, "water sort")) {}

// Destroying _openers needs the complete opener type, which this file includes.
SubControllerUi::~SubControllerUi() = default;

// Searches the processor's list in order and skips null entries. The event stays owned by that
// list, so callers must not delete the pointer or keep it beyond the event's life.
IWaterSortEvent* SubControllerUi::FindEvent(std::uint32_t eventId) const {
    for (const auto& ev : _controller->Processor().Events()) {
        if (ev && ev->EventId() == eventId) {
            return ev.get();
        }
    }
    return nullptr;
}

Core::SubControllerUi* SubControllerUi::FrameworkUi() const {
    return _controller->Ui();
}

// Empty both when there is no localization and when it has no text for the key; callers choose
// their own fallback.
std::optional<std::string> SubControllerUi::Translation(std::uint32_t eventId, std::string_view key,
                                                        bool withFix) const {
    Core::SubControllerLocalization* texts = _controller->Localization();
    return texts ? texts->GetTranslation(key, WaterSortConstants::EventTypeId, eventId, withFix)
                 : std::nullopt;
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const IWaterSortEvent* ev = FindEvent(eventId);
    if (!ev || !ev->IsCanShowFullUi()) {
        return std::nullopt;
    }
    return Translation(eventId, "um_sort_title", true);
}

// Stops at the first event that shows its popup, so at most one opens per call and list order
// decides which. The callback is passed on without a move because a later event may still need it.
bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    return std::ranges::any_of(_controller->Processor().Events(), [&](const auto& ev) {
        return ev && ev->TryShowFinishPopupFromStartScreen(onPopupClosed);
    });
}

bool SubControllerUi::TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) {
    return std::ranges::any_of(_controller->Processor().Events(), [&](const auto& ev) {
        return ev && ev->TryShowFinishPopupFromWinScreen(onPopupClosed);
    });
}

// A chain in which each lookup runs only if the one before found something: the packages in use,
// the banner package, the event's bundle data, then the settings bytes for a tablet or phone. Any
// gap gives an empty result.
std::optional<WaterSortEventBannerSettings> SubControllerUi::GetBannerSettings(IWaterSortEvent* ev,
                                                                               bool isTablet) const {
    const WaterSortEventPackagesDataModel* packages = PackagesInUse(ev, "GetBannerSettings");
    const auto* banner =
        packages ? PackageInUse(*packages, Core::Records::EventPackageType::Banner) : nullptr;
    const WaterSortEventBannerData* data = banner ? ev->BannerBundleData() : nullptr;
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    if (!data || !bundles) {
        return std::nullopt;
    }
    const auto bytes = bundles->LoadBytes(*banner, ev->EventId(), data->GetBannerDataPath(isTablet));
    if (!bytes) {
        return std::nullopt;
    }
    // Bytes that are present but cannot be read as settings give the same empty result as missing
    // ones.
    auto settings = WaterSortEventAssets::ReadBannerSettings(*bytes);
    return settings ? std::optional(std::move(*settings)) : std::nullopt;
}

// False from the check at the top means that nothing was shown and neither action will run.
bool SubControllerUi::ShowAlertPopupInternal(IWaterSortEvent& ev, Core::Analytics::EventsAlertPopupType type,
                                             std::function<void()> onButton1, std::function<void()> onButton2,
                                             Core::Analytics::OpenPlacement placement, bool useBack) {
    Core::SubControllerUi* ui = FrameworkUi();
    const WaterSortAnalyticsSource* reports = ev.Reports();
    if (!ui || !reports) {
        return false;
    }
    const auto [overrideSorting, sortingIndex] = ui->GetOverrideSettings();
    // Both button handlers keep this reference, so the controller's sounds must outlive the popup.
    SubControllerSounds& sounds = _controller->Sounds();
    // The first button starts the click sound and runs its action at once, without waiting for the
    // sound.
    auto button1 = [&sounds, action = std::move(onButton1)] {
        sounds.SoundClick();
        if (action) {
            action();
        }
    };
    // The second button's action runs when the click sound has ended, or at once if it does not
    // play. An empty action is allowed here, since the player tests for it.
    auto button2 = [&sounds, action = std::move(onButton2)] { sounds.PlaySoundClick(action); };
    return ui->ShowAlertPopup(type, std::move(button1), std::move(button2), placement,
                              reports->AnalyticsMeta(), reports->MetaData().Segment, {}, overrideSorting,
                              sortingIndex, useBack);
}

bool SubControllerUi::OpenLoadingScreenInternal(IWaterSortEvent& ev, std::function<void()> onClose) {
    const WaterSortAnalyticsSource* reports = ev.Reports();
    SubControllerSounds& sounds = _controller->Sounds();
    // The null test must stay on the left of the &&, because the last argument dereferences
    // reports.
    return reports && Core::EventKit::ShowLoadingScreen(
                          FrameworkUi(), [&sounds] { sounds.SoundClick(); }, std::move(onClose),
                          reports->AnalyticsMeta());
}

void SubControllerUi::RequestShowPopup() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->RequestShowPopup();
    }
}

void SubControllerUi::OpenStartScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->OpenStartScreen();
    }
}

// A missing translation becomes an empty string, so the caller cannot tell it from an empty text.
std::string SubControllerUi::Text(std::uint32_t eventId, std::string_view key) const {
    return Translation(eventId, key, true).value_or("");
}

void SubControllerUi::PlayClick() {
    _controller->Sounds().SoundClick();
}

void SubControllerUi::ReturnToWinScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->ReturnToWinScreen();
    }
}

// Each part falls back separately: a missing mask to the plain one, a missing symbol to nothing,
// and the decimal separator to the struct's default when there is no localization or no app behind
// it.
WaterSortCounterTexts SubControllerUi::CounterTexts(std::uint32_t eventId) const {
    WaterSortCounterTexts texts;
    texts.Mask = Translation(eventId, "um_sort_counter_mask", false).value_or(std::string(PlainCounterMask));
    texts.SymbolK = Translation(eventId, "um_sort_counter_k", true).value_or("");
    texts.SymbolM = Translation(eventId, "um_sort_counter_m", true).value_or("");
    if (Core::SubControllerLocalization* localization = _controller->Localization()) {
        if (const auto* app = localization->App()) {
            texts.DecimalSeparator = Core::LocalizationUtils::CurrentDecimalSeparator(*app);
        }
    }
    return texts;
}

namespace {

// Puts two numbers into a translated mask, or into the plain one if the mask is missing or empty:
// 3 and 10 then give "3/10".
std::string FillPair(const std::optional<std::string>& mask, std::uint32_t a, std::uint32_t b) {
    constexpr std::string_view Plain = "{0}/{1}";
    try {
        // Masks are translated data, so a malformed one can throw here. The catch falls back to
        // the plain mask instead of letting the error reach the screen.
        return Base::Format(mask && !mask->empty() ? std::string_view(*mask) : Plain, a, b);
    } catch (const Base::FormatException&) {
        return Base::Format(Plain, a, b);
    }
}

} // namespace

// Takes the finished text, with its numbers already filled in, because the Arabic fix works on the
// string as a whole. Other languages get the text back unchanged.
std::string SubControllerUi::ForDisplay(std::string text) const {
    const Core::SubControllerLocalization* texts = _controller->Localization();
    if (!texts || !texts->IsArabic()) {
        return text;
    }
    return Localization::ArabicSupport::Fix(text, false, texts->UseHindu());
}

std::string SubControllerUi::GetWaterCanProgressBarText(std::uint32_t eventId, std::uint32_t current,
                                                        std::uint32_t required) const {
    // The mask is fetched with withFix false, as ForDisplay runs over the filled text afterwards.
    return ForDisplay(FillPair(Translation(eventId, "um_sort_progress_mask", false), current, required));
}

std::string SubControllerUi::GetStageProgressBarText(std::uint32_t eventId, std::uint32_t stage,
                                                     std::uint32_t stages) const {
    const std::string word = Translation(eventId, "um_sort_stage", false).value_or("");
    const std::string levels = FillPair(Translation(eventId, "um_sort_progress_mask", false), stage, stages);
    // The word and the numbers are joined before ForDisplay, so the line is prepared in one piece.
    // With the word "Stage", stage 2 of 5 and the plain mask it reads "Stage 2/5"; without a word
    // only "2/5" is left.
    return ForDisplay(word.empty() ? levels : word + " " + levels);
}

// Looks up the counter texts anew on each call, so a change of translations shows in the next
// text.
std::string SubControllerUi::GetFormattedValue(std::uint32_t eventId, std::uint32_t value,
                                               bool withPlus) const {
    return FormatWaterSortCounter(value, withPlus, CounterTexts(eventId));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
