/*
 * Lets untyped code read and write C++ objects through void pointers. TypeBinding gives a member
 * type its static TypeInfo, which for sequences, dictionaries and shared pointers refers to
 * functions that cast the pointer back to the real type. ClassOf creates the ClassInfo of a record
 * and hands it BuildClass, which checks the traits at compile time and adds the fields of the
 * record and its bases as byte offsets. ContainerOf joins that ClassInfo with the id, version and
 * profile of a root record.
 */
#pragma once

#include "core/di/ClassData.h"
#include "storage/serialization/RecordTables.h"
#include "storage/serialization/RecordTraits.h"
#include "storage/serialization/TypeCode.h"
#include "storage/serialization/VaneSerializer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The thin typed layer: turns RecordTraits declarations into the run-time
// tables of RecordTables.h. Everything here is small and instantiated once per
// member type or record; the walking itself is RecordCoder's untyped code.
namespace Corvane::Serialization {

namespace Detail {
// Depends on T, so an assertion on it fails only when the template around it is instantiated, not
// when it is parsed.
template <class T> inline constexpr bool AlwaysFalse = false;
// Declared ahead because the record binding takes the address of a ClassInfo before ClassOf is
// defined.
template <class T> ClassInfo& ClassOf();
// The flag is optional in the traits; a record that leaves it out must keep its class id below
// 200.
template <class T> constexpr bool ClassIdsAmongTypeCodes() {
    if constexpr (requires { RecordTraits<T>::ClassIdsAmongTypeCodes; }) {
        return RecordTraits<T>::ClassIdsAmongTypeCodes;
    } else {
        return false;
    }
}
} // namespace Detail

// TypeBinding<M>::Get() is the table of member type M. Unsupported types stop
// here with the message below.
template <class T> struct TypeBinding {
    static_assert(Detail::AlwaysFalse<T>,
                  "This member type has no wire form in the record format. Stored fields may be bool, "
                  "std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, "
                  "std::uint64_t, float, an enum over one of these, std::string, Array<T>, Bytes, List<T>, "
                  "Dictionary<K, V>, a record with RecordTraits<T> (Name, ClassId, Fields), or a "
                  "std::shared_ptr to such a record.");
    static const TypeInfo& Get(); // declared only, so the assertion above is the one error
};

#define TALLYRUN_PRIMITIVE_BINDING(CppType, Kind)                                                            \
    template <> struct TypeBinding<CppType> {                                                                \
        static const TypeInfo& Get() { return PrimitiveTypeInfo(WireKind::Kind); }                           \
    };
TALLYRUN_PRIMITIVE_BINDING(bool, Bool)
TALLYRUN_PRIMITIVE_BINDING(std::uint8_t, Byte)
TALLYRUN_PRIMITIVE_BINDING(std::int16_t, Short)
TALLYRUN_PRIMITIVE_BINDING(std::uint16_t, UShort)
TALLYRUN_PRIMITIVE_BINDING(std::int32_t, Int)
TALLYRUN_PRIMITIVE_BINDING(std::uint32_t, UInt)
TALLYRUN_PRIMITIVE_BINDING(std::int64_t, Long)
TALLYRUN_PRIMITIVE_BINDING(std::uint64_t, ULong)
TALLYRUN_PRIMITIVE_BINDING(float, Float)
TALLYRUN_PRIMITIVE_BINDING(std::string, String)
#undef TALLYRUN_PRIMITIVE_BINDING

template <class T>
requires std::is_enum_v<T>
struct TypeBinding<T> : TypeBinding<std::underlying_type_t<T>> {
};

// List and Array derive from std::vector but are types of their own, so they match their own
// specializations and not this one.
template <class T> struct TypeBinding<std::vector<T>> {
    static_assert(Detail::AlwaysFalse<T>,
                  "A std::vector member has no wire form: use List<T> (type code 210) or Array<T> (type code "
                  "209); Bytes is the byte array.");
    static const TypeInfo& Get();
};

namespace Detail {

// Decides in MakeOps between bulk transfer and access by element, and limits the key types of a
// dictionary. Enums count because they are written as their underlying type.
template <class T> inline constexpr bool IsPrimitiveMember = IsPrimitiveItem<T> || std::is_enum_v<T>;

// The trait is chosen first and its type read afterwards, so std::underlying_type is not evaluated
// for a type that is no enum. An enum over std::int16_t gives std::int16_t; float stays float.
template <class T>
using WireOf =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

// The pointers passed in must be addresses of a Seq itself, since the casts check nothing. Indices
// must be below Count, and an element address holds only until the sequence is resized.
template <class Seq, class E> struct SequenceAccess {
    static std::size_t Count(const void* sequence) { return static_cast<const Seq*>(sequence)->size(); }
    static void Resize(void* sequence, std::size_t count) {
        Seq& items = *static_cast<Seq*>(sequence);
        // Without the clear, resize would keep the old elements at the front, and their values
        // would show through wherever the input lacks a field.
        items.clear();
        items.resize(count);
    }
    static const void* At(const void* sequence, std::size_t i) {
        return &(*static_cast<const Seq*>(sequence))[i];
    }
    static void* MutableAt(void* sequence, std::size_t i) { return &(*static_cast<Seq*>(sequence))[i]; }
    static void WritePrimitives(WriteBuffer buffer, std::int32_t& position, const void* sequence) {
        const Seq& items = *static_cast<const Seq*>(sequence);
        // Plain bytes go as one block. An enum over std::uint8_t is a different type and takes the
        // loop instead.
        if constexpr (std::is_same_v<E, std::uint8_t>) {
            VaneSerializer::SerializeRaw(buffer, position, items.data(), items.size());
        } else {
            // Each item is taken by value, which also suits std::vector<bool>, whose elements
            // cannot be bound as ordinary references.
            for (const E item : items) {
                VaneSerializer::Serialize(buffer, position, static_cast<WireOf<E>>(item));
            }
        }
    }
    // Sizes the sequence before the first item is read and does not limit count itself; that is up
    // to the caller.
    static void ReadPrimitives(ReadBuffer buffer, std::int32_t& position, void* sequence, std::size_t count) {
        Resize(sequence, count);
        Seq& items = *static_cast<Seq*>(sequence);
        if constexpr (std::is_same_v<E, std::uint8_t>) {
            VaneSerializer::DeserializeRaw(buffer, position, items.data(), count);
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                items[i] = static_cast<E>(VaneSerializer::DeserializeItem<WireOf<E>>(buffer, position));
            }
        }
    }
    // Sequences of primitives (std::vector<bool> among them) go in bulk and
    // never hand out element addresses.
    static constexpr SequenceOps MakeOps() {
        // Whoever uses the table must expect one pair of null functions in either case. The choice
        // has to be made at compile time: naming At for a bool sequence would instantiate it, and
        // the bool it gets back has no address to return.
        if constexpr (IsPrimitiveMember<E>) {
            return {&Count, &Resize, nullptr, nullptr, &WritePrimitives, &ReadPrimitives};
        } else {
            return {&Count, &Resize, &At, &MutableAt, nullptr, nullptr};
        }
    }
    static constexpr SequenceOps Ops = MakeOps();
};

// Makes one table for each pair of sequence and element type, with a lasting address that other
// tables can point to. For List<Bytes> it has code 210, and its Element is the table of Bytes with
// code 209. The code counts only on the first call, so a sequence type must be passed the same one
// each time.
template <class Seq, class E> const TypeInfo& SequenceTypeInfo(std::uint8_t code) {
    static const TypeInfo info{.Kind = WireKind::Sequence,
                               .Code = code,
                               .Element = &TypeBinding<E>::Get(),
                               .Sequence = &SequenceAccess<Seq, E>::Ops};
    return info;
}

template <class K, class V> struct DictionaryAccess {
    using Items = Dictionary<K, V>;
    static std::size_t Count(const void* items) { return static_cast<const Items*>(items)->Count(); }
    // Position i follows the order in which entries were added, and KeyAt and ValueAt with the
    // same i belong to one entry.
    static const void* KeyAt(const void* items, std::size_t i) {
        return &static_cast<const Items*>(items)->EntryAt(i).first;
    }
    static const void* ValueAt(const void* items, std::size_t i) {
        return &static_cast<const Items*>(items)->EntryAt(i).second;
    }
    // Replaces the old content of the target. Key and value are read in turn, so the two reader
    // calls must keep this order.
    static void Read(void* target, std::size_t count, IEntryReader& reader) {
        Items& items = *static_cast<Items*>(target);
        items.Clear();
        items.Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Fresh objects for each entry keep values of the previous one from carrying over.
            K key{};
            V value{};
            reader.ReadKey(&key);
            reader.ReadValue(&value);
            // Add throws on a repeated key, so duplicate keys end the read with an exception
            // instead of the later value winning.
            items.Add(std::move(key), std::move(value));
        }
    }
    static constexpr DictionaryOps Ops{&Count, &KeyAt, &ValueAt, &Read};
};

