/*
 * Checks that instantiating a tree of objects gives an independent copy. Components list in
 * DescribeCopy what is to be copied; references to objects inside the tree must lead to their
 * counterparts in the copy, while references to the outside stay as they are. The fixture builds a
 * small window with a title, a button and a scroll list, and the tests look up the copied parts by
 * path and compare them with what the copied references hold. A component without a description of
 * its own must stop the whole copy and leave nothing in the scene.
 */
#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"

#include <string>

namespace Corvane::Engine::Testing {
namespace {

// A button as a screen makes one: a target graphic it tints and a click count.
class TestButton : public Behaviour, public IPointerClickHandler {
public:
    // Reference marks a pointer that may have to be redirected into the copy, Field a plain value
    // taken over as it is. A member not listed here keeps its initial value in the copy.
    static void DescribeCopy(CopyDescription<TestButton>& d) {
        d.Base<Behaviour>().Reference(&TestButton::_target).Field(&TestButton::_pressedColor);
    }
    void SetTarget(Graphic* target) { _target = target; }
    Graphic* target() const { return _target; }
    void SetPressedColor(Color c) { _pressedColor = c; }
    Color pressedColor() const { return _pressedColor; }
    int clicks = 0; // run-time state: not described, so a copy starts at 0

    // The target is used without a check, so SetTarget has to come before the first click.
    void OnPointerClick(PointerEventData&) override {
        ++clicks;
        _target->SetColor(_pressedColor);
    }

private:
    // Points at a graphic owned by its game object, not by the button.
    Graphic* _target = nullptr;
    Color _pressedColor = Color::white();
};

// A view controller holding references into its own tree and out of it.
class TestView : public Behaviour {
public:
    // Covers both ways of holding a reference, plain pointers and a Handle, and one string as a
    // value.
    static void DescribeCopy(CopyDescription<TestView>& d) {
        d.Base<Behaviour>()
            .Reference(&TestView::Title)
            .Reference(&TestView::Scroll)
            .Reference(&TestView::Shared)
            .Reference(&TestView::Anchor)
            .Field(&TestView::Caption);
    }
    Graphic* Title = nullptr;
    ScrollRect* Scroll = nullptr;
    Handle<Graphic> Shared;
    RectTransform* Anchor = nullptr;
    std::string Caption;

protected:
    // Touches everything it points at every frame, so a dangling reference
    // shows under AddressSanitizer.
    void Update() override {
        // Stays idle until all three pointers are set, as they are still null right after
        // AddComponent. Each value is written back unchanged, so running frames does not alter
        // what the tests compare.
        if (Title && Scroll && Anchor) {
            Title->SetColor(Title->color());
            Scroll->SetNormalizedPosition(Scroll->normalizedPosition());
            Anchor->SetSizeDelta(Anchor->sizeDelta());
        }
    }
};

// Describes nothing itself: its base's description does not stand for it.
class UndescribedGraphic : public Graphic {};

class Copies : public EngineTest {
protected:
    // Plain pointers into the built tree, owning nothing. All of them are invalid once Root is
    // destroyed.
    struct Tree {
        GameObject* Root;
        Graphic* Title;
        TestButton* Button;
        ScrollRect* Scroll;
        RectTransform* Content;
        RectTransform* Viewport;
        TestView* View;
    };

    // The object names form the paths the tests search by, such as Scroll/Viewport/Content/Row2,
    // so renaming one here means changing the lookups too.
    Tree MakeTree(Transform* parent) {
        Tree t{};
        t.Root = GameObject::Create("Window", parent);
        t.Root->rectTransform()->SetSizeDelta({200, 300});
        t.Title = GameObject::Create("Title", t.Root->transform())->AddComponent<Graphic>();
        t.Title->SetColor(Color{0.2f, 0.4f, 0.6f, 1});
        t.Title->SetRaycastTarget(false);
        auto* buttonObject = GameObject::Create("Button", t.Root->transform());
        // The face sits on the same object as the button, so the button's target is a reference to
        // a sibling component.
        auto* face = buttonObject->AddComponent<Graphic>();
        t.Button = buttonObject->AddComponent<TestButton>();
        t.Button->SetTarget(face);
        // Red differs from the white a new button starts with, so a colour that was not copied
        // would be noticed.
        t.Button->SetPressedColor(Color{1, 0, 0, 1});
        auto* scrollObject = GameObject::Create("Scroll", t.Root->transform());
        t.Viewport = GameObject::Create("Viewport", scrollObject->transform())->rectTransform();
        t.Content = GameObject::Create("Content", t.Viewport)->rectTransform();
        t.Content->SetSizeDelta({100, 900});
        auto* rows = t.Content->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->SetSpacing(4);
        rows->SetChildForceExpandHeight(false);
        for (int i = 0; i < 3; ++i) {
            auto* row = GameObject::Create("Row" + std::to_string(i), t.Content);
            row->AddComponent<LayoutElement>()->SetPreferredHeight(40);
        }
        // Added after the viewport and content exist, so both can be handed over at once.
        t.Scroll = scrollObject->AddComponent<ScrollRect>();
        t.Scroll->SetContent(t.Content);
        t.Scroll->SetViewport(t.Viewport);
        t.Scroll->SetHorizontal(false);
        t.Scroll->SetElasticity(0.25f);
        // Shared stays empty here; the test that needs a reference out of the tree sets it itself.
        t.View = t.Root->AddComponent<TestView>();
        t.View->Title = t.Title;
        t.View->Scroll = t.Scroll;
        t.View->Anchor = t.Content;
        t.View->Caption = "Shop";
        return t;
    }

