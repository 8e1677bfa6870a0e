#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Records shared by the record format tests. Each mirrors a case of the
// format: the 34-byte example and readers of it from other versions, the
// 37-byte nested list, a record holding every collection kind, a derived
// record, self-nesting records, records of both null-handling profiles and
// records without fields.
namespace Corvane::Serialization::Testing {

// "01 05 00" -> {0x01, 0x05, 0x00}; blanks are ignored, so adjacent string
// literals may be split anywhere between two bytes.
inline std::vector<std::uint8_t> Hex(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Container 5, class 5: index 1 an int, index 2 a string.
struct Example {
    std::int32_t Number = 0;
    std::string Text;
};

// The same class as an older reader saw it: only index 1.
struct ExampleNumberOnly {
    std::int32_t Number = 0;
};

// A newer reader: index 2 removed, index 3 added with a non-empty default.
struct ExampleWithValues {
    std::int32_t Number = 0;
    List<std::int32_t> Values{9};
};

// A reader that stores index 2 under another type than the writer did.
struct ExampleRetyped {
    std::int32_t Number = 0;
    std::int32_t Text = -1;
};

// Container 1, class 1: a list of class 2, which holds a string.
struct Item {
    std::string Name;
    bool operator==(const Item&) const = default;
};
struct Inventory {
    List<Item> Items;
};

// Class 7: every collection kind between an int and a trailing string.
struct Catalog {
    std::int32_t Number = 0;
    List<std::int32_t> Ints;
    Dictionary<std::string, std::int32_t> Counts;
    Array<Array<std::string>> Grid;
    Dictionary<std::uint32_t, List<Item>> Groups;
    Bytes Blob;
    std::string Tail;
};

// A catalog with something in every field.
Catalog SampleCatalog();

// Catalogs one past a limit of the writer each, with the writer's message.
struct CatalogPastALimit {
    const char* Name;
    Catalog Record;
    std::string Message;
};
std::vector<CatalogPastALimit> CatalogsPastTheLimits();

// Knows only the trailing string of Catalog.
struct CatalogTail {
    std::string Tail;
};

// Two lists of one class, described once.
struct Shelves {
    List<Item> Left;
    List<Item> Right;
};

struct BaseRecord {
    std::int32_t A = 0;
    std::int32_t B = 0;
};
struct DerivedRecord : BaseRecord {
    std::int32_t C = 0;
    std::int32_t D = 0;
};

enum class Colour : std::uint8_t { Red = 1, Green = 2 };

// Every primitive, an enum and a nested record by value.
struct AllKinds {
    bool Flag = false;
    std::uint8_t Byte = 0;
    std::int16_t Short = 0;
    std::uint16_t UShort = 0;
    std::int32_t Int = 0;
    std::uint32_t UInt = 0;
    std::int64_t Long = 0;
    std::uint64_t ULong = 0;
    float Real = 0;
    std::string Text;
    Colour Shade = Colour::Red;
    Item Inner;
    List<bool> Flags;
    Array<float> Reals;
    List<Colour> Shades;
    Dictionary<std::string, bool> Switches;
};

// A record that holds records of its own class.
struct TreeNode {
    std::string Name;
    List<std::shared_ptr<TreeNode>> Children;
};

// The same shape under the two null rules.
struct Avatar {
    std::uint32_t Id = 0;
};
struct GameAvatars {
    List<std::shared_ptr<Avatar>> Avatars;
};
struct ModuleAvatars {
    List<std::shared_ptr<Avatar>> Avatars;
};

// A record without fields: it takes no bytes, only its place.
struct Mark {
    bool operator==(const Mark&) const = default;
};
struct Marks {
    List<Mark> Items;
    bool operator==(const Marks&) const = default;
};
// Container 1, class 1: lists of lists of class 2, which has no fields.
struct MarkGrid {
    List<List<Mark>> Rows;
};
// Fieldless records in every kind of place.
struct MarkHolder {
    List<List<Mark>> Rows;
    List<Marks> Shelves;
    Dictionary<std::int32_t, Mark> Keyed;
    List<std::shared_ptr<Mark>> Pointers;
    Mark Single;
};

} // namespace Corvane::Serialization::Testing

namespace Corvane::Serialization {

namespace TR = Testing;

template <> struct RecordTraits<TR::Mark> {
    static constexpr std::string_view Name = "Mark";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList();
};

template <> struct RecordTraits<TR::Marks> {
    static constexpr std::string_view Name = "Marks";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &TR::Marks::Items));
};

