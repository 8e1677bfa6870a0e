// The small layout and display behaviours of the game's templates, each on
// a bare object: device-specific values and their orientation follow-up,
// undoing the canvas scale, widths that follow a text, word wrapping by line
// count, copying a rectangle past the safe area, the gradient rectangle,
// the entry slide, the elapsed-time label and the scroll-view visibility.
#include "app/screens/DeviceSpecificRectHeight.h"
#include "app/screens/DeviceSpecificRectSize.h"
#include "app/screens/DeviceSpecificTextSize.h"
#include "app/screens/DeviceTypeLayoutElement.h"
#include "app/screens/GradientRectUpdater.h"
#include "app/screens/MovingObject.h"
#include "app/screens/ResolutionDependedObject.h"
#include "app/screens/ResolutionDependedObjects.h"
#include "app/screens/ResolutionDependedScaleFixer.h"
#include "app/screens/SafeAreaIgnore.h"
#include "app/screens/TextPreferredWidth.h"
#include "app/screens/Timer.h"
#include "app/screens/VisabilityChecker.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "fakes/OrientationWindowsManager.h"
#include "fakes/ServicesProjectContext.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// A bare scene on a screen of the given size; the device kind is decided by
// the first screen of the runtime, so turning it keeps a tablet a tablet.
struct Screen {
    explicit Screen(int width, int height) : harness(Engine::DeviceProfile::ForWindow(width, height, 160)) {}
    // Changes the screen under a running scene. Components are not told here: those that follow
    // the manager's event wait for BoundManager::Rotate.
    void Turn(int width, int height) {
        harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(width, height, 160));
    }

    // Comes before the harness so that the runtime is there when the harness is built and still
    // there when it is destroyed.
    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
};

// The project context's windows manager, whose orientation event the test raises.
struct BoundManager {
    // The manager's initializer runs before this body although it stands further down, so there is
    // something to install. Build this before the components, which look for the manager when they
    // wake.
    BoundManager() { Fakes::ServicesProjectContext<VaneUI::IWindowsManager>::Install(manager); }
    // Raises the event alone. A test that wants the screen turned as well calls Screen::Turn
    // first.
    void Rotate(VaneUI::VaneScreenOrientation to) { manager->Orientation_.Invoke(to); }

    std::shared_ptr<Fakes::OrientationWindowsManager> manager =
        std::make_shared<Fakes::OrientationWindowsManager>();
};

// The device-specific components on one inactive object, woken together.
struct DeviceObject {
    // The object stays inactive until each component has its values, because waking is when they
    // are applied. Activated any earlier, they would wake before Setup had run.
    DeviceObject() {
        object = GameObject::Create("Sized");
        object->SetActive(false);
        // The 44 is there to be replaced by the height component, and the 33 has to survive it.
        object->rectTransform()->SetSizeDelta({33, 44});
        text = object->AddComponent<Engine::TextComponent>();
        element = object->AddComponent<Engine::LayoutElement>();
        height = object->AddComponent<DeviceSpecificRectHeight>();
        // The three values are for a phone, an upright tablet and a tablet on its side, in that
        // order; the text size and the overrides follow the same order.
        height->Setup(40, 80, 60);
        // A size that is none of the three given below, so reading one of those shows that the
        // component wrote it.
        text->SetFontSize(10);
        object->AddComponent<DeviceSpecificTextSize>()->Setup(14, 18, 16);
        layout = object->AddComponent<DeviceTypeLayoutElement>();
        using Name = LayoutElementPropertyInfo::PropertyName;
        // The third entry's name is cast from a bare 7 and Values() reads nothing for it. The two
        // entries before it must take effect all the same.
        layout->SetOverrides({{Name::MinWidth, 100, 200, 300},
                              {Name::MinHeight, 10, 20, 30},
                              {static_cast<Name>(7), 1, 2, 3}});
        object->SetActive(true);
    }
    // Height, font size, min width, min height.
    std::array<float, 4> Values() const {
        // The order has to match the arrays in the tests' tables, which are compared with this one
        // whole.
        return {object->rectTransform()->sizeDelta().y, text->fontSize(), element->minWidth(),
                element->minHeight()};
    }

