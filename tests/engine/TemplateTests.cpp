/*
 * Checks how templates are registered, chosen for a device, built and copied. A builder registered
 * under a name, and optionally a component type, is run directly by Instantiate, once per call,
 * while a TemplateReference runs it once to make a sleeping prototype and then copies that. The
 * panels below record their variant, their awakenings and the number of builds, and from these the
 * tests tell a build from a copy. The last tests cover scene loads, which prototypes survive, and
 * builders that throw, which must leave no objects behind.
 */
#include "EngineTestSupport.h"
#include "engine/Graphic.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

class PanelBase : public Behaviour {
public:
    // Lists what a copy takes over: the fields of the base and Variant. A field added to the class
    // and needed in copies has to be named here as well.
    static void DescribeCopy(CopyDescription<PanelBase>& d) {
        d.Base<Behaviour>().Field(&PanelBase::Variant);
    }
    std::string Variant;
    // Not named in DescribeCopy. A prototype is expected to read 0 and a copy made from it 1, from
    // the copy's own Awake.
    int Awoken = 0;

protected:
    void Awake() override { ++Awoken; }
};

class ShopPanel : public PanelBase {
public:
    static void DescribeCopy(CopyDescription<ShopPanel>& d) { d.Base<PanelBase>(); }
};

// Never registered successfully: it serves as the type that has no template and as the wrong type
// for a name already taken.
class OtherPanel : public Behaviour {};

class Templates : public EngineTest {
protected:
    // A builder of a panel with one child that names its variant and counts its runs.
    TemplateBuilder Panel(std::string variant) {
        // The variant is captured by value because the builder runs long after Panel has returned.
        // It also holds this for the counter, so it must not run once the fixture is gone.
        return [this, variant](Transform* parent) {
            ++Builds;
            GameObject* root = GameObject::Create("Shop", parent);
            GameObject::Create("Title", root->transform())->AddComponent<Graphic>();
            root->AddComponent<ShopPanel>()->Variant = variant;
            return root;
        };
    }

    int Builds = 0;
    const TemplateTarget Phone{DeviceKind::Phone, ScreenOrientation::Portrait};
};

// One registration answers to the name, to the exact type and to a base of that type. Find returns
// null for a type without a template; Get throws for it, as the last test shows.
TEST_F(Templates, ATemplateRegisteredUnderATypeAndANameIsFoundByEither) {
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("default"));
    Transform* parent = MakeRoot(400, 300);
    const auto byName = TemplateRegistry::Get("Shop");
    EXPECT_EQ(TemplateRegistry::Get(Core::TypeKey::Of<ShopPanel>()), byName);
    EXPECT_EQ(TemplateRegistry::Find(Core::TypeKey::Of<PanelBase>()), byName) << "a base class finds it too";
    EXPECT_EQ(TemplateRegistry::Find(Core::TypeKey::Of<OtherPanel>()), nullptr);

    GameObject* fromName = Instantiate("Shop", parent, Phone);
    GameObject* fromType = Instantiate(*TemplateRegistry::Get(Core::TypeKey::Of<ShopPanel>()), parent, Phone);
    for (GameObject* made : {fromName, fromType}) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), parent);
        EXPECT_TRUE(made->activeInHierarchy());
        ASSERT_NE(made->GetComponent<ShopPanel>(), nullptr);
        // Exactly one awakening shows that the object woke under its real parent and not also
        // while it was being built.
        EXPECT_EQ(made->GetComponent<ShopPanel>()->Awoken, 1);
        EXPECT_NE(made->transform()->Find("Title"), nullptr);
    }
    EXPECT_NE(fromName, fromType);
    EXPECT_EQ(Builds, 2) << "each instantiation runs the builder";
    EXPECT_EQ(host.GetRootGameObjects().size(), 1u) << "no build holder stays behind";
}

