#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordProfile.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

// Describing a record for the record format
// =========================================
//
// A record is a plain struct with default member values. Its coder is not
// written by hand: a trait table names the class id and, in wire order, the
// field index of every stored member. A root record (one stored or sent as a
// whole container) also names its container id.
//
//     struct GameTimeData {
//         std::int64_t Seconds = 0;
//         std::string Name;
//         List<StageTime> Stages;           // StageTime has RecordTraits too
//     };
//
//     template <>
//     struct Corvane::Serialization::RecordTraits<GameTimeData> {
//         static constexpr std::string_view Name = "GameTimeData";
//         static constexpr std::uint8_t ClassId = 8;
//         static constexpr auto Fields = FieldList(
//             Field(1, &GameTimeData::Seconds),
//             Field(2, &GameTimeData::Name),
//             Field(4, &GameTimeData::Stages));
//     };
//
//     template <>
//     struct Corvane::Serialization::ContainerTraits<GameTimeData> : Container<8> {};
//
// Then GeneratedContainer<GameTimeData> (GeneratedContainer.h) writes and
// reads whole containers, and GeneratedClass<GameTimeData> one bare record.
//
// Rules:
// - Fields are written in the order listed; indices are 1-255, unique within
//   the record and its bases, and never reused once a field is removed.
// - A derived record lists its own fields and names its base with
//   `using Base = AvatarModel;`; the base's fields follow its own on the wire.
//   A base that is never written alone needs only `Fields` (and `Base`).
// - Member types and their wire types:
//     bool 200, std::uint8_t 201, std::int16_t 202, std::uint16_t 203,
//     std::int32_t 204, std::uint32_t 205, std::int64_t 206,
//     std::uint64_t 207, std::string 208, float 213,
//     an enum: as its underlying integer type,
//     Array<T> 209, Bytes (= Array<std::uint8_t>) the byte array 209 201,
//     List<T> 210, Dictionary<K, V> 211 (keys: primitives, enums, strings),
//     another record (by value, never null) or std::shared_ptr to one (may
//     be null; see RecordProfile): its class id, which must be below 200
//     unless its family takes the ids 200-208 (below).
//   Anything else is a compile error that says so.
// - Empty strings and collections are written as count 0, like missing ones,
//   and read back empty.
// - Reading creates each record with its default values; fields that the
//   stored description lacks keep them, stored fields the reader does not
//   know, or stores under another type, are skipped by their stored
//   descriptor (read with the reader's type, such a field would misread it
//   and every value after it).
// - A class that the stored description lacks fails the read in every
//   profile: its bytes cannot be stepped over.
//
// Class ids 200-208. One stored family of records uses the numbers of the
// built-in codes bool to string as class ids, so a descriptor's code cannot
// say whether it is a record or a primitive. Every record of such a family
// declares
//     static constexpr bool ClassIdsAmongTypeCodes = true;
// and no other record may take those ids. A read whose root declares it
// matches a known field by index alone and reads it by its own type whatever
// single code is stored (collections still need their collection code), and
// refuses a field it would have to skip whose descriptor holds a code that is
// also a class of the same description block: skipping it as the primitive
// would misread it and everything after it.
//
// Limits. Whatever the writer writes, its reader reads back: the writer
// refuses (the safe calls return SerializeError with the message) what a
// reader would refuse, and never throws from a safe call.
// - Strings and byte arrays hold at most 65,535 bytes, collections 65,535
//   elements, a record 255 fields, a container's description 65,535 bytes.
// - Records and collections nest at most 64 levels, and so do the type
//   descriptors of fields, on writing and reading alike.
// - Class ids are distinct among the classes one container reaches: a reader
//   finds a class by its id alone.
// - A container of N bytes holds at most 8,388,608 + 128 * N values, each
//   record field, array or list element and dictionary key or value counting
//   one (ReadLimits in VaneSerializer.h). Only records without fields come
//   near it: they take no bytes, so up to 128 full lists of them fit in any
//   container. This bound is what keeps a small damaged or hostile file from
//   costing a reader millions of steps.
namespace Corvane::Serialization {

// Specialize for every record: Name, ClassId, Fields, optionally Base.
template <class T> struct RecordTraits {};

// Specialize for every root record, usually by deriving from Container.
template <class T> struct ContainerTraits {};

template <std::uint16_t Id, RecordProfile P = RecordProfile::Game, std::uint16_t Version = 1>
struct Container {
    static constexpr std::uint16_t ContainerId = Id;
    static constexpr RecordProfile Profile = P;
    static constexpr std::uint16_t ContainerVersion = Version;
};

template <class Owner, class Member> struct FieldDecl {
    static_assert(!std::is_function_v<Member>, "Field() takes a data member, not a member function");
    std::uint8_t Index;
    Member Owner::*Pointer;
};

// Never defined: a field index outside 1-255 names it in a constant
// expression, which the compiler reports with this name.
void FieldIndexMustBeFrom1To255();

template <class Owner, class Member>
consteval FieldDecl<Owner, Member> Field(int index, Member Owner::*pointer) {
    if (index < 1 || index > 255) {
        FieldIndexMustBeFrom1To255();
    }
    return {static_cast<std::uint8_t>(index), pointer};
}

// A record's fields in wire order. Not a std::tuple: every unit that sees a
// record header builds its field list, and a tuple's constructor constraints
// cost those units more compile time than the rest of the record code.
template <std::size_t I, class Decl> struct FieldSlot { Decl Value; };

template <class Indices, class... Decls> struct FieldPackOf;

template <std::size_t... I, class... Decls>
struct FieldPackOf<std::index_sequence<I...>, Decls...> : FieldSlot<I, Decls>... {
    static constexpr std::size_t Size = sizeof...(Decls);

    // Calls f with every field declaration, in order.
    template <class F> constexpr void Apply(F&& f) const {
        f(static_cast<const FieldSlot<I, Decls>&>(*this).Value...);
    }
};

template <class... Decls> using FieldPack = FieldPackOf<std::index_sequence_for<Decls...>, Decls...>;

template <class... Decls> consteval FieldPack<Decls...> FieldList(Decls... decls) {
    return FieldPack<Decls...>{{decls}...};
}

// A type whose RecordTraits has Name, ClassId and Fields.
template <class T>
concept SerializableRecord = requires {
    { RecordTraits<T>::Name } -> std::convertible_to<std::string_view>;
    { RecordTraits<T>::ClassId } -> std::convertible_to<std::uint8_t>;
    RecordTraits<T>::Fields;
};

// A record that is also written as a whole container.
template <class T>
concept RootRecord = SerializableRecord<T> && requires {
    { ContainerTraits<T>::ContainerId } -> std::convertible_to<std::uint16_t>;
};

} // namespace Corvane::Serialization
