/*
 * Checks the event widgets on small object trees built in code. A test fills in the fields a
 * template would fill, initialises the widget, drives it with clicks, pointer events, language or
 * theme changes and frames of a chosen length, and then reads the state of the objects. The widget
 * tests share a host, and those bound to an event add an EventsController with texts and looks for
 * type 111, event 42. The back button is drawn in a headless window and judged by single pixels.
 * Fields read on enabling or starting have to be set before the object is activated or the first
 * frame is stepped.
 */
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/widgets/CommonEventsAnimatedButton.h"
#include "events/framework/ui/widgets/CommonEventsButtonStyle.h"
#include "events/framework/ui/widgets/CommonEventsGiftBox.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/framework/ui/widgets/CommonEventsThemedStatesButton.h"
#include "events/framework/ui/widgets/CommonMultiTranslateButton.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/helpers/TemplateParts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;

// The z angle in (-180, 180].
float AngleZ(const Engine::Transform* t) {
    float z = t->localEulerAngles().z;
    // Shifts by whole turns, so 340 becomes -20 and 270 becomes -90, and tests can compare signed
    // angles. The lower bound is excluded: -180 becomes 180.
    while (z > 180)
        z -= 360;
    while (z <= -180)
        z += 360;
    return z;
}

class EventWidgetsTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

