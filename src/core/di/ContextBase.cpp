#include "core/di/ContextBase.h"

#include "base/Format.h"
#include "core/di/DependencyResolver.h"
#include "core/di/GlobalContext.h"
#include "core/extensions/CoreListExt.h"

#include <algorithm>

namespace Corvane::Core {

ContextBase::ContextBase(GlobalContext* globalContext)
    : _globalContext(globalContext != nullptr ? globalContext : GlobalContext::Process().get()) {}

ContextBase::~ContextBase() {
    const auto stoppables = std::move(_stoppables);
    for (const auto& s : stoppables) {
        s->Stop();
    }
}

GlobalContext& ContextBase::Global() const {
    return *_globalContext;
}

void ContextBase::Bind(const TypeKey& type, ObjectPtr obj) {
    if (!type.IsInstanceOfType(obj.get())) {
        throw Base::ArgumentException(Base::Format("obj is not instance of type: {0}", type.FullName()),
                                      "obj");
    }
    BindPrivate(type, std::move(obj), true);
}

void ContextBase::BindLazy(const TypeKey& type, std::function<ObjectPtr()> factory) {
    if (!factory) {
        throw Base::ArgumentNullException("getInstance");
    }
    if (_isUnloaded) {
        return;
    }
    const bool lazyBound =
        std::any_of(_lazy.begin(), _lazy.end(), [&](const auto& entry) { return entry.first == type; });
    if (_mapIndex.contains(type) || lazyBound) {
        throw CMultipleInstanceException(type);
    }
    _lazy.emplace_back(type, std::move(factory));
    _typeBound.Invoke(type);
}

std::shared_ptr<IContextBinding> ContextBase::BindConstructor(const TypeKey& type,
                                                              const ConstructorChoice& choice) {
    auto binding = std::make_shared<ConstructorContextBinding>(*this, Global(), type, choice);
    _stoppables.push_back(binding);
    binding->Start();
    return binding;
}

std::vector<TypeKey> ContextBase::GetBoundTypes() const {
    std::vector<TypeKey> types;
    types.reserve(_map.size() + _lazy.size());
    for (const auto& entry : _map) {
        types.push_back(entry.first);
    }
    for (const auto& entry : _lazy) {
        types.push_back(entry.first);
    }
    return types;
}

ObjectPtr ContextBase::GetInstanceOfType(const TypeKey& type) {
    return TryGetInstanceOfType(type);
}

ObjectPtr ContextBase::TryGetInstanceOfType(const TypeKey& type) {
    if (_isUnloaded) {
        return nullptr;
    }
    if (auto it = _mapIndex.find(type); it != _mapIndex.end()) {
        return _map[it->second].second;
    }
    auto lazy =
        std::find_if(_lazy.begin(), _lazy.end(), [&](const auto& entry) { return entry.first == type; });
    if (lazy == _lazy.end()) {
        return nullptr;
    }
    const auto factory = lazy->second;
    ObjectPtr made = factory();
    if (made) {
        BindPrivate(type, made, false);
    }
    return made;
}

void ContextBase::BindPrivate(const TypeKey& type, ObjectPtr obj, bool isNewBinding) {
    if (_isUnloaded) {
        return;
    }
    if (!obj) {
        throw Base::ArgumentNullException("obj");
    }
    if (_mapIndex.contains(type)) {
        throw CMultipleInstanceException(type);
    }
    _mapIndex.emplace(type, _map.size());
    _map.emplace_back(type, obj);
    if (isNewBinding) {
        _typeBound.Invoke(type);
    }
    Extensions::CoreListExt::AddOnce(_unloads, dynamic_cast<ICUnload*>(obj.get()));
    if (auto* module = dynamic_cast<ICInitialize*>(obj.get());
        Extensions::CoreListExt::AddOnce(_initializes, module) && _isInitialized) {
        InitializeObject(module);
    }
}

void ContextBase::Initialize() {
    if (_isInitialized || _isUnloaded) {
        return;
    }
    _isInitialized = true;
    const auto snapshot = _initializes;
    for (auto* module : snapshot) {
        InitializeObject(module);
    }
    _initialized.Invoke(this);
}

void ContextBase::InitializeObject(ICInitialize* obj) {
    if (obj->IsInitialized()) {
        _objectInitialized.Invoke(obj);
        return;
    }
    _initializedForwards.push_back(
        obj->Initialized().Subscribe([this](ICInitialize* ready) { _objectInitialized.Invoke(ready); }));
    const auto* bindable = dynamic_cast<const Bindable*>(obj);
    const std::vector<TypeKey> marks =
        bindable != nullptr ? TypeKey::OfObject(*bindable).DependencyMarks() : std::vector<TypeKey>{};
    if (marks.empty()) {
        obj->Initialize();
        return;
    }
    auto resolver = DependencyResolver::OfDependencyAttributes(
        Global(), [obj] { obj->Initialize(); }, nullptr, marks);
    _stoppables.push_back(resolver);
    resolver->Start();
}

void ContextBase::Unload() {
    if (!_isInitialized || _isUnloaded) {
        return;
    }
    const auto unloads = _unloads;
    for (auto* obj : unloads) {
        if (!obj->IsUnloaded()) {
            obj->Unload();
        }
    }
    const auto stoppables = std::move(_stoppables);
    _stoppables.clear();
    for (const auto& s : stoppables) {
        s->Stop();
    }
    _initializes.clear();
    _unloads.clear();
    _lazy.clear();
    _isUnloaded = true;
    _unloadSource.Cancel();
}

} // namespace Corvane::Core
