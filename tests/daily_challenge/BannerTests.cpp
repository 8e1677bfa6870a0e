// The main menu's daily challenge card over the real module root, today
// 10 March 2024: how it draws today's progress, where its tap leads (the
// day, or the calendar), its "dc_banner" report, and a module that is not
// there.
#include "CalendarScene.h"
#include "DailyChallengeTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/banner/DailyChallengeBannerController.h"
#include "daily_challenge/ui/banner/DailyChallengeMenuBanner.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/TextFontsController.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/helpers/TemplateParts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using OpenRequest = DailyChallengeCalendarOpener::OpenRequest;

// The fixture keeps one canvas, one module root and one banner, and the tests replace root and
// banner when a case needs a fresh start. The destructor takes the canvas and its cards down
// first, while root and harness still exist, then releases the root and drains the main-thread
// queue so that no posted work is left for the next test.
class BannerTest : public testing::Test {
protected:
    BannerTest()
        : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)), _fixture(Date(2024, 3, 10, 12)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->rectTransform()->SetSizeDelta({375, 667});
        _canvas = canvas;
        NewBanner();
    }
    ~BannerTest() override {
        if (Engine::GameObject* canvas = _canvas.Get())
            Engine::Object::DestroyImmediate(canvas);
        _root.reset();
        Drain();
    }

    // What differs between modules in these tests. The defaults are the ordinary game: shipped
    // packs, no custom ones, initialised. A case therefore names just the field it changes, as in
    // Begin({.ShippedPacks = false}).
    struct Start {
        bool ShippedPacks = true;
        bool CustomPacks = false;
        bool Initialized = true;
    };
    // Starts the module in _root and waits until its packs are in place. Texts and _internet
    // belong before this call where the start itself should see them, but progress goes in
    // afterwards through _sender, because the sender needs a running root behind it. Call it once
    // for each root.
    void Begin(Start start) {
        // The lambda reads _internet each time it is asked, not once here, so a test can change
        // the connection by setting the field.
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [this] { return _internet; });
        data.Settings.UseCustomCvr = start.CustomPacks;
        data.LocalizationController = _texts;
        if (start.ShippedPacks) {
            data.LocalContent = DailyChallengeLocalContentSettings::Read(TALLYRUN_ASSETS_DIR);
        }
        // With Initialized off, the root exists as an object but gets no data. This is the state
        // the last BannerTest case checks.
        if (start.Initialized) {
            _root->Initialize(std::move(data), _root);
        }
        // The shipped packs are copied over a few frames.
        for (int frame = 0; frame < 30; ++frame) {
            // The queue is emptied before the frame is stepped, so work posted to the main thread
            // in one frame is finished before the next one runs. Thirty rounds leave room for the
            // pack copy.
            Drain();
            _harness.Step(1);
        }
    }
    // The banner of a new run of the game: nothing reported yet.
    void NewBanner() {
        // Assigning a new banner also drops the calendar opener, so it has to be set again right
        // here. The opener records the request and returns true without opening anything, which
        // lets the tests read what a tap asked for.
        _banner = DailyChallengeMenuBanner();
        _banner.SetOpenCalendar([this](OpenRequest request) {
            _opened.push_back(request);
            return true;
        });
    }
    // A new menu: a new slot in the strip, the card built into it and shown.
    DailyChallengeBannerController& ShowInNewSlot() {
        // Follows the order the menu uses: place, initialise, subscribe, show, then one frame for
        // layout. The same _banner is reused, so what it has already reported carries over to the
        // new card. Slots from earlier calls stay under the canvas until the fixture ends, and the
        // returned reference is to the newest card.
        Engine::GameObject* slot =
            Engine::GameObject::Create("DailyChallengeBanner", _canvas.Get()->transform());
        slot->rectTransform()->SetSizeDelta({160, 96});
        _banner.PlaceIn(*slot->rectTransform());
        _banner.OnInitialize();
        _banner.Subscribe();
        _banner.Show();
        _harness.Step(1);
        return *_banner.Card();
    }
    // Loops on the count because a drained action may itself post another one, and a single pass
    // could leave that behind.
    static void Drain() {
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }
    // Invokes the click event directly, with no pointer or hit test in between. A tap therefore
    // reaches the handler even when the card's content is hidden.
    void Tap(DailyChallengeBannerController& card) { card._button.Get()->onClick().Invoke(); }
    // Gives the states in the order they were sent. An event without the parameter still adds an
    // entry, so the size of the result is the number of reports.
    std::vector<std::string> BannerReports() const {
        std::vector<std::string> states;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_banner"))
            states.push_back(e.Param("state").value_or(""));
        return states;
    }
    // Adds each comparison as 0 or 1. Comparing optionals means that an event with no reason at
    // all counts as 0.
    int NoInternetReports() const {
        int count = 0;
        for (const auto& e : _fixture._analytics->EventsNamed("dc_no_content")) {
            count += e.Param("reason") == std::optional<std::string>("no_internet");
        }
        return count;
    }

    // Declaration order matters here: members are built from top to bottom, and _awards takes its
    // folder from _fixture, so _fixture has to stay above it. The harness comes first and is
    // destroyed last, after the objects that live in it.
    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<Fakes::FakeLocalizationController> _texts =
        std::make_shared<Fakes::FakeLocalizationController>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    DailyChallengeMenuBanner _banner;
    Engine::Handle<Engine::GameObject> _canvas;
    std::vector<OpenRequest> _opened;
    bool _internet = true;
};

