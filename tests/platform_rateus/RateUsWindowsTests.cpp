// The two rate-us windows on a real windows manager, drawn offscreen: their
// buttons pressed by path, the star window's layout at two widths, its
// button widths for long texts, and pictures in English and Arabic.
#include "RateUsTestSupport.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeResourcesProvider.h"
#include "platform/ui/rateus/RateUsFilteredWindowController.h"
#include "platform/ui/rateus/RateUsTemplates.h"
#include "platform/ui/rateus/RateUsUiAdapter.h"
#include "platform/ui/rateus/RateUsWindowController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "support/GoldenImage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <stdexcept>

namespace Corvane::Platform::Testing {
namespace {

using RateUsAnalytics::Placement;
using Strings = std::vector<std::string>;

// Paths given to Press carry the canvas's own name. Rect starts below the canvas, so the same
// object is named there without "WindowsCanvas/".
const std::string Simple = "WindowsCanvas/RateUs(Clone)/";
const std::string Stars = "WindowsCanvas/RateUsFiltered(Clone)/";

// Writes into the list that the native fake also fills, so sounds, dialogs and store calls stand
// in one log in the order they happened. Tests can then tell a sound before the dialog from a
// sound after it.
class RecordingSounds final : public Tallyrun::Sound::IPlaybackController {
public:
    explicit RecordingSounds(std::shared_ptr<Strings> log) : _log(std::move(log)) {}
    void PlaySound(std::string_view id, float) override { _log->push_back("sound " + std::string(id)); }

private:
    std::shared_ptr<Strings> _log;
};

std::shared_ptr<Engine::Sprite> AssetSprite(const char* name, Engine::Vector4 border = {}) {
    const std::string path = std::string(TALLYRUN_BUILD_ASSETS) + "/sprites/" + name + ".png";
    return Engine::TextureLoader::SpriteOrPlaceholder(Engine::TextureLoader::FromPngFile(path), name, 100,
                                                      border);
}

// The prompt over a windows manager on a screen `width` wide, with the
// game's texts, fonts and light theme in `language`.
class RateUsWindows : public RateUsTest {
protected:
    // The windows canvas is 375 units wide on a phone; a window's root of
    // another width is made by its offsets.
    void Start(const char* language = "en") {
        // Each start is a new installation.
        _store.reset();
        // The old store is let go before its directory is deleted, and the new one is made after
        // that. A second Start in the same test therefore finds no earlier show or rating.
        std::filesystem::remove_all(_dir / "persistent");
        _store = MakeStore();
        // emplace replaces what an earlier Start left behind, so a test may call Start again for
        // another language or for new module texts.
        _harness.emplace(Engine::DeviceProfile::ForWindow(375, 667, 160));
        _localization.emplace(Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, language));
        auto themes = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
        ASSERT_TRUE(themes) << themes.Error().message;
        _themes.emplace(std::move(themes).Value());
        // The sprites are registered before the templates go into the scene settings, and the
        // manager receives those settings in Initialize below.
        RateUsTemplates::Register({AssetSprite("panel_rounded", {16, 16, 16, 16}), AssetSprite("star")});
        RateUsTemplates::AddTo(*_scene);
        _manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        _harness->Step(1);
        _manager->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{_scene}), nullptr,
            _localization->Services.Listener, _manager->MakeStack());
        _adapter = std::make_shared<RateUsUiAdapter>(std::make_shared<RecordingSounds>(_native->Calls));
        _adapter->SetWindowsManager(_manager);
        RateUsController::Services services;
        services.UiAdapter = _adapter;
        services.DataProvider = _keys;
        services.Config = _config;
        services.NativeProvider = _native;
        // The test's own module services are copied first and the project's controller and fonts
        // are written over the copy. A test can thus fill _moduleTexts before Start, but those two
        // fields are taken from this start's localization whatever it put there. Changes to
        // _moduleTexts after this point need another Start.
        services.Localization = _moduleTexts;
        services.Localization.ProjectController = _localization->Services.Controller;
        services.Localization.ProjectFonts = _localization->Services.Fonts;
        RateUsConfig config = Config();
        // Prompt asserts that ShowRateDialog returns true. This list and the single Win at the end
        // of Start prepare that state, so they have to be changed together.
        config.Impressions = {1};
        _prompt = std::make_unique<RateUsController>(config, services, *_store);
        _prompt->Initialize();
        Win(*_prompt->Controller());
    }
    // Tests that call Start in a loop run this by hand and then set _manager to null. The
    // framework calls TearDown once more after the test body, and the null check keeps that call
    // from touching a destroyed manager.
    void TearDown() override {
        if (_manager) {
            Engine::Object::DestroyImmediate(_manager->gameObject());
        }
    }
    // The prompt due now, in `mode`, and past its showing.
    void Prompt(RateUsMode mode) {
        // The mode is an ordinary config value written before each show, so one test can see both
        // windows in turn without a new Start.
        _config->Values["rate_us_custom_ui"] = static_cast<int>(mode);
        ASSERT_TRUE(_prompt->ShowRateDialog(Placement::core));
        // Thirty frames let the window finish opening before a test reads the top window or
        // presses a button.
        _harness->Step(30);
    }
    // The star window's root `width` wide, centred; it lays itself out again.
    void SetRootWidth(float width) {
        // The offsets add to the canvas's 375 units. For 332 they are 21.5 and -21.5, which takes
        // 43 away; for 400 they are -12.5 and 12.5, which adds 25 and lets the root stand out past
        // the canvas on both sides. This works only while the root's anchors stretch across the
        // canvas, and the assertion at the end checks the result.
        Engine::RectTransform* root = Rect("RateUsFiltered(Clone)");
        root->SetOffsetMin({(375 - width) / 2, 0});
        root->SetOffsetMax({-(375 - width) / 2, 0});
        _harness->Step(2);
        ASSERT_FLOAT_EQ(root->rect().width, width);
    }
    // Gives an empty string when no window is open, so a check that the top is not a given window
    // also holds for an empty stack.
    std::string Top() const {
        const auto top = _manager->GetTop();
        return top ? top->ScreenId() : std::string();
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(_harness->Press(path)) << path;
        _harness->Step(30);
    }
    // Null when the view is not there or has another type, so callers assert on it before use.
    RateUsFilteredWindowView* StarsView() const {
        return dynamic_cast<RateUsFilteredWindowView*>(
            _manager->GetView(Core::TypeKey::Of<RateUsFilteredWindowView>()));
    }
    // The object at `path` below the windows canvas; the test stops without one.
    Engine::RectTransform* Rect(const std::string& path) const {
        // Goes down one child per path segment. For "a/b" the first round looks up "a" and moves
        // start to 2; the second finds no slash, so min turns npos into the path's length, "b" is
        // looked up, and start becomes 4, past the length of 3, which ends the loop. A segment
        // that is not found ends it early.
        Engine::Transform* found = _manager->transform();
        for (std::size_t start = 0; found && start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            found = found->Find(path.substr(start, end - start));
            start = end + 1;
        }
        if (!found) {
            // Thrown because the function returns a value, and the ASSERT macros can be used only
            // in functions returning void.
            throw std::runtime_error("no object at " + path);
        }
        return found->gameObject()->rectTransform();
    }
    // Reading empties the log, so each call returns what happened since the last one. The list
    // itself stays the same object, and the sounds and the native fake go on writing to it.
    Strings Calls() { return std::exchange(*_native->Calls, {}); }
    // The left edge in the parent, whatever the pivot.
    static float Left(const Engine::RectTransform* rect) {
        // With a pivot of 0.5, a width of 50 and an anchored x of 25, the left edge is 25 - 50 *
        // 0.5 = 0.
        return rect->anchoredPosition().x - rect->rect().width * rect->pivot().x;
    }
    std::string LastAction() const {
        const auto events = (*_analytics).EventsNamed("rate_us_action");
        return events.empty() ? std::string() : events.back().Param("action").value_or("");
    }

    // Members are destroyed in reverse order of declaration, so the prompt goes first, then the
    // adapter, and the harness outlives everything declared below it. Keep the harness at the top.
    std::optional<Engine::HeadlessHarness> _harness;
    std::optional<Gallery::GalleryLocalization> _localization;
    std::optional<Gallery::GalleryThemes> _themes;
    std::shared_ptr<VaneUI::UiSceneSettings> _scene = std::make_shared<VaneUI::UiSceneSettings>();
    // Not owned through this pointer: TearDown destroys the canvas object that carries the
    // manager.
    VaneUI::WindowsManager* _manager = nullptr;
    std::shared_ptr<RateUsUiAdapter> _adapter;
    std::unique_ptr<RateUsController> _prompt;
    // The module's texts and fonts; offline unless a test gives resources.
    RateUsLocalizationFacade::Services _moduleTexts;
};