// Dots in a row with one inactive dot in the template, the row's button,
// and a slider that moves to each page the dots ask for. Built on an active
// object, as a template may be: the button is set after the paginator is
// enabled, and taken when it starts.
struct Dots {
    Dots(GameObject* root, Engine::Gamehost& host) {
        paginator = root->AddComponent<CommonPaginator>();
        auto* row = GameObject::Create("Row", root->transform());
        // The active dot is created before the inactive one, so it starts as the first child of
        // the row; its place among the children later shows the page.
        paginator->_activeDot = GameObject::Create("Active", row->transform())->AddComponent<Engine::Image>();
        paginator->_inactiveDots.emplace_back(
            GameObject::Create("Dot", row->transform())->AddComponent<Engine::Image>());
        button = GameObject::Create("RowButton", root->transform())->AddComponent<Engine::Button>();
        paginator->_paginatorButton = button;
        // One frame in which no time passes lets the paginator start and take up the button;
        // clicks before that would not reach it.
        host.StepFrames(1, 0);
        // The paginator only asks for a direction. The page number is kept here and handed back
        // through Select, which closes the loop a slider would close. The handler holds a pointer
        // to this object, so a Dots has to stay where it was built.
        subscription = paginator->OnPaginatorClick().Subscribe([this](bool forward) {
            page += forward ? 1 : -1;
            visited.push_back(page);
            paginator->Select(page);
        });
    }
    // Looks at each dot's own flag, so the count does not drop when the row around the dots is
    // hidden.
    int ShownInactive() const {
        int shown = 0;
        for (const auto& dot : paginator->_inactiveDots)
            shown += dot->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    CommonPaginator* paginator;
    Engine::Button* button;
    int page = 0;
    std::vector<int> visited;
    Base::Subscription subscription;
};

TEST_F(EventWidgetsTest, DotsShowOneLessThanThePagesAndWalkForwardThenBack) {
    Dots dots(GameObject::Create("Dots"), host);
    // The dots' row is switched off as a whole, which is why the test looks at the parent of the
    // active dot.
    dots.paginator->Configure(1);
    EXPECT_FALSE(dots.paginator->_activeDot->transform()->parent()->gameObject()->activeSelf())
        << "one page hides the row";

    dots.paginator->Configure(5);
    EXPECT_TRUE(dots.paginator->_activeDot->transform()->parent()->gameObject()->activeSelf());
    // Five pages are the active dot and four inactive ones, and the three missing from the
    // template have been added to the list.
    EXPECT_EQ(dots.ShownInactive(), 4);
    EXPECT_EQ(dots.paginator->_inactiveDots.size(), 4u);
    dots.paginator->Select(0);
    // From page 0, four clicks walk forward to 4, the next four walk back to 0, and the ninth
    // turns forward again to 1. The direction changes at the ends and the pages do not wrap
    // around.
    for (int i = 0; i < 9; ++i)
        dots.button->onClick().Invoke();
    EXPECT_EQ(dots.visited, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
    // The active dot sits at the place of the current page: the walk ended on page 1, so it is the
    // second child.
    EXPECT_EQ(dots.paginator->_activeDot->transform()->GetSiblingIndex(), 1);

    // After five pages, two must leave a single inactive dot showing beside the active one.
    dots.paginator->Configure(2);
    EXPECT_EQ(dots.ShownInactive(), 1);

    // Enabled and disabled again and again, one click moves one page.
    for (int i = 0; i < 3; ++i) {
        dots.paginator->SetEnabled(false);
        dots.paginator->SetEnabled(true);
    }
    // Cleared so that the size counts the next click alone; a listener added again at each
    // enabling would give more than one entry.
    dots.visited.clear();
    dots.button->onClick().Invoke();
    EXPECT_EQ(dots.visited.size(), 1u);

    dots.paginator->SetEnabled(false);
    dots.button->onClick().Invoke();
    EXPECT_EQ(dots.visited.size(), 1u) << "disabled, the dots do not listen";
}

TEST_F(EventWidgetsTest, TheSpinnerTurnsHalfACycleAtATimeOnRealTime) {
    auto* spinner = GameObject::Create("Spinner")->AddComponent<CommonEventsSpinner>();
    // Scaled time is stopped, so the turning can come from unscaled time alone.
    host.SetTimeScale(0);
    // A first frame without time starts the animation, so the steps that follow are measured from
    // its beginning.
    host.StepFrames(1, 0.0f);
    host.StepFrames(30, 0.01f);
    // A half turn can be read as 180 or -180, so the sign is dropped here. The quarter turn
    // further down keeps its sign and shows the direction.
    EXPECT_NEAR(std::abs(AngleZ(spinner->transform())), 180, 0.5f) << "-180 after 0.3 s";
    host.StepFrames(30, 0.01f);
    EXPECT_NEAR(AngleZ(spinner->transform()), 0, 0.5f) << "-360 after 0.6 s";
    // 15 steps of 0.01 s are a quarter of the 0.6 s cycle, which gives -90 when it goes on in the
    // same direction.
    host.StepFrames(15, 0.01f);
    EXPECT_NEAR(AngleZ(spinner->transform()), -90, 0.5f) << "on round again, the same way";
    // Disabling puts the rotation back to zero and does not leave the spinner at the angle it had
    // reached.
    spinner->SetEnabled(false);
    EXPECT_NEAR(AngleZ(spinner->transform()), 0, 0.01f);
}

TEST_F(EventWidgetsTest, TheGiftBoxTurnsAwayFromItsStartSideAndBack) {
    for (const float start : {9.0f, -9.0f}) {
        SCOPED_TRACE(start);
        auto* object = GameObject::Create("Gift");
        // The object stays inactive while the box and the angles are set, because the widget takes
        // them when it is enabled.
        object->SetActive(false);
        auto* gift = object->AddComponent<CommonEventsGiftBox>();
        gift->_box = GameObject::Create("Box", object->transform())->rectTransform();
        gift->_startAngle = start;
        gift->_targetAngle = 20;
        object->SetActive(true);
        EXPECT_NEAR(AngleZ(gift->_box.Get()), start, 0.01f);
        host.StepFrames(1, 0.0f);
        host.StepFrames(300, 0.01f); // the delay
        std::vector<float> ends;
        // Each round is 0.1 s, the length of one swing, so the angle is read as a swing ends.
        // Rounding removes the small error of adding up float steps.
        for (int turn = 0; turn < 7; ++turn) {
            host.StepFrames(10, 0.01f);
            ends.push_back(std::round(AngleZ(gift->_box.Get())));
        }
        // The first swing goes to the side away from the start: from 9 it goes to -20, and from -9
        // to 20. Six swings alternate between the two sides, and the seventh comes back to the
        // start angle.
        const float a = start >= 0 ? -20.0f : 20.0f;
        EXPECT_EQ(ends, (std::vector<float>{a, -a, a, -a, a, -a, start}));
        // Switching the object off puts the box at its start angle again.
        object->SetActive(false);
        EXPECT_NEAR(AngleZ(gift->_box.Get()), start, 0.01f);
    }
}

// The framework with an event's texts (English and Arabic) and looks.
class EventBoundWidgetsTest : public EventWidgetsTest {
protected:
    EventBoundWidgetsTest() {
        using Localization::Testing::JsonFile;
        using Localization::Testing::Lang;
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf(
                {JsonFile("en", {{"title", "Summer race"}, {"other", "Other"}}, true, false, {Lang("en")}),
                 JsonFile("ar", {{"title", "سباق الصيف"}, {"other", "آخر"}}, false, true, {Lang("ar")})}),
            nullptr, nullptr, nullptr);
        // The order matters: the provider is initialised before the app's controller is, and the
        // events' texts are bound last, to a controller that is ready.
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        previous = Localization::ILocalizationController::SetInstance(app);
        controller.Localization().Initialize(app);
        // Light is the default pair, so it answers under any theme name, and this fixture needs no
        // app theme. The alpha of "bg", 0x80 or about a half, lets a test tell whether a widget
        // takes the alpha from the theme.
        controller.Themes().AddThemesProvider(
            111, 42,
            EventThemesJson::ReadSimple({}, R"({"Themes": [{"Key": "Light", "IsDefault": true,
            "Setting": {"Setting": "ev", "Colors": {"bg": "#FF000080", "pressed": "#00FF00"}, "States": {"badge": false}}}]})",
                                        "test"));
        // "banner_only" exists in part 0 alone, so a widget bound to the whole event finds it only
        // through the parts fallback.
        controller.Themes().AddThemesProvider(
            111, 42, 0,
            EventThemesJson::ReadSimple({}, R"({"Themes": [{"Key": "Light", "IsDefault": true,
            "Setting": {"Setting": "ev", "Colors": {"banner_only": "#0000FF"}}}]})",
                                        "test"));
    }
    // The localization instance is global, so the one found at the start goes back in for the next
    // test.
    ~EventBoundWidgetsTest() override { Localization::ILocalizationController::SetInstance(previous); }

    // The host sits in the base class, so it is built before this controller and destroyed after
    // it.
    EventsController controller;
    std::shared_ptr<Localization::LocalizationControllerBase> app;
    std::shared_ptr<Localization::ILocalizationController> previous;
};

