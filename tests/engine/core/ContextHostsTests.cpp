#include "core/di/Bindable.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/HeadlessHarness.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/DeviceTypeProvider.h"
#include "engine/core/ProjectContextComponent.h"
#include "engine/core/SceneContextComponent.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Core::DI {
namespace {

using Engine::GameObject;

class IGreeter {
public:
    virtual ~IGreeter() = default;
};
class Greeter : public virtual Bindable, public IGreeter {};

// A scene object that the scene's context binds, as the windows manager is.
class WindowsManagerStub : public Engine::Behaviour, public virtual Bindable {};

class TestProjectContext : public ProjectContextComponent {
public:
    static inline int Made = 0;
    TestProjectContext() { ++Made; }

protected:
    void InitContainer() override { Bind<IGreeter>(std::make_shared<Greeter>()); }
};

class TestSceneContext : public SceneContextComponent {
public:
    WindowsManagerStub* Manager = nullptr;

protected:
    void InitContainer() override {
        BindComponent<WindowsManagerStub>(Manager);
        Bind<IDeviceTypeProvider>(std::make_shared<DeviceTypeProvider>());
    }
};

class ContextHosts : public ::testing::Test {
protected:
    ContextHosts() {
        TestProjectContext::Made = 0;
        Engine::TemplateRegistry::Register("ProjectContext", [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("ProjectContext", parent);
            go->AddComponent<TestProjectContext>();
            return go;
        });
        for (int index = 0; index < 4; ++index) {
            host.RegisterScene(index, "Scene" + std::to_string(index), [this] {
                GameObject* manager = GameObject::Create("WindowsManager");
                GameObject* contextObject = GameObject::Create("SceneContext");
                contextObject->SetActive(false);
                auto* context = contextObject->AddComponent<TestSceneContext>();
                context->Manager = manager->AddComponent<WindowsManagerStub>();
                Contexts.push_back(context->InternalContext());
                contextObject->SetActive(true);
            });
        }
    }

    Engine::Gamehost host;
    std::vector<std::shared_ptr<ContextBase>> Contexts;
};

TEST_F(ContextHosts, ASceneContextGoesWithItsSceneAndTheProjectContextSurvivesSceneLoads) {
    host.LoadSceneNow(0);
    const auto greeter = ProjectContext::GetInstance<IGreeter>();
    ASSERT_NE(greeter, nullptr) << "the scene's registration made the project context from its template";
    EXPECT_EQ(TestProjectContext::Made, 1);
    ASSERT_EQ(host.GetKeptRootGameObjects().size(), 1u);
    GameObject* projectObject = host.GetKeptRootGameObjects()[0];
    EXPECT_EQ(projectObject->name(), "ProjectContext");
    auto* manager = ProjectContext::GetInstance<WindowsManagerStub>().get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->sceneBuildIndex(), 0) << "the scene's own object";
    EXPECT_NE(ProjectContext::GetInstance<IDeviceTypeProvider>(), nullptr);

    for (int index = 1; index <= 3; ++index) {
        SCOPED_TRACE(index);
        host.LoadSceneNow(index);
        ASSERT_EQ(Contexts.size(), static_cast<std::size_t>(index + 1));
        EXPECT_TRUE(Contexts[static_cast<std::size_t>(index - 1)]->IsUnloaded()) << "unloaded with its scene";
        EXPECT_FALSE(ProjectContext::IsContextRegistered(Contexts[static_cast<std::size_t>(index - 1)]));
        EXPECT_FALSE(Contexts.back()->IsUnloaded());
        auto* current = ProjectContext::GetInstance<WindowsManagerStub>().get();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->gameObject()->sceneBuildIndex(), index);
        EXPECT_EQ(ProjectContext::GetInstance<IGreeter>(), greeter) << "the project context lives on";
        EXPECT_EQ(host.GetKeptRootGameObjects(), std::vector<GameObject*>{projectObject});
    }
    EXPECT_EQ(TestProjectContext::Made, 1);
    EXPECT_EQ(host.reportedExceptions(), 0);
}

