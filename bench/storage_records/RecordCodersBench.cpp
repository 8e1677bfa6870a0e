// Encode and decode speed of record containers: one record of 100 fields,
// and lists of small records from 100 to 10,000 elements (cost should grow
// linearly with the element count, so MB/s stays flat).

#include "storage/serialization/GeneratedContainer.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Serialization;

// 40 ints, 20 longs, 10 floats, 10 bools and 20 short strings.
struct WideRecord {
    // The empty initializers give a default-constructed record zeros, false and empty strings
    // instead of indeterminate values. MakeWide then assigns F1 to F100, so no member keeps its
    // default by omission.
    std::int32_t F1{};
    std::int32_t F2{};
    std::int32_t F3{};
    std::int32_t F4{};
    std::int32_t F5{};
    std::int32_t F6{};
    std::int32_t F7{};
    std::int32_t F8{};
    std::int32_t F9{};
    std::int32_t F10{};
    std::int32_t F11{};
    std::int32_t F12{};
    std::int32_t F13{};
    std::int32_t F14{};
    std::int32_t F15{};
    std::int32_t F16{};
    std::int32_t F17{};
    std::int32_t F18{};
    std::int32_t F19{};
    std::int32_t F20{};
    std::int32_t F21{};
    std::int32_t F22{};
    std::int32_t F23{};
    std::int32_t F24{};
    std::int32_t F25{};
    std::int32_t F26{};
    std::int32_t F27{};
    std::int32_t F28{};
    std::int32_t F29{};
    std::int32_t F30{};
    std::int32_t F31{};
    std::int32_t F32{};
    std::int32_t F33{};
    std::int32_t F34{};
    std::int32_t F35{};
    std::int32_t F36{};
    std::int32_t F37{};
    std::int32_t F38{};
    std::int32_t F39{};
    std::int32_t F40{};
    std::int64_t F41{};
    std::int64_t F42{};
    std::int64_t F43{};
    std::int64_t F44{};
    std::int64_t F45{};
    std::int64_t F46{};
    std::int64_t F47{};
    std::int64_t F48{};
    std::int64_t F49{};
    std::int64_t F50{};
    std::int64_t F51{};
    std::int64_t F52{};
    std::int64_t F53{};
    std::int64_t F54{};
    std::int64_t F55{};
    std::int64_t F56{};
    std::int64_t F57{};
    std::int64_t F58{};
    std::int64_t F59{};
    std::int64_t F60{};
    float F61{};
    float F62{};
    float F63{};
    float F64{};
    float F65{};
    float F66{};
    float F67{};
    float F68{};
    float F69{};
    float F70{};
    bool F71{};
    bool F72{};
    bool F73{};
    bool F74{};
    bool F75{};
    bool F76{};
    bool F77{};
    bool F78{};
    bool F79{};
    bool F80{};
    std::string F81{};
    std::string F82{};
    std::string F83{};
    std::string F84{};
    std::string F85{};
    std::string F86{};
    std::string F87{};
    std::string F88{};
    std::string F89{};
    std::string F90{};
    std::string F91{};
    std::string F92{};
    std::string F93{};
    std::string F94{};
    std::string F95{};
    std::string F96{};
    std::string F97{};
    std::string F98{};
    std::string F99{};
    std::string F100{};
};

// Element type of the list benchmarks. It has field traits but no ContainerTraits, because it is
// encoded only as an element of SmallRecords and is not handed to GeneratedContainer itself.
struct SmallRecord {
    std::uint32_t Id = 0;
    std::string Name;
    bool Flag = false;
    std::int64_t Time = 0;
};

// Wraps the list in a record of its own, since Encode and Decode pass GeneratedContainer a type
// that has both RecordTraits and ContainerTraits.
struct SmallRecords {
    List<SmallRecord> Items;
};

} // namespace