TEST_F(EventBoundWidgetsTest, ALocalisedTextFollowsTheLanguageAndItsKey) {
    auto* object = GameObject::Create("Title");
    auto* field = object->AddComponent<Engine::TextComponent>();
    auto* text = object->AddComponent<CommonEventsLocalizedTextText>();
    text->_key = "title";
    int changed = 0;
    // Subscribed before Initialize, so the first text already counts as one change.
    auto sub = text->Changed().Subscribe([&] { ++changed; });
    text->Initialize(&controller.Localization(), 111, 42);
    EXPECT_EQ(field->text(), "Summer race");
    EXPECT_EQ(changed, 1);
    // The text already shows this key. Without the early return, listeners would be told of a
    // change that did not happen.
    text->SetNewKey("title");
    EXPECT_EQ(changed, 1) << "the same key neither updates nor raises";

    // While inactive the widget misses the language change, so enabling it has to fetch the text
    // again.
    object->SetActive(false);
    app->SetLanguage("ar");
    EXPECT_EQ(field->text(), "Summer race") << "disabled, it waits";
    object->SetActive(true);
    EXPECT_EQ(field->text(), *controller.Localization().GetTranslation("title", 111, 42, true, true))
        << "enabled, the new language at once";
    text->SetNewKey("other");
    EXPECT_EQ(field->text(), *controller.Localization().GetTranslation("other", 111, 42, true, true));
}

