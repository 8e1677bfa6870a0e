/*
 * Checks the link between a generator model and the view components that show and edit it. Model
 * setters announce a property name, bindings registered under that name refresh their component,
 * and two-way bindings carry edits back to the model. The tests follow a binding through its life,
 * from Bind to Unbind, a second Bind or destruction of the view, and look at both directions after
 * each end. The rest exercises IntField on its own: typed text, button steps, range limits and its
 * interactable state.
 */
#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tools/levelgen/GeneratorModelBase.h"
#include "tools/levelgen/ui/ComponentViewBase.h"
#include "tools/levelgen/ui/IntField.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::Tools::LevelGen;
using Engine::GameObject;

class TestModel final : public GeneratorModelBase {
public:
    const std::string& Name() const { return _name; }
    // The name passed to SetField has to match the one given to Bind letter for letter; they are
    // plain strings, so a mismatch compiles and the component just stops following.
    void SetName(const std::string& name) { SetField(_name, name, "Name"); }
    int Count() const { return _count; }
    void SetCount(int count) { SetField(_count, count, "Count"); }
    bool On() const { return _on; }
    void SetOn(bool on) { SetField(_on, on, "On"); }

private:
    // The tests rely on these starting values: "first" and 3 are what a new binding shows before
    // any setter is called.
    std::string _name = "first";
    int _count = 3;
    bool _on = false;
};

class TestView final : public ComponentView<TestModel> {
public:
    using ComponentViewBase::AddCleanup;
    std::vector<std::string> Calls;

protected:
    // Notes the model's name, so the list shows which model was bound as well as when.
    void OnBind(TestModel& model) override { Calls.push_back("bind " + model.Name()); }
    void OnUnbind() override { Calls.push_back("unbind"); }
};

struct BindingFixture : ::testing::Test {
    // Declared first so that it is set up before the game objects below are created and outlives
    // the other members. Root likewise has to precede View and Label, which are built on it.
    Engine::HeadlessHarness Harness{Engine::DeviceProfile::ForWindow(640, 480, 96)};
    GameObject* Root = GameObject::Create("View");
    TestView* View = Root->AddComponent<TestView>();
    Engine::TextComponent* Label =
        GameObject::Create("Label", Root->transform())->AddComponent<Engine::TextComponent>();
    TestModel First;
    TestModel Second;
};

// An IntField with its parts, in range [min, max] at `value`.
struct Field {
    IntField* Int;
    Engine::InputField* Input;
    std::vector<std::int32_t> Changes;
    // The callback captures this Field's address, so a Field must stay where it was built; a copy
    // would leave the changes going to the old object.
    Base::Subscription Changed;

    Field(std::int32_t min, std::int32_t max, std::int32_t value, std::uint32_t increment = 1) {
        GameObject* go = GameObject::Create("IntField");
        Int = go->AddComponent<IntField>();
        auto* reduce = GameObject::Create("Reduce", go->transform())->AddComponent<Engine::Button>();
        auto* increase = GameObject::Create("Increase", go->transform())->AddComponent<Engine::Button>();
        Input = GameObject::Create("Input", go->transform())->AddComponent<Engine::InputField>();
        // Range and increment are set before the value, so the value is judged against the right
        // limits. The subscription comes last, which keeps the starting value out of Changes.
        Int->SetRange(min, max);
        Int->SetIncrement(increment);
        Int->Setup(reduce, increase, Input, nullptr);
        Int->SetValue(value);
        Changed = Int->OnValueChanged().Subscribe([this](std::int32_t v) { Changes.push_back(v); });
    }
    // Stands in for a user finishing an edit: the text is placed without raising the input's own
    // event, then the end of the edit is reported once by hand.
    void Type(const std::string& text) {
        Input->SetTextWithoutNotify(text);
        Int->OnEndEdit(text);
    }
};

TEST_F(BindingFixture, BindNeedsAModelAndBindingsNeedABoundOne) {
    try {
        View->Bind(nullptr);
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "model");
    }
    try {
        // The view exists but has no model yet, so binding a component is refused as an invalid
        // operation, not as a bad argument.
        View->Bind(*Label, "Name", std::function<std::string()>([] { return std::string("x"); }));
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Model reference is null");
    }
    View->Bind(&First);
    try {
        // An empty formatter is refused at once, when the binding is made, and not later when the
        // value first has to be shown.
        View->Bind<int>(*Label, "Count", [this] { return First.Count(); }, {});
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "formatter");
    }
}

TEST_F(BindingFixture, BindingsFollowTheirPropertyAndApplyAtOnce) {
    View->Bind(&First);
    View->Bind(*Label, "Name", std::function<std::string()>([this] { return First.Name(); }));
    // Nothing has changed in the model yet; the text is there because Bind applies the current
    // value itself.
    EXPECT_EQ(Label->text(), "first");
    First.SetName("renamed");
    EXPECT_EQ(Label->text(), "renamed");
    First.SetCount(9); // no binding under "Count"
    EXPECT_EQ(Label->text(), "renamed");

    auto* toggle = GameObject::Create("Toggle", Root->transform())->AddComponent<Engine::Toggle>();
    View->Bind(
        *toggle, "On", [this] { return First.On(); }, [this](bool on) { First.SetOn(on); });
    First.SetOn(true);
    EXPECT_TRUE(toggle->isOn());
    // The opposite direction: a change made on the toggle runs the binding's setter and lands in
    // the model.
    toggle->SetIsOn(false);
    EXPECT_FALSE(First.On());
}

