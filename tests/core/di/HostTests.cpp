/*
 * Exercises the static lookup of ProjectContext together with the project, scene and asset
 * contexts that feed it. The fixture installs a template from which the project context is built
 * on demand, by a lookup or by a scene registering itself. A scene joins in Awake, starts its
 * asset contexts and leaves in OnDestroy. The contexts bind services with the values 1, 2 and 3,
 * so the value that comes back tells which one answered.
 */
#include "core/di/ContextExceptions.h"
#include "core/di/DiTestTypes.h"
#include "core/di/ProjectContext.h"
#include "core/di/SceneContext.h"
#include "core/di/ScriptableContext.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Corvane::Core::DiTesting {
namespace {

using DI::ProjectContext;

// The game's project context: binds one service and records what it saw.
class TestProjectContext : public ProjectContext {
public:
    // Counts every construction, both by the template and by a test directly, and so shows whether
    // the template ran.
    static inline int Created = 0;
    TestProjectContext() { ++Created; }
    bool DestroyedHost = false;
    std::string SeenInsideInitContainer;

protected:
    void InitContainer() override {
        Bind<IService>(std::make_shared<Service>(1));
        // Inside InitContainer the host itself is not ready yet; the static
        // lookup is.
        try {
            // This lookup goes through the host object and is expected to throw; the caught
            // message, the host's class name, is kept for a later check. It stays empty if nothing
            // is thrown.
            GetInstanceOfType(TypeKey::Of<IService>());
        } catch (const CNotInitializedException& e) {
            SeenInsideInitContainer = e.Message();
        }
    }
    // Only records the request, so a test can see that the context asked for its host to be
    // destroyed.
    void DestroyHostObject() override { DestroyedHost = true; }
};

class TestSceneContext : public DI::SceneContext {
protected:
    void InitContainer() override {
        // Competes with the project context's binding of the same interface, while OtherThing is
        // bound by the scene alone. One scene thus shows both precedence and fallback.
        Bind<IService>(std::make_shared<Service>(2));
        Bind<OtherThing>(std::make_shared<OtherThing>());
    }
};

// An asset context that binds only once IModuleA is there.
class WaitingAssetContext : public DI::ScriptableContext {
public:
    static void DescribeType(TypeDescription<WaitingAssetContext>& d) { d.DependsOn<IModuleA>(); }
    TypeKey GetTypeKey() const override { return TypeKey::Of<WaitingAssetContext>(); }

protected:
    void InitContainer() override {
        // The consumer is assembled by hand around its own service, so neither constructor
        // injection nor the other IService bindings affect the 3.
        Bind<Consumer>(std::make_shared<Consumer>(std::make_shared<Service>(3)));
    }
};

class Hosts : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static and outlives each test, so it has to be zeroed before the next one
        // counts.
        TestProjectContext::Created = 0;
        ProjectContext::SetTemplate([] { return std::make_shared<TestProjectContext>(); });
    }
};

TEST_F(Hosts, TheFirstLookupCreatesTheProjectContextButATryDoesNot) {
    // Must come before any GetInstance call, because that call builds the project context and
    // would hide that a try does not.
    EXPECT_EQ(ProjectContext::TryGetInstance<IService>(), nullptr);
    EXPECT_EQ(TestProjectContext::Created, 0);
    EXPECT_FALSE(ProjectContext::IsProjectContext());
    ASSERT_NE(ProjectContext::GetInstance<IService>(), nullptr);
    EXPECT_EQ(ProjectContext::GetInstance<IService>()->Value(), 1);
    EXPECT_EQ(TestProjectContext::Created, 1);
    EXPECT_TRUE(ProjectContext::IsProjectContext());
    EXPECT_NE(ProjectContext::TryGetInstance<IService>(), nullptr);
}

TEST_F(Hosts, ASceneStacksOnTheProjectContextAndLeavesWithItsScene) {
    auto scene = std::make_shared<TestSceneContext>();
    scene->Awake();
    EXPECT_EQ(TestProjectContext::Created, 1) << "the scene's registration made the project context first";
    EXPECT_EQ(ProjectContext::GetInstance<IService>()->Value(), 1) << "the project context answers first";
    EXPECT_NE(ProjectContext::GetInstance<OtherThing>(), nullptr);

    bool fired = false;
    scene->OnDestroy();
    // With the scene gone, a lookup for a type nobody binds gives null rather than throwing, since
    // a project context still exists.
    EXPECT_EQ(ProjectContext::GetInstance<OtherThing>(), nullptr);
    // The lambda refers to a local, so it has to run before the test returns; the second scene's
    // Awake binds OtherThing and triggers it.
    ProjectContext::AddCallback<OtherThing>([&fired](std::shared_ptr<OtherThing>) { fired = true; }, true);
    EXPECT_FALSE(fired) << "waits until something binds it again";
    auto next = std::make_shared<TestSceneContext>();
    next->Awake();
    EXPECT_TRUE(fired);
    next->OnDestroy();
}