// An explicit specialization has to stand in a namespace that encloses the primary template, which
// an unnamed namespace does not. That is why the unnamed namespace closes before the traits and
// opens again after them. The specializations must also come before the first use that would
// instantiate the templates, so they precede Encode and Decode.
template <> struct Corvane::Serialization::RecordTraits<WideRecord> {
    static constexpr std::string_view Name = "WideRecord";
    // Equal to the argument of Container<1> below, just as SmallRecords pairs 3 with Container<3>.
    // The ids 1, 2 and 3 are distinct among the records here, and the type limits an id to 0
    // through 255.
    static constexpr std::uint8_t ClassId = 1;
    // Pairs each field number with a pointer to member, so the member's type is known at compile
    // time and no type needs to be spelled here. The numbers run from 1 to 100 without a gap or
    // repeat, and number N goes with member FN. A member added to the struct but not to this list
    // would be set by MakeWide yet not described to the serializer.
    static constexpr auto Fields =
        FieldList(Field(1, &WideRecord::F1), Field(2, &WideRecord::F2), Field(3, &WideRecord::F3),
                  Field(4, &WideRecord::F4), Field(5, &WideRecord::F5), Field(6, &WideRecord::F6),
                  Field(7, &WideRecord::F7), Field(8, &WideRecord::F8), Field(9, &WideRecord::F9),
                  Field(10, &WideRecord::F10), Field(11, &WideRecord::F11), Field(12, &WideRecord::F12),
                  Field(13, &WideRecord::F13), Field(14, &WideRecord::F14), Field(15, &WideRecord::F15),
                  Field(16, &WideRecord::F16), Field(17, &WideRecord::F17), Field(18, &WideRecord::F18),
                  Field(19, &WideRecord::F19), Field(20, &WideRecord::F20), Field(21, &WideRecord::F21),
                  Field(22, &WideRecord::F22), Field(23, &WideRecord::F23), Field(24, &WideRecord::F24),
                  Field(25, &WideRecord::F25), Field(26, &WideRecord::F26), Field(27, &WideRecord::F27),
                  Field(28, &WideRecord::F28), Field(29, &WideRecord::F29), Field(30, &WideRecord::F30),
                  Field(31, &WideRecord::F31), Field(32, &WideRecord::F32), Field(33, &WideRecord::F33),
                  Field(34, &WideRecord::F34), Field(35, &WideRecord::F35), Field(36, &WideRecord::F36),
                  Field(37, &WideRecord::F37), Field(38, &WideRecord::F38), Field(39, &WideRecord::F39),
                  Field(40, &WideRecord::F40), Field(41, &WideRecord::F41), Field(42, &WideRecord::F42),
                  Field(43, &WideRecord::F43), Field(44, &WideRecord::F44), Field(45, &WideRecord::F45),
                  Field(46, &WideRecord::F46), Field(47, &WideRecord::F47), Field(48, &WideRecord::F48),
                  Field(49, &WideRecord::F49), Field(50, &WideRecord::F50), Field(51, &WideRecord::F51),
                  Field(52, &WideRecord::F52), Field(53, &WideRecord::F53), Field(54, &WideRecord::F54),
                  Field(55, &WideRecord::F55), Field(56, &WideRecord::F56), Field(57, &WideRecord::F57),
                  Field(58, &WideRecord::F58), Field(59, &WideRecord::F59), Field(60, &WideRecord::F60),
                  Field(61, &WideRecord::F61), Field(62, &WideRecord::F62), Field(63, &WideRecord::F63),
                  Field(64, &WideRecord::F64), Field(65, &WideRecord::F65), Field(66, &WideRecord::F66),
                  Field(67, &WideRecord::F67), Field(68, &WideRecord::F68), Field(69, &WideRecord::F69),
                  Field(70, &WideRecord::F70), Field(71, &WideRecord::F71), Field(72, &WideRecord::F72),
                  Field(73, &WideRecord::F73), Field(74, &WideRecord::F74), Field(75, &WideRecord::F75),
                  Field(76, &WideRecord::F76), Field(77, &WideRecord::F77), Field(78, &WideRecord::F78),
                  Field(79, &WideRecord::F79), Field(80, &WideRecord::F80), Field(81, &WideRecord::F81),
                  Field(82, &WideRecord::F82), Field(83, &WideRecord::F83), Field(84, &WideRecord::F84),
                  Field(85, &WideRecord::F85), Field(86, &WideRecord::F86), Field(87, &WideRecord::F87),
                  Field(88, &WideRecord::F88), Field(89, &WideRecord::F89), Field(90, &WideRecord::F90),
                  Field(91, &WideRecord::F91), Field(92, &WideRecord::F92), Field(93, &WideRecord::F93),
                  Field(94, &WideRecord::F94), Field(95, &WideRecord::F95), Field(96, &WideRecord::F96),
                  Field(97, &WideRecord::F97), Field(98, &WideRecord::F98), Field(99, &WideRecord::F99),
                  Field(100, &WideRecord::F100));
};
// Needed beside RecordTraits because WideRecord is a top-level type here: Encode and Decode
// instantiate GeneratedContainer<WideRecord>.
template <> struct Corvane::Serialization::ContainerTraits<WideRecord> : Container<1> {};

