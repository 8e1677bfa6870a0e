#pragma once

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Utils {

namespace Detail {
template <typename> struct MemberClass;
template <typename C> struct MemberClass<void (C::*)()> { using Type = C; };
template <typename C> struct MemberClass<void (C::*)() const> { using Type = const C; };
} // namespace Detail

// A parameterless method of one object, compared by object and method (not
// by handle), so that a handle made afresh for the same pair finds an earlier
// subscription:
//
//     provider.SubscribeUpdate(UpdateMethod::Of<&Tutorial::Step>(this));
//     provider.UnsubscribeUpdate(UpdateMethod::Of<&Tutorial::Step>(this));
//
// Two pointers, no allocation. It does not own the object: the subscriber
// must unsubscribe before it goes.
class UpdateMethod {
public:
    // `object` may not be null (ArgumentNullException "object").
    template <auto Method>
    static UpdateMethod Of(typename Detail::MemberClass<decltype(Method)>::Type* object);
    // A free function.
    template <void (*Function)()> static UpdateMethod Of() {
        return UpdateMethod(nullptr, [](void*) { Function(); });
    }

    void operator()() const { _call(_object); }
    bool operator==(const UpdateMethod&) const = default;

private:
    using Call = void (*)(void*);
    UpdateMethod(void* object, Call call) : _object(object), _call(call) {}

    void* _object;
    Call _call;
};

// The object is taken as the method's own class, so a handle made through a
// derived pointer equals one made through the base.
template <auto Method>
UpdateMethod UpdateMethod::Of(typename Detail::MemberClass<decltype(Method)>::Type* object) {
    using Class = typename Detail::MemberClass<decltype(Method)>::Type;
    if (!object) {
        throw Base::ArgumentNullException("object");
    }
    // const_cast only to store the pointer untyped; the call restores the type.
    return UpdateMethod(const_cast<void*>(static_cast<const void*>(object)),
                        [](void* o) { (static_cast<Class*>(o)->*Method)(); });
}

} // namespace Corvane::Tallyrun::Utils
