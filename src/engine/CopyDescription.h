#pragma once

#include "engine/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Describing a component for copying
// ==================================
//
// Object::Instantiate copies a tree component by component, and no component
// writes its own copy: each class lists once, next to its fields, what a copy
// takes over, in order, and which of those fields point at engine objects.
//
//     class ScrollRect : public Behaviour {
//     public:
//         static void DescribeCopy(CopyDescription<ScrollRect>& d);
//         ...
//     };
//
//     // ScrollRect.cpp
//     void ScrollRect::DescribeCopy(CopyDescription<ScrollRect>& d) {
//         d.Base<Behaviour>()
//             .Reference(&ScrollRect::_content)
//             .Field(&ScrollRect::_horizontal);
//     }
//
// Rules:
// - DescribeCopy is a public static member taking CopyDescription<Itself>&,
//   defined in the class's .cpp: every field listed instantiates copy code,
//   which each unit that sees an inline description compiles again (a
//   class that lives in one .cpp defines it in the class).
//   A class without its own cannot be copied, even when a base has one:
//   copying it throws NotSupportedException "This component cannot be
//   copied: " and the class's full name. A class that adds no field still
//   describes itself, with `d.Base<Graphic>();`.
// - Base<B>() takes over B's fields first. The copy is made with the class's
//   public parameterless constructor, then its fields are assigned.
// - Field: a value, copied by assignment (arrays element by element).
//   Reference: a T* or Handle<T> to an engine object. Once the whole tree is
//   copied, a reference to an object inside the copied tree points at that
//   object's copy; one outside it still points at the same object.
// - What is not listed starts as in a new object: run-time state (a
//   velocity, a drag under way), caches, events and their subscribers.
// - The tree itself (parent, children, the component list, the active state)
//   is copied by Instantiate, not described.
namespace Corvane::Engine {

class Component;

// Maps the objects of a copied tree to their copies.
class CloneMap {
public:
    void Add(const Object* original, Object* copy);
    // The copy of `original` when it was part of the copied tree, else `original`.
    template <typename T> T* Map(T* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

// What the copier knows of one described class; built by CopyDescription.
// Its constructors, assignments and destructor are in CopyDescription.cpp,
// and so are ComponentClass's: every unit that adds a component builds that
// component's class, and inline ones made each of them compile the lists'
// and the optional's operations again.
struct ComponentCopier {
    std::shared_ptr<Component> (*Make)() = nullptr;
    std::vector<std::function<void(const Component& from, Component& to)>> Values;
    std::vector<std::function<void(Component& copy, const CloneMap& map)>> References;

    ComponentCopier();
    ComponentCopier(ComponentCopier&& other) noexcept;
    ComponentCopier& operator=(ComponentCopier&& other) noexcept;
    ~ComponentCopier();
};

// The class of a component as the engine keeps it: its run-time type, and
// its copier when the class describes itself.
struct ComponentClass {
    const std::type_info* Type = nullptr;
    std::optional<ComponentCopier> Copier;

    ComponentClass();
    ComponentClass(ComponentClass&& other) noexcept;
    ComponentClass& operator=(ComponentClass&& other) noexcept;
    ~ComponentClass();
};

template <typename T> class CopyDescription {
public:
    explicit CopyDescription(ComponentCopier& copier) : _copier(copier) {}

    template <typename B> CopyDescription& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "Base<B>() names a class that is not a base");
        CopyDescription<B> base(_copier);
        B::DescribeCopy(base);
        return *this;
    }

    template <typename M> CopyDescription& Field(M T::*member) {
        _copier.Values.push_back([member](const Component& from, Component& to) {
            const M& source = static_cast<const T&>(from).*member;
            M& target = static_cast<T&>(to).*member;
            if constexpr (std::is_array_v<M>) {
                std::copy(std::begin(source), std::end(source), std::begin(target));
            } else {
                target = source;
            }
        });
        return *this;
    }

    template <typename O> CopyDescription& Reference(O* T::*member) {
        Field(member);
        _copier.References.push_back([member](Component& copy, const CloneMap& map) {
            O*& target = static_cast<T&>(copy).*member;
            target = map.Map(target);
        });
        return *this;
    }

    template <typename O> CopyDescription& Reference(Handle<O> T::*member) {
        Field(member);
        _copier.References.push_back([member](Component& copy, const CloneMap& map) {
            Handle<O>& target = static_cast<T&>(copy).*member;
            target = Handle<O>(map.Map(target.Get()));
        });
        return *this;
    }

    // A list of references: each element is mapped as Reference maps one.
    template <typename O> CopyDescription& Reference(std::vector<Handle<O>> T::*member) {
        Field(member);
        _copier.References.push_back([member](Component& copy, const CloneMap& map) {
            for (Handle<O>& target : static_cast<T&>(copy).*member) {
                target = Handle<O>(map.Map(target.Get()));
            }
        });
        return *this;
    }

    // A field that holds references inside it (a list of structs with
    // handles, say): copied by assignment, then `remap` maps each of them,
    // usually with `map.Map`, as Reference maps one.
    template <typename M>
    CopyDescription& Mapped(M T::*member,
                            std::type_identity_t<void (*)(M& value, const CloneMap& map)> remap) {
        Field(member);
        _copier.References.push_back([member, remap](Component& copy, const CloneMap& map) {
            remap(static_cast<T&>(copy).*member, map);
        });
        return *this;
    }

private:
    ComponentCopier& _copier;
};

namespace Detail {
template <typename T> std::shared_ptr<Component> MakeForCopy() {
    return std::make_shared<T>();
}
template <typename T> void DescribeForCopy(ComponentCopier& copier) {
    CopyDescription<T> description(copier);
    T::DescribeCopy(description);
}
// The class of `type`; with `make`, a copier that `make` creates and
// `describe` fills.
ComponentClass MakeComponentClass(const std::type_info& type, std::shared_ptr<Component> (*make)(),
                                  void (*describe)(ComponentCopier&));
} // namespace Detail

template <typename T> const ComponentClass& ComponentClassOf() {
    if constexpr (requires(CopyDescription<T> & d) { T::DescribeCopy(d); }) {
        static const ComponentClass made =
            Detail::MakeComponentClass(typeid(T), &Detail::MakeForCopy<T>, &Detail::DescribeForCopy<T>);
        return made;
    } else {
        static const ComponentClass made = Detail::MakeComponentClass(typeid(T), nullptr, nullptr);
        return made;
    }
}

} // namespace Corvane::Engine