template <> struct Corvane::Serialization::RecordTraits<SmallRecord> {
    static constexpr std::string_view Name = "SmallRecord";
    static constexpr std::uint8_t ClassId = 2;
    // Numbers follow the declaration order of the struct, but the link is the member pointer, not
    // the position, so reordering the struct's members leaves this pairing intact.
    static constexpr auto Fields = FieldList(Field(1, &SmallRecord::Id), Field(2, &SmallRecord::Name),
                                             Field(3, &SmallRecord::Flag), Field(4, &SmallRecord::Time));
};

template <> struct Corvane::Serialization::RecordTraits<SmallRecords> {
    static constexpr std::string_view Name = "SmallRecords";
    static constexpr std::uint8_t ClassId = 3;
    // The single field is the list itself; its elements are described by the SmallRecord traits
    // above, which is why those come first.
    static constexpr auto Fields = FieldList(Field(1, &SmallRecords::Items));
};
template <> struct Corvane::Serialization::ContainerTraits<SmallRecords> : Container<3> {};

namespace {

// Builds the same record on each call, with values derived from the field number and nothing
// random, so encode and decode runs work on identical data and their sizes can be compared between
// runs.
WideRecord MakeWide() {
    WideRecord record;
    // Integer member FN holds (N - 1) * 1000 + 7, so F1 is 7 and F40 is 39 * 1000 + 7 = 39007.
    // None of them is zero, so no integer equals its default.
    record.F1 = 7;
    record.F2 = 1007;
    record.F3 = 2007;
    record.F4 = 3007;
    record.F5 = 4007;
    record.F6 = 5007;
    record.F7 = 6007;
    record.F8 = 7007;
    record.F9 = 8007;
    record.F10 = 9007;
    record.F11 = 10007;
    record.F12 = 11007;
    record.F13 = 12007;
    record.F14 = 13007;
    record.F15 = 14007;
    record.F16 = 15007;
    record.F17 = 16007;
    record.F18 = 17007;
    record.F19 = 18007;
    record.F20 = 19007;
    record.F21 = 20007;
    record.F22 = 21007;
    record.F23 = 22007;
    record.F24 = 23007;
    record.F25 = 24007;
    record.F26 = 25007;
    record.F27 = 26007;
    record.F28 = 27007;
    record.F29 = 28007;
    record.F30 = 29007;
    record.F31 = 30007;
    record.F32 = 31007;
    record.F33 = 32007;
    record.F34 = 33007;
    record.F35 = 34007;
    record.F36 = 35007;
    record.F37 = 36007;
    record.F38 = 37007;
    record.F39 = 38007;
    record.F40 = 39007;
    // The 64-bit members continue the same formula, up to F60 = 59007. The values would also fit
    // in 32 bits, so the upper half of each is zero; larger values would be needed to exercise the
    // full width.
    record.F41 = 40007;
    record.F42 = 41007;
    record.F43 = 42007;
    record.F44 = 43007;
    record.F45 = 44007;
    record.F46 = 45007;
    record.F47 = 46007;
    record.F48 = 47007;
    record.F49 = 48007;
    record.F50 = 49007;
    record.F51 = 50007;
    record.F52 = 51007;
    record.F53 = 52007;
    record.F54 = 53007;
    record.F55 = 54007;
    record.F56 = 55007;
    record.F57 = 56007;
    record.F58 = 57007;
    record.F59 = 58007;
    record.F60 = 59007;
    // Float member FN holds N - 1 + 0.5, so F61 is 60.5. Halves of this size are exactly
    // representable in a float, so no rounding enters the data.
    record.F61 = 60.5f;
    record.F62 = 61.5f;
    record.F63 = 62.5f;
    record.F64 = 63.5f;
    record.F65 = 64.5f;
    record.F66 = 65.5f;
    record.F67 = 66.5f;
    record.F68 = 67.5f;
    record.F69 = 68.5f;
    record.F70 = 69.5f;
    // Alternates with the field number: odd members are false, even ones true. The five false
    // values equal the member default, unlike the numbers and strings around them.
    record.F71 = false;
    record.F72 = true;
    record.F73 = false;
    record.F74 = true;
    record.F75 = false;
    record.F76 = true;
    record.F77 = false;
    record.F78 = true;
    record.F79 = false;
    record.F80 = true;
    // Each text ends in N - 1 padded to three digits, which keeps the length at 16 characters.
    // That is one more than the 15 that libstdc++ and the Microsoft library hold inside a
    // std::string, so with those a decoded string costs a heap allocation. Shortening the text by
    // one character would change what the decode benchmark measures.
    record.F81 = "value number 080";
    record.F82 = "value number 081";
    record.F83 = "value number 082";
    record.F84 = "value number 083";
    record.F85 = "value number 084";
    record.F86 = "value number 085";
    record.F87 = "value number 086";
    record.F88 = "value number 087";
    record.F89 = "value number 088";
    record.F90 = "value number 089";
    record.F91 = "value number 090";
    record.F92 = "value number 091";
    record.F93 = "value number 092";
    record.F94 = "value number 093";
    record.F95 = "value number 094";
    record.F96 = "value number 095";
    record.F97 = "value number 096";
    record.F98 = "value number 097";
    record.F99 = "value number 098";
    record.F100 = "value number 099";
    return record;
}

// Derives each element from its index, so a given count yields the same list in both directions.
// The count must not be negative, because it is converted to an unsigned size for the reserve.
SmallRecords MakeSmall(std::int64_t count) {
    SmallRecords records;
    // Sizes the list once up front. This belongs to the setup, which runs before the timed loop,
    // so it does not enter the encode figures.
    records.Items.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // For i = 3 this appends {3, "item 3", true, 1700000003}, and for i = 4 the flag is false,
        // as 4 % 3 is 1. The names grow with the digits, from 6 characters for "item 0" to 9 for
        // "item 9999", so the text per element is slightly longer in larger lists. They still fit
        // the inline buffer of the common std::string implementations, in contrast to the strings
        // of MakeWide.
        records.Items.push_back(
            {static_cast<std::uint32_t>(i), "item " + std::to_string(i), i % 3 == 0, 1700000000 + i});
    }
    return records;
}