    // Walks down one name at a time: Scroll/Viewport first finds Scroll, then Viewport below it.
    // Without a slash the whole rest is the last name. An empty path means the root itself, and
    // null comes back for a missing child as well as for a missing component.
    template <typename T> static T* Find(GameObject* root, const char* path) {
        Transform* t = root->transform();
        std::string rest = path;
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            t = t->Find(rest.substr(0, slash));
            if (t == nullptr) {
                return nullptr;
            }
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return t->GetComponent<T>();
    }
};

TEST_F(Copies, ReferencesIntoTheTreeFollowTheCopyAndOnesOutsideStay) {
    RectTransform* screen = MakeRoot(400, 300);
    screen->gameObject()->AddComponent<Canvas>();
    // A sibling of the window under the same screen, so it lies outside the tree that is copied.
    auto* outside = GameObject::Create("Shared", screen)->AddComponent<Graphic>();
    Tree original = MakeTree(screen);
    original.View->Shared = outside;
    // A count other than 0 makes it visible if run-time state were carried into the copy.
    original.Button->clicks = 5;
    Frames(2);

    GameObject* copy = Object::Instantiate(original.Root, screen);
    auto* view = copy->GetComponent<TestView>();
    ASSERT_NE(view, nullptr);
    // The counterparts are found by path and not through the view, so they are independent of the
    // references under test.
    auto* title = Find<Graphic>(copy, "Title");
    auto* scroll = Find<ScrollRect>(copy, "Scroll");
    auto* button = Find<TestButton>(copy, "Button");
    auto* content = Find<RectTransform>(copy, "Scroll/Viewport/Content");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(content, nullptr);

    EXPECT_EQ(view->Title, title);
    EXPECT_EQ(view->Scroll, scroll);
    EXPECT_EQ(view->Anchor, content);
    EXPECT_EQ(view->Shared.Get(), outside) << "outside the copied tree: the same object";
    EXPECT_EQ(view->Caption, "Shop");
    EXPECT_EQ(scroll->content(), content);
    EXPECT_EQ(scroll->viewport(), Find<RectTransform>(copy, "Scroll/Viewport"));
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FLOAT_EQ(scroll->elasticity(), 0.25f);
    EXPECT_EQ(button->target(), Find<Graphic>(copy, "Button"));
    // Comparing with the original as well rules out a lookup that found the same object in both
    // trees.
    EXPECT_NE(button->target(), original.Button->target());
    EXPECT_EQ(button->pressedColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(button->clicks, 0) << "undescribed run-time state starts afresh";
    EXPECT_EQ(title->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_FALSE(title->raycastTarget());
    auto* rows = content->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(rows, nullptr);
    EXPECT_FLOAT_EQ(rows->spacing(), 4);
    EXPECT_FALSE(rows->childForceExpandHeight());
    // MakeTree never sets this one, so it shows that an untouched setting comes through next to a
    // changed one.
    EXPECT_TRUE(rows->childForceExpandWidth());
    EXPECT_EQ(content->childCount(), 3);
    EXPECT_FLOAT_EQ(Find<LayoutElement>(copy, "Scroll/Viewport/Content/Row2")->preferredHeight(), 40);
    EXPECT_EQ(content->sizeDelta(), (Vector2{100, 900}));

    // The original goes; the copy lives on on its own.
    Object::DestroyImmediate(original.Root);
    // The frames run the copied view's Update, which uses its three pointers. From here on only
    // the copy's parts may be touched, since everything in original is gone.
    Frames(3);
    EXPECT_EQ(view->Title, title);
    EXPECT_EQ(scroll->content(), content);
    scroll->SetNormalizedPosition({0, 0.5f});
    PointerEventData click;
    // Called directly, without an event system; the handler ignores the event's contents. The
    // copied button must tint its own face, as the original one no longer exists.
    button->OnPointerClick(click);
    EXPECT_EQ(button->target()->color(), (Color{1, 0, 0, 1}));
    Frames(2);
    // Exceptions during frames are counted by the host, so this check at the end covers all the
    // frames run above.
    EXPECT_EQ(host.reportedExceptions(), 0);
}

TEST_F(Copies, AClassWithoutItsOwnDescriptionIsRefusedByNameAndNothingIsLeftBehind) {
    RectTransform* screen = MakeRoot(400, 300);
    Tree original = MakeTree(screen);
    // Placed two levels below the window, so the refusal must also come for a component deep in
    // the tree and not only for one on the root.
    GameObject::Create("Badge", original.Button->transform())->AddComponent<UndescribedGraphic>();
    // Counted after the badge is added and before the copy is tried, so any difference later comes
    // from the attempt itself.
    const int children = screen->childCount();
    const std::size_t roots = host.GetRootGameObjects().size();
    try {
        // The line after this is reached only if the copy wrongly succeeds. An exception of
        // another type is not caught here and fails the test as well.
        Object::Instantiate(original.Root, screen);
        FAIL() << "copied a component that has no description";
    } catch (const Base::NotSupportedException& e) {
        // The message names the class with its full namespace, written with dots, so the component
        // to describe can be found from it.
        EXPECT_EQ(e.Message(), "This component cannot be copied: Corvane.Engine.Testing.UndescribedGraphic");
    }
    EXPECT_EQ(screen->childCount(), children);
    EXPECT_EQ(host.GetRootGameObjects().size(), roots);
    // Without a parent a leftover copy would appear among the roots and not under the screen, so
    // here the number of roots is what matters.
    EXPECT_THROW(Object::Instantiate(original.Root), Base::NotSupportedException);
    EXPECT_EQ(host.GetRootGameObjects().size(), roots) << "nor as a root";
}

} // namespace
} // namespace Corvane::Engine::Testing
