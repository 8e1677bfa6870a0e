// The menus' small windows and the toast page: the splash's icon, the
// skip-tutorial popup's two answers and the toast's timer.
#include "MenusFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/image/TextureLoader.h"
#include "engine/ui/Button.h"
#include "menus/windows/SkipTutorialWindowController.h"
#include "menus/windows/SplashWindowController.h"
#include "session/signals/SignalsToGameplay.h"
#include "support/GoldenImage.h"
#include "ui/elements/ToastContent.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Menus::Testing {
namespace {

// Each test opens a window or toast page in a headless scene, steps time by hand and reads the
// state back from the view, the window manager or counting callbacks. The splash tests add their
// window to the scene, then bind, then open it by its controller type. The popup test presses
// buttons by their path in the scene. The toast tests skip the window manager: they register a
// small card under a name, give a page that name and move time in tenths of a second.
TEST(Splash, OnAPhoneTheIconIsDrawnSmallerAndGrowsInFromAboveItsSize) {
    struct Case {
        const char* Name;
        int Width, Height;
        float RootScale;
    };
    for (const Case c : {Case{"phone", 375, 667, SplashWindowView::_MobileScale},
                         Case{"tablet", 768, 1024, SplashWindowView::_TabletScale}}) {
        SCOPED_TRACE(c.Name);
        MenusFixture f(Engine::DeviceProfile::ForWindow(c.Width, c.Height, 160));
        MenuWindowsTemplates::AddSplashTo(*f.scene);
        f.Bind();
        f.manager->Open<SplashWindowController>();
        auto* view =
            dynamic_cast<SplashWindowView*>(f.manager->GetView(Core::TypeKey::Of<SplashWindowView>()));
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->IconRoot()->localScale().x, c.RootScale);
        EXPECT_FLOAT_EQ(view->IconParent()->localScale().x, SplashWindowView::_MaxScale);
        // 0.3 s falls inside the 0.6 s animation, so the scale must lie strictly between its start
        // and 1; a jump to either end fails here.
        f.harness.Step(1, 0.3f);
        EXPECT_GT(view->IconParent()->localScale().x, 1.0f);
        EXPECT_LT(view->IconParent()->localScale().x, SplashWindowView::_MaxScale);
        // Four more steps of 0.1 s make 0.7 s in total, just past the end of the animation.
        f.harness.Step(4, 0.1f);
        EXPECT_FLOAT_EQ(view->IconParent()->localScale().x, 1.0f) << "settled in 0.6 s";
        EXPECT_FLOAT_EQ(view->IconGroup()->alpha(), 1.0f);
        EXPECT_EQ(f.Top(), "splash_window");
    }
}

TEST(Splash, DrawsTheGamesIcon) {
    MenusFixture f;
    const auto icon =
        Engine::TextureLoader::FromPngFile(std::string(TALLYRUN_BUILD_ASSETS) + "/sprites/app_icon.png");
    // Stops with the loader's own message when the icon can't be read, before a placeholder could
    // reach the golden comparison.
    ASSERT_TRUE(icon) << icon.Error().message;
    MenuWindowsTemplates::Register(
        {nullptr, nullptr, Engine::TextureLoader::SpriteOrPlaceholder(icon, "app_icon")});
    MenuWindowsTemplates::AddSplashTo(*f.scene);
    f.Bind();
    f.manager->Open<SplashWindowController>();
    f.harness.Step(60);
    Corvane::Testing::ExpectMatchesGolden(f.harness.target(), "menus_splash.png", 8, 60);
}

TEST(SkipTutorial, SkipTellsTheGameAndStaysContinueRunsItsActionAndGoesBack) {
    MenusFixture f;
    f.OpenMainMenu();
    auto gameplay = std::make_shared<Gameplay::SignalsToGameplay>();
    int completions = 0;
    const auto forced = gameplay->SubscribeTutorialForceComplete([&] { ++completions; });
    int skips = 0;
    int continues = 0;
    // The order is skip action, continue action, game signals. Both actions only count, so the
    // test can tell which route each button takes.
    const SkipTutorialSettings settings{[&] { ++skips; }, [&] { ++continues; }, gameplay};
    f.manager->Open<SkipTutorialWindowController>(settings, true);
    f.harness.Step(10);
    ASSERT_EQ(f.Top(), "skip_tutorial");
    f.Press("SkipTutorial(Clone)/Card/Skip");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skips, 0) << "the settings' own skip is not called";
    EXPECT_EQ(f.Top(), "skip_tutorial") << "the game scene closes it when the tutorial ends";
    // Skip left the popup open, so the same window can still take this second press.
    f.Press("SkipTutorial(Clone)/Card/Continue");
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(f.Top(), "main_menu");

    // Default settings carry neither actions nor signals, so both button handlers have to cope
    // with nothing to call. Continue must still go back to the main menu.
    f.manager->Open<SkipTutorialWindowController>(SkipTutorialSettings{}, true);
    f.harness.Step(10);
    f.Press("SkipTutorial(Clone)/Card/Skip");
    f.Press("SkipTutorial(Clone)/Card/Continue");
    EXPECT_EQ(f.Top(), "main_menu") << "empty settings do no harm";
}