template <class T> struct PointerAccess {
    // Gives null for an empty pointer, which the caller has to handle as an absent record.
    static const void* Get(const void* pointer) {
        return static_cast<const std::shared_ptr<T>*>(pointer)->get();
    }
    // Makes a new record instead of reusing the old one, so other holders of the old pointer see
    // no change. The slot owns the result; the returned address is only borrowed.
    static void* Emplace(void* pointer) {
        std::shared_ptr<T>& slot = *static_cast<std::shared_ptr<T>*>(pointer);
        slot = std::make_shared<T>();
        return slot.get();
    }
    static constexpr PointerOps Ops{&Get, &Emplace};
};

} // namespace Detail

template <class T> struct TypeBinding<List<T>> {
    static const TypeInfo& Get() { return Detail::SequenceTypeInfo<List<T>, T>(TypeCode::List); }
};

template <class T> struct TypeBinding<Array<T>> {
    static const TypeInfo& Get() { return Detail::SequenceTypeInfo<Array<T>, T>(TypeCode::Array); }
};

// In a dictionary's table Element describes the key and Value the value, whereas in a sequence's
// table Element describes the items.
template <class K, class V> struct TypeBinding<Dictionary<K, V>> {
    static_assert(Detail::IsPrimitiveMember<K> || std::is_same_v<K, std::string>,
                  "Dictionary keys must be primitives, enums or std::string");
    static const TypeInfo& Get() {
        static const TypeInfo info{.Kind = WireKind::Dictionary,
                                   .Code = TypeCode::Dictionary,
                                   .Element = &TypeBinding<K>::Get(),
                                   .Value = &TypeBinding<V>::Get(),
                                   .Dictionary = &Detail::DictionaryAccess<K, V>::Ops};
        return info;
    }
};