TEST_F(RateUsWindows, FiveStarsRatesBeforeTheNativeDialogAndGoesBack) {
    Start();
    Prompt(RateUsMode::FilteredRate);
    EXPECT_EQ(Top(), "rate_us_filtered");
    Press(Stars + "Content/Buttons/Five");
    // One comparison checks both the order and that nothing else was called, in particular that
    // the store was not opened.
    EXPECT_EQ(Calls(), (Strings{"sound rate_us_click", "dialog 500"}));
    EXPECT_TRUE(Stored().IsAlreadyRated);
    EXPECT_EQ(LastAction(), "5 stars");
    // The type is compared letter for letter with the value in the event.
    EXPECT_EQ((*_analytics).EventsNamed("rate_us_action").back().Param("type"), "filtred");
    EXPECT_NE(Top(), "rate_us_filtered");
}

// Both windows speak the module's language once its texts and font are
// here; offline they keep the project's.
TEST_F(RateUsWindows, TheModulesTextsReplaceTheProjectsWhenTheyArrive) {
    const auto title = [this](const std::string& path) {
        return Rect(path)->gameObject()->GetComponent<Engine::TextComponent>()->text();
    };
    Start();
    Prompt(RateUsMode::FilteredRate);
    // _moduleTexts is still empty here, so this is the title the project's localization gives.
    const std::string projectTitle = title("RateUsFiltered(Clone)/Content/Title");
    EXPECT_NE(projectTitle, "Bewerte uns");
    Press(Stars + "Content/Close");

    auto resources = std::make_shared<Fakes::FakeResourcesProvider>();
    // The pieces are tied together by keys: the font's CgasLink has to equal the key in Cached,
    // here "font_latin". The detector reports "de-DE" while the font lists "de", so the German
    // title also depends on the two being matched.
    resources->Bytes[RateUsLocalizationFacade::TextsResource] = TextsPackage();
    resources->Cached["font_latin"] = "latin.bundle";
    auto languages = std::make_shared<FixedLanguages>();
    languages->Codes = {"de-DE"};
    auto meta = std::make_shared<Localization::TextFontFileMeta>();
    meta->Languages = {"de"};
    meta->CgasLink = "font_latin";
    _moduleTexts.Resources = resources;
    _moduleTexts.LanguageDetector = languages;
    _moduleTexts.FontsSettings.Fonts = {meta};
    // The path is ignored and a built-in font is returned, so no real bundle has to exist for the
    // test.
    _moduleTexts.LoadFontBundle = [](const std::string&) {
        auto file = std::make_shared<Localization::TextFontFile>();
        file->Fonts.push_back({Localization::ProjectFontStyle::BodyDefault, Engine::DefaultFonts::Sans()});
        return file;
    };
    // The first prompt was built from a copy of the services, so only a new Start hands the filled
    // ones to a controller.
    Start();
    Prompt(RateUsMode::FilteredRate);
    EXPECT_EQ(title("RateUsFiltered(Clone)/Content/Title"), "Bewerte uns");
    Press(Stars + "Content/Close");
    _config->Values["rate_us_custom_ui"] = static_cast<int>(RateUsMode::CustomRate);
    // The forced call is used for the second window because no time is moved and no win is added
    // since the first one was shown.
    ASSERT_TRUE(_prompt->ShowRateDialogForced(Placement::core));
    _harness->Step(30);
    EXPECT_EQ(title("RateUs(Clone)/Card/Title"), "Bewerte uns");
}