// This name is the only link between the registered builder and the page's reference to it.
constexpr const char* ToastTemplate = "test.toast";

void RegisterToast() {
    Engine::TemplateRegistry::Register<UiElements::ToastController>(
        ToastTemplate, [](Engine::Transform* parent) {
            // Runs when a page asks for its card, not at registration, and hangs the card under
            // the parent it is given.
            Engine::GameObject* root = Engine::GameObject::Create("Toast", parent);
            root->rectTransform()->SetSizeDelta({300, 90});
            auto* toast = root->AddComponent<UiElements::ToastController>();
            // The card's fields are set by hand here, since it is built in code. The tap test
            // reaches the button through this same field.
            toast->_rectTransform = root->rectTransform();
            toast->_group = root->AddComponent<Engine::CanvasGroup>();
            Engine::GameObject* close = Engine::GameObject::Create("Close", root->transform());
            toast->_closeButton = close->AddComponent<Engine::Button>();
            return root;
        });
}

class Toast : public ::testing::Test {
protected:
    Toast() {
        RegisterToast();
        parent = Engine::GameObject::Create("Page");
        page = parent->AddComponent<UiElements::ToastContent>();
        page->Setup(parent->rectTransform(), Engine::TemplateReference::ByName(ToastTemplate), nullptr);
    }
    ~Toast() override { Engine::Object::DestroyImmediate(parent); }
    // Adding 0.5 rounds to the nearest whole step, so a product just under a whole number doesn't
    // lose one: 3 s gives 30 steps of 0.1 s.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
    // A card not made yet and an inactive one both count as not shown.
    bool Shown() const { return page->Toast() && page->Toast()->gameObject()->activeSelf(); }

    Engine::HeadlessHarness harness;
    Engine::GameObject* parent = nullptr;
    UiElements::ToastContent* page = nullptr;
};

TEST_F(Toast, ShownAgainItTakesTheNewTextsAndHidesFiveSecondsAfterThat) {
    EXPECT_EQ(page->Toast(), nullptr) << "made on first use";
    page->ShowToast("First", "one");
    EXPECT_TRUE(Shown());
    Seconds(3);
    // Showing again must restart the five seconds. The first timer would have ended at 5 s, while
    // the checks fall at 7.5 s, still shown, and at 8.5 s, hidden.
    page->ShowToast("Second", "two");
    EXPECT_EQ(page->Toast()->Settings().TitleText, "Second");
    Seconds(4.5f);
    EXPECT_TRUE(Shown()) << "7.5 s after the first, 4.5 s after the second";
    Seconds(1);
    EXPECT_FALSE(Shown());
}

TEST_F(Toast, ATapHidesItAtOnceAndItsTimerNeverHidesALaterToast) {
    page->ShowToast("Title", "text");
    Seconds(1);
    page->Toast()->_closeButton->onClick().Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    Seconds(3);
    // This show comes 4.5 s after the first. A timer left over from the first would fire at 5 s
    // and hide the new card half a second into its life, well before the check at 6.5 s.
    page->ShowToast("Again", "text");
    Seconds(2);
    EXPECT_TRUE(Shown()) << "6.5 s after the first show: its timer was dropped with the tap";
}

TEST(ToastWithoutTemplate, MakesNoCardAndShowsNothing) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* parent = Engine::GameObject::Create("Page");
    auto* page = parent->AddComponent<UiElements::ToastContent>();
    page->Setup(parent->rectTransform(), Engine::TemplateReference::ByName("no.such.toast"), nullptr);
    page->ShowToast("Title", "text");
    // With no card made, each of these calls meets a null toast and must pass over it.
    page->OnSubscribe();
    page->HideLogic();
    page->OnOrientationChanged();
    EXPECT_EQ(page->Toast(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Engine::Object::DestroyImmediate(parent);
}

} // namespace
} // namespace Corvane::Tallyrun::Menus::Testing
