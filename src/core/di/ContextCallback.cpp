#include "core/di/ContextCallback.h"

#include "base/Format.h"

namespace Corvane::Core {

ContextCallbackBase::ContextCallbackBase(IContext& context, TypeKey type, bool onlyBind)
    : _type(type), _onlyBind(onlyBind), _context(&context) {}

void ContextCallbackBase::StartResolving() {
    if (_isFinished || _isStopped) {
        return;
    }
    if (ObjectPtr obj = _context->TryGetInstanceOfType(_type)) {
        TryToResolve(obj);
        return;
    }
    _contextSubscription = _context->TypeBound().Subscribe([this](TypeKey type) { OnTypeBound(type); });
}

void ContextCallbackBase::OnTypeBound(const TypeKey& type) {
    if (type != _type) {
        return;
    }
    ObjectPtr obj = _context->GetInstanceOfType(_type);
    // A lazy factory that made nothing leaves the type unbound: the wait
    // goes on rather than firing with no object.
    if (!obj) {
        return;
    }
    _contextSubscription.Reset();
    TryToResolve(obj);
}

void ContextCallbackBase::TryToResolve(const ObjectPtr& obj) {
    if (!_onlyBind) {
        auto* module = dynamic_cast<ICInitialize*>(obj.get());
        if (module != nullptr && !module->IsInitialized()) {
            _obj = obj;
            _objSubscription =
                module->Initialized().Subscribe([this](ICInitialize*) { CInitializeOnInitialized(); });
            return;
        }
    }
    ObjectReady(obj);
}

void ContextCallbackBase::CInitializeOnInitialized() {
    _objSubscription.Reset();
    ObjectReady(_obj);
}

void ContextCallbackBase::ObjectReady(const ObjectPtr& obj) {
    // Whoever owns the wait may drop it from inside the callback; it lives
    // until this call ends.
    auto keep = weak_from_this().lock();
    ObjectPtr ready = obj;
    _isFinished = true;
    OnObjectReady(ready);
    _obj.reset();
}

void ContextCallbackBase::Stop() {
    if (_isFinished || _isStopped) {
        return;
    }
    auto keep = weak_from_this().lock();
    _isStopped = true;
    _contextSubscription.Reset();
    _objSubscription.Reset();
    _obj.reset();
    OnStopResolving();
}

std::shared_ptr<ContextCallback> ContextCallback::Start(IContext& context, TypeKey type, Callback callback,
                                                        bool onlyBind) {
    auto wait = std::make_shared<ContextCallback>(context, type, std::move(callback), onlyBind);
    wait->StartResolving();
    return wait;
}

void ContextCallback::OnObjectReady(const ObjectPtr& obj) {
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback(obj);
    }
}

void ContextCallback::ThrowCastError(const ObjectPtr& obj, const TypeKey& type) {
    throw Base::InvalidCastException(Base::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                  TypeKey::OfObject(*obj).FullName(), type.FullName()));
}

} // namespace Corvane::Core
