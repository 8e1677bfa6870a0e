/*
 * Builds gallery pages for the event's banner and board out of fixed sample data. The registering
 * function ties page names to builders; the banner and board builders make a page, fill it and
 * activate it last. The banner page also registers a lookup over its two sample races and returns
 * those races as the page's state, whereas the board page has nothing to keep and returns an empty
 * one.
 */
#include "events/snakes_and_ladders/ui/gallery/SnakesAndLaddersGalleryPages.h"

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
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/gallery/SnakesAndLaddersGalleryPopups.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

#include <map>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::Gallery;

// A sample race as its banner reads it: what the banner tells it is printed.
class SampleEvent final : public Core::EventKit::SampleBannerEvent<ISnakesAndLaddersBannerEvent> {
public:
    SampleEvent(std::string name, bool finished, std::function<void(const std::string&)> print)
        : SampleBannerEvent(std::move(name), finished, std::move(print)) {
        _colors._default = SnakesAndLaddersEventPlacePaletteItem{
            Color(0, 0, 0, 0.35f), Color::white(), Color::FromBytes(0x1C, 0x5E, 0x3A), Color(1, 1, 1, 0.15f)};
        _colors._variants = {{{Color(0, 0, 0, 0.35f), Color::white(), Color::FromBytes(0x9A, 0xA4, 0xB1),
                               Color(1, 1, 1, 0.2f)},
                              2}};
    }

    // Worked out from the current time at each call, so a running race never gets closer to its
    // end. The offset is 53 * 3600 + 600 = 191400 seconds, or 2 days, 5 hours and 10 minutes. A
    // finished race ended 60 seconds ago.
    std::uint32_t FinishDate() const override {
        const auto now = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
        return _finished ? now - 60 : now + (2 * 24 + 5) * 3600 + 600;
    }
    std::uint32_t Dices() const override { return 12; }
    std::uint32_t LeaderboardPosition() const override { return 2; }
    // Points into this object, so it is valid only as long as the sample race lives.
    const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const override { return &_colors; }
    // The place is a constant, so there is no change event to offer; callers get null.
    Base::Event<std::uint32_t>* PositionChanged() override { return nullptr; }
    bool IsPastTermination() override { return false; }

private:
    SnakesAndLaddersEventPlacePaletteScriptable _colors;
};

// The page's two races by event id, alive while it shows.
using SampleEvents = Core::EventKit::SampleEvents<SampleEvent>;

std::shared_ptr<SampleEvents> BuildBannerPage(const GalleryPageRun& run) {
    auto events = std::make_shared<SampleEvents>();
    const auto print = run.Printer();
    (*events)[1] = std::make_shared<SampleEvent>("active", false, print);
    (*events)[2] = std::make_shared<SampleEvent>("finished", true, print);
    // Registered before the banners are placed, so that a lookup made during placing already finds
    // both races.
    RegisterBanner(Core::EventKit::SampleLookup<ISnakesAndLaddersBannerEvent>(events));

    const auto [page, root] = Core::EventKit::MakeSampleBannerPage("SnlBannerPage");
    // The ids are the map keys set above; any id other than 1 is labelled as finished.
    Core::EventKit::PlaceSampleBanners<SnakesAndLaddersEventBanner>(
        root, *events, BannerTemplateName, [](std::uint32_t id) { return id == 1 ? "Active" : "Finished"; },
        [](SnakesAndLaddersEventBanner& banner) {
            // The texts are written straight into the banner, as the samples have no event texts
            // to translate from.
            Core::EventKit::WriteText(banner._localizedHeader, "Dice race");
            Core::EventKit::WriteText(banner._localizedTitle, "Snakes and ladders");
            Core::EventKit::WriteText(banner._localizedButton, "Play");
        });
    page->SetActive(true);
    // Returning the map hands shared ownership of the races to the page's state.
    return events;
}

// A 40-cell board of 8 a line: two ropes, two portals, columns, torches and
// gifts.
SnakesAndLaddersEventBoardData SampleBoard() {
    // 40 cells at 8 a line make 5 lines.
    SnakesAndLaddersEventBoardData board;
    board.BoardSize = 40;
    board.LineSize = 8;
    using Type = SnakesAndLaddersMoverType;
    // The ropes name their lower cell first and the portals their higher one, so the sample has
    // movers in both directions. No cell belongs to two movers.
    board.Movers = {
        {Type::Rope, 6, 14}, {Type::Portal, 30, 11}, {Type::Rope, 19, 37}, {Type::Portal, 35, 23}};
    board.AvailableRewards = {{10, 1, 5}, {21, 1, 2}, {33, 1, 3}};
    // The first group sits on multiples of the line size, 8 to 32, leaving out 40. Neither group
    // uses a mover's cell.
    board.Decors.TryAdd(1, {8, 16, 24, 32});
    board.Decors.TryAdd(2, {3, 13, 27, 39});
    return board;
}

GalleryPageState BuildBoardPage(const GalleryPageRun& run) {
    GameObject* page = PageCanvas("SnlBoardPage");
    RectTransform* root = Stretched("Root", page->transform());
    Fill(root, Color::FromBytes(0x2F, 0x6B, 0x45));
    const bool tablet = Utils::ScreenUtils::IsTablet();
    // Centred on the page, 560 wide on a tablet and 343 otherwise. The height is still 0 when the
    // board is handed to Build.
    RectTransform* board =
        Placed("Board", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {tablet ? 560.0f : 343.0f, 0});
    SnakesAndLaddersBoardView::Settings look = SnakesAndLaddersBoardView::DefaultSettings();
    // The drawings come from this run's assets and must be in the settings before Build reads
    // them.
    look.Sprites.Drawn = SnakesAndLaddersBoardView::Drawings::Load(run.Assets);
    SnakesAndLaddersBoardView::Build(board, SampleBoard(), look);
    page->SetActive(true);
    return {};
}

} // namespace

// Page names have to match the ones the scripts beside them use. The lambdas state
// GalleryPageState as their return type so that the banner builder's shared pointer converts to
// it.
void RegisterSnakesAndLaddersGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(MakeGalleryPage(
        "snl-banner", [](const GalleryPageRun& run) -> GalleryPageState { return BuildBannerPage(run); },
        "--headless --script tests/data/snl_banner.script"));
    pages.Register(MakeGalleryPage(
        "snl-board", [](const GalleryPageRun& run) -> GalleryPageState { return BuildBoardPage(run); },
        "--headless --script tests/data/snl_board.script"));
    pages.Register(MakeGalleryPage(
        "snl-popups", [](const GalleryPageRun& run) -> GalleryPageState { return BuildPopupsPage(run); },
        "--headless --script tests/data/snl_popups.script"));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery
