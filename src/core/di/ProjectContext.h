#pragma once

#include "core/di/ComponentContextBase.h"
#include "core/di/GlobalContext.h"

#include <functional>
#include <memory>

namespace Corvane::Core::DI {

// The single root context of the run: the first context in the runtime's
// global context, alive across scenes. ProjectContext::GetInstance<T>() is
// the service lookup of the whole program; it creates the project context
// first when nothing has yet.
class ProjectContext : public ComponentContextBase {
public:
    static constexpr const char* Tag = "[context]";

    // Finds an active project context among the loaded scene objects; the
    // engine sets it. May answer null. What it answers is kept alive while
    // it is the project context.
    using SceneLookup = std::function<std::shared_ptr<ProjectContext>()>;
    // Makes a new project context object: the "ProjectContext" template.
    using TemplateFactory = std::function<std::shared_ptr<ProjectContext>()>;

    static void SetSceneLookup(SceneLookup lookup);
    static void SetTemplate(TemplateFactory factory);

    // Creation hook of the host: the first one registers and initialises its
    // context; a second one destroys itself (see IsDestroyed). The host's
    // owner keeps it alive; the registered context lives on regardless.
    void Awake();
    bool IsDestroyed() const { return _destroyed; }

    static bool IsProjectContext();
    static ObjectPtr GetInstance(const TypeKey& type);
    template <typename T> static std::shared_ptr<T> GetInstance() {
        return Core::Detail::FromObject<T>(GetInstance(TypeKey::Of<T>()));
    }
    // Never creates the project context. Null when absent.
    static ObjectPtr TryGetInstance(const TypeKey& type);
    template <typename T> static std::shared_ptr<T> TryGetInstance() {
        return Core::Detail::FromObject<T>(TryGetInstance(TypeKey::Of<T>()));
    }
    template <typename T>
    static std::shared_ptr<IStoppable> AddCallback(std::function<void(std::shared_ptr<T>)> action,
                                                   bool onlyBind) {
        InitializeStatic();
        return Global()->AddCallback<T>(std::move(action), onlyBind);
    }
    template <typename... Args>
    static std::shared_ptr<IStoppable>
    AddCustomCallback(std::type_identity_t<std::function<void(std::shared_ptr<Args>...)>> callable,
                      bool onlyBind) {
        return Global()->AddCustomCallback<Args...>(std::move(callable), onlyBind);
    }
    static std::shared_ptr<IContext> GetGlobalContext() { return Global(); }

    // Null: ArgumentNullException("context"); registered already:
    // CMultipleContextException. Creates the project context first, so it is
    // always registered before any other.
    static void RegisterContext(const std::shared_ptr<ContextBase>& context);
    static bool IsContextRegistered(const std::shared_ptr<ContextBase>& context);
    static bool UnregisterContext(const std::shared_ptr<ContextBase>& context);

protected:
    // What "destroying the host object" means; the engine layer overrides it.
    virtual void DestroyHostObject() {}
    // The host object is going: when it holds the project context of the
    // run, the context is unloaded and unregistered, so that the next project
    // context starts afresh (a new engine host in the same process).
    void ReleaseContext();

private:
    static const std::shared_ptr<GlobalContext>& Global() { return GlobalContext::Process(); }
    static void InitializeStatic();
    void InitializeContext();

    bool _destroyed = false;
};

} // namespace Corvane::Core::DI
