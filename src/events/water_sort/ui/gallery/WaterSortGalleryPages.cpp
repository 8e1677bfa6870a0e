/*
 * Builds the banner page of the gallery and registers both water sort pages. The page builder
 * makes two sample events in a shared map, registers the banner view over a lookup in that map,
 * places one banner per event and activates the page as its last step. The map is returned as the
 * page's state, so the events live as long as that state is held. The banners' texts come from the
 * gallery's own keys, written by a callback handed to the placing call.
 */
#include "events/water_sort/ui/gallery/WaterSortGalleryPages.h"

#include "core/runtime/CTime.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/gallery/EventKitBannerPage.h"
#include "events/framework/ui/gallery/EventKitSampleBannerEvent.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"
#include "events/water_sort/ui/WaterSortBannerParts.h"
#include "events/water_sort/ui/WaterSortBannerView.h"
#include "events/water_sort/ui/gallery/WaterSortPopupsPage.h"
#include "l10n/ArabicFixers.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <map>

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

// A sample event as its banner reads it: a tap is printed.
class SampleEvent final : public Core::EventKit::SampleBannerEvent<IWaterSortBannerEvent> {
public:
    using SampleBannerEvent::SampleBannerEvent;

    bool IsTerminated() const override { return false; }
    // Counted from the current time on every call, so the remaining time stays at 2 days, 5 hours
    // and 10 minutes: 53 * 3600 + 600 = 191400 seconds. The countdown therefore never runs out
    // while the page is open.
    std::uint32_t FinishDate() const override {
        const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
        return now + (2 * 24 + 5) * 3600 + 600;
    }
    std::string FormattedMoves() const override { return "1.5K"; }
    // An engaged optional around default sprites, which a caller can tell apart from having no
    // data at all.
    std::optional<WaterSortBannerSprites> BannerData() override { return WaterSortBannerSprites{}; }
    // The moves text is a constant, so there is no change to announce; whoever asks gets null and
    // has to check for it.
    Base::Event<>* MovesChanged() override { return nullptr; }
    std::optional<Engine::Color> ThemeColor(std::string_view, bool) const override { return std::nullopt; }
};

// The page's two events by event id, alive while it shows.
using SampleEvents = Core::EventKit::SampleEvents<SampleEvent>;

// The gallery's texts in its language stand in for the event's bundle,
// which the page lacks; the play button is sized to its text again.
void Write(WaterSortEventBanner& banner, const Localization::LocalizationControllerBase* language) {
    // Maps a text key found in the banner to the gallery key that replaces it. A key absent from
    // this map leaves its field as it was.
    const std::map<std::string, const char*> keys = {{"um_sort_title", "gallery_ws_title"},
                                                     {"um_sort_banner_play", "gallery_ws_play"},
                                                     {"um_sort_banner_completed", "gallery_ws_completed"}};
    for (const auto& field : banner._localizedTexts) {
        Core::CommonEventsLocalizedTextText* localized = field.Get();
        // An empty handle is given the same end iterator as an unknown key, so the one test below
        // skips both cases.
        const auto key = localized ? keys.find(localized->_key) : keys.end();
        if (key != keys.end()) {
            // With no language the gallery key itself is written: a field keyed
            // "um_sort_banner_play" then reads "gallery_ws_play".
            localized->_textField.Get()->SetText(language ? PageText(*language, key->second) : key->second);
        }
    }
    // Has to follow the loop, because the size depends on the text that was just written.
    if (WaterSortEventBannerPlayButtonConfigurator* play = banner._playButtonConfigurator.Get()) {
        play->UpdateSize();
    }
}

// The map is shared between the registered lookup and the returned page state. Ids 1 and 2 are its
// keys, and the caption callback below tells the two banners apart by the same ids.
std::shared_ptr<SampleEvents> BuildBannerPage(const GalleryPageRun& run) {
    auto events = std::make_shared<SampleEvents>();
    const auto print = run.Printer();
    (*events)[1] = std::make_shared<SampleEvent>("active", false, print);
    (*events)[2] = std::make_shared<SampleEvent>("completed", true, print);
    RegisterBannerView(Core::EventKit::SampleLookup<IWaterSortBannerEvent>(events));

    const auto [page, root] = Core::EventKit::MakeSampleBannerPage("WsBannerPage");
    // Mirrored in a right-to-left language, as the menu's strip is.
    root->gameObject()->AddComponent<Localization::TransformArabicFixer>();
    // The text callback captures `run` by reference, so it must not be kept beyond this function.
    Core::EventKit::PlaceSampleBanners<WaterSortEventBanner>(
        root, *events, BannerViewName, [](std::uint32_t id) { return id == 1 ? "Active" : "Completed"; },
        [&run](WaterSortEventBanner& banner) { Write(banner, run.Texts.get()); });
    page->SetActive(true);
    return events;
}

} // namespace

void RegisterWaterSortGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    // The explicit return type lets the typed shared pointer convert to the page state that the
    // registry expects.
    pages.Register(MakeGalleryPage(
        "ws-banner", [](const GalleryPageRun& run) -> GalleryPageState { return BuildBannerPage(run); },
        "--headless --script tests/data/ws_banner.script"));
    RegisterWaterSortPopupsPage(pages);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
