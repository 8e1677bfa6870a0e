/*
 * Drives the Me window on a headless screen and checks its groups, layout, pages and back handling
 * as a player would meet them. MeScene starts the services, gathers elements in a Sender, opens
 * the window and steps frames, since taps, layout and animations need frames to take effect. The
 * Sender and the pages write their calls to two separate logs, so tests can compare whole
 * sequences. Elements must be added before Open, or be followed by Reopen, to reach the window.
 * The gallery tests at the end run the gallery program instead and compare its output and
 * screenshots.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/SceneTree.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/me_window/MeWindowControlBigButton.h"
#include "ui/elements/me_window/MeWindowControlDefaultButton.h"
#include "ui/elements/me_window/MeWindowController.h"
#include "ui/elements/me_window/MeWindowLayoutConfigurator.h"
#include "ui/elements/me_window/MeWindowTemplates.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/windows/AbstractWindowContent.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Engine::TemplateReference;
using Utils::TypeOfMobileDevice;
using Key = UiElementsThemeColorKey;

using Log = std::vector<std::string>;

// A page that records its calls in the log it is given as its settings.
class RecordingPage : public VaneUI::AbstractWindowContent {
public:
    static void DescribeCopy(Engine::CopyDescription<RecordingPage>& d) { d.Base<Engine::Behaviour>(); }
    std::shared_ptr<Log> Calls;

    void OnInit(const std::any& data) override {
        // The pointer form of any_cast gives null when the type differs instead of throwing, so a
        // page opened with other settings has no log and simply records nothing.
        if (const auto* log = std::any_cast<std::shared_ptr<Log>>(&data))
            Calls = *log;
        Record("init");
    }
    void OnSubscribe() override { Record("subscribe"); }
    void OnUnsubscribe() override { Record("unsubscribe"); }
    void ShowLogic() override {
        // The page switches its own object on and off, so tests can read activeSelf on a page's
        // object to see whether its show or hide logic has run.
        gameObject()->SetActive(true);
        Record("show");
    }
    void HideLogic() override {
        gameObject()->SetActive(false);
        Record("hide");
    }
    void OnUnload() override { Record("unload"); }
    void OnOrientationChanged() override { Record("orientation"); }

private:
    void Record(const char* call) {
        if (Calls)
            Calls->push_back(call);
    }
};

// The page's own show and hide animation: the logic after 0.2 s.
class SlowPageAnimation final : public Engine::Behaviour,
                                public VaneUI::IShowAnimation,
                                public VaneUI::IHideAnimation {
public:
    static void DescribeCopy(Engine::CopyDescription<SlowPageAnimation>& d) { d.Base<Engine::Behaviour>(); }
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override {
        // Showing runs the logic at once and delays only the completion, so the page is active
        // from the first frame of its animation.
        showLogic();
        Engine::Tweens::DelayedCall(0.2f, std::move(onComplete));
    }
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override {
        // Hiding delays both steps: the page stays active for 0.2 s, which is 12 frames at 60 a
        // second, then hides and reports completion in that order. The callbacks are moved into
        // the lambda because they have to outlive this call.
        Engine::Tweens::DelayedCall(0.2f,
                                    [hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
                                        hideLogic();
                                        onComplete();
                                    });
    }
};

GameObject* BuildPage(Engine::Transform* parent) {
    GameObject* page = GameObject::Create("Page", parent);
    page->AddComponent<RecordingPage>();
    return page;
}

GameObject* BuildAnimatedPage(Engine::Transform* parent) {
    GameObject* page = BuildPage(parent);
    // The animation sits on the same object as the page. Apart from it the two templates are
    // alike, so any difference in timing between them comes from this component.
    page->AddComponent<SlowPageAnimation>();
    return page;
}

class Sender final : public IMeWindowAppStateSender {
public:
    // Hands out a reference to the event itself, so a test that invokes Update reaches whatever
    // the window has subscribed.
    Base::Event<>& RequestUpdate() override { return Update; }
    // Returns a copy of the settings. A change to the list is seen only when the window asks
    // again, while a change inside an element is seen through the shared pointers in that list.
    MeWindowElementsSettings GetElementsSettings(MeWindowController&) override { return Elements; }
    void OnTabBarClick(TabBarButtonType type) override {
        Calls.push_back("tab " + std::to_string(static_cast<int>(type)));
    }
    void OnClickSound() override { Calls.push_back("sound"); }
    void OnBack() override { Calls.push_back("back"); }

    Base::Event<> Update;
    MeWindowElementsSettings Elements;
    Log Calls;
};

// The kit's Me window in a windows manager on a headless screen of the
// device kind and size asked for, with the shipped English texts and the
// Light theme.
class MeScene {
public:
    MeScene(TypeOfMobileDevice device, int width, int height)
        : harness(Engine::DeviceProfile::ForWindow(width, height, 160)) {
        // The device kind is set apart from the window size, so a test has to pass a kind and a
        // size that belong together.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(device));
        localization = Gallery::StartLocalization(TALLYRUN_BUILD_ASSETS, "en");
        auto started = Gallery::StartThemes(TALLYRUN_BUILD_ASSETS, 0);
        if (started)
            themes = std::move(started).Value();
        // Templates are found by name, so they must all be registered before a window or page that
        // refers to them is opened.
        MeWindowTemplates::Register();
        Engine::TemplateRegistry::Register<RecordingPage>("test.me.Page", BuildPage);
        Engine::TemplateRegistry::Register<RecordingPage>("test.me.AnimatedPage", BuildAnimatedPage);
        // The bar has the same two button types, Main and Me, that Settings lists. A change to one
        // should be carried over to the other.
        Engine::TemplateRegistry::Register("test.me.TabBar", [](Engine::Transform* parent) {
            return BuildTabBar(parent,
                               {{TabBarButtonType::Main, "Main", {}}, {TabBarButtonType::Me, "Me", {}}})
                ->gameObject();
        });
        manager = Gallery::StartWindowsManager("MeTest", {MeWindowTemplates::Window});
        harness.Step(2);
    }
    ~MeScene() {
        // The time scale is global and one test sets it to 0. Resetting it here keeps later tests
        // running at normal speed even when that test ends early.
        Engine::Time::SetTimeScale(1);
        // The manager's object is destroyed in the destructor's body, while the harness member
        // still exists. Members go only afterwards, in reverse order of declaration.
        if (manager)
            Engine::Object::DestroyImmediate(manager->gameObject());
    }

    // The title serves as the localization key and also as the element's name in the sender's log.
    // Tests that compare the log therefore give their elements different titles.
    MeWindowElementSettingsPtr Add(const char* control, const std::string& title = "gallery_me_sound",
                                   int group = 0, int order = 0) {
        auto element = std::make_shared<MeWindowElementSettingsBase>();
        element->ControlTemplate = TemplateReference::ByName(control);
        // Turning one side into a string makes this a comparison of text instead of pointers. An
        // empty space is 1 high, any other control 44.
        element->Height = control == std::string(MeWindowTemplates::EmptySpace) ? 1 : 44;
        element->LocalizationKeyTitle = title;
        element->GroupId = group;
        element->GroupOrder = order;
        // The title is captured by value because the parameter is gone by the time of a press,
        // while the scene is captured by pointer and must outlive the element's use.
        element->PressActionDefault = [this, title](MeWindowElementModel&) {
            sender->Calls.push_back("pressed " + title);
        };
        // The element is only queued here. The window learns of it when it next fetches the
        // settings.
        sender->Elements.ElementsList.push_back(element);
        return element;
    }
    // The page name is captured as a bare pointer, so it has to be a string literal or something
    // else that lives as long as the element.
    MeWindowElementSettingsPtr AddWithPage(const std::string& title, const char* page = "test.me.Page") {
        MeWindowElementSettingsPtr element = Add(MeWindowTemplates::DefaultButton, title);
        element->GetContentTemplateFunc = [page](MeWindowElementModel&) {
            return TemplateReference::ByName(page);
        };
        // The log travels as the page's settings and arrives in OnInit. All pages of a scene share
        // it, so the calls of two pages appear in one sequence without saying whose they are.
        element->ContentSettings = pages;
        element->PressActionContentBack = [this, title](MeWindowElementModel&) {
            sender->Calls.push_back("page back " + title);
        };
        return element;
    }

    // The fields are filled by position, so a change to the order of fields in MeWindowSettings
    // has to be repeated here.
    MeWindowSettings Settings(bool reopen = false) const {
        return {sender, TemplateReference::ByName("test.me.TabBar"),
                {},     {TabBarButtonType::Main, TabBarButtonType::Me},
                reopen, layout};
    }
    // The default of 20 frames is a third of a second and outlasts the opening fade. A test that
    // wants to see the fade itself passes 1.
    void Open(bool reopen = false, int frames = 20) {
        window = manager->Open<MeWindowController, MeWindowSettings>(Settings(reopen));
        harness.Step(frames);
    }
    // A later opening: the window system calls Open only when it pushes the
    // window, which is already on top here.
    void Reopen() {
        window->Open(Settings());
        harness.Step(3);
    }
    MeWindowView* View() const { return window->MeView(); }
    MeWindowElementModel& Model(const MeWindowElementSettingsPtr& settings) const {
        for (const auto& model : window->Models()) {
            // Elements are matched by pointer, so an equal copy counts as a different element.
            if (model->Settings == settings)
                return *model;
        }
        // Throwing ends the test with a message, where a reference to nothing could not be
        // returned. The reference that is returned is valid only as long as the window keeps the
        // model.
        throw std::runtime_error("no model");
    }
    template <typename T = MeWindowControl> T* Control(const MeWindowElementSettingsPtr& settings) const {
        // Gives null when the control is not of the type asked for, so the template used in Add
        // has to fit the type named here.
        return dynamic_cast<T*>(Model(settings).Control());
    }
    // Taps the object where a player would, through the input.
    bool Tap(const GameObject* object) {
        // The harness presses by path, so the object is first looked up in the current scene tree
        // to find its path. An object that is not in the tree gives false.
        for (const auto& entry : Engine::SceneTree::Describe(harness.host())) {
            if (entry.Object == object)
                return harness.Press(entry.Path);
        }
        return false;
    }
    void Update() {
        // Stands for the app announcing a change. The availability functions are asked again as a
        // result, and the frame after it lets the new layout settle.
        sender->Update.Invoke();
        harness.Step(1);
    }
    void HideAndShow() {
        // The window stops listening before it is hidden and listens again only once it is shown.
        // The two frames after each half are far fewer than a page animation needs.
        window->Unsubscribe();
        window->Hide(false, false);
        harness.Step(2);
        window->Show(false);
        window->Subscribe();
        harness.Step(2);
    }
    // Converts to frames at 60 a second. Adding 0.5 before the cast rounds to the nearest frame,
    // so a product slightly under a whole number does not lose one: 0.25 s gives 15 frames and 0.1
    // s gives 6.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Declared first so that it is built before the other members and destroyed after them.
    Engine::HeadlessHarness harness;
    Gallery::GalleryLocalization localization;
    Gallery::GalleryThemes themes;
    VaneUI::WindowsManager* manager = nullptr;
    std::shared_ptr<Sender> sender = std::make_shared<Sender>();
    std::shared_ptr<Log> pages = std::make_shared<Log>();
    // Copied into the settings at each call to Settings, so a change made here takes effect at the
    // next opening.
    MeWindowLayoutSettings layout;
    std::shared_ptr<MeWindowController> window;
};

constexpr auto Phone = TypeOfMobileDevice::Phone;
constexpr auto Tablet = TypeOfMobileDevice::Tablet;

// ---- controls and groups --------------------------------------------------

float ScaleY(const MeWindowControlDefaultButton* button) {
    // A scale of -1 turns the background upside down. That is how the last button of a group gets
    // rounded corners at its bottom from the sprite made for the first.
    return button->_background->transform()->localScale().y;
}
bool Draws(const MeWindowControlDefaultButton* button, const std::shared_ptr<Engine::Sprite>& sprite) {
    // Compares sprites by pointer, so this asks which of the button's own sprites is in use, not
    // whether two pictures look alike.
    return button->_background->sharedSprite() == sprite;
}

TEST(MeWindowGroups, ThreeButtonsJoinAndTheirFormsFollowWhichAreShown) {
    MeScene scene(Phone, 375, 667);
    // The availability functions capture these flags by reference. Changing a flag does nothing by
    // itself: the window asks again at the next Update.
    bool bottomShown = true, middleShown = true;
    auto top = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_sound", 1, 1);
    auto middle = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_music", 1, 2);
    auto bottom = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_notifications", 1, 3);
    middle->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return middleShown; };
    bottom->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return bottomShown; };
    scene.Open();
    using Button = MeWindowControlDefaultButton;
    Button* a = scene.Control<Button>(top);
    Button* b = scene.Control<Button>(middle);
    Button* c = scene.Control<Button>(bottom);
    // With all three shown the forms are first, middle, and first turned over. Once the bottom one
    // is hidden, the middle button is the last one shown and takes the turned form.
    EXPECT_TRUE(Draws(a, a->_firstElementSprite));
    EXPECT_EQ(ScaleY(a), 1);
    EXPECT_TRUE(Draws(b, b->_middleElementSprite));
    EXPECT_TRUE(Draws(c, c->_firstElementSprite));
    EXPECT_EQ(ScaleY(c), -1);

    bottomShown = false;
    scene.Update();
    EXPECT_FALSE(c->IsShown());
    EXPECT_TRUE(Draws(b, b->_firstElementSprite));
    EXPECT_EQ(ScaleY(b), -1);
    // Back to the middle: the corners must not stay upside down.
    bottomShown = true;
    scene.Update();
    EXPECT_TRUE(Draws(b, b->_middleElementSprite));
    EXPECT_EQ(ScaleY(b), 1);
    // Alone in its group: the one-element form, upright.
    bottomShown = false;
    // The buttons are hidden one update at a time, so the middle one becomes the last of the group
    // again before it goes and the top one is left alone.
    scene.Update();
    middleShown = false;
    scene.Update();
    EXPECT_TRUE(Draws(a, a->_oneElementSprite));
    EXPECT_EQ(ScaleY(a), 1);
}

TEST(MeWindowGroups, MembersKeepTheirGroupOrderWhateverTheOrderOfAdding) {
    MeWindowGroupsController groups;
    std::vector<MeWindowElementModelPtr> added;
    // The orders 3, 1, 2, 1 belong to the models at index 0 to 3. Sorted, they give the indices 1,
    // 3, 2, 0, with the two equal orders in the sequence they were added.
    for (int order : {3, 1, 2, 1}) {
        auto settings = std::make_shared<MeWindowElementSettingsBase>();
        settings->GroupId = 4;
        settings->GroupOrder = order;
        added.push_back(std::make_shared<MeWindowElementModel>(settings, &groups, nullptr));
        groups.Add(added.back());
    }
    // The settings keep their default group, which means no group at all. Such a model has no
    // member list, yet it counts as the one visible element, so it can be drawn in the single
    // form.
    auto ungrouped = std::make_shared<MeWindowElementModel>(std::make_shared<MeWindowElementSettingsBase>(),
                                                            &groups, nullptr);
    groups.Add(ungrouped);
    const auto* members = groups.HasGroup(*added[0]);
    ASSERT_NE(members, nullptr);
    // Equal orders stay in the order they came.
    EXPECT_EQ(*members, (MeWindowGroupsController::Members{added[1], added[3], added[2], added[0]}));
    EXPECT_EQ(groups.HasGroup(*ungrouped), nullptr);
    EXPECT_TRUE(groups.IsOneVisibleElementInGroup(*ungrouped));
    groups.Remove(*added[3]);
    // The list obtained before the removal is read again here, so Remove has to change that list
    // in place and not replace it.
    EXPECT_EQ(*members, (MeWindowGroupsController::Members{added[1], added[2], added[0]}));
}

TEST(MeWindowGroups, AnEmptySpaceShowsOnlyBetweenTwoShownButtons) {
    MeScene scene(Phone, 375, 667);
    bool firstShown = true, lastShown = true;
    auto first = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_sound", 1, 1);
    // Order 2 places the space between the buttons at 1 and 3. It has no availability function of
    // its own, so whether it shows follows from its neighbours.
    auto space = scene.Add(MeWindowTemplates::EmptySpace, "", 1, 2);
    auto last = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_music", 1, 3);
    first->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return firstShown; };
    last->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return lastShown; };
    scene.Open();
    EXPECT_TRUE(scene.Control(space)->IsShown());
    lastShown = false;
    scene.Update();
    EXPECT_FALSE(scene.Control(space)->IsShown());
    // The last button comes back in the same update that hides the first, so the final check
    // depends on the missing upper neighbour alone.
    lastShown = true;
    firstShown = false;
    scene.Update();
    EXPECT_FALSE(scene.Control(space)->IsShown());
}

float Height(const MeWindowControl* control) {
    // Reads the height after layout, not the one in the settings, so frames must have been stepped
    // since the last change.
    return control->Rect->rect().height;
}
float Height(const Localization::LocalizedTextTextField* text) {
    return text->rectTransform()->rect().height;
}

TEST(MeWindowControls, ButtonsGrowWithTheirTextsAndAnEmptyKeyHidesItsText) {
    MeScene scene(Phone, 375, 667);
    auto big = scene.Add(MeWindowTemplates::BigButton, "gallery_me_profile");
    auto bigWithSubtitle = scene.Add(MeWindowTemplates::BigButton, "gallery_me_profile");
    bigWithSubtitle->LocalizationKeySubtitile = "gallery_me_help_text";
    auto plain = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_help_text");
    auto untitled = scene.Add(MeWindowTemplates::DefaultButton, "");
    scene.Open();
    auto* one = scene.Control<MeWindowControlBigButton>(big);
    EXPECT_FALSE(one->_subtitleText->gameObject()->activeSelf());
    // The button is its title plus 32, but at least 82. A title 40 high gives 72 and so 82, while
    // one of 60 gives 92.
    EXPECT_EQ(Height(one), std::max(82.0f, Height(one->_titleText.Get()) + 32));
    auto* two = scene.Control<MeWindowControlBigButton>(bigWithSubtitle);
    const float a = Height(two->_titleText.Get());
    const float b = Height(two->_subtitleText.Get());
    EXPECT_GT(b, 20) << "the subtitle wraps";
    // With a subtitle, the 8 between the two texts is added as well. A title of 24 and a subtitle
    // of 60 give 24 + 8 + 60 + 32 = 124. The check after this one makes sure that the texts, not
    // the minimum, decided the height.
    EXPECT_EQ(Height(two), std::max(82.0f, a + 8 + b + 32));
    EXPECT_GT(Height(two), 82);
    auto* three = scene.Control<MeWindowControlDefaultButton>(plain);
    // The plain button follows the same rule with 22 around the text and a minimum of 44, so it
    // starts to grow once its title is higher than 22.
    EXPECT_EQ(Height(three), std::max(44.0f, Height(three->_titleText.Get()) + 22));
    auto* four = scene.Control<MeWindowControlDefaultButton>(untitled);
    EXPECT_FALSE(four->_titleText->gameObject()->activeSelf());
    EXPECT_EQ(Height(four), 44);
}

struct DeviceCase {
    // What the window should look like on one device. ListShare is the list's part of the window
    // width, TextInset the room kept free to the right of the texts, and PageMargin the space on
    // either side of an open page.
    const char* Name;
    TypeOfMobileDevice Device;
    int Width, Height;
    bool Chevron;
    float TextInset;
    float ListShare;
    float PageMargin;
};

class MeWindowDevices : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(MeWindowDevices, PlaceTheListThePageAndTheChevronsForTheDevice) {
    const DeviceCase& c = GetParam();
    MeScene scene(c.Device, c.Width, c.Height);
    auto big = scene.Add(MeWindowTemplates::BigButton, "gallery_me_profile");
    auto plain = scene.Add(MeWindowTemplates::DefaultButton);
    auto overridden = scene.AddWithPage("gallery_me_about");
    // Judging by the values expected at the end, the three numbers are for phone, portrait and
    // landscape in that order. The second element carries the same numbers with the override off,
    // so only the flag separates the two.
    overridden->CustomContentPadding = MeWindowElementContentPaddingSettings{true, 4, 6, 8};
    auto ignored = scene.AddWithPage("gallery_me_help");
    ignored->CustomContentPadding = MeWindowElementContentPaddingSettings{false, 4, 6, 8};
    scene.Open();
    auto* bigButton = scene.Control<MeWindowControlBigButton>(big);
    EXPECT_EQ(bigButton->_chevron->activeSelf(), c.Chevron);
    EXPECT_EQ(scene.Control<MeWindowControlDefaultButton>(plain)->_chevron->activeSelf(), c.Chevron);
    EXPECT_EQ(bigButton->_textContainer->offsetMax().x, -c.TextInset);

    MeWindowLayoutConfigurator* layout = scene.View()->Configurator();
    // The manager's transform is scaled, so the window's pixels are divided by that scale to get
    // the units the layout works in. The tolerance of 1 absorbs rounding.
    const float width = static_cast<float>(c.Width) / scene.manager->transform()->localScale().x;
    EXPECT_NEAR(layout->_controlsRectTransform->rect().width, c.ListShare * width, 1);
    EXPECT_EQ(layout->_verticalSeparator->activeSelf(), c.Device == Tablet);
    // The page's area is stretched to its parent and made smaller by a negative size, which covers
    // both sides. A size of -32 therefore means a margin of 16.
    auto margin = [&] { return -layout->_innerContentParent->sizeDelta().x / 2; };
    EXPECT_EQ(margin(), c.PageMargin);
    // Custom padding belongs to an element's page, so that page must be open before the margin
    // says anything about it. The half second lets a phone's slide finish.
    EXPECT_TRUE(scene.Tap(scene.Model(ignored).Control()->gameObject()));
    scene.Seconds(0.5f);
    EXPECT_EQ(margin(), c.PageMargin) << "OverridePadding false keeps the defaults";
    // On a phone the open page covers the list and has to be closed before another element can be
    // tapped. On a tablet the list stays beside the page.
    if (c.Device == Phone) {
        EXPECT_TRUE(scene.Tap(scene.View()->_contentBackButton->gameObject()));
        scene.Seconds(0.5f);
    }
    EXPECT_TRUE(scene.Tap(scene.Model(overridden).Control()->gameObject()));
    scene.Seconds(0.5f);
    const float own = c.Device == Phone ? 4.0f : c.Width > c.Height ? 8.0f : 6.0f;
    EXPECT_EQ(margin(), own);
}

// In pixels the list comes to about 317 of 768 in portrait and about 320 of 1024 in landscape, so
// its width hardly changes with a rotation. The lambda puts the case's name into the test's name,
// where GoogleTest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Devices, MeWindowDevices,
    ::testing::Values(DeviceCase{"Phone", Phone, 375, 667, true, 52, 1, 16},
                      DeviceCase{"TabletPortrait", Tablet, 768, 1024, false, 16, 0.413f, 16},
                      DeviceCase{"TabletLandscape", Tablet, 1024, 768, false, 16, 0.313f, 56}),
    [](const auto& each) { return std::string(each.param.Name); });

TEST(MeWindowControls, AThemeChangeKeepsTheSelectedColoursOfTheOpenPage) {
    MeScene scene(Tablet, 768, 1024);
    auto element = scene.AddWithPage("gallery_me_sound");
    auto other = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_music");
    // On a tablet the default element opens its page by itself, so the element is selected without
    // a tap.
    scene.sender->Elements.DefaultElement = element;
    scene.Open();
    auto* selected = scene.Control<MeWindowControlButton>(element);
    ASSERT_TRUE(selected->Selected());
    // A theme change repaints every control. The selected one has to take its selected colour from
    // the new theme, and the other shows that the plain background is still used elsewhere.
    Localization::ThemeManager::SetThemeStatic(1);
    scene.harness.Step(1);
    EXPECT_EQ(selected->_background->color(),
              *Localization::ThemeManager::GetColorStatic(Key::me_window_tablet_selected_color));
    EXPECT_EQ(scene.Control<MeWindowControlButton>(other)->_background->color(),
              *Localization::ThemeManager::GetColorStatic(Key::me_window_button_background));
    // The theme is changed through a static call, so the first theme is put back before the scene
    // ends.
    Localization::ThemeManager::SetThemeStatic(0);
}

TEST(MeWindowControls, AGraphicKeepsItsColourWhenTheThemeLacksTheKey) {
    MeScene scene(Phone, 375, 667);
    GameObject* object = GameObject::Create("Graphic");
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    // The number matches no key, so the lookup finds no colour and the image must stay as it was.
    // The call after it uses a real key to show that the function does write when there is a
    // colour.
    MeWindowControl::SetColor(image, static_cast<Key>(9999));
    EXPECT_EQ(image->color(), (Engine::Color{0.1f, 0.2f, 0.3f, 1}));
    MeWindowControl::SetColor(image, Key::me_window_tablet_selected_color);
    EXPECT_EQ(image->color(),
              *Localization::ThemeManager::GetColorStatic(Key::me_window_tablet_selected_color));
    // The object was created outside the manager's tree, so the scene's destructor would not
    // remove it.
    Engine::Object::DestroyImmediate(object);
}

// ---- layout ----------------------------------------------------------------

TEST(MeWindowLayout, APhonePageSlidesInOverTheListInAThirdOfASecondOnUnscaledTime) {
    MeScene scene(Phone, 375, 667);
    auto element = scene.AddWithPage("gallery_me_sound");
    scene.Open();
    Engine::RectTransform* root = scene.View()->_contentParentRoot.Get();
    const float listWidth = scene.View()->_controlsParentRoot->rect().width;
    // A closed page waits exactly one list width to the right, just outside the view.
    EXPECT_EQ(root->anchoredPosition().x, listWidth);
    // With a time scale of 0 an animation on scaled time would stand still, so any movement from
    // here on shows that the slide uses unscaled time.
    Engine::Time::SetTimeScale(0);
    ASSERT_TRUE(scene.Tap(scene.Model(element).Control()->gameObject()));
    scene.Seconds(0.1f);
    EXPECT_GT(root->anchoredPosition().x, 0);
    EXPECT_LT(root->anchoredPosition().x, listWidth);
    // A third of a second is 20 frames. The first check comes after 6 of them, while the page is
    // still on its way, and this one after 21, when it must have arrived.
    scene.Seconds(0.25f);
    EXPECT_EQ(root->anchoredPosition().x, 0);
    EXPECT_EQ(*scene.pages, (Log{"init", "show", "subscribe"}));
}

TEST(MeWindowLayout, AShortListSnapsToItsTopAndHiddenControlsTakeNoRoom) {
    MeScene scene(Phone, 375, 667);
    bool shown = true;
    auto first = scene.Add(MeWindowTemplates::DefaultButton);
    first->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return shown; };
    auto second = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_music");
    scene.Open();
    MeWindowLayoutConfigurator* layout = scene.View()->Configurator();
    EXPECT_FALSE(layout->_controlsScrollRect->vertical());
    // The second button starts right below the first, whose height is 44. Positions run downwards,
    // hence the minus sign.
    EXPECT_EQ(scene.Control(second)->Rect->anchoredPosition().y, -44);
    // Pushes the list away from its top by hand, so that the position checked after the update can
    // only come from the window moving it back.
    layout->_innerControlsParent->SetAnchoredPosition({0, 30});
    shown = false;
    scene.Update();
    scene.harness.Step(2);
    EXPECT_EQ(scene.Control(second)->Rect->anchoredPosition().y, 0);
    EXPECT_EQ(layout->_innerControlsParent->anchoredPosition(), (Engine::Vector2{0, 0}));
    // A list taller than its viewport scrolls.
    for (int i = 0; i < 20; ++i)
        scene.Add(MeWindowTemplates::DefaultButton);
    // The window holds the list it fetched earlier, so the twenty new buttons appear only after
    // another opening. With the one already shown they come to 21 times 44, or 924.
    scene.Reopen();
    EXPECT_TRUE(layout->_controlsScrollRect->vertical());
}

TEST(MeWindowLayout, TheWindowFadesInOverAllButTheTabBar) {
    MeScene scene(Phone, 375, 667);
    scene.Add(MeWindowTemplates::DefaultButton);
    // A single frame is enough to open the window and catches the fade while it is still almost
    // opaque.
    scene.Open(false, 1);
    Engine::Image* fade = scene.View()->_fadeImage.Get();
    ASSERT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_GT(fade->color().a, 0.9f);
    const float safeBottom =
        Utils::ScreenUtils::ScaledSafeArea(*scene.View()->Configurator()->_fullRect.Get()).yMin();
    // The negative height keeps the fade clear of the bottom inset and the tab bar. An inset of 34
    // and a bar of 50 would make it 84 shorter than its parent.
    EXPECT_EQ(fade->rectTransform()->sizeDelta().y, -(safeBottom + scene.View()->GetTabBarHeight()));
    // Without this check a bar of height 0 would let the line above pass and prove nothing about
    // the bar.
    EXPECT_GT(scene.View()->GetTabBarHeight(), 0);
    scene.Seconds(0.25f);
    EXPECT_EQ(fade->color().a, 0);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

struct MarginCase {
    float Left, Right;
};
class MeWindowMargins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(MeWindowMargins, ControlsSpanTheListLessTheMarginsOffCentreByTheirDifference) {
    MeScene scene(Phone, 375, 667);
    auto element = scene.Add(MeWindowTemplates::DefaultButton);
    scene.Open();
    MeWindowView* view = scene.View();
    // The paddings are written straight into the open view. They are read when the controls are
    // laid out again, so the update after them is needed.
    view->_controlsLeftPadding = GetParam().Left;
    view->_controlsRightPadding = GetParam().Right;
    scene.Update();
    const float listWidth = view->_controlsParent->rect().width;
    Engine::RectTransform* rect = scene.Control(element)->Rect.Get();
    // Margins of 20 and 4 make the control 24 narrower than the list and put it at x = 16. Equal
    // margins of 8 take away 16 and leave it at 0.
    EXPECT_EQ(rect->rect().width, listWidth - (GetParam().Left + GetParam().Right));
    EXPECT_EQ(rect->anchoredPosition().x, GetParam().Left - GetParam().Right);
}

INSTANTIATE_TEST_SUITE_P(Margins, MeWindowMargins, ::testing::Values(MarginCase{8, 8}, MarginCase{20, 4}));

// ---- controller ------------------------------------------------------------

TEST(MeWindowController, ElementsAreKnownByTheirObjectsAndADroppedOneTakesItsPage) {
    MeScene scene(Phone, 375, 667);
    auto kept = scene.Add(MeWindowTemplates::DefaultButton);
    auto dropped = scene.AddWithPage("gallery_me_music");
    scene.Open();
    // Kept for comparison after the reopening: an element that stays in the list must also keep
    // its control instead of getting a new one.
    MeWindowControl* control = scene.Control(kept);
    ASSERT_TRUE(scene.Tap(scene.Control(dropped)->gameObject()));
    scene.Seconds(0.5f);
    ASSERT_EQ(scene.window->CurrentModel().get(), &scene.Model(dropped));
    // An equal copy is another element; it goes to the bottom of the list.
    auto copy = std::make_shared<MeWindowElementSettingsBase>(*kept);
    // The copy comes first in the new list, yet the models end up with the known element first.
    // Elements already present keep their place and new ones are appended.
    scene.sender->Elements.ElementsList = {copy, kept};
    scene.Reopen();
    ASSERT_EQ(scene.window->Models().size(), 2u);
    EXPECT_EQ(scene.window->Models()[0]->Settings, kept);
    EXPECT_EQ(scene.window->Models()[1]->Settings, copy);
    EXPECT_EQ(scene.Control(kept), control);
    EXPECT_EQ(scene.window->CurrentModel(), nullptr);
    // A page whose element is dropped is hidden, unsubscribed and then unloaded, and its object
    // goes as well. Closing a page with the back key unsubscribes first and unloads nothing.
    EXPECT_EQ(*scene.pages, (Log{"init", "show", "subscribe", "hide", "unsubscribe", "unload"}));
    EXPECT_EQ(scene.View()->_contentParent->childCount(), 0);
}

TEST(MeWindowController, OnATabletTheDefaultPageOpensByItselfAndATapSwapsPages) {
    MeScene scene(Tablet, 1024, 768);
    auto first = scene.AddWithPage("gallery_me_sound", "test.me.AnimatedPage");
    auto second = scene.AddWithPage("gallery_me_music");
    auto pageless = scene.Add(MeWindowTemplates::DefaultButton, "gallery_me_rate");
    scene.sender->Elements.DefaultElement = first;
    scene.Open();
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(first));
    EXPECT_TRUE(scene.Control<MeWindowControlButton>(first)->Selected());
    // A press on an element without a page runs its action and the sound, and leaves the open page
    // and its selection alone.
    ASSERT_TRUE(scene.Tap(scene.Control(pageless)->gameObject()));
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(first))
        << "an element without a page leaves it";
    ASSERT_TRUE(scene.Tap(scene.Control(second)->gameObject()));
    // One frame after the tap the selection has already left the first element, but the second
    // page does not exist yet. It is created once the first page has reported that it is hidden.
    scene.harness.Step(1);
    // The first page's hide animation runs before the second opens.
    EXPECT_TRUE(scene.Model(first).Content()->gameObject()->activeSelf());
    EXPECT_EQ(scene.Model(second).Content(), nullptr);
    EXPECT_FALSE(scene.Control<MeWindowControlButton>(first)->Selected());
    // These 18 frames cover the 12 of the hide animation and leave some for the second page to
    // open.
    scene.Seconds(0.3f);
    EXPECT_FALSE(scene.Model(first).Content()->gameObject()->activeSelf());
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(second));
    EXPECT_TRUE(scene.Control<MeWindowControlButton>(second)->Selected());
    // Each tap records its own action before the sound. The default page opened without a tap and
    // therefore left no entry.
    EXPECT_EQ(scene.sender->Calls,
              (Log{"pressed gallery_me_rate", "sound", "pressed gallery_me_music", "sound"}));
}

TEST(MeWindowController, OnAPhoneAnOpenPageCoversTheListAndIsDroppedAtTheNextShow) {
    MeScene scene(Phone, 375, 667);
    auto first = scene.AddWithPage("gallery_me_sound");
    auto second = scene.AddWithPage("gallery_me_music");
    scene.Open();
    ASSERT_TRUE(scene.Tap(scene.Control(first)->gameObject()));
    scene.Seconds(0.5f);
    // The list under the page still takes the tap: only its own action and the sound.
    scene.Control<MeWindowControlButton>(second)->OnButtonClick();
    scene.harness.Step(1);
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(first));
    EXPECT_EQ(scene.Model(second).Content(), nullptr);
    scene.HideAndShow();
    // The window was opened without the reopen flag, so the hide and show clear the current page.
    // Its object is kept, only inactive, and the sliding panel is back outside the view.
    EXPECT_EQ(scene.window->CurrentModel(), nullptr);
    EXPECT_FALSE(scene.Model(first).Content()->gameObject()->activeSelf());
    EXPECT_EQ(scene.View()->_contentParentRoot->anchoredPosition().x,
              scene.View()->_controlsParentRoot->rect().width);
}

TEST(MeWindowController, OnATabletTheDefaultPageReopensAtOnceAfterAHide) {
    MeScene scene(Tablet, 768, 1024);
    // The animated page is used on purpose: HideAndShow gives two frames after each half, while
    // this page's animations take 12, so waiting for them would show up here.
    auto element = scene.AddWithPage("gallery_me_sound", "test.me.AnimatedPage");
    scene.sender->Elements.DefaultElement = element;
    scene.Open();
    scene.HideAndShow();
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(element));
    EXPECT_TRUE(scene.Model(element).Content()->gameObject()->activeSelf())
        << "without waiting for its animation";
    EXPECT_TRUE(scene.Control<MeWindowControlButton>(element)->Selected());
}

TEST(MeWindowController, TheBackKeyClosesAPhonePageThenLeavesAndWaitsOutASlide) {
    MeScene scene(Phone, 375, 667);
    auto element = scene.AddWithPage("gallery_me_sound");
    scene.Open();
    ASSERT_TRUE(scene.Tap(scene.Control(element)->gameObject()));
    // Two frames put the page at the start of its slide. A back key pressed now has to be ignored
    // and must not be carried out later.
    scene.harness.Step(2);
    scene.harness.PressKey(Engine::KeyCode::Escape);
    scene.harness.Step(1);
    EXPECT_EQ(scene.sender->Calls, (Log{"pressed gallery_me_sound", "sound"}))
        << "back during the slide does nothing";
    scene.Seconds(0.5f);
    scene.harness.PressKey(Engine::KeyCode::Escape);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.window->CurrentModel(), nullptr);
    scene.harness.PressKey(Engine::KeyCode::Escape);
    scene.harness.Step(1);
    // The first pair comes from the tap, the next from closing the page, and the last from leaving
    // the window. The sound comes before the back action here, but after the action of a press.
    EXPECT_EQ(scene.sender->Calls, (Log{"pressed gallery_me_sound", "sound", "sound",
                                        "page back gallery_me_sound", "sound", "back"}));
    // Closing the page with the back key hides it without unloading it, so it can be shown again.
    EXPECT_EQ(*scene.pages, (Log{"init", "show", "subscribe", "unsubscribe", "hide"}));
}

TEST(MeWindowController, ScreenIdIsMeWithoutOne) {
    MeScene scene(Phone, 375, 667);
    scene.Open();
    EXPECT_EQ(scene.window->ScreenId(), "me");
    MeWindowSettings named = scene.Settings();
    named.ScreenId = "";
    // Opening the same window again replaces the settings, so the id follows the latest call.
    scene.window->Open(named);
    EXPECT_EQ(scene.window->ScreenId(), "me");
    named.ScreenId = "profile";
    scene.window->Open(named);
    EXPECT_EQ(scene.window->ScreenId(), "profile");
}

TEST(MeWindowController, ARotationLaysTheListOutAtOnceAndThreeFramesLaterAtItsTop) {
    MeScene scene(Tablet, 1024, 768);
    auto element = scene.AddWithPage("gallery_me_sound");
    scene.sender->Elements.DefaultElement = element;
    // The extra buttons make the list taller than its view, so the offset set below is a real
    // scroll position that only the rotation puts back.
    for (int i = 0; i < 20; ++i)
        scene.Add(MeWindowTemplates::DefaultButton);
    scene.Open();
    MeWindowLayoutConfigurator* layout = scene.View()->Configurator();
    layout->_innerControlsParent->SetAnchoredPosition({0, 120});
    scene.harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(768, 1024, 160));
    scene.harness.Step(1);
    // The list takes its portrait share, the same 0.413 as in the device table, on the first frame
    // after the rotation.
    EXPECT_EQ(layout->_controlsRectTransform->anchorMax().x, 0.413f);
    EXPECT_EQ(layout->_innerControlsParent->anchoredPosition(), (Engine::Vector2{0, 0}));
    const auto orientationCalls = std::count(scene.pages->begin(), scene.pages->end(), "orientation");
    // The count is taken after one frame and again four frames later. Exactly one more call must
    // have come in between, from the second, delayed layout.
    scene.harness.Step(4);
    EXPECT_EQ(std::count(scene.pages->begin(), scene.pages->end(), "orientation"), orientationCalls + 1);
    EXPECT_GE(orientationCalls, 1);
}

// ---- bad input -------------------------------------------------------------

class MeWindowNoPage : public ::testing::TestWithParam<TypeOfMobileDevice> {};

TEST_P(MeWindowNoPage, ATemplateFunctionGivingNothingOpensNoPage) {
    MeScene scene(GetParam(), GetParam() == Phone ? 375 : 768, GetParam() == Phone ? 667 : 1024);
    auto element = scene.AddWithPage("gallery_me_sound");
    // An element can have a template function and still get no page, because the reference it
    // returns is empty. The press then has to leave the element unselected.
    element->GetContentTemplateFunc = [](MeWindowElementModel&) { return TemplateReference{}; };
    auto other = scene.AddWithPage("gallery_me_music");
    scene.Open();
    ASSERT_TRUE(scene.Tap(scene.Control(element)->gameObject()));
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Model(element).Content(), nullptr);
    EXPECT_FALSE(scene.Control<MeWindowControlButton>(element)->Selected());
    if (GetParam() == Phone) {
        EXPECT_EQ(scene.window->CurrentModel(), nullptr);
    } else {
        // On a tablet the element still becomes the current one, though it has no content. The tap
        // below shows that this does not hold up the next page.
        EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(element));
    }
    // Another element with a page opens it at once.
    ASSERT_TRUE(scene.Tap(scene.Control(other)->gameObject()));
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(other));
}

INSTANTIATE_TEST_SUITE_P(Devices, MeWindowNoPage, ::testing::Values(Phone, Tablet));

TEST(MeWindowController, AnElementGoneUnavailableWhileRememberedIsDroppedAtTheNextShow) {
    MeScene scene(Phone, 375, 667);
    bool available = true;
    auto element = scene.AddWithPage("gallery_me_sound");
    element->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return available; };
    // Opened with the reopen flag, so the current page survives the hide. This is the opposite of
    // the plain opening, where the next show drops it.
    scene.Open(true);
    ASSERT_TRUE(scene.Tap(scene.Control(element)->gameObject()));
    scene.Seconds(0.5f);
    // Done step by step and not through HideAndShow, because the model must be checked and the
    // element made unavailable while the window is hidden.
    scene.window->Unsubscribe();
    scene.window->Hide(false, false);
    scene.harness.Step(1);
    EXPECT_EQ(scene.window->CurrentModel().get(), &scene.Model(element)) << "remembered while hidden";
    available = false;
    scene.window->Show(false);
    scene.harness.Step(1);
    // Availability wins over the remembered page: at the next show the element loses its control
    // and the page is no longer current.
    EXPECT_EQ(scene.window->CurrentModel(), nullptr);
    EXPECT_FALSE(scene.Control(element)->IsShown());
}

// ---- the gallery page -------------------------------------------------------

struct ScreenCase {
    // The sizes are text because they are passed on as command line arguments, and Name becomes
    // part of the screenshots' reference names. Out is everything the program is expected to
    // print.
    const char* Name;
    const char* Width;
    const char* Height;
    const char* Out;
};

class MeWindowGallery : public ::testing::TestWithParam<ScreenCase> {};

// The script taps Sound and presses back: on a phone back closes its page,
// on a tablet (where Profile's page opened by itself) it leaves the window.
TEST_P(MeWindowGallery, TheScriptShowsTheListAPageAndBack) {
    const ScreenCase& c = GetParam();
    // The output must be the same in both languages, since it names localization keys and not
    // translated texts. Only the pictures differ.
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // Each run gets its own directory, so a screenshot found there cannot be left over from
        // the run in the other language.
        Tests::TempDirectory temp;
        const auto run =
            Tests::RunProgram(TALLYRUN_UIGALLERY,
                              {"--page", "me", "--lang", language, "--width", c.Width, "--height", c.Height,
                               "--headless", "--script", TALLYRUN_ME_SCRIPT},
                              temp.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Out);
        for (const char* shot : {"me_list.png", "me_page.png", "me_back.png"}) {
            // Adding 3 to the pointer skips the "me_" at the start of the shot's name. For the
            // Arabic phone run, me_list.png is compared with gallery_me_phone_ar_list.png.
            const std::string golden =
                std::string("gallery_me_") + c.Name + (language == "ar" ? "_ar_" : "_") + (shot + 3);
            Corvane::Testing::ExpectPngMatchesGolden((temp.Path() / shot).string(), golden, 8, 120);
        }
    }
}

// The four lines start alike: the press, its sound and the sound of the back key. Only the last
// one tells whether back closed the page, as on the phone, or left the window.
INSTANTIATE_TEST_SUITE_P(
    Screens, MeWindowGallery,
    ::testing::Values(ScreenCase{"phone", "375", "667",
                                 "pressed gallery_me_sound\nsound\nsound\npage back gallery_me_sound\n"},
                      ScreenCase{"portrait", "768", "1024", "pressed gallery_me_sound\nsound\nsound\nback\n"},
                      ScreenCase{"landscape", "1024", "768",
                                 "pressed gallery_me_sound\nsound\nsound\nback\n"}),
    [](const auto& each) { return std::string(each.param.Name); });

} // namespace
} // namespace Corvane::UiElements
