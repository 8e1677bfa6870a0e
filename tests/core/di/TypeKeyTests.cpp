#include "core/di/DiTestTypes.h"
#include "core/di/TypeKey.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Core::DiTesting {
namespace {

// A class that no test ever makes a key of: its name is unknown.
class NeverNamed : public virtual Bindable {};

TEST(TypeKeys, ClassesAreFoundByTheirFullNameOnceTheirKeyIsMade) {
    const TypeKey derived = TypeKey::Of<DerivedDependent>();
    TypeKey::Of<Dependent>();
    TypeKey::Of<IService>();
    struct Case {
        std::string Name;
        std::optional<TypeKey> Expected;
    };
    const std::vector<Case> cases = {
        {"Corvane.Core.DiTesting.DerivedDependent", derived},
        {"Corvane.Core.DiTesting.Dependent", TypeKey::Of<Dependent>()},
        {"Corvane.Core.DiTesting.IService", TypeKey::Of<IService>()},
        {"DerivedDependent", std::nullopt},
        {"Corvane.Core.DiTesting.NeverNamed", std::nullopt},
        {"Corvane.Core.DiTesting.NoSuchClass", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TypeKey::ForName(c.Name), c.Expected);
    }
    EXPECT_EQ(TypeKey::ForName(derived.FullName())->ShortName(), "DerivedDependent");
}

TEST(TypeKeys, AssignabilityFollowsTheClassHierarchy) {
    struct Case {
        const char* Name;
        TypeKey Target;
        TypeKey Source;
        bool Assignable;
    };
    const std::vector<Case> cases = {
        {"the class itself", TypeKey::Of<Dependent>(), TypeKey::Of<Dependent>(), true},
        {"a base from a derived class", TypeKey::Of<Dependent>(), TypeKey::Of<DerivedDependent>(), true},
        {"a base two levels up", TypeKey::Of<Module>(), TypeKey::Of<DerivedDependent>(), true},
        {"an interface from its implementation", TypeKey::Of<IService>(), TypeKey::Of<Service>(), true},
        {"a virtual base", TypeKey::Of<Bindable>(), TypeKey::Of<Service>(), true},
        {"a derived class from its base", TypeKey::Of<DerivedDependent>(), TypeKey::Of<Dependent>(), false},
        {"an unrelated class", TypeKey::Of<OtherThing>(), TypeKey::Of<Service>(), false},
        {"an unrelated interface", TypeKey::Of<IModuleA>(), TypeKey::Of<ModuleB>(), false},
        {"the null key as source", TypeKey::Of<Dependent>(), TypeKey(), false},
        {"the null key as target", TypeKey(), TypeKey::Of<Dependent>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Target.IsAssignableFrom(c.Source), c.Assignable);
    }
}

TEST(TypeKeys, AnObjectsRunTimeClassIsTheKeyOfItsClass) {
    const Service service;
    const Bindable& asBindable = service;
    EXPECT_EQ(TypeKey::OfObject(asBindable), TypeKey::Of<Service>());
    const NeverNamed never;
    EXPECT_EQ(TypeKey::OfObject(never).FullName(), "Corvane.Core.DiTesting.NeverNamed");
    EXPECT_EQ(TypeKey::ForName("Corvane.Core.DiTesting.NeverNamed"), std::nullopt)
        << "a class seen only at run time is not known by name";
}

} // namespace
} // namespace Corvane::Core::DiTesting
