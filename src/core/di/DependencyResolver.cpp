#include "core/di/DependencyResolver.h"

#include "core/di/ContextDependency.h"
#include "core/di/ContextExceptions.h"
#include "core/di/GlobalContext.h"

#include <algorithm>

namespace Corvane::Core {

DependencyResolver::DependencyResolver(std::function<void()> allComplete, DependencyResolved oneComplete)
    : _allComplete(std::move(allComplete)), _oneComplete(std::move(oneComplete)) {}

DependencyResolver& DependencyResolver::AddDependency(std::shared_ptr<IDependencyHandler> handler) {
    if (!handler) {
        throw CDependencyException("dependency is null");
    }
    _list.push_back(std::move(handler));
    return *this;
}

void DependencyResolver::Start() {
    if (_list.empty()) {
        if (auto all = _allComplete) {
            all();
        }
        return;
    }
    // Handlers may finish while they are started, which shortens the list.
    const auto snapshot = _list;
    std::weak_ptr<DependencyResolver> weak = weak_from_this();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->Resolve([this, weak](IDependencyHandler* handler, const ObjectPtr& obj) {
            auto keep = weak.lock();
            OnComplete(handler, obj);
        });
    }
}

void DependencyResolver::OnComplete(IDependencyHandler* handler, const ObjectPtr& obj) {
    auto it =
        std::find_if(_list.begin(), _list.end(), [handler](const auto& h) { return h.get() == handler; });
    if (it == _list.end()) {
        return;
    }
    // Kept until this call ends: the handler is still running.
    auto finished = *it;
    _list.erase(it);
    if (_oneComplete) {
        auto one = _oneComplete;
        one(obj);
    }
    if (_list.empty() && _allComplete) {
        auto all = std::move(_allComplete);
        _allComplete = nullptr;
        all();
    }
}

void DependencyResolver::Stop() {
    auto pending = std::move(_list);
    _list.clear();
    _allComplete = nullptr;
    _oneComplete = nullptr;
    for (auto& handler : pending) {
        handler->Stop();
    }
}

std::shared_ptr<DependencyResolver>
DependencyResolver::OfDependencyAttributes(IContext& context, std::function<void()> allComplete,
                                           DependencyResolved oneComplete,
                                           const std::vector<TypeKey>& marks) {
    auto resolver = std::make_shared<DependencyResolver>(std::move(allComplete), std::move(oneComplete));
    for (const auto& mark : marks) {
        resolver->AddDependency(std::make_shared<ContextDependency>(&context, mark, false));
    }
    return resolver;
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const TypeKey& type,
                                                               DependencyResolved oneComplete) {
    return OfDependencyAttributes(*GlobalContext::Process(), nullptr, std::move(oneComplete),
                                  type.DependencyMarks());
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const TypeKey& type, IContext& context,
                                                               std::function<void()> allComplete,
                                                               DependencyResolved oneComplete) {
    return OfDependencyAttributes(context, std::move(allComplete), std::move(oneComplete),
                                  type.DependencyMarks());
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const TypeKey& type,
                                                               std::function<void()> allComplete) {
    return OfDependencyAttributes(*GlobalContext::Process(), std::move(allComplete), nullptr,
                                  type.DependencyMarks());
}

std::shared_ptr<DependencyResolver> DependencyResolver::OfType(const TypeKey& type,
                                                               std::function<void()> allComplete,
                                                               DependencyResolved oneComplete) {
    return OfDependencyAttributes(*GlobalContext::Process(), std::move(allComplete), std::move(oneComplete),
                                  type.DependencyMarks());
}

} // namespace Corvane::Core