TEST_F(RateUsWindows, FewerStarsCloseAndTheBackgroundReportAndSaveNothing) {
    Start();
    for (const auto& [path, action] :
         {std::pair{std::string("Content/Buttons/Fewer"), "1-4 stars"},
          std::pair{std::string("Content/Close"), "close"}, std::pair{std::string("Background"), "close"}}) {
        // Three rounds share one prompt, so each round adds a win and sets the last show back to
        // -100 to make the window due again. Without this the Prompt of the second round could be
        // refused because of the first.
        Win(*_prompt->Controller(), 1);
        _prompt->Controller()->SetLastShowSuccess(-100);
        Prompt(RateUsMode::FilteredRate);
        ASSERT_EQ(Top(), "rate_us_filtered") << path;
        // The corner keeps the background's tap away from the card.
        if (path == "Background") {
            _harness->Tap({5, 5});
            _harness->Step(30);
        } else {
            Press(Stars + path);
        }
        // The whole log is the click sound: neither the native dialog nor the store is reached on
        // any of the three ways out.
        EXPECT_EQ(Calls(), Strings{"sound rate_us_click"}) << path;
        EXPECT_EQ(LastAction(), action) << path;
        EXPECT_NE(Top(), "rate_us_filtered") << path;
        EXPECT_FALSE(Stored().IsAlreadyRated) << path;
    }
}