// Up to four variants of one name can fit a target, and the closest must win. A tablet in
// landscape fits all four variants of Shop and gets the one made for both; a phone in landscape
// fits only the default and the landscape one, and gets the latter.
TEST_F(Templates, TheVariantMadeForTheDeviceIsPreferredAndTheDefaultServesTheRest) {
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("default"));
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("tablet"), {DeviceKind::Tablet, std::nullopt});
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("tablet landscape"),
                                          {DeviceKind::Tablet, TemplateOrientation::Landscape});
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("landscape"),
                                          {std::nullopt, TemplateOrientation::Landscape});
    // Card has no default. A phone still gets the tablet variant, since a template that does not
    // fit is preferred to none.
    TemplateRegistry::Register<ShopPanel>("Card", Panel("tablet only"), {DeviceKind::Tablet, std::nullopt});
    struct Case {
        const char* Template;
        DeviceKind Device;
        ScreenOrientation Orientation;
        const char* Expected;
    };
    // Both landscape orientations and both portrait ones appear, because a variant names only
    // landscape or portrait while a device reports one of four.
    const std::vector<Case> cases = {
        {"Shop", DeviceKind::Phone, ScreenOrientation::Portrait, "default"},
        {"Shop", DeviceKind::Phone, ScreenOrientation::LandscapeRight, "landscape"},
        {"Shop", DeviceKind::Tablet, ScreenOrientation::Portrait, "tablet"},
        {"Shop", DeviceKind::Tablet, ScreenOrientation::PortraitUpsideDown, "tablet"},
        {"Shop", DeviceKind::Tablet, ScreenOrientation::LandscapeLeft, "tablet landscape"},
        {"Card", DeviceKind::Phone, ScreenOrientation::Portrait, "tablet only"},
    };
    Transform* parent = MakeRoot(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Template) + " for " + c.Expected);
        GameObject* made = Instantiate(c.Template, parent, {c.Device, c.Orientation});
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetComponent<ShopPanel>()->Variant, c.Expected);
    }
}

TEST_F(Templates, ALazyReferenceBuildsNothingUntilFirstUseAndThenOnce) {
    Transform* parent = MakeRoot(400, 300);
    // Both references are made before anything is registered. They resolve when they are used, so
    // the later registration reaches them without their being made again.
    const auto byName = TemplateReference::ByName("Shop");
    const auto byType = TemplateReference::ByType<PanelBase>();
    EXPECT_EQ(byName.Template(), nullptr) << "nothing registered yet";
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("default"));
    EXPECT_EQ(Builds, 0);
    EXPECT_EQ(byName.Template(), TemplateRegistry::Get("Shop"));
    EXPECT_EQ(byType.Template(), TemplateRegistry::Get("Shop"));
    EXPECT_EQ(Builds, 0) << "resolving the reference builds nothing";

    GameObject* prototype = byName.Prototype(Phone);
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->activeInHierarchy()) << "the prototype sleeps";
    EXPECT_EQ(prototype->GetComponent<ShopPanel>()->Awoken, 0);
    EXPECT_EQ(byName.Prototype(Phone), prototype);
    GameObject* first = byName.Instantiate(parent, Phone);
    GameObject* second = byName.Instantiate(parent, Phone);
    // Prototype was called twice and Instantiate twice, yet the builder ran once. Variant and the
    // Title child below must therefore have come across by copying.
    EXPECT_EQ(Builds, 1) << "copies are made from the one prototype";
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetComponent<ShopPanel>()->Awoken, 1);
    EXPECT_EQ(second->GetComponent<ShopPanel>()->Variant, "default");
    EXPECT_NE(second->transform()->Find("Title"), nullptr);

    host.RegisterScene(1, "Next", [] {});
    // The load unloads the scene that holds parent and both copies. The prototype has to live
    // outside the scene to survive it.
    host.LoadSceneNow(1);
    EXPECT_EQ(byName.Prototype(Phone), prototype) << "kept across scene loads";
    EXPECT_EQ(Builds, 1);

    // A variant made for another orientation gets its own prototype, once.
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("landscape"),
                                          {std::nullopt, TemplateOrientation::Landscape});
    const TemplateTarget landscape{DeviceKind::Phone, ScreenOrientation::LandscapeLeft};
    parent = MakeRoot(300, 400); // the first went with its scene
    GameObject* wide = byName.Instantiate(parent, landscape);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetComponent<ShopPanel>()->Variant, "landscape");
    byName.Instantiate(parent, landscape);
    EXPECT_EQ(byName.Prototype(Phone), prototype);
    // One build for the default and one for landscape. The second landscape copy adds none, and
    // the new variant does not disturb the phone's prototype.
    EXPECT_EQ(Builds, 2);
}

