/*
 * Checks how type keys are found by name, compared along the class hierarchy and taken from live
 * objects, and how per-class data is created. Lookup by name knows a class only after TypeKey::Of
 * has run for it, so the tests depend on which keys have been made. The last test races several
 * threads through nested makers to show that each piece of data is made once.
 */
#include "core/di/ClassData.h"
#include "core/di/DiTestTypes.h"
#include "core/di/TypeKey.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Corvane::Core::DiTesting {
namespace {

// A class that no test ever makes a key of: its name is unknown.
class NeverNamed : public virtual Bindable {};

TEST(TypeKeys, ClassesAreFoundByTheirFullNameOnceTheirKeyIsMade) {
    const TypeKey derived = TypeKey::Of<DerivedDependent>();
    // The returned keys are dropped; the calls matter because they make the names known to
    // ForName.
    TypeKey::Of<Dependent>();
    TypeKey::Of<IService>();
    struct Case {
        std::string Name;
        std::optional<TypeKey> Expected;
    };
    // A name must be complete and its key already made: the short "DerivedDependent" misses
    // although its full name hits, and NeverNamed misses although the class exists.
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
    // Target is the type assigned to and Source the type assigned from, so swapping Dependent and
    // DerivedDependent turns true into false. A null key on either side gives false.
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
    // The static type is now Bindable, so the key has to come from the object itself. Service
    // declares no GetTypeKey, and the right class is found without one.
    const Bindable& asBindable = service;
    EXPECT_EQ(TypeKey::OfObject(asBindable), TypeKey::Of<Service>());
    const NeverNamed never;
    EXPECT_EQ(TypeKey::OfObject(never).FullName(), "Corvane.Core.DiTesting.NeverNamed");
    // Depends on no code here calling TypeKey::Of for NeverNamed; one such call would break this
    // check and could break the name table above.
    EXPECT_EQ(TypeKey::ForName("Corvane.Core.DiTesting.NeverNamed"), std::nullopt)
        << "a class seen only at run time is not known by name";
}

// Classes and kinds of per-class data that only the test below uses.
struct Widget {};
// Widget and Gadget are never instantiated; only their typeid serves, as the class half of the
// lookup.
struct Gadget {};
struct Made {
    explicit Made(std::string text) : Text(std::move(text)) {}
    std::string Text;
};
struct Tally {
    int Value = 0;
};

// Per-class data is made once per class and kind, whichever thread asks
// first; kinds and classes keep theirs apart, and a maker may ask for other
// classes' data while it runs.
TEST(ClassData, IsMadeOncePerClassAndKindAndAMakerMayAskForAnotherClasssData) {
    // Atomic because the makers may run on any of the threads.
    std::atomic<int> makes{0};
    const auto gadgetMade = [&] {
        // Returns the address, so the test can compare identity and not just equal text.
        return &Detail::ClassData<Made>(typeid(Gadget), [&] {
            ++makes;
            return std::make_unique<Made>("gadget");
        });
    };
    const auto widgetMade = [&] {
        return &Detail::ClassData<Made>(typeid(Widget), [&] {
            ++makes;
            // Asks for Gadget's data while Widget's is still being made. A non-recursive lock held
            // around the maker and needed by the inner call would hang here.
            return std::make_unique<Made>("widget with " + gadgetMade()->Text);
        });
    };
    // Sized before the threads start and never resized, so each thread writes its own slot without
    // a lock.
    std::vector<const Made*> seen(4);
    {
        std::vector<std::thread> threads;
        std::latch start(static_cast<std::ptrdiff_t>(seen.size()));
        for (std::size_t t = 0; t < seen.size(); ++t) {
            threads.emplace_back([&, t] {
                // Holds each thread until all four have arrived, so that their first requests are
                // likely to overlap.
                start.arrive_and_wait();
                seen[t] = widgetMade();
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    // One make for Widget and one for Gadget, however the four threads interleave.
    EXPECT_EQ(makes.load(), 2);
    for (const Made* made : seen) {
        EXPECT_EQ(made, seen[0]);
    }
    EXPECT_EQ(seen[0]->Text, "widget with gadget");
    EXPECT_EQ(gadgetMade()->Text, "gadget");
    Tally& tally = Detail::ClassData<Tally>(typeid(Widget), [] { return std::make_unique<Tally>(); });
    // Written through the reference. Reading 3 back shows the same object is returned and the
    // second maker's fresh Tally, with 0, is not used.
    tally.Value = 3;
    EXPECT_EQ(Detail::ClassData<Tally>(typeid(Widget), [] { return std::make_unique<Tally>(); }).Value, 3);
    EXPECT_EQ(Detail::ClassData<Tally>(typeid(Gadget), [] { return std::make_unique<Tally>(); }).Value, 0);
    // The Tally makers do not touch the counter, so it staying at 2 shows that asking for another
    // kind did not remake Made.
    EXPECT_EQ(makes.load(), 2) << "another kind of the same class is made on its own";
}

} // namespace
} // namespace Corvane::Core::DiTesting