    GameObject* object = nullptr;
    Engine::TextComponent* text = nullptr;
    Engine::LayoutElement* element = nullptr;
    DeviceSpecificRectHeight* height = nullptr;
    DeviceTypeLayoutElement* layout = nullptr;
};

TEST(DeviceSpecificValues, FollowTheDeviceAndATabletsTurnOnTheManagersEvent) {
    struct Case {
        const char* Name;
        int Width, Height;
        std::array<float, 4> Before;
        std::array<float, 4> AfterTurn;
    };
    // A phone has a single set of values, so its two arrays are equal. The tablet goes from its
    // second values to its third: height 80 to 60, font 18 to 16, least width 200 to 300.
    for (const Case& c : {Case{"phone", 375, 667, {40, 14, 100, 10}, {40, 14, 100, 10}},
                          Case{"tablet", 768, 1024, {80, 18, 200, 20}, {60, 16, 300, 30}}}) {
        SCOPED_TRACE(c.Name);
        Screen screen(c.Width, c.Height);
        BoundManager bound;
        DeviceObject d;
        EXPECT_EQ(d.Values(), c.Before);
        EXPECT_FLOAT_EQ(d.object->rectTransform()->sizeDelta().x, 33) << "the width stays";
        // Width and height change places, which turns the tablet on its side. The values must hold
        // until the manager speaks, even though the screen is already different.
        screen.Turn(c.Height, c.Width);
        EXPECT_EQ(d.Values(), c.Before) << "nothing before the manager's event";
        // The phone gets the event too, and must come out of it unchanged.
        bound.Rotate(VaneUI::VaneScreenOrientation::Landscape);
        EXPECT_EQ(d.Values(), c.AfterTurn);
    }
}

TEST(DeviceSpecificValues, WithoutAManagerTheyApplyOnce) {
    Screen screen(768, 1024);
    // No BoundManager here, so the components find no manager to listen to when they wake.
    DeviceObject d;
    EXPECT_EQ(d.height->Manager(), nullptr);
    screen.Turn(1024, 768);
    screen.harness.Step(2);
    // Still the upright tablet's 80 and not the 60 for a tablet on its side, although the screen
    // has turned and two frames have passed.
    EXPECT_FLOAT_EQ(d.Values()[0], 80);
}

TEST(DeviceSpecificValues, OverrideKeepsNegativeArgumentsAndAppliesAtOnce) {
    struct Case {
        const char* Name;
        int Width, Height;
        float Expected;
    };
    for (const Case& c : {Case{"phone", 375, 667, 40}, Case{"tablet", 768, 1024, 90},
                          Case{"tablet landscape", 1024, 768, 60}}) {
        SCOPED_TRACE(c.Name);
        Screen screen(c.Width, c.Height);
        DeviceObject d;
        // A negative argument keeps what Setup gave. From 40, 80, 60 this makes 40, 90, 60, so
        // only the upright tablet changes. No frame or event comes between this and the check.
        d.height->Override(-1, 90, -1);
        EXPECT_FLOAT_EQ(d.Values()[0], c.Expected);
    }
}

TEST(DeviceSpecificRectSize, SetsTheWholeSize) {
    Screen screen(768, 1024);
    GameObject* object = GameObject::Create("Sized");
    object->SetActive(false);
    // An upright tablet takes the second of the three sizes, and here the width is replaced along
    // with the height.
    object->AddComponent<DeviceSpecificRectSize>()->Setup({1, 2}, {3, 4}, {5, 6});
    object->SetActive(true);
    EXPECT_EQ(object->rectTransform()->sizeDelta(), (Vector2{3, 4}));
}

// A canvas scaled by 4 (a 1500 x 2668 screen over 375 x 667) with a child
// rectangle of `size`.
struct ScaledCanvas {
    // Both ratios are 4 (1500 / 375 and 2668 / 667), so Expand has no smaller one to prefer. The
    // child is left inactive for the test to add its components and set them up before they wake.
    explicit ScaledCanvas(Vector2 size, bool withScaler = true) : screen(1500, 2668) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        if (withScaler) {
            auto* scaler = root->AddComponent<Engine::CanvasScaler>();
            scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({375, 667});
            scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
        }
        child = GameObject::Create("Line", root->transform());
        child->SetActive(false);
        child->rectTransform()->SetSizeDelta(size);
    }
    Vector2 Size() const { return child->rectTransform()->sizeDelta(); }

    Screen screen;
    GameObject* child = nullptr;
};