TEST_F(RateUsWindows, TheBackKeyDoesNothingInEitherWindow) {
    Start();
    Prompt(RateUsMode::FilteredRate);
    _harness->PressKey(Engine::KeyCode::Escape);
    _harness->Step(30);
    EXPECT_EQ(Top(), "rate_us_filtered");
    // The star window has to be closed by its own button, since the key has just been shown to
    // leave it open.
    Press(Stars + "Content/Close");
    _prompt->Controller()->SetLastShowSuccess(-100);
    Prompt(RateUsMode::CustomRate);
    _harness->PressKey(Engine::KeyCode::Escape);
    _harness->Step(30);
    EXPECT_EQ(Top(), "rate_us");
}

TEST_F(RateUsWindows, YesInTheSimpleWindowOpensTheStoreAndNoJustCloses) {
    Start();
    Prompt(RateUsMode::CustomRate);
    EXPECT_EQ(Top(), "rate_us");
    Press(Simple + "Card/No");
    EXPECT_EQ(Calls(), (Strings{"sound rate_us_click"}));
    EXPECT_EQ(LastAction(), "no");
    EXPECT_NE(Top(), "rate_us");
    _prompt->Controller()->SetLastShowSuccess(-100);
    Prompt(RateUsMode::CustomRate);
    Press(Simple + "Card/Yes");
    // Here the store call comes before the sound, the reverse of the star window, where the sound
    // is logged before the dialog.
    EXPECT_EQ(Calls(), (Strings{"store", "sound rate_us_click"}));
    EXPECT_EQ(LastAction(), "yes");
    EXPECT_TRUE(Stored().IsAlreadyRated);
    EXPECT_NE(Top(), "rate_us");
}