TEST_F(BindingFixture, UnbindRunsTheCleanUpsInOrderThenOnUnbind) {
    View->Bind(&First);
    View->AddCleanup([this] { View->Calls.push_back("clean 1"); });
    View->AddCleanup([this] { View->Calls.push_back("clean 2"); });
    View->Unbind();
    // The list opens with "unbind" because Bind first releases whatever was bound, even when there
    // was nothing. OnUnbind must cope with being called before any model was bound.
    EXPECT_EQ(View->Calls,
              (std::vector<std::string>{"unbind", "bind first", "clean 1", "clean 2", "unbind"}));
    // OnUnbind does run again, which makes the sixth entry after the five above.
    View->Unbind(); // the clean-ups ran once
    EXPECT_EQ(View->Calls.back(), "unbind");
    EXPECT_EQ(View->Calls.size(), 6u);
}

TEST_F(BindingFixture, ASecondBindDropsTheFirstModelsBindings) {
    Field field(0, 100, 0);
    View->Bind(&First);
    View->Bind<std::int32_t>(
        *field.Int, "Count", [this] { return First.Count(); }, [this](std::int32_t v) { First.SetCount(v); });
    EXPECT_EQ(field.Int->Value(), 3);
    // Set before the second Bind, so the 7 shown afterwards comes from the binding's first read
    // and not from a notification.
    Second.SetName("second");
    Second.SetCount(7);
    View->Bind(&Second);
    View->Bind<std::int32_t>(
        *field.Int, "Count", [this] { return Second.Count(); },
        [this](std::int32_t v) { Second.SetCount(v); });
    EXPECT_EQ(field.Int->Value(), 7);
    First.SetCount(50); // the first model's notifications no longer reach the view
    EXPECT_EQ(field.Int->Value(), 7);
    // Now from field to model: 12 must reach Second alone, while First keeps its 50, so the old
    // setter is gone too.
    field.Int->SetValue(12);
    EXPECT_EQ(Second.Count(), 12);
    EXPECT_EQ(First.Count(), 50);
}

TEST_F(BindingFixture, DestroyingTheViewUnbindsIt) {
    Field field(0, 100, 0);
    View->Bind(&First);
    View->Bind<std::int32_t>(
        *field.Int, "Count", [this] { return First.Count(); }, [this](std::int32_t v) { First.SetCount(v); });
    std::vector<std::string>* calls = &View->Calls;
    const std::size_t before = calls->size();
    // The field was created outside Root and survives, which lets the test use it afterwards. View
    // and Label go with Root and must not be touched below this point.
    Engine::Object::DestroyImmediate(Root);
    field.Int->SetValue(40);
    EXPECT_EQ(First.Count(), 3);
    First.SetCount(8); // nothing left to update
    EXPECT_EQ(field.Int->Value(), 40);
    (void)before;
}

TEST_F(BindingFixture, IntFieldClampsTypedValuesAndStepsWithinItsRange) {
    Field field(1, 100, 100);
    // 100 + 1 leaves the range, so the step is dropped and no change is raised. Typed values
    // differ: they are clamped.
    field.Int->OnIncreaseClick();
    EXPECT_EQ(field.Int->Value(), 100);
    EXPECT_TRUE(field.Changes.empty());

    field.Type("250"); // clamped: shown and notified although the value stays 100
    EXPECT_EQ(field.Int->Value(), 100);
    EXPECT_EQ(field.Input->text(), "100");
    EXPECT_EQ(field.Changes, (std::vector<std::int32_t>{100}));

    field.Type("abc"); // not a number: nothing changes, the typed text stays
    field.Type("12x");
    EXPECT_EQ(field.Input->text(), "12x");
    EXPECT_EQ(field.Changes.size(), 1u);

    field.Type("100"); // equal and in range: nothing raised
    EXPECT_EQ(field.Changes.size(), 1u);

    field.Type(" 42 ");
    field.Type("-5");
    field.Int->OnReduceClick();
    // Blanks around 42 are ignored and -5 is clamped to 1. The click after that would give 0, so
    // it adds no entry.
    EXPECT_EQ(field.Changes, (std::vector<std::int32_t>{100, 42, 1}));
    field.Int->OnReduceClick(); // 0 is below the range
    EXPECT_EQ(field.Int->Value(), 1);
}

TEST_F(BindingFixture, IntFieldStepsNearTheLimitsDoNotWrap) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    Field top(0, Max, Max - 1, 5);
    // Max - 1 + 5 does not fit in 32 bits. The step is refused whole: the value neither wraps to a
    // negative number nor moves up to Max.
    top.Int->OnIncreaseClick();
    EXPECT_EQ(top.Int->Value(), Max - 1);
    Field bottom(Min, 0, Min + 1, 5);
    bottom.Int->OnReduceClick();
    EXPECT_EQ(bottom.Int->Value(), Min + 1);
    // The increment is unsigned and can exceed the largest value: from 0, a step of 4294967295
    // overshoots either limit, so both clicks leave 0.
    Field huge(Min, Max, 0, std::numeric_limits<std::uint32_t>::max());
    huge.Int->OnIncreaseClick();
    huge.Int->OnReduceClick();
    EXPECT_EQ(huge.Int->Value(), 0);
}

TEST_F(BindingFixture, IntFieldPartsFollowItsInteractableState) {
    Field field(0, 10, 5);
    field.Int->SetInteractable(false);
    // The input is checked after a step of the harness, which gives the field a frame to pass its
    // state on to its parts.
    Harness.Step();
    EXPECT_FALSE(field.Input->interactable());
    field.Int->SetInteractable(true);
    Harness.Step();
    EXPECT_TRUE(field.Input->interactable());
}

} // namespace