// The marker's turn as an angle in 0..360.
float MarkerTurn(const DailyChallengeBannerController& card) {
    // fmod keeps the sign of its argument, so adding 360 and reducing again folds negative angles
    // in. For -342 the steps are -342, 18, 18; for 18 they are 18, 378, 18.
    const float z = card._progressCircleDynamic.Get()->localEulerAngles().z;
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

// One root serves all rows: each row raises today's progress through the sender and then builds a
// new card, so the drawing is checked from a fresh card and not from an update of the last one.
TEST_F(BannerTest, TheCardDrawsTodaysProgress) {
    struct Case {
        const char* Name;
        float Progress;
        const char* Caption;
        bool Ring;
        bool RingParts;
        float Fill;
        float Turn; // degrees, 0..360
    };
    // The marker turns by minus 360 times the fill: 0.95 gives -342, which is 18 in 0..360. In the
    // last row the ring is off, so its Fill and Turn are not compared, while its parts are still
    // expected to be enabled. Floats just under 1 lie about 6e-8 apart, so 0.9999995f does not
    // round to 1 and really tests the tolerance.
    const Case cases[] = {
        {"unplayed: play, the ring's parts off", 0, "Play", true, false, 0, 0},
        {"half: continue", 0.5f, "Continue", true, true, 0.5f, 180},
        {"nearly done: the ring stops at 0.95, turned -342", 0.99f, "Continue", true, true, 0.95f, 18},
        {"a hair from 1 counts as complete", 0.9999995f, "Completed", false, true, 0, 0},
    };
    _texts->SetText("dc_banner_play", "Play");
    _texts->SetText("dc_banner_continue", "Continue");
    _texts->SetText("dc_banner_completed", "Completed");
    // The key carries the month, and {0} takes the day, which gives "March 10" below.
    _texts->SetText("month_03_day", "March {0}");
    Begin({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _sender->OnLevelProgressChanged(Date(2024, 3, 10), c.Progress);
        DailyChallengeBannerController& card = ShowInNewSlot();
        EXPECT_EQ(card._dateText.Get()->text(), "March 10");
        EXPECT_EQ(card._buttonText.Get()->text(), c.Caption);
        EXPECT_EQ(card._progressImageRoot.Get()->activeSelf(), c.Ring);
        EXPECT_EQ(card._buttonImage.Get()->gameObject()->activeSelf(), c.Ring)
            << "the button goes with the ring";
        EXPECT_EQ(card._completedDayBackground.Get()->activeSelf(), !c.Ring);
        for (const auto& part : card._progressBarGraphics)
            EXPECT_EQ(part.Get()->enabled(), c.RingParts);
        if (c.Ring) {
            EXPECT_FLOAT_EQ(card._progressImage.Get()->fillAmount(), c.Fill);
            // The difference is taken around the circle: 359.99 against 0 gives -0.01 and passes,
            // where a plain subtraction would be off by nearly 360.
            EXPECT_NEAR(std::remainder(MarkerTurn(card) - c.Turn, 360.0f), 0, 0.05f);
        }
    }
}

// The 10th is completed before the clock moves, so the caption "Play" afterwards can come only
// from the progress of the 11th. A card that changed its date but kept the old progress would fail
// here.
TEST_F(BannerTest, ANewDayRedrawsTheCardWithoutASecondReport) {
    _texts->SetText("month_03_day", "March {0}");
    _texts->SetText("dc_banner_play", "Play");
    Begin({});
    DailyChallengeBannerController& card = ShowInNewSlot();
    _sender->OnLevelProgressChanged(Date(2024, 3, 10), 1);
    // Five seconds past midnight, the root's Update has to notice the new date and have the shown
    // card redrawn. No new card is built and no session starts, which is why the report count
    // stays at 1.
    SetNow(Date(2024, 3, 11, 0, 0, 5));
    _root->Update();
    EXPECT_EQ(card._dateText.Get()->text(), "March 11");
    EXPECT_EQ(card._buttonText.Get()->text(), "Play") << "the new day is not played yet";
    EXPECT_EQ(BannerReports().size(), 1u);
}

// Checks both ends of the button's width. A one-letter caption keeps its own preferred width
// inside a button held at 72. A caption too wide for the card is cut to the room there is and
// shrinks by auto sizing instead of running over the edge.
TEST_F(BannerTest, TheCaptionAndButtonStayInsideTheCardAndAboveTheMinimum) {
    _texts->SetText("dc_banner_play", "A");
    _texts->SetText("dc_banner_continue", "A caption far wider than any card of the strip");
    Begin({});
    DailyChallengeBannerController& shortCaption = ShowInNewSlot();
    const float preferred = shortCaption._buttonText.Get()->preferredWidth();
    EXPECT_FLOAT_EQ(shortCaption._buttonImage.Get()->rectTransform()->sizeDelta().x, 72)
        << "never under the minimum";
    EXPECT_FLOAT_EQ(shortCaption._buttonText.Get()->rectTransform()->sizeDelta().x, preferred);
    EXPECT_FALSE(shortCaption._buttonText.Get()->enableAutoSizing());

    // Half progress switches the caption to the "dc_banner_continue" text, the long one.
    _sender->OnLevelProgressChanged(Date(2024, 3, 10), 0.5f);
    DailyChallengeBannerController& longCaption = ShowInNewSlot();
    // The card is 160 wide: 144 inside its margins, 124 for the caption.
    EXPECT_FLOAT_EQ(longCaption._buttonImage.Get()->rectTransform()->sizeDelta().x, 144);
    // The widths follow from the slot: 160 less 16 is 144 for the button, and 144 less 20 is 124
    // for the text.
    EXPECT_FLOAT_EQ(longCaption._buttonText.Get()->rectTransform()->sizeDelta().x, 124);
    EXPECT_FLOAT_EQ(longCaption._buttonText.Get()->rectTransform()->sizeDelta().y, 28);
    EXPECT_TRUE(longCaption._buttonText.Get()->enableAutoSizing());
}

// The game's fonts with one style only.
class OneStyleFonts final : public Localization::TextFontsControllerBase {
public:
    explicit OneStyleFonts(Localization::TextFont font) : _font(std::move(font)) {}
    // An empty result means the game has no font for the style. The caption is then expected to
    // keep the font and size it was built with.
    std::optional<Localization::TextFont> GetFont(Localization::ProjectFontStyle style) const override {
        return style == _font.Style ? std::optional(_font) : std::nullopt;
    }

private:
    Localization::TextFont _font;
};

// Runs the module twice with the same font, filed first under the style the caption asks for and
// then under another. The unusual numbers (13, 1.5, 2) differ from the caption's own 15, 0 and 0,
// so each property shows where it came from.
TEST_F(BannerTest, TheCaptionTakesTheGamesFontOfItsStyleAndNoneOfAnother) {
    auto loaded = Engine::FontAsset::LoadFromFile(Engine::DefaultFonts::FindFile("DejaVuSansMono.ttf"));
    ASSERT_TRUE(loaded);
    Localization::TextFont font;
    font.Asset = *loaded;
    font.FontSize = 13;
    font.CharSpace = 1.5f;
    font.LineSpace = 2;
    for (const auto style :
         {Localization::ProjectFontStyle::CalloutBold, Localization::ProjectFontStyle::Title1Bold}) {
        SCOPED_TRACE(Base::NameOf(style));
        // The banner is not handed a root in these tests, so the static context is cleared before
        // the next root is made and a card cannot be tied to the one from the pass before.
        DailyChallengeContext::Clear();
        _root = std::make_shared<DailyChallengeController>();
        // Has to be set before OneStyleFonts is made below, because that class keeps its own copy
        // of the font.
        font.Style = style;
        DailyChallengeInitializationData data =
            CalendarRootData(_fixture, _awards, _sender, [] { return true; });
        data.FontsController = std::make_shared<OneStyleFonts>(font);
        _root->Initialize(std::move(data), _root);
        Engine::TextComponent& caption = *ShowInNewSlot()._buttonText.Get();
        const bool taken = style == Localization::ProjectFontStyle::CalloutBold;
        EXPECT_EQ(caption.font() == *loaded, taken);
        EXPECT_FLOAT_EQ(caption.fontSize(), taken ? 13 : 15);
        EXPECT_FLOAT_EQ(caption.fontSizeMax(), taken ? 13 : 15) << "it never grows past the font's size";
        EXPECT_FLOAT_EQ(caption.characterSpacing(), taken ? 1.5f : 0);
        EXPECT_FLOAT_EQ(caption.lineSpacing(), taken ? 2 : 0);
    }
}

// A tap has two outcomes, and in each row exactly one of them is expected: a start request to the
// sender or a request to open the calendar.
TEST_F(BannerTest, ATapPlaysTodayOrOpensTheCalendar) {
    struct Case {
        const char* Name;
        Start Module;
        bool Internet;
        float Progress;
        bool Starts;
        bool StartIsLocal;
        // Empty when the calendar must stay closed, otherwise the AutoClickPlay value the request
        // must carry.
        std::optional<bool> OpensWithAutoPlay;
        int NoInternet;
    };
    // The packs a root writes stay for the next: the cases without one come first.
    const Case cases[] = {
        {"custom packs always start, pack or not",
         {.ShippedPacks = false, .CustomPacks = true},
         false,
         0,
         true,
         true,
         std::nullopt,
         0},
        {"no pack online: the calendar fetches it and plays",
         {.ShippedPacks = false},
         true,
         0,
         false,
         false,
         true,
         0},
        {"no pack offline: the same, and no_internet reported",
         {.ShippedPacks = false},
         false,
         0,
         false,
         false,
         true,
         1},
        {"a shipped pack: today starts from the banner", {}, true, 0.5f, true, false, std::nullopt, 0},
        {"today complete: the calendar, reset, without play", {}, true, 1, false, false, false, 0},
    };
    // Root, banner, recorded calls and analytics are all renewed for each row, since the counts
    // below are exact. The fixture's folder is not renewed, which is why the order of the rows
    // matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DailyChallengeContext::Clear();
        _root = std::make_shared<DailyChallengeController>();
        NewBanner();
        _sender->Starts.clear();
        _opened.clear();
        _fixture._analytics->Clear();
        _internet = c.Internet;
        Begin(c.Module);
        _sender->OnLevelProgressChanged(Date(2024, 3, 10), c.Progress);
        Tap(ShowInNewSlot());
        // Fatal on purpose: the lines below read element 0, which must exist.
        ASSERT_EQ(_sender->Starts.size(), c.Starts ? 1u : 0u);
        if (c.Starts) {
            EXPECT_EQ(_sender->Starts[0].Date, Date(2024, 3, 10));
            EXPECT_FLOAT_EQ(_sender->Starts[0].Progress, c.Progress);
            EXPECT_EQ(_sender->Starts[0].Source, PlayClickSource::banner);
            // Local means custom packs here. A shipped pack that was copied into the cache starts
            // with false.
            EXPECT_EQ(_sender->Starts[0].IsLocal, c.StartIsLocal);
            EXPECT_EQ(_root->LastRequestedLevelDate, Date(2024, 3, 10));
        }
        ASSERT_EQ(_opened.size(), c.OpensWithAutoPlay ? 1u : 0u);
        if (c.OpensWithAutoPlay) {
            // A request from the banner names no month; the reset brings the calendar back to its
            // own choice of month.
            EXPECT_TRUE(_opened[0].ResetSelectedMonth);
            EXPECT_FALSE(_opened[0].Month);
            EXPECT_EQ(_opened[0].Placement, ShowCalendarPlacement::banner);
            EXPECT_EQ(_opened[0].AutoClickPlay, *c.OpensWithAutoPlay);
        }
        // Being offline is not enough for this report: the custom-pack row is offline too and
        // expects 0, because nothing has to be fetched.
        EXPECT_EQ(NoInternetReports(), c.NoInternet);
    }
}

// With no pack the state stays "loading" for the whole test, so every further report can come only
// from a new session.
TEST_F(BannerTest, TheBannerReportIsSentOncePerSessionAndPackState) {
    Begin({.ShippedPacks = false});
    DailyChallengeBannerController& first = ShowInNewSlot();
    first.Hide();
    first.Show();
    ShowInNewSlot();
    EXPECT_EQ(BannerReports(), std::vector<std::string>{"loading"})
        << "a new menu in the same session sends nothing";

    // The session event arrives through the app controller the module was given. The banner hears
    // it because ShowInNewSlot subscribed it.
    _root->InitializationData().VaneAppController->SessionStateChanged().Invoke(
        Platform::VaneSessionState::may_stop);
    EXPECT_EQ(BannerReports().size(), 1u) << "only a started session counts";
    _root->InitializationData().VaneAppController->SessionStateChanged().Invoke(
        Platform::VaneSessionState::started);
    EXPECT_EQ(BannerReports(), (std::vector<std::string>{"loading", "loading"}))
        << "a new session, shown: again";

    // A session that starts while the card is hidden is remembered: nothing is sent at the event,
    // and the next Show sends the third report.
    _banner.Hide();
    _root->InitializationData().VaneAppController->SessionStateChanged().Invoke(
        Platform::VaneSessionState::started);
    EXPECT_EQ(BannerReports().size(), 2u) << "hidden: at the next show";
    _banner.Show();
    EXPECT_EQ(BannerReports().size(), 3u);
}

TEST_F(BannerTest, TheReportSaysWhetherTodaysPackIsThere) {
    struct Case {
        const char* Name;
        Start Module;
        const char* State;
    };
    // The row with the shipped pack has to stay last. The rows share one folder, and a March pack
    // already written there would turn "loading" into "ready".
    const Case cases[] = {
        {"custom packs", {.ShippedPacks = false, .CustomPacks = true}, "local"},
        {"no pack", {.ShippedPacks = false}, "loading"},
        {"the shipped pack of March", {}, "ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DailyChallengeContext::Clear();
        _root = std::make_shared<DailyChallengeController>();
        NewBanner();
        _fixture._analytics->Clear();
        Begin(c.Module);
        ShowInNewSlot();
        EXPECT_EQ(BannerReports(), std::vector<std::string>{c.State});
    }
}

TEST_F(BannerTest, WithoutAnInitialisedModuleTheCardHidesAndIgnoresTaps) {
    Begin({.Initialized = false});
    DailyChallengeBannerController& card = ShowInNewSlot();
    EXPECT_FALSE(card._contentParent.Get()->gameObject()->activeSelf());
    // The content is hidden, but Tap still reaches the click handler, so the handler itself has to
    // do nothing without a module.
    Tap(card);
    EXPECT_TRUE(_sender->Starts.empty());
    EXPECT_TRUE(_opened.empty());
    EXPECT_TRUE(BannerReports().empty());
}

// The card in the shipped texts, fonts and light theme, alone on a strip's
// background.
struct BannerPictureCase {
    // The picture to compare with. The part before the dot also becomes the test's name, so it
    // must be unique in the suite.
    const char* Golden;
    const char* Language;
    float Progress;
};

// Unlike BannerTest, this fixture uses the real texts, fonts and theme, and holds them as members
// so that they last as long as the card that draws with them. The teardown order is the same:
// canvas, root, queue.
class BannerPictures : public testing::TestWithParam<BannerPictureCase> {
protected:
    // The window is 176 by 112, which leaves 8 around the centred 160 by 96 card.
    BannerPictures()
        : _harness(Engine::DeviceProfile::ForWindow(176, 112, 160)),
          _localization(Corvane::Gallery::StartLocalization(TALLYRUN_ASSETS_DIR, GetParam().Language)) {
        auto themes = Corvane::Gallery::StartThemes(TALLYRUN_ASSETS_DIR, 0);
        if (themes)
            _themes.emplace(std::move(themes).Value());
    }
    ~BannerPictures() override {
        if (Engine::GameObject* canvas = _canvas.Get())
            Engine::Object::DestroyImmediate(canvas);
        _root.reset();
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0)
            Core::GamehostMainThreadDispatcher::Drain();
    }

    Engine::HeadlessHarness _harness;
    DailyChallengeFixture _fixture{Date(2024, 3, 10, 12)};
    Corvane::Gallery::GalleryLocalization _localization;
    std::optional<Corvane::Gallery::GalleryThemes> _themes;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    DailyChallengeMenuBanner _banner;
    Engine::Handle<Engine::GameObject> _canvas;
};

TEST_P(BannerPictures, DrawsAsReviewed) {
    DailyChallengeInitializationData data = CalendarRootData(_fixture, _awards, _sender, [] { return true; });
    data.LocalizationController = _localization.Services.Controller;
    data.FontsController = _localization.Services.Fonts;
    _root->Initialize(std::move(data), _root);
    _sender->OnLevelProgressChanged(Date(2024, 3, 10), GetParam().Progress);
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    // Stored at once, so the destructor takes the canvas down even if a later step of the test
    // fails.
    _canvas = canvas;
    UI::TemplateParts::Fill(UI::TemplateParts::Node("Strip", canvas->transform(), {0, 0}, {1, 1}),
                            UI::TemplateParts::Palette::Paper);
    // The menu's windows mirror themselves in Arabic, the strip's cards with them.
    Engine::GameObject* window = UI::TemplateParts::Node("Window", canvas->transform(), {0, 0}, {1, 1});
    // A scale of -1 mirrors everything below the window. The slot is anchored at the window's
    // centre, so the card stays in place while its sides swap.
    if (_localization.Services.Controller->IsArabic())
        window->rectTransform()->SetLocalScale({-1, 1, 1});
    Engine::GameObject* slot = UI::TemplateParts::Node("DailyChallengeBanner", window->transform(),
                                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 96});
    // No opener is set and Subscribe is left out, since nothing here taps the card or starts a
    // session.
    _banner.PlaceIn(*slot->rectTransform());
    _banner.OnInitialize();
    _banner.Show();
    _harness.Step(2);
    Corvane::Testing::ExpectMatchesGolden(_harness.target(), GetParam().Golden, 8, 80);
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerPictures,
                         testing::Values(BannerPictureCase{"dc_banner_play.png", "en", 0},
                                         BannerPictureCase{"dc_banner_continue.png", "en", 0.99f},
                                         BannerPictureCase{"dc_banner_completed.png", "en", 1},
                                         BannerPictureCase{"dc_banner_continue_ar.png", "ar", 0.5f}),
                         [](const testing::TestParamInfo<BannerPictureCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off: "dc_banner_play.png" becomes
                             // "dc_banner_play".
                             const std::string name = param.param.Golden;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
