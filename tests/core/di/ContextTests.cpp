/*
 * Tests the dependency-injection contexts: binding objects, factories and constructors under
 * types, finding them through a global context, and starting and unloading modules in order. The
 * fixture owns one global context and a journal, and tests add contexts with NewContext. A binding
 * makes its type findable and may satisfy callbacks, tasks, constructor bindings and module marks
 * that wait for it, even from another context. Many waits also need the module to report that it
 * is initialised, so the order of Bind, Initialize and Ready is what most ordering checks depend
 * on. The last tests exercise the resolver and the module contract without a context.
 */
#include "core/di/CInitializeDependency.h"
#include "core/di/ContextBase.h"
#include "core/di/ContextBinding.h"
#include "core/di/ContextDependency.h"
#include "core/di/ContextExceptions.h"
#include "core/di/DependencyResolver.h"
#include "core/di/DiTestTypes.h"
#include "core/di/GlobalContext.h"
#include "core/tasks/TaskTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Core::DiTesting {
namespace {

// A global context of the test's own with contexts registered in it.
class Contexts : public Tasks::Testing::DispatcherTest {
protected:
    // Passing false gives a context that knows the global one but is not registered in it, for
    // tests that register it later themselves.
    std::shared_ptr<ContextBase> NewContext(bool registered = true) {
        auto context = std::make_shared<ContextBase>(Global.get());
        if (registered) {
            Global->RegisterContext(context);
        }
        return context;
    }

    std::shared_ptr<GlobalContext> Global = std::make_shared<GlobalContext>();
    // Modules are given its address and append their steps to it, so one list shows the order
    // across modules and callbacks.
    Journal Log;
};

// Returns a copy so that a test can check the message and parameter after the throw. An exception
// of another type passes through and fails the test by itself. The final throw is needed because
// there is no E to return, and it also ends the calling test.
template <typename E> E Caught(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e;
    }
    ADD_FAILURE() << "no exception of the expected type";
    throw std::logic_error("missing exception");
}

TEST_F(Contexts, ATypeIsBoundOncePerContextAndTheEarlierContextWins) {
    auto first = NewContext();
    auto second = NewContext();
    first->Bind<IService>(std::make_shared<Service>(1));
    second->Bind<IService>(std::make_shared<Service>(2));
    // The refused second bind leaves the first object in place, as the lookup giving 1 and not 3
    // shows.
    const auto twice =
        Caught<CMultipleInstanceException>([&] { first->Bind<IService>(std::make_shared<Service>(3)); });
    EXPECT_EQ(twice.Message(), "Corvane.Core.DiTesting.IService");
    EXPECT_EQ(Global->GetInstance<IService>()->Value(), 1);
    // The list has one entry per binding, so a type bound in two contexts appears twice.
    EXPECT_EQ(Global->GetBoundTypes(),
              (std::vector<TypeKey>{TypeKey::Of<IService>(), TypeKey::Of<IService>()}));
    // With the first context gone, the lookup falls through to the second one's object.
    Global->UnregisterContext(first);
    EXPECT_EQ(Global->GetInstance<IService>()->Value(), 2);
}

