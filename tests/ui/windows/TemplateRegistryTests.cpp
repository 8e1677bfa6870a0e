/*
 * Checks how a request for a window class, a device kind and an orientation is turned into a view
 * template. Templates are registered by name with a builder, settings hold references to them in a
 * phone set and a tablet set, and GetView searches those sets and falls back where the wanted one
 * has no answer. The aggregate asks several settings in order. The lazy settings keep class names
 * as strings beside the references, so their tests count builds to prove that searching alone
 * loads no template.
 */
#include "TestWindows.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/UiSceneSettingsAggregate.h"
#include "ui/windows/UiSceneSettingsLazy.h"

#include <gtest/gtest.h>
#include <optional>

namespace Corvane::VaneUI::Testing {
namespace {

using Engine::TemplateReference;
using Engine::TemplateRegistry::Register;
using O = VaneScreenOrientation;

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() : host(Engine::DeviceProfile::ForWindow(375, 667, 160)) {}

    Engine::Gamehost host;
};

TEST_F(TemplatesTest, APhoneGetsAWindowMadeOnlyForTablets) {
    // The template is limited to tablets, so its reference in the phone set finds nothing on this
    // host and the index is -1. The request for a phone is then answered from the tablet set, with
    // the very same view.
    Register<DialogView>("Dialog", ViewBuilder<DialogView>("Dialog"), {Engine::DeviceKind::Tablet, {}});
    UiSceneSettings settings;
    settings.Phone().AddWindow(TemplateReference::ByName("Dialog"));
    settings.Tablet().AddWindow(TemplateReference::ByName("Dialog"));
    EXPECT_EQ(settings.Phone().FindViewIndex(Core::TypeKey::Of<DialogView>()), -1);
    AbstractWindowView* found = settings.GetView(Core::TypeKey::Of<DialogView>(), false, O::Portrait);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, settings.Tablet().GetView(Core::TypeKey::Of<DialogView>(), O::Portrait));
    // Falling back does not mean taking any view: a class found in neither set still gives null.
    EXPECT_EQ(settings.GetView(Core::TypeKey::Of<LostView>(), false, O::Portrait), nullptr);
}

// Orientation is a preference, not a condition: with both templates the matching one wins, with
// the portrait one alone a landscape request still gets it.
TEST_F(TemplatesTest, ATabletInLandscapePicksTheLandscapeTemplateElseThePortraitOne) {
    Register<MenuView>("MenuTall", ViewBuilder<MenuView>("MenuTall", O::Portrait));
    Register<MenuView>("MenuWide", ViewBuilder<MenuView>("MenuWide", O::Landscape));
    UiSceneSettings both;
    both.Tablet().AddWindow(TemplateReference::ByName("MenuTall"));
    both.Tablet().AddWindow(TemplateReference::ByName("MenuWide"));
    UiSceneSettings tallOnly;
    tallOnly.Tablet().AddWindow(TemplateReference::ByName("MenuTall"));

    AbstractWindowView* wide = both.GetView(Core::TypeKey::Of<MenuView>(), true, O::Landscape);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Orientation(), O::Landscape);
    EXPECT_EQ(both.GetView(Core::TypeKey::Of<MenuView>(), true, O::Portrait)->Orientation(), O::Portrait);
    AbstractWindowView* tall = tallOnly.GetView(Core::TypeKey::Of<MenuView>(), true, O::Landscape);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->Orientation(), O::Portrait);
}

TEST_F(TemplatesTest, EngineOrientationVariantsBecomeOneEntryEach) {
    // Both variants share the name "Menu" and differ in the orientation they are registered for,
    // so a single AddWindow yields two entries. The builders name their objects differently, which
    // lets the test see which one came back.
    Register<MenuView>("Menu", ViewBuilder<MenuView>("MenuTall", O::Portrait),
                       {{}, Engine::TemplateOrientation::Portrait});
    Register<MenuView>("Menu", ViewBuilder<MenuView>("MenuWide", O::Landscape),
                       {{}, Engine::TemplateOrientation::Landscape});
    UiSceneSettings settings;
    settings.Phone().AddWindow(TemplateReference::ByName("Menu"));
    EXPECT_EQ(settings.GetAllView(false).size(), 2u);
    EXPECT_EQ(settings.GetView(Core::TypeKey::Of<MenuView>(), false, O::Landscape)->gameObject()->name(),
              "MenuWide");
    EXPECT_EQ(settings.GetView(Core::TypeKey::Of<MenuView>(), false, O::Portrait)->gameObject()->name(),
              "MenuTall");
}