TEST_F(EventBoundWidgetsTest, ArabicLinesAreFixedAtOnceOrInTheNextFrame) {
    app->SetLanguage("ar");
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        auto* object = GameObject::Create("Text");
        // 60 wide at a font size of 20 is too narrow for the title on one line. The fix reorders
        // lines, so a title that fitted on one would show no difference.
        object->rectTransform()->SetSizeDelta({60, 200});
        auto* field = object->AddComponent<Engine::TextComponent>();
        // Where the lines break depends on the font and its size, so both are set before the
        // widget writes its text.
        field->SetFont(Engine::DefaultFonts::Sans());
        field->SetFontSize(20);
        auto* text = object->AddComponent<CommonEventsLocalizedTextText>();
        text->_key = "title";
        text->_needFixLinesOrder = true;
        text->_useFrameDelayToFixLinesOrder = delayed;
        text->Initialize(&controller.Localization(), 111, 42);
        const std::string shaped = *controller.Localization().GetTranslation("title", 111, 42, true, true);
        // One check for both modes: right after Initialize the text is still the plain translation
        // if, and only if, the fix is delayed. After one more frame it must differ in both.
        EXPECT_EQ(field->text() == shaped, delayed) << "the fix re-cuts the lines";
        host.StepFrames(1, 0.016f);
        EXPECT_NE(field->text(), shaped);
    }
}

TEST_F(EventBoundWidgetsTest, ThemedListsTakeTheEventThemeWithBothFallbacks) {
    auto* object = GameObject::Create("Looks");
    auto* image = GameObject::Create("Image", object->transform())->AddComponent<Engine::Image>();
    // This quarter alpha differs from the theme's half, so it shows which of the two survives.
    image->SetColor({1, 1, 1, 0.25f});
    auto* other = GameObject::Create("Other", object->transform())->AddComponent<Engine::Image>();
    auto* badge = GameObject::Create("Badge", object->transform());
    auto* colors = object->AddComponent<CommonEventsThemedColorList>();
    // An entry is a graphic, whether to take the theme's alpha, and a key.
    colors->Add(
        std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{image, false, "bg"}));
    colors->Add(std::make_shared<Localization::ThemedColorData>(
        Localization::ThemedColorData{other, true, "banner_only"}));
    // Aimed at the graphic of the entry before it, with a key no provider has. The miss must leave
    // the blue standing and not reset the colour.
    colors->Add(std::make_shared<Localization::ThemedColorData>(
        Localization::ThemedColorData{other, true, "missing"}));
    auto* states = object->AddComponent<CommonEventsThemedStateList>();
    states->Add(
        std::make_shared<Localization::ThemedStateData>(Localization::ThemedStateData{badge, "badge"}));
    EXPECT_EQ(image->color(), (Engine::Color{1, 1, 1, 0.25f})) << "nothing before Initialize";
    // Initialize applies the looks itself; no frame is stepped before the checks.
    colors->Initialize(controller.ThemesHandle(), 111, 42);
    states->Initialize(controller.ThemesHandle(), 111, 42);
    EXPECT_EQ(image->color(), (Engine::Color{1, 0, 0, 0.25f}))
        << "without UseAlpha the graphic keeps its alpha";
    EXPECT_EQ(other->color(), (Engine::Color{0, 0, 1, 1}))
        << "from the part, and a missing key changes nothing";
    // A state drives the object's active flag, and "badge" is false in the event's looks.
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(EventBoundWidgetsTest, TheStatesButtonShowsEachStatesColours) {
    auto* object = GameObject::Create("Button");
    auto* background = GameObject::Create("Back", object->transform())->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<CommonEventsThemedStatesButton>();
    // A state is an alpha and its graphics. The theme's alpha is off for this one, so the state's
    // 0.5 applies and not the graphic's own 1.
    button->_normalStateData = {0.5f, {{background, false, "bg"}}};
    button->_statesData = {
        {Engine::Selectable::SelectionState::Pressed, 0.8f, {{background, false, "pressed"}}}};
    // Switched on before Initialize to show that the first colours are still set at once and not
    // faded in.
    button->ChangeStateWithAnimation = true;
    button->Initialize(controller.ThemesHandle(), 111, 42);
    EXPECT_EQ(background->color(), (Engine::Color{1, 0, 0, 0.5f})) << "the state's alpha, at once";

    // Highlighted has no data of its own: the normal data, at once (same colour).
    Engine::PointerEventData pointer;
    button->OnPointerEnter(pointer);
    EXPECT_EQ(background->color(), (Engine::Color{1, 0, 0, 0.5f}));
    button->OnPointerDown(pointer);
    // A frame without time starts the tween. The next 15 steps reach 0.15 s, half of its 0.3 s, so
    // green is part of the way up; 20 more steps take it to 0.35 s, past the end.
    host.StepFrames(1, 0.0f);
    host.StepFrames(15, 0.01f);
    const auto midway = background->color();
    EXPECT_GT(midway.g, 0.1f);
    EXPECT_LT(midway.g, 0.9f) << "tweening over 0.3 s";
    host.StepFrames(20, 0.01f);
    EXPECT_EQ(background->color(), (Engine::Color{0, 1, 0, 0.8f}));
    // The colour is wiped by hand, so a second press that wrote anything would show.
    background->SetColor({0, 0, 0, 0});
    button->OnPointerDown(pointer);
    host.StepFrames(40, 0.01f);
    EXPECT_EQ(background->color(), (Engine::Color{0, 0, 0, 0})) << "the same state twice does nothing";
    // After the release the pointer is still over the button, so it also has to leave before the
    // state is Normal again.
    button->OnPointerUp(pointer);
    button->OnPointerExit(pointer);
    host.StepFrames(40, 0.01f);
    EXPECT_EQ(background->color(), (Engine::Color{1, 0, 0, 0.5f})) << "back to Normal";
}