TEST(ResolutionDepended, ScaleFixerKeepsHairlinesAtLeastOneUnit) {
    ScaledCanvas canvas({8, 2});
    // The sizes expected below rest on this factor, so the test stops here if it is another.
    ASSERT_FLOAT_EQ(Utils::ScreenUtils::GetScaleForExpandMode({375, 667}), 4);
    // The width goes from 8 to 8 / 4 = 2, above the minimum. The height would fall to half a unit
    // and is raised to 1.
    canvas.child->AddComponent<ResolutionDependedScaleFixer>()->Setup(true, true, true);
    canvas.child->SetActive(true);
    canvas.screen.harness.Step(1);
    EXPECT_EQ(canvas.Size(), (Vector2{2, 1})) << "2 / 4 is held at 1, not 0.5";
}

TEST(ResolutionDepended, ObjectsDivideTheHeightWithNoMinimumAndNeedAScaler) {
    for (const bool withScaler : {true, false}) {
        SCOPED_TRACE(withScaler ? "scaler" : "no scaler");
        ScaledCanvas canvas({8, 2}, withScaler);
        GameObject* other = GameObject::Create("Other", canvas.child->transform()->parent());
        other->rectTransform()->SetSizeDelta({8, 40});
        // The child is in its own list beside the other rectangle, and the second component added
        // below divides the child once more.
        canvas.child->AddComponent<ResolutionDependedObjects>()->SetVerticalScale(
            {canvas.child->rectTransform(), other->rectTransform()});
        canvas.child->AddComponent<ResolutionDependedObject>();
        canvas.child->SetActive(true);
        canvas.screen.harness.Step(1);
        // The own rectangle is divided twice: by the list and by itself.
        EXPECT_FLOAT_EQ(canvas.Size().y, withScaler ? 2.0f / 16 : 2);
        EXPECT_FLOAT_EQ(other->rectTransform()->sizeDelta().y, withScaler ? 10 : 40);
    }
}

TEST(TextPreferredWidth, TweensToThePreferredWidthAndMeasuresEverySecondWhileEnabled) {
    Screen screen(375, 667);
    GameObject* object = GameObject::Create("Badge");
    object->rectTransform()->SetSizeDelta({200, 30});
    auto* text = object->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(20);
    text->SetText("Tallyrun");
    // The width aimed at is the text's preferred width and 5 more.
    const float target = text->preferredWidth() + 5;
    ASSERT_GT(target, 20);
    // Put to sleep so that the follower is added and set up before it wakes; its first measurement
    // comes with the activation.
    object->SetActive(false);
    auto* follow = object->AddComponent<TextComponentPrefferedSize>();
    follow->Setup(text, object->rectTransform());
    object->SetActive(true);
    // One frame of 0.05 s catches the tween on its way down from 200; the three after it bring the
    // time to 0.2 s, when it has arrived.
    screen.harness.Step(1, 0.05f);
    const float mid = object->rectTransform()->sizeDelta().x;
    EXPECT_LT(mid, 200);
    EXPECT_GT(mid, target);
    screen.harness.Step(3, 0.05f);
    EXPECT_FLOAT_EQ(object->rectTransform()->sizeDelta().x, target);
    EXPECT_FLOAT_EQ(object->rectTransform()->sizeDelta().y, 30);

    text->SetText("Tallyrun Tallyrun");
    // Only 0.4 s have passed since the activation, so the longer text has not been measured yet.
    screen.harness.Step(4, 0.05f);
    EXPECT_FLOAT_EQ(object->rectTransform()->sizeDelta().x, target) << "not before the next second";
    // Brings the time to 1.4 s: the measurement at one second has been made and its tween is over.
    screen.harness.Step(20, 0.05f);
    const float longer = object->rectTransform()->sizeDelta().x;
    EXPECT_FLOAT_EQ(longer, text->preferredWidth() + 5);

    follow->SetEnabled(false);
    text->SetText("T");
    // Three seconds, enough for several measurements if the component were still running.
    screen.harness.Step(60, 0.05f);
    EXPECT_FLOAT_EQ(object->rectTransform()->sizeDelta().x, longer) << "stopped while disabled";
}