TEST_F(Hosts, ASecondProjectContextDestroysItselfAndHostsRefuseEarlyLookups) {
    // Both contexts are built directly. The first to awake takes the role, and the second then
    // destroys itself and leaves the first untouched.
    auto first = std::make_shared<TestProjectContext>();
    first->Awake();
    EXPECT_EQ(first->SeenInsideInitContainer, "TestProjectContext");
    auto second = std::make_shared<TestProjectContext>();
    second->Awake();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_TRUE(second->DestroyedHost);
    EXPECT_FALSE(first->IsDestroyed());
    // Two direct constructions give 2; a run of the template would have made it 3.
    EXPECT_EQ(TestProjectContext::Created, 2) << "the template was not needed";
    EXPECT_THROW(second->GetInstanceOfType(TypeKey::Of<IService>()), CNotInitializedException);
    EXPECT_THROW(ProjectContext::RegisterContext(first->InternalContext()), CMultipleContextException);
    EXPECT_THROW(ProjectContext::RegisterContext(nullptr), Base::ArgumentNullException);
}

TEST_F(Hosts, WithNoProjectContextAnywhereTheLookupFails) {
    // Replaces the template from SetUp. With nothing to build from, GetInstance throws instead of
    // returning null.
    ProjectContext::SetTemplate(nullptr);
    EXPECT_THROW(ProjectContext::GetInstance<IService>(), Base::ArgumentException);
    EXPECT_EQ(ProjectContext::GetGlobalContext()->GetBoundTypes().size(), 0u) << "nothing was registered";
}

TEST_F(Hosts, AnAssetContextWithAMarkBoundLaterBindsOnlyThen) {
    auto asset = std::make_shared<WaitingAssetContext>();
    auto scene = std::make_shared<TestSceneContext>();
    // The null entry comes first on purpose: the asset behind it must still be started.
    scene->SetScriptableContexts({nullptr, asset});
    scene->Awake();
    // Started means the asset is waiting for its mark. InitContainer has not run, so Consumer is
    // not found yet.
    EXPECT_EQ(asset->State(), DI::ScriptableContextState::Started);
    EXPECT_EQ(ProjectContext::GetInstance<Consumer>(), nullptr);
    auto moduleContext = std::make_shared<ContextBase>();
    ProjectContext::RegisterContext(moduleContext);
    moduleContext->Initialize();
    // This binding satisfies the mark and the asset finishes during the call. ModuleA keeps its
    // default of being ready at once, so no Ready call is needed.
    moduleContext->Bind<IModuleA>(std::make_shared<ModuleA>("a"));
    EXPECT_TRUE(asset->IsInitialized());
    ASSERT_NE(ProjectContext::GetInstance<Consumer>(), nullptr);
    EXPECT_EQ(ProjectContext::GetInstance<Consumer>()->Service()->Value(), 3);
    EXPECT_THROW(asset->Initialize(), CMultipleInitializationException);
    scene->OnDestroy();
    EXPECT_EQ(asset->State(), DI::ScriptableContextState::Unloaded);
    EXPECT_EQ(ProjectContext::GetInstance<Consumer>(), nullptr)
        << "an unloaded asset context answers as absent";
}

TEST_F(Hosts, AnAssetContextStillWaitingIgnoresUnloadAndFinishesLater) {
    auto asset = std::make_shared<WaitingAssetContext>();
    auto scene = std::make_shared<TestSceneContext>();
    scene->SetScriptableContexts({asset});
    scene->Awake();
    // The scene leaves while its asset is still waiting. The wait is not cancelled, so a binding
    // made after the scene has gone can complete it.
    scene->OnDestroy();
    EXPECT_EQ(asset->State(), DI::ScriptableContextState::Started) << "unload does nothing while it waits";
    auto moduleContext = std::make_shared<ContextBase>();
    ProjectContext::RegisterContext(moduleContext);
    moduleContext->Initialize();
    moduleContext->Bind<IModuleA>(std::make_shared<ModuleA>("a"));
    EXPECT_EQ(asset->State(), DI::ScriptableContextState::Initialized) << "the pending wait still finished";
    ASSERT_NE(ProjectContext::GetInstance<Consumer>(), nullptr);
    // Caught by hand because the message is checked as well as the type: it must be the full name
    // of the asset's class.
    try {
        asset->Initialize();
        FAIL() << "a second Initialize was accepted";
    } catch (const CMultipleInitializationException& e) {
        EXPECT_EQ(e.Message(), TypeKey::Of<WaitingAssetContext>().FullName());
    }
    // No scene is left to unload the asset, so the test does it; now that the asset is
    // initialised, the call takes effect.
    asset->Unload();
    EXPECT_EQ(asset->State(), DI::ScriptableContextState::Unloaded);
    EXPECT_EQ(ProjectContext::GetInstance<Consumer>(), nullptr);
}

} // namespace
} // namespace Corvane::Core::DiTesting
