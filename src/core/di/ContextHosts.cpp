#include "base/Exceptions.h"
#include "core/di/ComponentContextBase.h"
#include "core/di/ContextExceptions.h"
#include "core/di/ProjectContext.h"
#include "core/di/SceneContext.h"
#include "core/di/ScriptableContext.h"
#include "core/log/CLogAttribute.h"
#include "core/runtime/Runtime.h"

#include <mutex>

namespace Corvane::Core::DI {

// ComponentContextBase

ComponentContextBase::ComponentContextBase() : _internalContext(std::make_shared<ContextBase>()) {}

ObjectPtr ComponentContextBase::GetInstanceOfType(const TypeKey& type) {
    ThrowIfNotInitialized();
    return _internalContext->GetInstanceOfType(type);
}

ObjectPtr ComponentContextBase::TryGetInstanceOfType(const TypeKey& type) {
    ThrowIfNotInitialized();
    return _internalContext->TryGetInstanceOfType(type);
}

void ComponentContextBase::SetScriptableContexts(std::vector<std::shared_ptr<ScriptableContext>> contexts) {
    _scriptableContexts = std::move(contexts);
}

void ComponentContextBase::ThrowIfNotInitialized() const {
    if (!_internalContext->IsInitialized()) {
        throw CNotInitializedException(Detail::KeyOfClass(typeid(*this)));
    }
}

void ComponentContextBase::Initialize() {
    if (_internalContext->IsInitialized()) {
        return;
    }
    InitContainer();
    _internalContext->Initialize();
    for (const auto& asset : _scriptableContexts) {
        if (asset) {
            asset->Initialize();
        }
    }
}

void ComponentContextBase::Unload() {
    for (auto it = _scriptableContexts.rbegin(); it != _scriptableContexts.rend(); ++it) {
        if (*it) {
            (*it)->Unload();
        }
    }
    _scriptableContexts.clear();
    _internalContext->Unload();
}

// ProjectContext

namespace {

const Log::CLogAttribute ProjectContextLogTags(ProjectContext::Tag);

struct ProjectStatics {
    bool IsInitialized = false;
    // Kept across scene loads, as the host object is.
    std::shared_ptr<ProjectContext> Instance;
    ProjectContext::SceneLookup Lookup;
    ProjectContext::TemplateFactory Template;
};

ProjectStatics& Statics() {
    return Runtime::Current().GetOrCreate<ProjectStatics>();
}

} // namespace

void ProjectContext::SetSceneLookup(SceneLookup lookup) {
    Statics().Lookup = std::move(lookup);
}

void ProjectContext::SetTemplate(TemplateFactory factory) {
    Statics().Template = std::move(factory);
}

void ProjectContext::Awake() {
    InitializeContext();
}

void ProjectContext::InitializeContext() {
    auto& statics = Statics();
    if (!statics.IsInitialized) {
        statics.IsInitialized = true;
        Global()->RegisterContext(InternalContext());
        Initialize();
        return;
    }
    if (!Global()->IsContextRegistered(InternalContext()) && !_destroyed) {
        _destroyed = true;
        DestroyHostObject();
    }
}

void ProjectContext::InitializeStatic() {
    auto& statics = Statics();
    if (statics.IsInitialized) {
        return;
    }
    std::shared_ptr<ProjectContext> context = statics.Lookup ? statics.Lookup() : nullptr;
    if (!context && statics.Template) {
        context = statics.Template();
    }
    if (!context) {
        throw Base::ArgumentException("The Object you want to instantiate is null.");
    }
    statics.Instance = context;
    context->InitializeContext();
}

void ProjectContext::ReleaseContext() {
    auto& statics = Statics();
    if (!statics.IsInitialized || !Global()->IsContextRegistered(InternalContext())) {
        return;
    }
    Unload();
    Global()->UnregisterContext(InternalContext());
    statics.IsInitialized = false;
    statics.Instance.reset();
}

bool ProjectContext::IsProjectContext() {
    return Statics().IsInitialized && Global()->ContextCount() > 0;
}

ObjectPtr ProjectContext::GetInstance(const TypeKey& type) {
    InitializeStatic();
    return Global()->GetInstanceOfType(type);
}

ObjectPtr ProjectContext::TryGetInstance(const TypeKey& type) {
    return Global()->TryGetInstanceOfType(type);
}

void ProjectContext::RegisterContext(const std::shared_ptr<ContextBase>& context) {
    if (!context) {
        throw Base::ArgumentNullException("context");
    }
    if (Global()->IsContextRegistered(context)) {
        const auto& registered = *context;
        throw CMultipleContextException(Detail::KeyOfClass(typeid(registered)));
    }
    InitializeStatic();
    Global()->RegisterContext(context);
}

bool ProjectContext::IsContextRegistered(const std::shared_ptr<ContextBase>& context) {
    return Global()->IsContextRegistered(context);
}

bool ProjectContext::UnregisterContext(const std::shared_ptr<ContextBase>& context) {
    return Global()->UnregisterContext(context);
}

// SceneContext

void SceneContext::Awake() {
    ProjectContext::RegisterContext(InternalContext());
    Initialize();
}

void SceneContext::OnDestroy() {
    Unload();
    ProjectContext::UnregisterContext(InternalContext());
}

// ScriptableContext

ScriptableContext::ScriptableContext() : _context(std::make_shared<ContextBase>()) {}

void ScriptableContext::Initialize() {
    if (_initState != ScriptableContextState::None) {
        throw CMultipleInitializationException(TypeKey::OfObject(*this));
    }
    _initState = ScriptableContextState::Started;
    const auto marks = TypeKey::OfObject(*this).DependencyMarks();
    if (marks.empty()) {
        Finish();
        return;
    }
    _dependencyResolver = DependencyResolver::OfDependencyAttributes(
        *GlobalContext::Process(), [this] { Finish(); }, nullptr, marks);
    _dependencyResolver->Start();
}

void ScriptableContext::Finish() {
    ProjectContext::RegisterContext(_context);
    InitContainer();
    _context->Initialize();
    _initState = ScriptableContextState::Initialized;
}

void ScriptableContext::Unload() {
    if (_initState != ScriptableContextState::Initialized) {
        return;
    }
    _initState = ScriptableContextState::Unloaded;
    if (_dependencyResolver) {
        _dependencyResolver->Stop();
    }
    _context->Unload();
}

} // namespace Corvane::Core::DI
