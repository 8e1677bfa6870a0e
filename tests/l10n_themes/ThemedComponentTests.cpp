/*
 * Checks how themed components carry a theme's colours, sprites and states over to engine objects.
 * Most components are set up on an inactive object, because activating it makes them apply, and an
 * enabled component then follows the manager's theme changes. Several tests first put a marker
 * value into the target: if it survives, nothing was written. The fixture supplies the engine host
 * and the saved preferences, and destroys the objects it has recorded.
 */
#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemedColorBase.h"
#include "l10n/themes/ThemedColorPropertyList.h"
#include "l10n/themes/ThemedLists.h"
#include "l10n_themes/ThemeFixtures.h"

#include <gtest/gtest.h>

namespace Corvane::Localization {
namespace {

using namespace Testing;
using Engine::GameObject;

// Counts the writes of a colour component by watching its graphic.
class ThemedComponentTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the objects and their
    // components go away while the host and the preferences still exist.
    ~ThemedComponentTest() override {
        for (GameObject* object : _objects) {
            Engine::Object::DestroyImmediate(object);
        }
    }
    GameObject* Make(const char* name) {
        _objects.push_back(GameObject::Create(name));
        return _objects.back();
    }
    // A graphic of colour `start` with an inactive colour component on it.
    std::pair<Engine::Graphic*, ThemedColorCommon*> ColouredGraphic(const std::string& key,
                                                                    Engine::Color start) {
        GameObject* object = Make("Themed");
        // Inactive while being built, so the component does not apply before its key is set; the
        // test activates the object when it is ready.
        object->SetActive(false);
        auto* graphic = object->AddComponent<Engine::Graphic>();
        graphic->SetColor(start);
        auto* themed = object->AddComponent<ThemedColorCommon>();
        themed->SetKey(key);
        return {graphic, themed};
    }