template <> struct RecordTraits<TR::MarkGrid> {
    static constexpr std::string_view Name = "MarkGrid";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &TR::MarkGrid::Rows));
};
template <> struct ContainerTraits<TR::MarkGrid> : Container<1> {};

template <> struct RecordTraits<TR::MarkHolder> {
    static constexpr std::string_view Name = "MarkHolder";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(
        Field(1, &TR::MarkHolder::Rows), Field(2, &TR::MarkHolder::Shelves), Field(3, &TR::MarkHolder::Keyed),
        Field(4, &TR::MarkHolder::Pointers), Field(5, &TR::MarkHolder::Single));
};
template <> struct ContainerTraits<TR::MarkHolder> : Container<1> {};

template <> struct RecordTraits<TR::Example> {
    static constexpr std::string_view Name = "Example";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(1, &TR::Example::Number), Field(2, &TR::Example::Text));
};
template <> struct ContainerTraits<TR::Example> : Container<5> {};

template <> struct RecordTraits<TR::ExampleNumberOnly> {
    static constexpr std::string_view Name = "ExampleNumberOnly";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields = FieldList(Field(1, &TR::ExampleNumberOnly::Number));
};
template <> struct ContainerTraits<TR::ExampleNumberOnly> : Container<5> {};

template <> struct RecordTraits<TR::ExampleWithValues> {
    static constexpr std::string_view Name = "ExampleWithValues";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(1, &TR::ExampleWithValues::Number), Field(3, &TR::ExampleWithValues::Values));
};
template <> struct ContainerTraits<TR::ExampleWithValues> : Container<5> {};

template <> struct RecordTraits<TR::ExampleRetyped> {
    static constexpr std::string_view Name = "ExampleRetyped";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(1, &TR::ExampleRetyped::Number), Field(2, &TR::ExampleRetyped::Text));
};
template <> struct ContainerTraits<TR::ExampleRetyped> : Container<5> {};

template <> struct RecordTraits<TR::Item> {
    static constexpr std::string_view Name = "Item";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(Field(1, &TR::Item::Name));
};

template <> struct RecordTraits<TR::Inventory> {
    static constexpr std::string_view Name = "Inventory";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields = FieldList(Field(1, &TR::Inventory::Items));
};
template <> struct ContainerTraits<TR::Inventory> : Container<1> {};

template <> struct RecordTraits<TR::Catalog> {
    static constexpr std::string_view Name = "Catalog";
    static constexpr std::uint8_t ClassId = 7;
    static constexpr auto Fields =
        FieldList(Field(1, &TR::Catalog::Number), Field(2, &TR::Catalog::Ints),
                  Field(3, &TR::Catalog::Counts), Field(4, &TR::Catalog::Grid),
                  Field(5, &TR::Catalog::Groups), Field(6, &TR::Catalog::Blob), Field(7, &TR::Catalog::Tail));
};
template <> struct ContainerTraits<TR::Catalog> : Container<70> {};

template <> struct RecordTraits<TR::CatalogTail> {
    static constexpr std::string_view Name = "CatalogTail";
    static constexpr std::uint8_t ClassId = 7;
    static constexpr auto Fields = FieldList(Field(7, &TR::CatalogTail::Tail));
};
template <> struct ContainerTraits<TR::CatalogTail> : Container<70> {};

template <> struct RecordTraits<TR::Shelves> {
    static constexpr std::string_view Name = "Shelves";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields = FieldList(Field(1, &TR::Shelves::Left), Field(2, &TR::Shelves::Right));
};
template <> struct ContainerTraits<TR::Shelves> : Container<3> {};

template <> struct RecordTraits<TR::BaseRecord> {
    static constexpr auto Fields = FieldList(Field(1, &TR::BaseRecord::A), Field(2, &TR::BaseRecord::B));
};