TEST_F(Contexts, BindErrorsNameTheirParameter) {
    auto context = NewContext();
    struct Case {
        const char* Name;
        std::function<void()> Action;
        std::string Message;
        std::string Param;
    };
    // The untyped Bind can check the object against the type only at run time, and there a null
    // object counts as not an instance. The typed Bind reports a null object as a null argument
    // instead, so the messages differ.
    const std::vector<Case> cases = {
        {"wrong type", [&] { context->Bind(TypeKey::Of<IService>(), std::make_shared<OtherThing>()); },
         "obj is not instance of type: Corvane.Core.DiTesting.IService", "obj"},
        {"no object", [&] { context->Bind(TypeKey::Of<IService>(), ObjectPtr()); },
         "obj is not instance of type: Corvane.Core.DiTesting.IService", "obj"},
        {"no factory", [&] { context->BindLazy<IService>(std::function<std::shared_ptr<IService>()>()); },
         "Value cannot be null.", "getInstance"},
        {"no object, typed", [&] { context->Bind<IService>(std::shared_ptr<Service>()); },
         "Value cannot be null.", "obj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto e = Caught<Base::ArgumentException>(c.Action);
        EXPECT_EQ(e.Message(), c.Message);
        EXPECT_EQ(e.ParamName(), c.Param);
    }
    // A refused bind leaves no entry behind, so the type could still be bound properly afterwards.
    EXPECT_TRUE(context->GetBoundTypes().empty());
}

TEST_F(Contexts, LazyBindings) {
    auto context = NewContext();
    int made = 0;
    context->BindLazy<IService>([&made]() -> std::shared_ptr<IService> {
        ++made;
        return std::make_shared<Service>(7);
    });
    context->BindLazy<OtherThing>([]() -> std::shared_ptr<OtherThing> { return nullptr; });
    EXPECT_EQ(made, 0) << "made at the first lookup only";
    // The type is taken from the moment of the lazy binding, although its factory has not run yet.
    EXPECT_THROW(context->BindLazy<IService>([] { return std::shared_ptr<IService>(); }),
                 CMultipleInstanceException);

    EXPECT_EQ(context->TryGetInstanceOfType(TypeKey::Of<OtherThing>()), nullptr)
        << "a factory that made nothing";
    // The first lookup runs the factory and the second gets the kept object, so the counter stays
    // at 1.
    EXPECT_EQ(Global->GetInstance<IService>()->Value(), 7);
    EXPECT_EQ(Global->GetInstance<IService>()->Value(), 7);
    EXPECT_EQ(made, 1);
    // The made object is listed under _map, and the lazy entry stays.
    EXPECT_EQ(
        context->GetBoundTypes(),
        (std::vector<TypeKey>{TypeKey::Of<IService>(), TypeKey::Of<IService>(), TypeKey::Of<OtherThing>()}));
    // An instance binding does not conflict with a lazy entry that made nothing.
    EXPECT_NO_THROW(context->Bind<OtherThing>(std::make_shared<OtherThing>()));
}

TEST_F(Contexts, ALazyBindingSomebodyWaitsForIsMadeAtOnce) {
    auto context = NewContext();
    std::shared_ptr<IService> seen;
    // Registered before the binding exists, so BindLazy itself has to run the factory; nothing
    // here looks the type up.
    auto wait =
        Global->AddCallback<IService>([&seen](std::shared_ptr<IService> s) { seen = std::move(s); }, false);
    bool emptyFired = false;
    auto emptyWait =
        Global->AddCallback<OtherThing>([&](std::shared_ptr<OtherThing>) { emptyFired = true; }, false);
    context->BindLazy<IService>([]() -> std::shared_ptr<IService> { return std::make_shared<Service>(5); });
    context->BindLazy<OtherThing>([]() -> std::shared_ptr<OtherThing> { return nullptr; });
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->Value(), 5);
    EXPECT_FALSE(emptyFired) << "a factory that made nothing leaves the wait pending";
    // The wait that the empty factory left open is then met by an ordinary binding of the same
    // type.
    context->Bind<OtherThing>(std::make_shared<OtherThing>());
    EXPECT_TRUE(emptyFired);
}

TEST_F(Contexts, BindWithImplementationFindsTheObjectUnderBothAndTreatsItOnce) {
    auto context = NewContext();
    auto module = std::make_shared<ModuleA>("a", &Log);
    // One object gets two entries, its own class and the interface. Initialize and Unload must
    // still reach it once each, which the journal checks.
    context->BindWithImplementation<IModuleA>(module);
    EXPECT_EQ(Global->GetInstance<IModuleA>().get(), static_cast<IModuleA*>(module.get()));
    EXPECT_EQ(Global->GetInstance<ModuleA>(), module);
    context->Initialize();
    context->Unload();
    EXPECT_EQ(Log, (Journal{"a initialize", "a unload"}));
}

TEST_F(Contexts, ModulesInitialiseInBindingOrderAfterTheirMarks) {
    auto context = NewContext();
    auto later = NewContext();
    auto a = std::make_shared<ModuleA>("a", &Log);
    // The false argument stops the module from reporting ready inside Initialize; the test does
    // that later with Ready.
    auto b = std::make_shared<ModuleB>("b", &Log, false);
    auto dependent = std::make_shared<Dependent>("dependent", &Log);
    auto derived = std::make_shared<DerivedDependent>("derived", &Log);
    // Both dependents are bound ahead of the module they wait for, so binding order alone would
    // start them too early.
    context->Bind<Dependent>(dependent);
    context->Bind<DerivedDependent>(derived);
    context->Bind<IModuleA>(a);
    context->Initialize();
    EXPECT_EQ(Log, (Journal{"a initialize"}));
    // The missing module comes from a second context, so marks are met across contexts that share
    // the global one.
    later->Bind<IModuleB>(b);
    later->Initialize();
    EXPECT_EQ(Log, (Journal{"a initialize", "b initialize"})) << "B is bound but not yet initialised";
    b->Ready();
    // Both waited for B's report; they start in the order they began to wait.
    EXPECT_EQ(Log, (Journal{"a initialize", "b initialize", "dependent initialize", "derived initialize"}));
    EXPECT_TRUE(dependent->IsInitialized());
    EXPECT_EQ(TypeKey::Of<DerivedDependent>().DependencyMarks(),
              (std::vector<TypeKey>{TypeKey::Of<IModuleA>(), TypeKey::Of<IModuleB>()}));
}