// Times serialization alone: the caller has already built the record, and the loop only reads it
// through the const reference. The same record is encoded on each pass, so the size kept from the
// last pass stands for the whole run.
template <class T> void Encode(benchmark::State& state, const T& record) {
    // Declared outside the loop because the vector it measures is gone once a pass ends, while the
    // rate is computed after the loop.
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The vector is created and destroyed within the pass, so its allocation and release are
        // part of the measured time.
        std::vector<std::uint8_t> written = GeneratedContainer<T>::SerializeContainer(record);
        bytes = written.size();
        // Makes the buffer pointer count as used; otherwise the compiler could drop work whose
        // result nobody reads.
        benchmark::DoNotOptimize(written.data());
    }
    // The library expects the total over the run, not the size of one pass: 2,000 bytes over 1,000
    // iterations is given as 2,000,000, which it divides by the elapsed time. The cast keeps the
    // product signed, like the iteration count.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    // A plain counter is reported as it stands, neither divided by time nor by iterations, so it
    // shows the size of one container.
    state.counters["container_bytes"] = static_cast<double>(bytes);
}

// Serializes once before the loop and decodes those same bytes on each pass, so encoding does not
// enter the time. Input that came from anywhere but SerializeContainer of the same T is not
// exercised.
template <class T> void Decode(benchmark::State& state, const T& record) {
    const std::vector<std::uint8_t> written = GeneratedContainer<T>::SerializeContainer(record);
    for (auto _ : state) {
        // The decoded object is destroyed at the end of the pass, so the time covers freeing its
        // strings and list elements as well as building them.
        T read = GeneratedContainer<T>::DeserializeContainer(written);
        benchmark::DoNotOptimize(&read);
    }
    // Counts encoded bytes, as Encode does, rather than the size of the object in memory, so that
    // the two rates can be set side by side.
    state.SetBytesProcessed(static_cast<std::int64_t>(written.size()) * state.iterations());
    state.counters["container_bytes"] = static_cast<double>(written.size());
}

void BM_EncodeRecordOf100Fields(benchmark::State& state) {
    // The temporary record lives until the full call ends, so the reference Encode holds stays
    // valid throughout the loop. The template argument is deduced from it.
    Encode(state, MakeWide());
}
void BM_DecodeRecordOf100Fields(benchmark::State& state) {
    Decode(state, MakeWide());
}
void BM_EncodeListOfSmallRecords(benchmark::State& state) {
    // range(0) is the value given by Arg in the registration below and becomes the element count
    // of the list.
    Encode(state, MakeSmall(state.range(0)));
}
void BM_DecodeListOfSmallRecords(benchmark::State& state) {
    Decode(state, MakeSmall(state.range(0)));
}

BENCHMARK(BM_EncodeRecordOf100Fields);
BENCHMARK(BM_DecodeRecordOf100Fields);
// Each Arg registers a separate run of the same function, so the list is rebuilt for each size and
// container_bytes is reported per size.
BENCHMARK(BM_EncodeListOfSmallRecords)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_DecodeListOfSmallRecords)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