// The services go before the scene's objects at exit: a widget whose
// framework has gone writes nothing more (its graphics keep their last
// colours, a style falls back to the app theme) and reads no freed looks.
TEST_F(EventWidgetsTest, ThemedWidgetsOutlivingTheirFrameworkKeepTheirLastLook) {
    Localization::Testing::SavedPreferences saved;
    auto manager = Localization::Testing::StartManager(saved.Provider);
    // Held by a pointer so that the test can destroy the framework while the widgets are still in
    // the scene.
    auto framework = std::make_unique<EventsController>();
    framework->Themes().AddThemesProvider(
        111, 42,
        EventThemesJson::ReadSimple({}, R"({"Themes": [{"Key": "Light", "IsDefault": true,
            "Setting": {"Setting": "ev",
            "Colors": {"bg": "#FF0000", "pressed": "#00FF00", "Label": "#00FFFF"}}}]})",
                                    "test"));
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};

    auto* object = GameObject::Create("Looks");
    auto* image = GameObject::Create("Image", object->transform())->AddComponent<Engine::Image>();
    auto* colors = object->AddComponent<CommonEventsThemedColorList>();
    colors->Add(
        std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{image, true, "bg"}));
    colors->Initialize(framework->ThemesHandle(), 111, 42);
    auto* back = GameObject::Create("Back")->AddComponent<Engine::Image>();
    auto* button = back->gameObject()->AddComponent<CommonEventsThemedStatesButton>();
    // With the theme's alpha on and a state alpha of 1, the graphics take the plain red and green,
    // so they can be compared exactly.
    button->_normalStateData = {1, {{back, true, "bg"}}};
    button->_statesData = {{Engine::Selectable::SelectionState::Pressed, 1, {{back, true, "pressed"}}}};
    button->Initialize(framework->ThemesHandle(), 111, 42);
    CommonEventsButtonStyle style;
    style.NormalColors = {"Label", "Label", ""};
    style.Initialize(111, 42, framework->ThemesHandle());
    // The event's looks have to be in force first; without that, a widget that had never been
    // coloured could not be said to keep its last look.
    ASSERT_EQ(image->color(), red) << "the looks handed in are applied";
    ASSERT_EQ(back->color(), red);
    ASSERT_EQ(style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic())->Background,
              (Engine::Color{0, 1, 1, 1}));

    framework.reset();
    // The theme changes after the framework has gone, and the list is then told to apply once
    // more. Neither may reach for the destroyed looks or repaint the image.
    manager->SetTheme(1);
    colors->ApplyNow();
    EXPECT_EQ(image->color(), red) << "the list keeps its last colours";
    Engine::PointerEventData pointer;
    // Pressed has a green of its own, so red afterwards means the button found no looks to apply
    // for the new state.
    button->OnPointerDown(pointer);
    host.StepFrames(2, 0.016f);
    EXPECT_EQ(back->color(), red) << "a new state writes nothing";
    EXPECT_NE(back->color(), green);
    // The style has no graphic whose last colour could stay; it must return something, so it
    // answers from the app theme and no longer with the event's cyan.
    EXPECT_EQ(style.GetButtonColors(UiElements::VaneButtonState::Normal, manager->ThemeStatic())->Background,
              Localization::ThemeManager::GetColorStatic("Label"))
        << "the style takes the app theme's";
}