TEST_F(ContextHosts, AProjectContextInTheSceneIsFoundAndASecondOneDestroysItsObject) {
    host.RegisterScene(5, "WithProject", [] {
        GameObject::Create("Project")->AddComponent<TestProjectContext>();
        GameObject::Create("Duplicate")->AddComponent<TestProjectContext>();
    });
    host.LoadSceneNow(5);
    EXPECT_NE(ProjectContext::GetInstance<IGreeter>(), nullptr);
    EXPECT_EQ(TestProjectContext::Made, 2) << "the template was not needed";
    std::vector<std::string> roots;
    for (GameObject* go : host.GetRootGameObjects()) {
        roots.push_back(go->name());
    }
    EXPECT_EQ(roots, std::vector<std::string>{}) << "the first is kept, the duplicate is gone";
    ASSERT_EQ(host.GetKeptRootGameObjects().size(), 1u);
    EXPECT_EQ(host.GetKeptRootGameObjects()[0]->name(), "Project");
}

TEST_F(ContextHosts, TheProjectContextEndsWithItsHostAndTheNextHostMakesItsOwn) {
    {
        Engine::Gamehost first;
        first.RegisterScene(0, "Only", [] {
            GameObject* go = GameObject::Create("SceneContext");
            go->SetActive(false);
            auto* context = go->AddComponent<TestSceneContext>();
            context->Manager = go->AddComponent<WindowsManagerStub>();
            go->SetActive(true);
        });
        first.LoadSceneNow(0);
        EXPECT_EQ(first.reportedExceptions(), 0);
        EXPECT_TRUE(ProjectContext::IsProjectContext());
        EXPECT_EQ(TestProjectContext::Made, 1);
    }
    EXPECT_FALSE(ProjectContext::IsProjectContext()) << "released with its object";
    EXPECT_EQ(ProjectContext::TryGetInstance<IGreeter>(), nullptr);
    host.LoadSceneNow(0);
    EXPECT_EQ(TestProjectContext::Made, 2);
    EXPECT_NE(ProjectContext::GetInstance<IGreeter>(), nullptr);
}

TEST(ApplicationHooksTest, ThePlatformHelpersActOnTheRunningProgram) {
    Engine::HeadlessHarness harness;
    Engine::Gamehost& host = harness.host();
    std::vector<std::string> urls;
    int backgrounds = 0;
    auto urlSub = host.applicationHooks().urlOpenRequested().Subscribe(
        [&urls](const std::string& u) { urls.push_back(u); });
    auto backgroundSub =
        host.applicationHooks().backgroundRequested().Subscribe([&backgrounds] { ++backgrounds; });

    Utils::ApplicationUtils::OpenURL("app://shop", "https://example.org/help");
    EXPECT_EQ(urls, std::vector<std::string>{"https://example.org/help"});
    Utils::ApplicationUtils::GoToBackground();
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(host.isFocused());
    EXPECT_TRUE(Utils::ApplicationUtils::IsInternetConnection());
    host.applicationHooks().SetReachability(Utils::NetworkReachability::NotReachable);
    EXPECT_FALSE(Utils::ApplicationUtils::IsInternetConnection());
    EXPECT_FALSE(Engine::Application::version().empty());
    EXPECT_EQ(Engine::Application::version(), TALLYRUN_PROJECT_VERSION);

    // Quitting ends the headless run at the end of that frame.
    struct QuitAtFrame3 : Engine::Behaviour {
        int Updates = 0;
        void Update() override {
            if (++Updates == 3) {
                Utils::ApplicationUtils::Quit();
            }
        }
    };
    auto* quitter = GameObject::Create("Quitter")->AddComponent<QuitAtFrame3>();
    std::istringstream script("step 2\nstep 5\nstep 5\nunknown command\n");
    EXPECT_TRUE(harness.RunScript(script)) << "the lines after the quit are not run";
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_EQ(quitter->Updates, 3);
    harness.Step(10);
    EXPECT_EQ(quitter->Updates, 3);
}

} // namespace
} // namespace Corvane::Core::DI