TEST(SafeAreaIgnore, CopiesTheRectangleAtOnceOnEachApplyAndOnTabletsAFrameLater) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // The default anchors and the upright window are alike for both devices, so the device
        // kind alone makes the difference checked below.
        Screen screen(tablet ? 768 : 375, tablet ? 1024 : 667);
        GameObject* root = GameObject::Create("Window");
        root->rectTransform()->SetSizeDelta({300, 500});
        GameObject* area = GameObject::Create("SafeArea", root->transform());
        area->rectTransform()->Stretch();
        auto* safeArea = area->AddComponent<VaneUI::SafeAreaContent>();
        // With manual apply on, the test itself decides when the safe area applies, by calling
        // ApplyForce.
        safeArea->SetManualApply(true);
        GameObject* from = GameObject::Create("From", root->transform());
        from->rectTransform()->SetSizeDelta({120, 40});
        from->rectTransform()->SetAnchoredPosition({10, 200});
        GameObject* copy = GameObject::Create("Copy", area->transform());
        copy->SetActive(false);
        // Anchors unlike the source's, so the check for 0.5, 0.5 shows that they were copied along
        // with the size.
        copy->rectTransform()->SetAnchorMin({0, 0});
        copy->rectTransform()->SetAnchorMax({1, 0});
        copy->AddComponent<SafeAreaIgnore>()->Setup(safeArea, from->rectTransform());
        copy->SetActive(true);
        EXPECT_EQ(copy->rectTransform()->anchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vector2{120, 40}));
        // Compared in world space, as the two have different parents: the copy sits in the safe
        // area and the source directly in the window.
        EXPECT_NEAR(copy->rectTransform()->position().y, from->rectTransform()->position().y, 1e-3f);

        // Moves the source after the first copy. A tablet copies again on the following frame and
        // catches up; a phone is left with the old place until the safe area next applies.
        from->rectTransform()->SetAnchoredPosition({10, 100});
        screen.harness.Step(1);
        const bool copiedAgain =
            std::abs(copy->rectTransform()->position().y - from->rectTransform()->position().y) < 1e-3f;
        EXPECT_EQ(copiedAgain, tablet) << "once more a frame later on tablets only";

        from->rectTransform()->SetSizeDelta({60, 20});
        // Applying raises the event the copy listens to, so the new size arrives without a frame
        // being run.
        safeArea->ApplyForce();
        EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vector2{60, 20})) << "after the safe area applied";
        // The second apply runs with the listener gone, and the count of 0 shows that the copy
        // took its subscription with it.
        Engine::Object::DestroyImmediate(copy);
        safeArea->ApplyForce();
        EXPECT_EQ(safeArea->Applied().Count(), 0u) << "a destroyed copy stops listening";
    }
}

TEST(GradientRectUpdater, WritesTheCornersEachFrameAndNothingWithoutAMaterial) {
    Screen screen(375, 667);
    GameObject* object = GameObject::Create("Gradient");
    object->rectTransform()->SetSizeDelta({100, 40});
    auto* image = object->AddComponent<Engine::Image>();
    auto material = Engine::Material::Create();
    // The test keeps its own pointer to the material, so it can still be read after the image has
    // let go of it.
    image->SetMaterial(material);
    object->AddComponent<GradientRectUpdater>();
    screen.harness.Step(1);
    // The corners are measured from the middle of the rectangle: 100 x 40 gives -50, -20 and 50,
    // 20.
    EXPECT_EQ(material->GetVector(GradientRectUpdater::RectMin), (Engine::Vector4{-50, -20, 0, 0}));
    EXPECT_EQ(material->GetVector(GradientRectUpdater::RectMax), (Engine::Vector4{50, 20, 0, 0}));
    // Changed without telling the component, so the new corner, 5, 2, can only come from its work
    // on the next frame.
    object->rectTransform()->SetSizeDelta({10, 4});
    screen.harness.Step(1);
    EXPECT_EQ(material->GetVector(GradientRectUpdater::RectMax), (Engine::Vector4{5, 2, 0, 0}));

    // With no material on the image there is nowhere to write. The old one keeps 5, 2, where a 30
    // x 30 rectangle would have given 15, 15.
    image->SetMaterial(nullptr);
    object->rectTransform()->SetSizeDelta({30, 30});
    screen.harness.Step(1);
    EXPECT_EQ(material->GetVector(GradientRectUpdater::RectMax), (Engine::Vector4{5, 2, 0, 0}));
}