template <class T>
requires SerializableRecord<T>
struct TypeBinding<T> {
    // The class id goes into Code, where built-in types have their type code: a record with id 7
    // has 7 where a List has 210. The limit keeps the two apart.
    static_assert(
        RecordTraits<T>::ClassId < TypeCode::FirstDefault ||
            (Detail::ClassIdsAmongTypeCodes<T>() && RecordTraits<T>::ClassId <= TypeCode::String),
        "A record used as a field or element type needs a class id below 200: ids of 200 and above "
        "stand for the built-in types (200-208 only in a family that declares ClassIdsAmongTypeCodes)");
    // Only the address of the ClassInfo is needed, so a record that holds a List of its own type
    // simply refers back to the same ClassInfo.
    static const TypeInfo& Get() {
        static const TypeInfo info{
            .Kind = WireKind::Record, .Code = RecordTraits<T>::ClassId, .Class = &Detail::ClassOf<T>()};
        return info;
    }
};

// Takes code and class from the binding of the record itself, so the class id limit applies here
// too. Kind and the Pointer functions are what sets it apart from a record held by value.
template <class T> struct TypeBinding<std::shared_ptr<T>> {
    static_assert(SerializableRecord<T> && !std::is_const_v<T>,
                  "A std::shared_ptr member must point to a (non-const) record with RecordTraits<T> "
                  "(Name, ClassId, Fields)");
    static const TypeInfo& Get() {
        static const TypeInfo info{.Kind = WireKind::RecordPointer,
                                   .Code = TypeBinding<T>::Get().Code,
                                   .Class = TypeBinding<T>::Get().Class,
                                   .Pointer = &Detail::PointerAccess<T>::Ops};
        return info;
    }
};