template <> struct RecordTraits<TR::DerivedRecord> {
    using Base = TR::BaseRecord;
    static constexpr std::string_view Name = "DerivedRecord";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields =
        FieldList(Field(10, &TR::DerivedRecord::C), Field(11, &TR::DerivedRecord::D));
};
template <> struct ContainerTraits<TR::DerivedRecord> : Container<12> {};

template <> struct RecordTraits<TR::AllKinds> {
    static constexpr std::string_view Name = "AllKinds";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(
        Field(1, &TR::AllKinds::Flag), Field(2, &TR::AllKinds::Byte), Field(3, &TR::AllKinds::Short),
        Field(4, &TR::AllKinds::UShort), Field(5, &TR::AllKinds::Int), Field(6, &TR::AllKinds::UInt),
        Field(7, &TR::AllKinds::Long), Field(8, &TR::AllKinds::ULong), Field(9, &TR::AllKinds::Real),
        Field(10, &TR::AllKinds::Text), Field(11, &TR::AllKinds::Shade), Field(12, &TR::AllKinds::Inner),
        Field(13, &TR::AllKinds::Flags), Field(14, &TR::AllKinds::Reals), Field(15, &TR::AllKinds::Shades),
        Field(16, &TR::AllKinds::Switches));
};
template <> struct ContainerTraits<TR::AllKinds> : Container<13> {};

template <> struct RecordTraits<TR::TreeNode> {
    static constexpr std::string_view Name = "TreeNode";
    static constexpr std::uint8_t ClassId = 20;
    static constexpr auto Fields =
        FieldList(Field(1, &TR::TreeNode::Name), Field(2, &TR::TreeNode::Children));
};
template <> struct ContainerTraits<TR::TreeNode> : Container<20> {};

template <> struct RecordTraits<TR::Avatar> {
    static constexpr std::string_view Name = "Avatar";
    static constexpr std::uint8_t ClassId = 61;
    static constexpr auto Fields = FieldList(Field(1, &TR::Avatar::Id));
};

template <> struct RecordTraits<TR::GameAvatars> {
    static constexpr std::string_view Name = "GameAvatars";
    static constexpr std::uint8_t ClassId = 60;
    static constexpr auto Fields = FieldList(Field(1, &TR::GameAvatars::Avatars));
};
template <> struct ContainerTraits<TR::GameAvatars> : Container<6> {};

template <> struct RecordTraits<TR::ModuleAvatars> {
    static constexpr std::string_view Name = "ModuleAvatars";
    static constexpr std::uint8_t ClassId = 60;
    static constexpr auto Fields = FieldList(Field(1, &TR::ModuleAvatars::Avatars));
};
template <> struct ContainerTraits<TR::ModuleAvatars> : Container<6, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization

namespace Corvane::Serialization::Testing {

inline Catalog SampleCatalog() {
    Catalog catalog;
    catalog.Number = 3;
    catalog.Ints = {1, 2, 3};
    catalog.Counts = {{"x", 1}, {"y", 2}};
    catalog.Grid = {{"a", "b"}, {}, {"c"}};
    catalog.Groups = {{4u, {{"p"}, {"q"}}}, {5u, {}}};
    catalog.Blob = {1, 2, 3};
    catalog.Tail = "end";
    return catalog;
}

inline std::vector<CatalogPastALimit> CatalogsPastTheLimits() {
    std::vector<CatalogPastALimit> cases{
        {"string of 65,536 bytes", {}, "Try serialize too long string. length (bytes): 65536. limit: 65535"},
        {"list of 65,536 ints", {}, "Try serialize too long list. length: 65536. limit: 65535"},
        {"byte array of 65,536 bytes", {}, "Try serialize too long byte[]. length: 65536. limit: 65535"},
        {"dictionary of 65,536 entries",
         {},
         "Try serialize too long dictionary. length: 65536. limit: 65535"},
    };
    cases[0].Record.Tail = std::string(65536, 'x');
    cases[1].Record.Ints = List<std::int32_t>(65536);
    cases[2].Record.Blob = Bytes(65536);
    for (int key = 0; key <= 65535; ++key) {
        cases[3].Record.Counts.Add(std::to_string(key), key);
    }
    return cases;
}

} // namespace Corvane::Serialization::Testing