TEST_F(EventWidgetsTest, TheAnimatedButtonWaitsForItsEventUnlessItsTemplateStartsItAsAKitButton) {
    auto* waiting = GameObject::Create("Waiting")->AddComponent<CommonEventsAnimatedButton>();
    auto style = std::make_shared<CommonEventsButtonStyle>();
    waiting->StyleSettings = style;
    auto* plain = GameObject::Create("Plain")->AddComponent<CommonEventsAnimatedButton>();
    // Set before the first frame, since the flag is read when the button starts. The waiting
    // button leaves it off and stays uninitialised through the same frames.
    plain->_isInitializeOnStart = true;
    host.StepFrames(2, 0.016f);
    EXPECT_FALSE(waiting->IsInitialized()) << "no kit start without the template's flag";
    EXPECT_TRUE(plain->IsInitialized());

    // This comes before the event is known. It must not start the button by a side door, or the
    // style would be used before it is bound.
    waiting->SetInteractable(false);
    EXPECT_FALSE(waiting->IsInitialized()) << "a state change before the event is not passed on";
    // The themes argument is empty, as when no framework is there. The button and its style still
    // end up initialised, so an event screen need not check for that.
    waiting->EventInitialize({}, 111, 42);
    EXPECT_TRUE(waiting->IsEventInitialized());
    EXPECT_TRUE(waiting->IsInitialized());
    EXPECT_TRUE(style->IsInitialized()) << "the event style is bound to the event";
}

TEST_F(EventWidgetsTest, TheMultiTranslateButtonShowsTheTextOfEachNewStateThatHasOne) {
    auto* object = GameObject::Create("Next");
    auto* button = object->AddComponent<CommonTutorialPopupButton>();
    auto* label = GameObject::Create("Label", object->transform())->AddComponent<Engine::TextComponent>();
    button->_text = label;
    label->SetText("start");
    // Setup only stores the texts: the state stays None and the label keeps "start" until the
    // first Set.
    button->Setup({{CommonTutorialButtonStates::Next, "Next"}, {CommonTutorialButtonStates::Done, "Done"}});
    EXPECT_EQ(button->State, CommonTutorialButtonStates::None);
    button->Set(CommonTutorialButtonStates::Next);
    EXPECT_EQ(label->text(), "Next");
    // Changed by hand so that a rewrite by the repeated state would be noticed.
    label->SetText("changed");
    button->Set(CommonTutorialButtonStates::Next);
    EXPECT_EQ(label->text(), "changed") << "the same state again does nothing";
    button->Set(CommonTutorialButtonStates::Done);
    EXPECT_EQ(label->text(), "Done");
    // None has no text in the table. The state changes all the same, and the label keeps the text
    // of the state before.
    button->Set(CommonTutorialButtonStates::None);
    EXPECT_EQ(button->State, CommonTutorialButtonStates::None);
    EXPECT_EQ(label->text(), "Done") << "a state without a text leaves the label";
}

// A picture whose left half is white and right half clear: where its white
// falls shows which way the arrow points.
std::shared_ptr<Engine::Sprite> LeftHalfArrow() {
    auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
    // Columns 0 to 3 are white and 4 to 7 clear, the same in each row, so only the left-right
    // direction matters and not where the sample lies vertically.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            texture->SetPixel(x, y, x < 4 ? Engine::Color::white() : Engine::Color::clear());
    // The pixels are set on the texture's own copy; Apply makes them count for drawing.
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, 8, 8});
}

struct BackButtonCase {
    const char* Name;
    bool WithPicture;
    bool RightToLeft;
};

class EventBackButtonTest : public ::testing::TestWithParam<BackButtonCase> {};

