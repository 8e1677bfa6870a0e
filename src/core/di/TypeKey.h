#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Corvane::Core {

class Bindable;
class TypeKey;
template <typename T> class TypeDescription;

// Every object a context holds, as the contexts see it.
using ObjectPtr = std::shared_ptr<Bindable>;

namespace Detail {
struct TypeRecord;
// The key of a class known only at run time (an undescribed object's own
// class, the class named in an error message): the same record that Of<T>()
// fills for that class. Not a way to name a type in code.
TypeKey KeyOfClass(const std::type_info& info);
} // namespace Detail

struct ConstructorInfo;

// The handle by which contexts key everything: one per class or interface,
// with its names, an instance-of test, its public constructors and its
// dependency marks (own, then those of the bases it declares).
//
// A class describes its constructors, marks and bases with a static member
//     static void DescribeType(TypeDescription<Self>& d) {
//         d.Constructor<IFoo, IBar>().DependsOn<IConfig>().Base<CInitializeBase>();
//     }
// and then also reports itself as its own type key:
//     TypeKey GetTypeKey() const override { return TypeKey::Of<Self>(); }
// A class with no description has its parameterless constructor (when it has
// one) and no marks.
//
// Of<T>() is the one way to name a type in code. A class is known by its
// full name, and takes part in IsAssignableFrom, once its key has been made
// that way (binding, waiting for or registering a template of a type does).
class TypeKey {
public:
    // The null key: no type.
    TypeKey() = default;

    template <typename T> static TypeKey Of();
    // The object's own class, as the object reports it.
    static TypeKey OfObject(const Bindable& obj);
    // The class of that full name ("Corvane.Core.ContextBase"), when its key
    // has been made; none for a name no such class has.
    static std::optional<TypeKey> ForName(std::string_view fullName);

    bool IsNull() const noexcept { return _record == nullptr; }
    explicit operator bool() const noexcept { return _record != nullptr; }

    // "Corvane.Core.ContextBase": the namespace-qualified name with dots.
    const std::string& FullName() const;
    // "ContextBase".
    const std::string& ShortName() const;
    std::type_index Index() const;
    // The object is of this class, derives from it or implements it. A null
    // object never is.
    bool IsInstanceOfType(const Bindable* obj) const;
    // `other` is this class, derives from it or implements it (publicly). A
    // null key is assignable from nothing and to nothing.
    bool IsAssignableFrom(const TypeKey& other) const;
    const std::vector<ConstructorInfo>& Constructors() const;
    std::vector<TypeKey> DependencyMarks() const;

    bool operator==(const TypeKey& other) const noexcept { return _record == other._record; }
    std::size_t Hash() const noexcept { return std::hash<const void*>()(_record); }
    // The full name, so a key formats as its name.
    std::string ToString() const { return FullName(); }

private:
    explicit TypeKey(const Detail::TypeRecord* record) : _record(record) {}
    friend TypeKey Detail::KeyOfClass(const std::type_info& info);
    const Detail::TypeRecord* _record = nullptr;
};

// One public constructor of a class: its parameter types and a call that
// builds the object from arguments of those types, in order.
// Invoke and TypeRecord's InstanceOf are plain function pointers (each is
// made from a lambda without captures): a std::function made every unit that
// names a type key compile its manager and caller for each type.
struct ConstructorInfo {
    std::vector<TypeKey> Parameters;
    ObjectPtr (*Invoke)(const std::vector<ObjectPtr>& args) = nullptr;
};

namespace Detail {

struct TypeRecord {
    explicit TypeRecord(const std::type_info& info) : Index(info) {}
    std::type_index Index;
    std::string FullName;
    std::string ShortName;
    // Null until the class is known at compile time; the exact class is then
    // the only one recognised.
    bool (*InstanceOf)(const Bindable* obj) = nullptr;
    // Throws a null pointer to the class; and catches one of a class that
    // converts to this one. Together they answer IsAssignableFrom for two
    // classes known only by their keys, the way the language converts
    // pointers, with no list of bases to keep.
    void (*ThrowPointer)() = nullptr;
    bool (*CatchesPointerFrom)(void (*thrower)()) = nullptr;
    std::vector<ConstructorInfo> Constructors;
    std::vector<TypeKey> Marks;
    std::vector<TypeKey> Bases;
    std::atomic<bool> Completed{false};
    bool Filling = false;
};

const TypeRecord* FindOrAddRecord(const std::type_info& info);
void CompleteRecord(const TypeRecord* record, void (*fill)(TypeRecord&));

template <typename T> void FillRecord(TypeRecord& record);

} // namespace Detail