TEST_F(Contexts, ObjectInitializedIsRaisedWhenAModuleReportsReady) {
    auto context = NewContext();
    std::vector<ICInitialize*> ready;
    auto sub = Global->ObjectInitialized().Subscribe([&ready](ICInitialize* m) { ready.push_back(m); });
    auto atOnce = std::make_shared<ModuleA>("a");
    auto later = std::make_shared<ModuleB>("b", nullptr, false);
    context->Bind<IModuleA>(atOnce);
    context->Bind<IModuleB>(later);
    context->Initialize();
    EXPECT_EQ(ready, (std::vector<ICInitialize*>{atOnce.get()})) << "reported during Initialize";
    later->Ready();
    EXPECT_EQ(ready, (std::vector<ICInitialize*>{atOnce.get(), later.get()}));
    // Ready before binding marks the module as initialised. The context then raises the event
    // without calling Initialize, which would throw on such a module.
    auto bornReady = std::make_shared<Module>("c");
    bornReady->Ready();
    context->Bind<Module>(bornReady);
    EXPECT_EQ(ready.back(), bornReady.get()) << "an initialised module is reported when bound";
    EXPECT_EQ(bornReady->InitializeCalls(), 0);
}

TEST_F(Contexts, AnOnlyBindCallbackFiresOnTheBindingBeforeInitialisation) {
    auto context = NewContext();
    // The context is initialised first, so that a later bind starts the module at once and the
    // callback's place before that start can be seen.
    context->Initialize();
    auto module = std::make_shared<ModuleB>("b", &Log, false);
    // The last argument chooses the moment: true fires as soon as the object is bound, false waits
    // until a module has reported that it is initialised.
    auto onBind =
        Global->AddCallback<IModuleB>([&](std::shared_ptr<IModuleB>) { Log.push_back("only bind"); }, true);
    auto onReady =
        Global->AddCallback<IModuleB>([&](std::shared_ptr<IModuleB>) { Log.push_back("ready"); }, false);
    context->Bind<IModuleB>(module);
    EXPECT_EQ(Log, (Journal{"only bind", "b initialize"}));
    module->Ready();
    EXPECT_EQ(Log, (Journal{"only bind", "b initialize", "ready"}));
}

TEST_F(Contexts, ACallbackFiresOnceAndNotAfterStop) {
    auto context = NewContext();
    int fired = 0;
    // Adding 100 makes a stray call of the stopped callback easy to tell from a second call of the
    // other one, which adds 1.
    auto stopped = Global->AddCallback<IService>([&fired](std::shared_ptr<IService>) { fired += 100; }, true);
    Global->AddCallback<IService>([&fired](std::shared_ptr<IService>) { ++fired; }, true);
    stopped->Stop();
    context->Bind<IService>(std::make_shared<Service>());
    // Binding the same type in a second context would fire the callback again if it were not used
    // up by the first.
    auto other = NewContext();
    other->Bind<IService>(std::make_shared<Service>());
    EXPECT_EQ(fired, 1) << "a dropped handle still fires, once";
}

TEST_F(Contexts, AConstructorBindingWaitsForItsArgumentAndBindsUnderEveryType) {
    auto context = NewContext();
    context->Initialize();
    std::vector<TypeKey> bound;
    // This listens to one context and not to the global one, so the service bound in the other
    // context does not appear in the list.
    auto sub = context->TypeBound().Subscribe([&bound](TypeKey t) { bound.push_back(t); });
    context->BindConstructed<Consumer>()->As<IConsumer>();
    // The argument is not bound anywhere yet, so nothing has been built and the lookup gives null.
    EXPECT_EQ(Global->GetInstance<IConsumer>(), nullptr);
    auto service = std::make_shared<Service>(9);
    auto other = NewContext();
    // The argument arrives through another context and completes the waiting build, which then
    // binds the consumer in its own context.
    other->Bind<IService>(service);
    auto consumer = Global->GetInstance<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->Service(), service);
    EXPECT_EQ(Global->GetInstance<IConsumer>().get(), static_cast<IConsumer*>(consumer.get()));
    EXPECT_EQ(bound, (std::vector<TypeKey>{TypeKey::Of<IConsumer>(), TypeKey::Of<Consumer>()}))
        << "last named first";
    EXPECT_TRUE(consumer->IsInitialized()) << "initialised as it was bound into an initialised context";
}