// Records the orientation it is asked for and has nothing.
class AskedSettings : public UiSceneSettings {
public:
    AbstractWindowView* GetView(const Core::TypeKey& type, bool isTablet,
                                VaneScreenOrientation orientation) override {
        // Noted before the lookup, so even a request that finds nothing leaves its trace.
        Asked = orientation;
        return UiSceneSettings::GetView(type, isTablet, orientation);
    }
    // Empty until the first request, which keeps "never asked" apart from any orientation.
    std::optional<VaneScreenOrientation> Asked;
};

// The order of the list decides: two members have a landscape MenuView and the earlier one
// answers. The null member is passed over.
TEST_F(TemplatesTest, AnAggregateAnswersFromItsFirstMemberThatHasOneWithTheOrientationUnchanged) {
    Register<MenuView>("MenuWide", ViewBuilder<MenuView>("MenuWide", O::Landscape));
    Register<MenuView>("MenuOther", ViewBuilder<MenuView>("MenuOther", O::Landscape));
    auto empty = std::make_shared<AskedSettings>();
    auto first = std::make_shared<UiSceneSettings>();
    first->Phone().AddWindow(TemplateReference::ByName("MenuWide"));
    auto second = std::make_shared<AskedSettings>();
    second->Phone().AddWindow(TemplateReference::ByName("MenuOther"));
    UiSceneSettingsAggregate aggregate({empty, nullptr, first, second});

    AbstractWindowView* found = aggregate.GetView(Core::TypeKey::Of<MenuView>(), false, O::Landscape);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name(), "MenuWide");
    // The first member was asked for landscape although it had nothing, so the aggregate hands the
    // orientation on as it came.
    EXPECT_EQ(empty->Asked, O::Landscape);
    EXPECT_FALSE(second->Asked) << "asked after the first answer";
    // Listing differs from looking up: it collects the views of all members, one from first and
    // one from second.
    EXPECT_EQ(aggregate.GetAllView(false).size(), 2u);
}

// Two lazy entries whose builds are counted.
class LazyTest : public TemplatesTest {
protected:
    // The builders keep the addresses of this fixture's counters and raise them on a build, so a
    // count of 0 means that no template was loaded.
    LazyTest() {
        Register<MenuView>("Menu", ViewBuilder<MenuView>("Menu", O::Portrait, {}, &menuBuilds));
        Register<DialogView>("Dialog", ViewBuilder<DialogView>("Dialog", O::Everything, {}, &dialogBuilds));
    }
    // The entry carries its own class name and orientation beside the reference. By default it
    // covers every orientation, even for "Menu", whose template is portrait, because the lookup
    // goes by what the entry says.
    static ViewDataWindow Entry(const char* name, const std::string& typeName,
                                O orientation = O::Everything) {
        return ViewDataWindow(TemplateReference::ByName(name), typeName, orientation);
    }

    int menuBuilds = 0;
    int dialogBuilds = 0;
};

TEST_F(LazyTest, AMissLoadsNothingAndAHitLoadsOnlyItsTemplate) {
    UiSceneSettingsLazy lazy;
    lazy.Phone().Views().push_back(Entry("Menu", Core::TypeKey::Of<MenuView>().FullName()));
    lazy.Phone().Views().push_back(Entry("Dialog", Core::TypeKey::Of<DialogView>().FullName()));

    // A miss is decided from the stored names alone, so neither counter moves.
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<LostView>(), false, O::Portrait), nullptr);
    EXPECT_EQ(menuBuilds + dialogBuilds, 0);
    AbstractWindowView* dialog = lazy.GetView(Core::TypeKey::Of<DialogView>(), false, O::Portrait);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject()->name(), "Dialog");
    EXPECT_EQ(dialogBuilds, 1);
    EXPECT_EQ(menuBuilds, 0);
    // The second request returns the same pointer from the loaded entry, and the build count stays
    // at 1.
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<DialogView>(), false, O::Portrait), dialog);
    EXPECT_EQ(dialogBuilds, 1) << "loaded once";
}