// The kit's back button in a 200 x 100 window, at its top left 48 x 48 slot,
// as a screen places it; a right-to-left window mirrors itself as every
// window does for Arabic. The arrow, with the theme's picture or without,
// points back: left, or right at the window's right-hand side. Tapped by its
// path, it runs its action once.
TEST_P(EventBackButtonTest, DrawsItsArrowPointingBackAndPressesThrough) {
    const BackButtonCase& c = GetParam();
    Localization::Testing::SavedPreferences saved;
    auto theme = std::make_shared<Localization::ThemeSettings>();
    theme->ThemeName = "Light";
    const auto arrow = LeftHalfArrow();
    // Without this entry the theme has no picture for the button, which then has to draw an arrow
    // of its own.
    if (c.WithPicture)
        theme->CommonSprites = {{"MenuBack", arrow, 1}};
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    catalog->Themes = {theme};
    // Runs before the button is built, so the theme and its picture are there whenever the button
    // asks for them.
    const auto themes = Localization::Testing::StartManager(saved.Provider, catalog);

    Engine::HeadlessHarness h(Engine::DeviceProfile::ForWindow(200, 100, 160));
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    // The view fills the window, so a scale of -1 across mirrors it about the middle: what stood
    // at x 36 lands at 200 - 36 = 164.
    GameObject* view = UI::TemplateParts::Node("Screen", root->transform(), {0, 0}, {1, 1});
    if (c.RightToLeft)
        view->transform()->SetLocalScale({-1, 1, 1});
    // A blue that is neither the arrow's white nor the black of the empty window, so one pixel
    // tells which of the three it shows.
    const Engine::Color chip = Engine::Color::FromBytes(0x20, 0x40, 0xC0);
    // The slot hangs from the top left corner with its centre 36 across and 44 down, so it covers
    // x 12 to 60.
    Engine::Button* button = EventKit::BackButton(
        UI::TemplateParts::Node("BackButton", view->transform(), {0, 1}, {0, 1}, {48, 48}, {36, -44}), chip);
    int clicks = 0;
    auto click = button->onClick().Subscribe([&clicks] { ++clicks; });
    h.Step(2);

    const auto* shown = button->transform()->Find("Arrow")->gameObject()->GetComponent<Engine::Image>();
    // The theme's picture must be used exactly when the theme has one. The null check comes first
    // because an arrow drawn by the button need not have an image on that object.
    EXPECT_EQ(shown != nullptr && shown->sharedSprite() == arrow, c.WithPicture) << "the theme's picture";
    // Left to right, the centre is 36, the tip is sampled at 32 and the tail side at 42; mirrored,
    // they are 164, 168 and 158. With the picture, the tip falls in its white half and the tail
    // side in its clear half, where the chip shows through.
    const int centre = c.RightToLeft ? 200 - 36 : 36;
    const int tip = c.RightToLeft ? centre + 4 : centre - 4;
    const int tail = c.RightToLeft ? centre - 6 : centre + 6;
    EXPECT_EQ(h.target().GetPixel(tip, 44), (Engine::Pixel{255, 255, 255, 255})) << "the arrow's tip";
    EXPECT_EQ(h.target().GetPixel(tail, 44), (Engine::Pixel{0x20, 0x40, 0xC0, 255})) << "the chip behind";
    // The mirror image of the button's centre must be empty, so the button stands on one side
    // only.
    EXPECT_EQ(h.target().GetPixel(200 - centre, 44), (Engine::Pixel{0, 0, 0, 255}))
        << "nothing on the other side";

    // Stops here if the press finds no target, since the click count would then say nothing. The
    // press goes through the raycaster, so it also shows that the mirrored button can still be
    // hit.
    ASSERT_TRUE(h.Press("Canvas/Screen/BackButton"));
    h.Step(2);
    EXPECT_EQ(clicks, 1);
    // No further frame follows, so the tree is destroyed at once, while the harness still exists,
    // and nothing is left for the next case.
    Engine::Object::DestroyImmediate(root);
}

// The four cases pair picture or no picture with each direction. GoogleTest puts the returned
// string into the test's name, so the names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Looks, EventBackButtonTest,
                         ::testing::Values(BackButtonCase{"Picture", true, false},
                                           BackButtonCase{"PictureRightToLeft", true, true},
                                           BackButtonCase{"Drawn", false, false},
                                           BackButtonCase{"DrawnRightToLeft", false, true}),
                         [](const auto& each) { return std::string(each.param.Name); });

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