TEST_F(Contexts, BindingsUnderFurtherTypes) {
    auto context = NewContext();
    auto module = std::make_shared<ModuleA>("a");
    ContextBinding binding(*context, module);
    EXPECT_EQ(Global->GetInstance<ModuleA>(), module) << "bound under its own class at once";
    binding.As<IModuleA>();
    EXPECT_NE(Global->GetInstance<IModuleA>(), nullptr);
    // As checks the object's class when it is called, and its message names both types.
    const auto e = Caught<Base::ArgumentException>([&] { binding.As<IService>(); });
    EXPECT_EQ(e.Message(),
              "Corvane.Core.DiTesting.ModuleA is not instanceOfType Corvane.Core.DiTesting.IService");

    context->Bind<IService>(std::make_shared<Service>(1));
    auto built = context->BindConstructed<Consumer>();
    EXPECT_NE(Global->GetInstance<Consumer>(), nullptr) << "built at once: its argument was bound";
    built->As<IConsumer>();
    EXPECT_NE(Global->GetInstance<IConsumer>(), nullptr) << "As after the build binds at once";
}

TEST_F(Contexts, ConstructorChoices) {
    auto context = NewContext();
    // The possible constructor arguments are bound beforehand, so a valid choice is built during
    // the call and can be looked up right after it.
    context->Bind<IService>(std::make_shared<Service>(4));
    context->Bind<OtherThing>(std::make_shared<OtherThing>());
    struct Case {
        const char* Name;
        std::function<void()> Action;
        std::string Message;
    };
    // These errors come out of BindConstructed itself and do not wait for a build.
    const std::vector<Case> errors = {
        {"two constructors", [&] { context->BindConstructed<TwoConstructors>(); },
         "Corvane.Core.DiTesting.TwoConstructors has multiple public constructors"},
        {"none", [&] { context->BindConstructed<NoPublicConstructor>(); },
         "Corvane.Core.DiTesting.NoPublicConstructor has no public constructors"},
    };
    for (const auto& c : errors) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Caught<Base::ArgumentException>(c.Action).Message(), c.Message);
    }
    // Explicit argument types pick the constructor.
    context->BindConstructed<Consumer, IService, OtherThing>();
    // The value 4 shows that the service bound above was passed to the chosen constructor.
    EXPECT_EQ(Global->GetInstance<Consumer>()->Service()->Value(), 4);
    // No injection: the parameterless constructor, at once.
    context->BindConstructor(TypeKey::Of<TwoConstructors>(), ConstructorChoice::Parameterless());
    EXPECT_NE(Global->GetInstance<TwoConstructors>(), nullptr);
}

TEST_F(Contexts, UnloadingStopsWaitsAndUnloadsModulesInBindingOrder) {
    auto context = NewContext();
    auto first = std::make_shared<ModuleA>("first", &Log);
    auto second = std::make_shared<Module>("second", &Log);
    // It waits for a module that is not bound before the unload, so it is never initialised, yet
    // the journal shows that it is still unloaded.
    auto dependent = std::make_shared<Dependent>("dependent", &Log);
    context->Bind<IModuleA>(first);
    context->Bind<Module>(second);
    context->Bind<Dependent>(dependent);
    context->Initialize();
    // No service is bound at this point, so this constructor binding is still waiting when the
    // context unloads.
    context->BindConstructed<Consumer>();
    context->Unload();
    EXPECT_EQ(Log, (Journal{"first initialize", "second initialize", "first unload", "second unload",
                            "dependent unload"}));
    EXPECT_TRUE(context->IsUnloaded());
    EXPECT_TRUE(context->UnloadToken().IsCancellationRequested());

    // The new context supplies exactly what the two waits lacked. If Unload had left them active,
    // the dependent would start and the consumer would be built now.
    auto later = NewContext();
    later->Initialize();
    later->Bind<IModuleB>(std::make_shared<ModuleB>("b", &Log));
    later->Bind<IService>(std::make_shared<Service>());
    EXPECT_EQ(dependent->InitializeCalls(), 0) << "its wait was stopped";
    EXPECT_EQ(Global->GetInstance<Consumer>(), nullptr) << "its constructor binding was stopped";
    EXPECT_EQ(Global->GetInstance<Module>(), nullptr) << "an unloaded context answers as absent";
    // Binding into an unloaded context does not throw; the object simply cannot be found
    // afterwards.
    context->Bind<OtherThing>(std::make_shared<OtherThing>());
    EXPECT_EQ(Global->GetInstance<OtherThing>(), nullptr) << "binds are ignored";
}

