#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

// What another layer keeps per class for the whole process (a record class's
// wire table, say), held by the type registry of TypeKey.h: every per-class
// table has that one home, the same in every runtime.
namespace Corvane::Core::Detail {

using ClassDataPtr = std::unique_ptr<void, void (*)(void*)>;

void* FindOrAddClassData(const std::type_info& info, const std::type_info& kind,
                         const std::function<ClassDataPtr()>& make);

// The class's data of kind Data, made by `make()` (a unique_ptr<Data>) at the
// first call for that class and kind; it lives as long as the process. Any
// thread may call it. `make` runs under the registry's lock, which is
// recursive, so it may ask for other classes' data or keys, but must not
// wait for another thread (which may be waiting for the lock).
template <typename Data, typename Make> Data& ClassData(const std::type_info& info, Make make) {
    return *static_cast<Data*>(FindOrAddClassData(info, typeid(Data), [&] {
        std::unique_ptr<Data> made = make();
        return ClassDataPtr(made.release(), [](void* data) { delete static_cast<Data*>(data); });
    }));
}

} // namespace Corvane::Core::Detail