namespace Detail {

template <class Traits>
concept HasBase = requires {
    typename Traits::Base;
};

// Checks the chain of bases first, so a wrong Base gives one clear error
// rather than a cascade from the field tables.
template <class C, class Traits> constexpr bool BasesAreValid() {
    // C stays the record being checked while Traits moves up the chain, so every base is tested
    // against the record itself.
    if constexpr (HasBase<Traits>) {
        using B = typename Traits::Base;
        static_assert(std::is_base_of_v<B, C>, "RecordTraits<T>::Base must name a base class of T");
        static_assert(
            requires { RecordTraits<B>::Fields; },
            "RecordTraits<T>::Base needs a RecordTraits<Base> specialization with Fields");
        // Asks the same conditions again because a compiler may go on after a failed assertion,
        // and the recursion would then add errors from traits without Fields.
        if constexpr (std::is_base_of_v<B, C> && requires { RecordTraits<B>::Fields; }) {
            return BasesAreValid<C, RecordTraits<B>>();
        } else {
            return false;
        }
    } else {
        return true;
    }
}

// Counts the record's own fields and those of its bases: 3 fields over a base with 2 give 5.
template <class Traits> constexpr std::size_t FieldCountOf() {
    constexpr std::size_t own = std::remove_cvref_t<decltype(Traits::Fields)>::Size;
    if constexpr (HasBase<Traits>) {
        return own + FieldCountOf<RecordTraits<typename Traits::Base>>();
    } else {
        return own;
    }
}

// Writes the record's own indices first, then those of each base. The position is shared through
// the recursion, and the array must have room for FieldCountOf<Traits> entries.
template <class Traits, std::size_t N>
constexpr void CollectIndices(std::array<std::uint8_t, N>& indices, std::size_t& at) {
    Traits::Fields.Apply([&](const auto&... decl) { ((indices[at++] = decl.Index), ...); });
    if constexpr (HasBase<Traits>) {
        CollectIndices<RecordTraits<typename Traits::Base>>(indices, at);
    }
}

// A record and its bases share one set of indices. With 1 and 4 in the record and 4 in its base,
// the third entry matches the second and the result is false. No fields at all count as unique.
template <class Traits> constexpr bool IndicesAreUnique() {
    constexpr std::size_t count = FieldCountOf<Traits>();
    std::array<std::uint8_t, count> indices{};
    std::size_t at = 0;
    CollectIndices<Traits>(indices, at);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (indices[i] == indices[j]) {
                return false;
            }
        }
    }
    return true;
}

template <class C, class Owner, class M>
void AddField(ClassInfo& info, const C& probe, const FieldDecl<Owner, M>& decl) {
    static_assert(std::is_base_of_v<Owner, C>,
                  "A Field() of RecordTraits<T> must name a member of T or of a base");
    static_assert(!std::is_const_v<M>, "A stored field cannot be const: reading assigns it");
    // Turns a pointer to a base's member into one to a member of C, so that the offset is measured
    // from the start of C. This conversion does not compile for a virtual base.
    M C::*member = decl.Pointer;
    const auto* record = reinterpret_cast<const unsigned char*>(std::addressof(probe));
    const auto* field = reinterpret_cast<const unsigned char*>(std::addressof(probe.*member));
    // If a base starts 16 bytes into C and the member lies 4 bytes into that base, the offset is
    // 20.
    info.AddField(decl.Index, TypeBinding<M>::Get(), static_cast<std::size_t>(field - record));
}