TEST_F(RateUsWindows, TheNoButtonTakesTheThemesPressedColourAndTheSortingOrder) {
    Start();
    Prompt(RateUsMode::CustomRate);
    auto* view = dynamic_cast<RateUsWindowView*>(_manager->GetView(Core::TypeKey::Of<RateUsWindowView>()));
    ASSERT_NE(view, nullptr);
    // The expected colour belongs to the theme that Start picks, so another theme index there
    // would need another value here. The normal colour is compared with a default ColorBlock to
    // show that only the pressed one was replaced.
    EXPECT_EQ(view->NoButton()->Button().colors().pressedColor, Engine::Color::FromBytes(0xE4, 0xEC, 0xFB));
    EXPECT_EQ(view->NoButton()->Button().colors().normalColor, Engine::ColorBlock().normalColor)
        << "the rest kept";
    EXPECT_TRUE(view->Canvas()->overrideSorting());
    EXPECT_EQ(view->Canvas()->sortingOrder(), 10);
}

TEST_F(RateUsWindows, SortingOrderZeroKeepsTheCanvasOwn) {
    Start();
    // Opened through the adapter and not the prompt, so the settings keep their default sorting
    // order; the prompt's window in the test above has 10.
    RateUsWindowSettings settings;
    settings.Controller = _prompt.get();
    _adapter->OpenFilteredPopup(settings);
    _harness->Step(30);
    ASSERT_NE(StarsView(), nullptr);
    EXPECT_FALSE(StarsView()->Canvas()->overrideSorting());
    EXPECT_EQ(StarsView()->Canvas()->sortingOrder(), 0);
}

TEST_F(RateUsWindows, StarsAndContentFollowTheRootWidth) {
    struct Case {
        int Width;
        float Content;
        float Star;
        float Gap;
    };
    // A root of 332 leaves 300 for the content, 32 less. A root of 400 would leave 368 by the same
    // rule, but the content stops at 327.
    for (const Case& c : {Case{332, 300, 44, 0}, Case{400, 327, 50, 1}}) {
        SCOPED_TRACE(c.Width);
        Start();
        Prompt(RateUsMode::FilteredRate);
        SetRootWidth(static_cast<float>(c.Width));
        EXPECT_FLOAT_EQ(Rect("RateUsFiltered(Clone)/Content")->rect().width, c.Content);
        Engine::RectTransform* first = Rect("RateUsFiltered(Clone)/Content/Stars/Star1");
        Engine::RectTransform* second = Rect("RateUsFiltered(Clone)/Content/Stars/Star2");
        EXPECT_FLOAT_EQ(first->rect().width, c.Star);
        EXPECT_FLOAT_EQ(first->rect().height, c.Star);
        EXPECT_FLOAT_EQ(Left(second) - Left(first), c.Star + c.Gap);
        EXPECT_FLOAT_EQ(Left(first), 0);
        // The row counts a gap after the last star too: five stars of 50 with a gap of 1 give 255,
        // not 254.
        EXPECT_FLOAT_EQ(Rect("RateUsFiltered(Clone)/Content/Stars")->rect().width, 5 * (c.Star + c.Gap));
        TearDown();
        _manager = nullptr;
    }
}