    Engine::Gamehost host;
    SavedPreferences saved;

private:
    std::vector<GameObject*> _objects;
};

TEST_F(ThemedComponentTest, AComponentEnabledBeforeTheManagerWritesNothingUntilAChange) {
    auto [graphic, themed] = ColouredGraphic("Label", Engine::Color::white());
    graphic->gameObject()->SetActive(true);
    EXPECT_EQ(graphic->color(), Engine::Color::white());
    // With no manager to answer, no index counts as applied. -1 matches no theme in the catalog,
    // so the later change to 1 is still seen as new.
    EXPECT_EQ(themed->AppliedTheme(), -1);
    auto manager = StartManager(saved.Provider);
    EXPECT_EQ(graphic->color(), Engine::Color::white()) << "starting the manager raises no change";
    manager->SetTheme(1);
    EXPECT_EQ(graphic->color(), Blue) << "caught up at the change";
}

TEST_F(ThemedComponentTest, WritesOncePerThemeIndexAndCatchesUpAfterADisabledChange) {
    auto manager = StartManager(saved.Provider);
    auto [graphic, themed] = ColouredGraphic("Label", Engine::Color::white());
    graphic->gameObject()->SetActive(true);
    EXPECT_EQ(graphic->color(), Red);
    // Black is not a colour of either theme, so finding it later proves that the component did not
    // write in between.
    graphic->SetColor(Engine::Color::black()); // marks whether it writes again
    themed->SetEnabled(false);
    themed->SetEnabled(true);
    EXPECT_EQ(graphic->color(), Engine::Color::black()) << "no change, no write";
    themed->SetEnabled(false);
    manager->SetTheme(1);
    EXPECT_EQ(graphic->color(), Engine::Color::black()) << "disabled: not subscribed";
    themed->SetEnabled(true);
    EXPECT_EQ(graphic->color(), Blue) << "Dark's module setting beats its common list";
    graphic->SetColor(Engine::Color::black());
    // Even a direct call is skipped, because index 1 was already applied on enabling. Changing the
    // graphic by hand does not make the component write again.
    themed->Apply();
    EXPECT_EQ(graphic->color(), Engine::Color::black()) << "written once for the index";
}

TEST_F(ThemedComponentTest, UseAlphaOffKeepsTheGraphicsAlpha) {
    StartManager(saved.Provider);
    // The start alpha of 0.5 differs from Red's alpha of 1, so the result shows which of the two
    // was kept.
    auto [graphic, themed] = ColouredGraphic("Label", {1, 1, 1, 0.5f});
    themed->SetUseAlpha(false);
    graphic->gameObject()->SetActive(true);
    EXPECT_EQ(graphic->color(), (Engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(ThemedComponentTest, AComponentWithoutAGraphicReportsOnEachApply) {
    StartManager(saved.Provider);
    GameObject* object = Make("Bare");
    object->SetActive(false);
    auto* themed = object->AddComponent<ThemedColorCommon>();
    themed->SetKey("Label");
    std::vector<std::string> errors;
    auto old = Log::EngineConsole::SetSink([&errors](Log::ConsoleLevel level, const std::string& text) {
        if (level == Log::ConsoleLevel::Error) {
            errors.push_back(text);
        }
    });
    // Activation leads to a single Apply, hence exactly one message. The sink is swapped only
    // around this step and put back before errors goes out of scope.
    object->SetActive(true);
    Log::EngineConsole::SetSink(std::move(old));
    EXPECT_EQ(errors,
              std::vector<std::string>{"[ThemeManager] ThemedColor. Try Apply without graphic object"});
}

TEST_F(ThemedComponentTest, FindsTheGraphicAmongInactiveDescendants) {
    StartManager(saved.Provider);
    GameObject* parent = Make("Parent");
    parent->SetActive(false);
    // Created directly and not through Make, so it is not in the list that the fixture's
    // destructor walks.
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->SetActive(false);
    auto* graphic = child->AddComponent<Engine::Graphic>();
    parent->AddComponent<ThemedColorCommon>()->SetKey("Label");
    parent->SetActive(true);
    EXPECT_EQ(graphic->color(), Red);
}

TEST_F(ThemedComponentTest, SpritesTakeAMultiplierOfZeroAsOne) {
    auto catalog = TwoThemes();
    // TwoThemes builds a new catalog on each call, so this edit stays within the test. It is made
    // before the start because the manager takes the catalog as const.
    catalog->Themes[0]->CommonSprites = {{"Zero", nullptr, 0}, {"Two", nullptr, 2}};
    StartManager(saved.Provider, catalog);
    struct Case {
        const char* key;
        float expected;
    };
    for (const Case& c : {Case{"Zero", 1}, Case{"Two", 2}}) {
        SCOPED_TRACE(c.key);
        GameObject* object = Make("Sprite");
        object->SetActive(false);
        auto* image = object->AddComponent<Engine::Image>();
        // 5 is neither expected result, so 1 and 2 can only appear if the component wrote them.
        // The manager hands out a stored 0 unchanged; turning it into 1 is the component's work.
        image->SetPixelsPerUnitMultiplier(5);
        auto* themed = object->AddComponent<ThemedSpriteCommon>();
        themed->SetKey(c.key);
        themed->SetUsePPU(true);
        object->SetActive(true);
        EXPECT_EQ(image->pixelsPerUnitMultiplier(), c.expected);
    }
}

TEST_F(ThemedComponentTest, ListsSkipMissingTargetsAndAddAppliesOnlyWhenActive) {
    auto manager = StartManager(saved.Provider);
    GameObject* object = Make("List");
    auto* graphic = object->AddComponent<Engine::Graphic>();
    graphic->SetColor({1, 1, 1, 0.25f});
    GameObject* stars = Make("Stars");
    auto* list = object->AddComponent<ThemedColorList>();
    auto* states = object->AddComponent<ThemedStateList>();
    states->Add(std::make_shared<ThemedStateData>(ThemedStateData{stars, "ShowStars"}));
    EXPECT_TRUE(stars->activeSelf()) << "Light holds no states: the object is left alone";

    list->Add(
        std::make_shared<ThemedColorData>(ThemedColorData{nullptr, true, "Label"})); // no target: skipped
    // UseAlpha is false here, so Red replaces the three colour channels and the graphic keeps its
    // own alpha of 0.25.
    list->Add(std::make_shared<ThemedColorData>(ThemedColorData{graphic, false, "Label"}));
    EXPECT_EQ(graphic->color(), (Engine::Color{1, 0, 0, 0.25f}))
        << "added on an active object: applied at once";

    object->SetActive(false);
    auto later = std::make_shared<ThemedColorData>(ThemedColorData{graphic, true, "OnlyLight"});
    list->Add(later);
    EXPECT_EQ(graphic->color(), (Engine::Color{1, 0, 0, 0.25f})) << "inactive: only appended";
    // The element without a target is skipped when applying but stays in the list, so it is
    // counted.
    EXPECT_EQ(list->Elements().size(), 3u);
    object->SetActive(true);
    // Elements apply in list order to the same graphic: Label first writes Dark's Blue, then
    // OnlyLight writes Green over it. That element uses alpha, so the 0.25 becomes 1.
    manager->SetTheme(1);
    EXPECT_EQ(graphic->color(), Green) << "the later element wins: Dark has no OnlyLight, Light fills in";
    EXPECT_TRUE(stars->activeSelf());
    manager->SetTheme(0);
    EXPECT_TRUE(stars->activeSelf()) << "a miss leaves the state as it was";
}

TEST_F(ThemedComponentTest, ColourPropertiesAreSetByNameOnGraphicsAndSelectables) {
    StartManager(saved.Provider);
    GameObject* object = Make("Properties");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::Button>();
    // Sits on another object than its list, which therefore has to work on the target it was given
    // and not on a graphic found nearby.
    auto* graphic = Make("Graphic")->AddComponent<Engine::Graphic>();
    auto* buttonList = object->AddComponent<ThemedColorPropertyList>();
    buttonList->SetTarget(button);
    // Only the first entry can take effect: the second names a property that the button lacks, and
    // the third asks for a key that no theme holds, so normalColor must stay as it was.
    buttonList->Properties() = {
        {"Label", "pressedColor", false}, {"Label", "noSuchColor", true}, {"Nowhere", "normalColor", true}};
    auto* graphicList = object->AddComponent<ThemedColorPropertyList>();
    graphicList->SetTarget(graphic);
    graphicList->Properties() = {{"CalloutText", "color", false}, {"Label", "", true}};
    // Copied before activation, since activating the object is what applies the lists.
    const Engine::ColorBlock before = button->colors();
    object->SetActive(true);
    EXPECT_EQ(button->colors().pressedColor, Red);
    EXPECT_EQ(button->colors().normalColor, before.normalColor);
    EXPECT_EQ(graphic->color(), HalfGray) << "alpha included, whatever UseAlpha says";
}

} // namespace
} // namespace Corvane::Localization