template <typename T> TypeKey TypeKey::Of() {
    static const Detail::TypeRecord* record = Detail::FindOrAddRecord(typeid(T));
    if (!record->Completed.load(std::memory_order_acquire)) {
        Detail::CompleteRecord(record, &Detail::FillRecord<T>);
    }
    return TypeKey(record);
}

namespace Detail {

template <typename U> ObjectPtr ToObject(const std::shared_ptr<U>& obj) {
    if constexpr (std::is_convertible_v<U*, Bindable*>) {
        return obj;
    } else {
        static_assert(std::is_polymorphic_v<U>, "only classes deriving from Bindable can be bound");
        return std::dynamic_pointer_cast<Bindable>(obj);
    }
}

template <typename T> std::shared_ptr<T> FromObject(const ObjectPtr& obj) {
    if constexpr (std::is_same_v<T, Bindable>) {
        return obj;
    } else {
        return std::dynamic_pointer_cast<T>(obj);
    }
}

template <typename T, typename... Args, std::size_t... I>
ObjectPtr Construct(const std::vector<ObjectPtr>& args, std::index_sequence<I...>) {
    return std::make_shared<T>(FromObject<Args>(args[I])...);
}

template <typename T, typename... Args> ConstructorInfo MakeConstructor() {
    static_assert(std::is_constructible_v<T, std::shared_ptr<Args>...>,
                  "the class has no public constructor taking these argument types as shared_ptr");
    return ConstructorInfo{{TypeKey::Of<Args>()...}, [](const std::vector<ObjectPtr>& args) {
                               return Construct<T, Args...>(args, std::index_sequence_for<Args...>{});
                           }};
}

} // namespace Detail

// What a class tells the contexts about itself; see TypeKey.
template <typename T> class TypeDescription {
public:
    explicit TypeDescription(Detail::TypeRecord& record) : _record(record) {}

    // A public constructor taking one service per argument, as shared_ptr.
    // Declaring any constructor replaces the implicit parameterless one.
    template <typename... Args> TypeDescription& Constructor() {
        _constructors.push_back(Detail::MakeConstructor<T, Args...>());
        return *this;
    }
    // A dependency mark: the class initialises only once D is bound and,
    // when it is a module, initialised. May be given several times.
    template <typename D> TypeDescription& DependsOn() {
        _record.Marks.push_back(TypeKey::Of<D>());
        return *this;
    }
    // A base class whose dependency marks this class inherits.
    template <typename B> TypeDescription& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() names a class that is not a base");
        _record.Bases.push_back(TypeKey::Of<B>());
        return *this;
    }

    std::vector<ConstructorInfo> TakeConstructors() { return std::move(_constructors); }

private:
    Detail::TypeRecord& _record;
    std::vector<ConstructorInfo> _constructors;
};

namespace Detail {

template <typename T> void FillRecord(TypeRecord& record) {
    static_assert(std::is_class_v<T>, "type keys exist for classes and interfaces only");
    record.InstanceOf = [](const Bindable* obj) {
        return obj != nullptr && dynamic_cast<const T*>(obj) != nullptr;
    };
    record.ThrowPointer = [] { throw static_cast<T*>(nullptr); };
    record.CatchesPointerFrom = [](void (*thrower)()) {
        try {
            thrower();
        } catch (const volatile T*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    };
    std::vector<ConstructorInfo> constructors;
    if constexpr (requires(TypeDescription<T> & d) { T::DescribeType(d); }) {
        static_assert(std::is_same_v<decltype(&T::GetTypeKey), TypeKey (T::*)() const>,
                      "a described class must override GetTypeKey() to return TypeKey::Of<itself>()");
        TypeDescription<T> description(record);
        T::DescribeType(description);
        constructors = description.TakeConstructors();
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                  std::is_convertible_v<T*, Bindable*>) {
        if (constructors.empty()) {
            constructors.push_back(MakeConstructor<T>());
        }
    }
    record.Constructors = std::move(constructors);
}

} // namespace Detail
} // namespace Corvane::Core

template <> struct std::hash<Corvane::Core::TypeKey> {
    std::size_t operator()(const Corvane::Core::TypeKey& key) const noexcept { return key.Hash(); }
};