// Suitability runs one way: an entry recorded as MenuView answers a request for WideMenuView, but
// an entry recorded as WideMenuView does not answer one for MenuView.
TEST_F(LazyTest, AnEntryOfABaseClassServesADerivedRequest) {
    UiSceneSettingsLazy lazy;
    lazy.Phone().Views().push_back(Entry("Menu", Core::TypeKey::Of<MenuView>().FullName()));
    EXPECT_NE(lazy.GetView(Core::TypeKey::Of<WideMenuView>(), false, O::Portrait), nullptr);
    UiSceneSettingsLazy derivedOnly;
    derivedOnly.Phone().Views().push_back(Entry("Menu", Core::TypeKey::Of<WideMenuView>().FullName()));
    EXPECT_EQ(derivedOnly.GetView(Core::TypeKey::Of<MenuView>(), false, O::Portrait), nullptr);
}

TEST_F(LazyTest, UnknownOrEmptyTypeNamesAndUnsetReferencesAreNeverSuitable) {
    UiSceneSettingsLazy lazy;
    // Three entries fail for three reasons: a name no class has, an empty name, and a right name
    // whose reference is unset. The first two point to a template that exists, so the count of 0
    // shows that the class name is checked before anything is loaded.
    lazy.Phone().Views().push_back(Entry("Menu", "Corvane.Nowhere.MenuView"));
    lazy.Phone().Views().push_back(Entry("Menu", ""));
    lazy.Phone().Views().push_back(
        ViewDataWindow({}, Core::TypeKey::Of<MenuView>().FullName(), O::Everything));
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<MenuView>(), false, O::Portrait), nullptr);
    EXPECT_EQ(menuBuilds, 0);
}

// Coverage decides first and list order second. The landscape request passes over the earlier
// portrait entry, while a request for Everything, which neither entry covers, takes the first
// entry of the right class.
TEST_F(LazyTest, AViewLookupPrefersAnEntryCoveringTheOrientation) {
    Register<MenuView>("MenuWide", ViewBuilder<MenuView>("MenuWide", O::Landscape));
    UiSceneSettingsLazy lazy;
    const std::string type = Core::TypeKey::Of<MenuView>().FullName();
    lazy.Tablet().Views().push_back(Entry("Menu", type, O::Portrait));
    lazy.Tablet().Views().push_back(Entry("MenuWide", type, O::Landscape));
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<MenuView>(), true, O::Landscape)->gameObject()->name(),
              "MenuWide");
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<MenuView>(), true, O::Portrait)->gameObject()->name(), "Menu");
    EXPECT_EQ(lazy.GetView(Core::TypeKey::Of<MenuView>(), true, O::Everything)->gameObject()->name(), "Menu")
        << "no entry covers both: the first suitable one";
}

TEST_F(LazyTest, SetObjectRecordsTheTemplatesClassAndOrientation) {
    ViewDataWindow entry;
    // Fills in the class name and orientation from the registered template, portrait here, so the
    // entry can later be matched without them being typed by hand. The entry itself then rejects
    // landscape.
    entry.SetObject(TemplateReference::ByName("Menu"));
    EXPECT_EQ(entry.TypeStr(), Core::TypeKey::Of<MenuView>().FullName());
    EXPECT_EQ(entry.Orientation(), O::Portrait);
    EXPECT_TRUE(entry.IsSuitable(Core::TypeKey::Of<MenuView>(), O::Portrait));
    EXPECT_FALSE(entry.IsSuitable(Core::TypeKey::Of<MenuView>(), O::Landscape));
}

TEST_F(LazyTest, GetTemplateWithoutAnOwnSetAnswersNone) {
    Register<BannerWindow>("Banner", ViewBuilder<BannerWindow>("Banner"));
    UiSceneSettingsLazy lazy;
    lazy.Phone().Objects().push_back(
        ViewDataObject(TemplateReference::ByName("Banner"), Core::TypeKey::Of<BannerWindow>().FullName()));
    // Must come before the call to Tablet() below: as long as the tablet has no set of its own,
    // GetTemplate gives null and does not look at the phone set.
    EXPECT_EQ(lazy.GetTemplate<BannerWindow>(true), nullptr);
    EXPECT_NE(lazy.GetTemplate<BannerWindow>(false), nullptr);
    // Called for its effect alone: it brings the tablet's own set into being. Even empty, that set
    // lets the same request go on to the phone's banner.
    lazy.Tablet();
    EXPECT_NE(lazy.GetTemplate<BannerWindow>(true), nullptr) << "the own set is empty: the other one answers";
}

} // namespace
} // namespace Corvane::VaneUI::Testing