TEST_F(Contexts, RegisteringAContextTwiceIsRefused) {
    auto context = NewContext();
    const auto e = Caught<CMultipleContextException>([&] { Global->RegisterContext(context); });
    EXPECT_EQ(e.Message(), "ContextBase");
    EXPECT_THROW(Global->RegisterContext(nullptr), Base::ArgumentNullException);
    // The result tells whether the context was registered, so the second call gives false and does
    // not throw.
    EXPECT_TRUE(Global->UnregisterContext(context));
    EXPECT_FALSE(Global->UnregisterContext(context));
}

TEST_F(Contexts, RegisteringRaisesTypeBoundForWhatTheContextHolds) {
    auto context = NewContext(false);
    context->Bind<IService>(std::make_shared<Service>());
    context->Bind<OtherThing>(std::make_shared<OtherThing>());
    std::vector<TypeKey> bound;
    // Subscribed after the two binds, so the events can come only from the registration, in
    // binding order.
    auto sub = Global->TypeBound().Subscribe([&bound](TypeKey t) { bound.push_back(t); });
    Global->RegisterContext(context);
    EXPECT_EQ(bound, (std::vector<TypeKey>{TypeKey::Of<IService>(), TypeKey::Of<OtherThing>()}));
}

TEST_F(Contexts, ACustomCallbackWaitsForEveryParameter) {
    auto context = NewContext();
    context->Initialize();
    std::string seen;
    Global->AddCustomCallback<IService, IModuleA>(
        [&seen](std::shared_ptr<IService> s, std::shared_ptr<IModuleA> a) {
            seen = std::to_string(s->Value()) + (a ? " with a" : "");
        },
        false);
    context->Bind<IService>(std::make_shared<Service>(3));
    // One of the two parameters is present, which is not enough to fire.
    EXPECT_EQ(seen, "");
    auto a = std::make_shared<ModuleA>("a", nullptr, false);
    // The context is already initialised, so this bind starts the module, but the module leaves
    // its report to the Ready call below.
    context->Bind<IModuleA>(a);
    EXPECT_EQ(seen, "") << "waits for the module's initialisation";
    a->Ready();
    EXPECT_EQ(seen, "3 with a");
}

TEST_F(Contexts, WaitingForAnInstanceAsATask) {
    auto context = NewContext();
    Tasks::CancellationTokenSource cts;
    // True completes the task on the binding alone, without waiting for an initialisation report.
    auto found = Global->WaitForInstance<IService>(true);
    auto cancelled = Global->WaitForInstance<OtherThing>(true, cts.Token());
    // Cancels just the wait that was given this token; the other one is still open and completes
    // with the bind that follows.
    cts.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    context->Bind<IService>(std::make_shared<Service>(8));
    // Fatal, so that the result is not asked of a task that has not completed.
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    EXPECT_EQ(found.Result()->Value(), 8);
    // A binding that comes after the cancellation does not revive the task.
    context->Bind<OtherThing>(std::make_shared<OtherThing>());
    EXPECT_TRUE(cancelled.IsCanceled());

    // A wait tied to a context's life ends, cancelled, when that context unloads.
    auto scene = NewContext();
    scene->Initialize();
    // The unload token takes the place of a separate source, so the wait ends with the scene
    // although the global context it was made on lives on.
    auto untilUnload = Global->WaitForInstance<IModuleB>(false, scene->UnloadToken());
    scene->Unload();
    EXPECT_TRUE(untilUnload.IsCanceled());
    context->Bind<IModuleB>(std::make_shared<ModuleB>("b"));
    EXPECT_TRUE(untilUnload.IsCanceled());
}