// Fields are added in the order of declaration, the record's own before those of its base, and not
// sorted by index.
template <class C, class Traits> void AddFieldsOf(ClassInfo& info, const C& probe) {
    Traits::Fields.Apply([&](const auto&... decl) { (AddField(info, probe, decl), ...); });
    if constexpr (HasBase<Traits>) {
        AddFieldsOf<C, RecordTraits<typename Traits::Base>>(info, probe);
    }
}

template <class T> void BuildClass(ClassInfo& info) {
    static_assert(
        std::is_default_constructible_v<T>,
        "A record needs a default constructor: reading creates every record with its default values");
    // With a wrong Base the checks and field tables below are left out, so only the errors from
    // BasesAreValid appear.
    if constexpr (BasesAreValid<T, RecordTraits<T>>()) {
        // Inherited fields count too: 200 fields over a base with 60 are refused.
        static_assert(FieldCountOf<RecordTraits<T>>() <= 255, "A record stores at most 255 fields");
        static_assert(IndicesAreUnique<RecordTraits<T>>(),
                      "Two stored fields of this record or of its bases share one field index");
        // Member offsets are taken from a real object, so members of bases
        // need no layout assumptions.
        const auto probe = std::make_unique<T>();
        AddFieldsOf<T, RecordTraits<T>>(info, *probe);
    }
}

// Assigns a default value in place, so the record keeps its address and T must be assignable.
template <class T> void ResetRecord(void* record) {
    *static_cast<T*>(record) = T{};
}

// One constant object per record type, made on the first call and shared by all callers.
template <class T> const void* DefaultRecord() {
    static const T record{};
    return &record;
}

// The local static keeps the address after the first call, so later calls skip the registry
// lookup. The functions handed over are the typed steps that ClassInfo cannot perform itself, as
// it knows the record only by address.
template <class T> ClassInfo& ClassOf() {
    static_assert(SerializableRecord<T>,
                  "This type has no RecordTraits<T> specialization with Name, ClassId and Fields (see "
                  "storage/serialization/RecordTraits.h)");
    static_assert(RecordTraits<T>::ClassId < TypeCode::FirstDefault ||
                      (ClassIdsAmongTypeCodes<T>() && RecordTraits<T>::ClassId <= TypeCode::String),
                  "Class ids of 200 and above stand for the built-in types; 200-208 only in a family that "
                  "declares ClassIdsAmongTypeCodes");
    // Kept by the type registry with T's record, made at the first use.
    static ClassInfo* const info = &Core::Detail::ClassData<ClassInfo>(typeid(T), [] {
        return std::make_unique<ClassInfo>(RecordTraits<T>::Name, RecordTraits<T>::ClassId, &BuildClass<T>,
                                           &ResetRecord<T>, &DefaultRecord<T>, ClassIdsAmongTypeCodes<T>());
    });
    return *info;
}

// Also works for a record that is no root: GeneratedClass asks for the profile of any record, and
// one that states none gets Game.
template <class T> constexpr RecordProfile ProfileOf() {
    if constexpr (requires { ContainerTraits<T>::Profile; }) {
        return ContainerTraits<T>::Profile;
    } else {
        return RecordProfile::Game;
    }
}

// Traits that state no ContainerVersion stand for version 1.
template <class T> constexpr std::uint16_t ContainerVersionOf() {
    if constexpr (requires { ContainerTraits<T>::ContainerVersion; }) {
        return ContainerTraits<T>::ContainerVersion;
    } else {
        return 1;
    }
}

// Built on the first call for T and kept afterwards. If the constructor throws, the static stays
// unset and the next call tries again.
template <class T> const ContainerInfo& ContainerOf() {
    static_assert(RootRecord<T>,
                  "Only a root record is written as a container: add ContainerTraits<T> (for example "
                  "`template <> struct ContainerTraits<T> : Container<5> {};`)");
    static const ContainerInfo info(ClassOf<T>(), ContainerTraits<T>::ContainerId, ContainerVersionOf<T>(),
                                    ProfileOf<T>());
    return info;
}

} // namespace Detail

} // namespace Corvane::Serialization