TEST_F(RateUsWindows, LongButtonTextsTakeTheSmallGapThenShareTheRoomByWidth) {
    Start();
    Prompt(RateUsMode::FilteredRate);
    SetRootWidth(400);
    RateUsFilteredWindowView* view = StarsView();
    ASSERT_NE(view, nullptr);
    Engine::RectTransform* one = Rect("RateUsFiltered(Clone)/Content/Buttons/Five");
    Engine::RectTransform* two = Rect("RateUsFiltered(Clone)/Content/Buttons/Fewer");
    // Room 327 - 48 = 279: halves of 131.5 at the default gap of 16.
    EXPECT_FLOAT_EQ(one->rect().width, 131.5F);
    EXPECT_FLOAT_EQ(Left(one), 0);
    EXPECT_FLOAT_EQ(Left(two), 131.5F + 16);
    EXPECT_FALSE(view->Button1Text()->enableAutoSizing());

    // Texts whose preferred widths are known: a label's preferred width is
    // its text's, so the words are chosen for their length.
    view->UpdateLocalization = [view] {
        // The texts are set inside the callback because UpdateLayout takes them from there and
        // lays out the buttons with them in the same call.
        view->Button1Text()->SetText("Five stars please");
        view->Button2Text()->SetText("Mm");
    };
    view->UpdateLayout();
    const float w1 = view->Button1Text()->preferredWidth();
    const float w2 = view->Button2Text()->preferredWidth();
    const float half = (279.0F - 8) / 2;
    // With the small gap of 8 each half is (279 - 8) / 2 = 135.5, and 32 of it goes beside the
    // text, so a text up to 103.5 wide fits. Which branch runs depends on how wide the font draws
    // these words.
    if (w1 + 32 <= half) {
        EXPECT_FLOAT_EQ(Left(two), half + 8) << "the small gap";
    } else {
        EXPECT_TRUE(view->Button1Text()->enableAutoSizing());
        // Each button keeps its 32 and the remaining 2 * 103.5 = 207 is divided by text width.
        // Texts of 150 and 50 would give 150 / 200 * 207 + 32 = 187.25 and 83.75, together 271,
        // which is the room less the gap.
        EXPECT_FLOAT_EQ(one->rect().width, w1 / (w1 + w2) * 2 * (half - 32) + 32);
        EXPECT_FLOAT_EQ(two->rect().width, w2 / (w1 + w2) * 2 * (half - 32) + 32);
        EXPECT_FLOAT_EQ(Left(two), one->rect().width + 8);
    }
    view->UpdateLocalization = [view] {
        view->Button1Text()->SetText("A much longer five stars label that never fits");
        view->Button2Text()->SetText("Fewer");
    };
    view->UpdateLayout();
    const float long1 = view->Button1Text()->preferredWidth();
    const float short2 = view->Button2Text()->preferredWidth();
    // Makes sure the text really is too long in the current font; otherwise the formulas below
    // would be checked against equal halves.
    ASSERT_GT(long1 + 32, half);
    EXPECT_TRUE(view->Button1Text()->enableAutoSizing());
    // The short label is switched to auto sizing as well, although only the first text is too
    // long.
    EXPECT_TRUE(view->Button2Text()->enableAutoSizing());
    EXPECT_FLOAT_EQ(one->rect().width, long1 / (long1 + short2) * 2 * (half - 32) + 32);
    EXPECT_FLOAT_EQ(one->rect().width + two->rect().width, 279.0F - 8);
}

TEST_F(RateUsWindows, Pictures) {
    struct Case {
        RateUsMode Mode;
        // Used only for the star window; the simple one is drawn at the canvas's own width.
        int Width;
        const char* Language;
        const char* Golden;
    };
    for (const Case& c : {Case{RateUsMode::CustomRate, 375, "en", "rate_us_simple_en.png"},
                          Case{RateUsMode::CustomRate, 375, "ar", "rate_us_simple_ar.png"},
                          Case{RateUsMode::FilteredRate, 332, "en", "rate_us_stars_332_en.png"},
                          Case{RateUsMode::FilteredRate, 400, "en", "rate_us_stars_400_en.png"},
                          Case{RateUsMode::FilteredRate, 400, "ar", "rate_us_stars_400_ar.png"}}) {
        SCOPED_TRACE(c.Golden);
        // The language is chosen when localization starts, so each picture needs a full Start and
        // its own clean-up at the end of the round.
        Start(c.Language);
        Prompt(c.Mode);
        if (c.Mode == RateUsMode::FilteredRate) {
            SetRootWidth(static_cast<float>(c.Width));
        }
        Corvane::Testing::ExpectMatchesGolden(_harness->target(), c.Golden, 8, 60);
        TearDown();
        _manager = nullptr;
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