// A scene's settings make their references again at every load of the
// scene: each new reference finds the prototype built before, so loading the
// scene again and again builds no more of them.
TEST_F(Templates, AReferenceMadeAgainAfterASceneLoadFindsThePrototypeBuiltBefore) {
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("default"));
    host.RegisterScene(1, "Game", [] {});
    // The reference is a temporary and is gone after this statement, so the prototype cannot
    // belong to it.
    GameObject* prototype = TemplateReference::ByName("Shop").Prototype(Phone);
    ASSERT_NE(prototype, nullptr);
    for (const char* scene : {"first load", "second load"}) {
        SCOPED_TRACE(scene);
        host.LoadSceneNow(1);
        // Asks by base type where the first reference asked by name. Getting the same prototype
        // shows that it is kept per template and not per reference or per way of asking.
        const auto again = TemplateReference::ByType<PanelBase>();
        EXPECT_EQ(again.Prototype(Phone), prototype);
        ASSERT_NE(again.Instantiate(MakeRoot(400, 300), Phone), nullptr);
    }
    EXPECT_EQ(Builds, 1);

    // A template registered anew under the name is a new template: its
    // prototype is its own.
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("redrawn"));
    GameObject* redrawn = TemplateReference::ByName("Shop").Prototype(Phone);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_NE(redrawn, prototype);
    EXPECT_EQ(redrawn->GetComponent<ShopPanel>()->Variant, "redrawn");
}

TEST_F(Templates, AFailingBuilderLeavesNothingAndAnUnknownNameIsNamed) {
    Transform* parent = MakeRoot(400, 300);
    // Registered without a component type. The builder fails halfway, with a child under its root
    // and one object that has no parent at all; cleaning up only below the given parent would miss
    // the latter.
    TemplateRegistry::Register("Broken", [](Transform* p) -> GameObject* {
        GameObject* root = GameObject::Create("Half", p);
        GameObject::Create("Child", root->transform());
        GameObject::Create("Stray");
        throw std::runtime_error("no icon");
    });
    // Counted before the attempt, so that a Stray left among the roots shows up as one too many.
    const std::size_t roots = host.GetRootGameObjects().size();
    std::vector<std::string> reported;
    auto sub = host.exceptionReported().Subscribe(
        [&reported](const std::exception_ptr& e) { reported.push_back(Base::ExceptionMessage(e, "?")); });
    // A builder that throws yields null, and its exception goes to the host's report. An unknown
    // name, further down, is the caller's mistake and throws instead.
    EXPECT_EQ(Instantiate("Broken", parent, Phone), nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"no icon"}));
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(host.GetRootGameObjects().size(), roots);
    EXPECT_EQ(TemplateReference::ByName("Broken").Prototype(Phone), nullptr);
    EXPECT_EQ(host.GetKeptRootGameObjects().size(), 1u) << "only the empty prototype store";

    try {
        Instantiate("Missing", parent, Phone);
        FAIL() << "an unknown name was accepted";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "No template is registered under the name 'Missing'.");
    }
    EXPECT_THROW(TemplateRegistry::Get(Core::TypeKey::Of<OtherPanel>()), Base::ArgumentException);
    TemplateRegistry::Register<ShopPanel>("Shop", Panel("default"));
    // Registering Shop again for ShopPanel is allowed and was done in earlier tests; only a
    // different type under the same name is refused.
    EXPECT_THROW(TemplateRegistry::Register<OtherPanel>("Shop", Panel("other")), Base::ArgumentException)
        << "one name, one type";
}

} // namespace
} // namespace Corvane::Engine::Testing