TEST(MovingObject, StartsHigherAndComesBackAfterItsDelayAndStopsWhereItIsWhenDestroyed) {
    Screen screen(375, 667);
    GameObject* object = GameObject::Create("Slide");
    object->rectTransform()->SetAnchoredPosition({0, 50});
    object->AddComponent<MovingObject>();
    screen.harness.Step(1, 0.1f);
    // The object was placed at 50 and waits 300 higher before it slides home.
    EXPECT_FLOAT_EQ(object->rectTransform()->anchoredPosition().y, 350);
    screen.harness.Step(2, 0.1f);
    EXPECT_FLOAT_EQ(object->rectTransform()->anchoredPosition().y, 350) << "still in its delay";
    // Brings the time to 1.4 s, past the delay and the slide, and the object is back at the 50 it
    // was given.
    screen.harness.Step(11, 0.1f);
    EXPECT_FLOAT_EQ(object->rectTransform()->anchoredPosition().y, 50);

    GameObject* parent = GameObject::Create("Parent");
    GameObject* second = GameObject::Create("Second", parent->transform());
    second->AddComponent<MovingObject>()->Setup(0, 1, 300, nullptr);
    // After 0.6 s the second object is between its start at 300 and its end at 0.
    screen.harness.Step(6, 0.1f);
    Engine::RectTransform* rect = second->rectTransform();
    const float mid = rect->anchoredPosition().y;
    EXPECT_LT(mid, 300);
    EXPECT_GT(mid, 0);
    // Removes the component and leaves the object, so `rect` can still be read. Had the tween run
    // on, the further second below would have brought it to 0.
    Engine::Object::DestroyImmediate(second->GetComponent<MovingObject>());
    screen.harness.Step(10, 0.1f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, mid) << "killed, not completed";
}

TEST(Timer, WritesMinutesAndSecondsWithMinutesUncapped) {
    struct Case {
        int Seconds;
        const char* Shown;
    };
    // 3725 seconds are 62 minutes and 5 seconds; they are not turned into an hour. From 6000 on
    // the minutes take a third digit.
    for (const Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{3725, "62:05"}, Case{6000, "100:00"}}) {
        EXPECT_EQ(Timer::FormatSeconds(c.Seconds), c.Shown) << c.Seconds;
    }
}

TEST(VisabilityChecker, AnElementShowsWhenOneCornerIsInsideEdgesIncluded) {
    Screen screen(375, 667);
    GameObject* scroll = GameObject::Create("Scroll");
    // Centred on the origin, so the view's edges are at -50 and 50, and the star reaches 5 to each
    // side of its own position.
    scroll->rectTransform()->SetSizeDelta({100, 100});
    GameObject* star = GameObject::Create("Star", scroll->transform());
    star->rectTransform()->SetSizeDelta({10, 10});
    struct Case {
        const char* Name;
        Vector2 Position;
        bool Visible;
    };
    // At 52, 52 the star's nearest corner is at 47, 47, inside the view. At 55 its left corners
    // lie exactly on the edge at 50, which counts; at 56 they are at 51 and it is hidden. At 60,
    // 60 the nearest corner is 55, 55, outside on both axes.
    for (const Case c : {Case{"inside", {0, 0}, true}, Case{"one corner in", {52, 52}, true},
                         Case{"corner on the edge", {55, 0}, true}, Case{"outside", {56, 0}, false},
                         Case{"beyond a corner", {60, 60}, false}}) {
        star->rectTransform()->SetAnchoredPosition(c.Position);
        EXPECT_EQ(VisabilityChecker::IsUIElementVisible(*scroll->rectTransform(), *star->rectTransform()),
                  c.Visible)
            << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