TEST_F(Contexts, NullArgumentsNameTheirParameter) {
    auto context = NewContext();
    auto module = std::make_shared<Module>("m");
    struct Case {
        const char* Name;
        std::function<void()> Action;
        std::string Param;
    };
    // Where both the type and the context are missing, the type is the one named, so the order of
    // the checks is part of what is tested.
    const std::vector<Case> cases = {
        {"dependency without type", [&] { ContextDependency(Global.get(), TypeKey(), false); }, "type"},
        {"dependency without context", [&] { ContextDependency(nullptr, TypeKey::Of<IService>(), false); },
         "context"},
        {"type checked before context", [&] { ContextDependency(nullptr, TypeKey(), false); }, "type"},
        {"register nothing", [&] { Global->RegisterContext(nullptr); }, "context"},
        {"unregister nothing", [&] { Global->UnregisterContext(nullptr); }, "context"},
        {"module dependency without module", [&] { CInitializeDependency(nullptr, TypeKey::Of<Module>()); },
         "dependency"},
        {"module dependency without type", [&] { CInitializeDependency(module, TypeKey()); }, "type"},
        {"binding of nothing", [&] { ContextBinding(*context, ObjectPtr()); }, "obj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Caught<Base::ArgumentNullException>(c.Action).ParamName(), c.Param);
    }
    // The one context is the fixture's own; the refused null registration added nothing.
    EXPECT_EQ(Global->ContextCount(), 1u);
}

TEST(DependencyResolvers, ANullDependencyIsRefusedAndNoneCompletesAtOnce) {
    bool all = false;
    DependencyResolver resolver([&all] { all = true; }, nullptr);
    // The refused null is not kept as a dependency, so the resolver still has none and Start
    // completes during the call.
    const auto e = Caught<CDependencyException>([&] { resolver.AddDependency(nullptr); });
    EXPECT_EQ(e.Message(), "dependency is null");
    resolver.Start();
    EXPECT_TRUE(all);
}

// Module initialisation contract

TEST(ModuleContract, SecondCallsThrowTheirMessages) {
    Module module("m");
    // By default the module reports ready within Initialize, so the Ready call further down is
    // already a second report and has its own message.
    module.Initialize();
    EXPECT_EQ(Caught<CMultipleInitializationException>([&] { module.Initialize(); }).Message(),
              "Corvane.Core.DiTesting.Module");
    EXPECT_EQ(Caught<CMultipleInitializationException>([&] { module.Ready(); }).Message(),
              "Corvane.Core.DiTesting.Module SetInitialized called multiple times");
}

TEST(ModuleContract, ReadyWithoutInitializeJumpsAheadAndLateSubscribersHearNothing) {
    Module module("m", nullptr, false);
    module.Ready();
    EXPECT_TRUE(module.IsInitialized());
    bool heard = false;
    // Subscribed after the report, and the event is not replayed. Code that may come late has to
    // ask IsInitialized first.
    auto sub = module.Initialized().Subscribe([&heard](ICInitialize*) { heard = true; });
    // The early report counts as the initialisation, so the first Initialize call is refused like
    // a second one.
    EXPECT_THROW(module.Initialize(), CMultipleInitializationException);
    EXPECT_FALSE(heard);
}

TEST(ModuleContract, AnInitializeDependencyResolves) {
    auto ready = std::make_shared<Module>("ready");
    ready->Ready();
    auto pending = std::make_shared<Module>("pending", nullptr, false);
    std::vector<std::string> resolved;
    // Without an explicit type, the dependency takes the module's own class as its type.
    CInitializeDependency atOnce(ready);
    CInitializeDependency later(pending, TypeKey::Of<Module>());
    EXPECT_EQ(atOnce.Type(), TypeKey::Of<Module>());
    // An initialised module resolves inside this call, while the pending one resolves later,
    // inside its Ready call.
    atOnce.Resolve([&](IDependencyHandler*, const ObjectPtr&) { resolved.push_back("ready"); });
    later.Resolve([&](IDependencyHandler*, const ObjectPtr&) { resolved.push_back("pending"); });
    EXPECT_EQ(resolved, (std::vector<std::string>{"ready"}));
    pending->Ready();
    EXPECT_EQ(resolved, (std::vector<std::string>{"ready", "pending"}));
    const auto e =
        Caught<Base::ArgumentException>([&] { CInitializeDependency(ready, TypeKey::Of<IService>()); });
    EXPECT_EQ(e.Message(),
              "Corvane.Core.DiTesting.Module is not an instance of type: Corvane.Core.DiTesting.IService");
    EXPECT_EQ(Caught<Base::ArgumentNullException>([] { CInitializeDependency(nullptr); }).ParamName(),
              "dependency");
}

} // namespace
} // namespace Corvane::Core::DiTesting
