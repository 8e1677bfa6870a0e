#pragma once

#include "storage/serialization/RecordProfile.h"
#include "storage/serialization/VaneSerializer.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The run-time tables that the generic record coder walks: one TypeInfo per
// member type, one ClassInfo per record class, one ContainerInfo per root.
// RecordBinding.h fills them from the RecordTraits declarations; the coder
// (RecordCoder.h) works on them with untyped pointers, so one non-template
// walk serves every record.
namespace Corvane::Serialization {

class ClassInfo;

enum class WireKind : std::uint8_t {
    Bool,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Float,
    String,        // std::string
    Record,        // a record held by value
    RecordPointer, // std::shared_ptr to a record, may be null
    Sequence,      // List<T> or Array<T>
    Dictionary,    // Dictionary<K, V>
};

// Reads the key and the value of one dictionary entry into objects the
// typed layer made.
class IEntryReader {
public:
    virtual ~IEntryReader() = default;
    virtual void ReadKey(void* key) = 0;
    virtual void ReadValue(void* value) = 0;
};

struct SequenceOps {
    std::size_t (*Count)(const void* sequence);
    // Replaces the content by count default elements.
    void (*Resize)(void* sequence, std::size_t count);
    // Element addresses; null for sequences of primitives, which go in bulk.
    const void* (*At)(const void* sequence, std::size_t i);
    void* (*MutableAt)(void* sequence, std::size_t i);
    // Sequences of primitives only: all elements after the count.
    void (*WritePrimitives)(WriteBuffer buffer, std::int32_t& position, const void* sequence);
    // Replaces the content by count elements; the caller has checked that
    // their bytes are there.
    void (*ReadPrimitives)(ReadBuffer buffer, std::int32_t& position, void* sequence, std::size_t count);
};

struct DictionaryOps {
    std::size_t (*Count)(const void* dictionary);
    const void* (*KeyAt)(const void* dictionary, std::size_t i);
    const void* (*ValueAt)(const void* dictionary, std::size_t i);
    // Replaces the content by count entries taken from the reader; a repeated
    // key throws ArgumentException.
    void (*Read)(void* dictionary, std::size_t count, IEntryReader& reader);
};

struct PointerOps {
    const void* (*Get)(const void* pointer);
    // Puts a new default record into the pointer and returns it.
    void* (*Emplace)(void* pointer);
};

struct TypeInfo {
    WireKind Kind;
    // The type code: 200-213, or the class id of a record.
    std::uint8_t Code;
    // Bytes of a primitive; 0 for every other kind.
    std::uint8_t Width = 0;
    ClassInfo* Class = nullptr;        // Record, RecordPointer
    const TypeInfo* Element = nullptr; // Sequence element, Dictionary key
    const TypeInfo* Value = nullptr;   // Dictionary value
    const SequenceOps* Sequence = nullptr;
    const DictionaryOps* Dictionary = nullptr;
    const PointerOps* Pointer = nullptr;

    bool IsPrimitive() const { return Width > 0; }
    bool IsRecord() const { return Kind == WireKind::Record || Kind == WireKind::RecordPointer; }
};

struct FieldInfo {
    std::uint8_t Index;
    const TypeInfo* Type;
    std::size_t Offset; // of the member within the record
};

class ClassInfo {
public:
    using Builder = void (*)(ClassInfo& info);

    ClassInfo(std::string_view name, std::uint8_t classId, Builder build, void (*reset)(void* record),
              const void* (*defaultRecord)(), bool idsAmongTypeCodes = false);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view Name() const { return _name; }
    std::uint8_t ClassId() const { return _classId; }
    // The class's family takes the class ids 200-208 (RecordTraits.h).
    bool IdsAmongTypeCodes() const { return _idsAmongTypeCodes; }

    // Builds the tables of this class and of every class it reaches, once;
    // any thread may call it. The accessors below need it done. Throws
    // InvalidOperationException for a class that cannot be written (a type
    // descriptor nested deeper than ReadLimits::MaxDepth), every time.
    void Prepare();

    // Fields in wire order: own fields, then the base's.
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FieldByIndex(std::uint8_t index) const {
        return _slotByIndex[index] < 0 ? nullptr : &_fields[static_cast<std::size_t>(_slotByIndex[index])];
    }
    // Bytes of the fixed-width fields, and the positions of the others.
    std::size_t FixedSize() const { return _fixedSize; }
    const std::vector<std::uint16_t>& VariableFields() const { return _variableFields; }
    // This class's description record: id, field count, index and type
    // descriptor per field.
    const std::vector<std::uint8_t>& DescriptionRecord() const { return _descriptionRecord; }

    void Reset(void* record) const { _reset(record); }
    const void* DefaultRecord() const { return _defaultRecord(); }

    static void* MemberOf(void* record, const FieldInfo& field) {
        return static_cast<unsigned char*>(record) + field.Offset;
    }
    static const void* MemberOf(const void* record, const FieldInfo& field) {
        return static_cast<const unsigned char*>(record) + field.Offset;
    }

    // Called by the typed layer while the class is built.
    void AddField(std::uint8_t index, const TypeInfo& type, std::size_t offset);

private:
    void BuildReachable(std::vector<ClassInfo*>& visited);
    void Finish();
    void Clear();

    std::string_view _name;
    std::uint8_t _classId;
    Builder _build;
    void (*_reset)(void*);
    const void* (*_defaultRecord)();
    bool _idsAmongTypeCodes;

    std::vector<FieldInfo> _fields;
    std::array<std::int16_t, 256> _slotByIndex{};
    std::size_t _fixedSize = 0;
    std::vector<std::uint16_t> _variableFields;
    std::vector<std::uint8_t> _descriptionRecord;
    bool _built = false; // guarded by the build lock
    std::atomic<bool> _ready{false};
};

class ContainerInfo {
public:
    // Throws InvalidOperationException when the root cannot be written: its
    // class cannot be prepared, the description passes 65,535 bytes, or two
    // classes it reaches share one class id.
    ContainerInfo(ClassInfo& root, std::uint16_t containerId, std::uint16_t containerVersion,
                  RecordProfile profile);

    const ClassInfo& Root() const { return _root; }
    std::uint16_t ContainerId() const { return _containerId; }
    std::uint16_t ContainerVersion() const { return _containerVersion; }
    RecordProfile Profile() const { return _profile; }
    // "<Record>GeneratedContainer", as error texts name the container.
    const std::string& Name() const { return _name; }
    // The description block: the root's class record and those of every
    // class it reaches, each once, depth first in field order.
    const std::vector<std::uint8_t>& Description() const { return _description; }

private:
    ClassInfo& _root;
    std::uint16_t _containerId;
    std::uint16_t _containerVersion;
    RecordProfile _profile;
    std::string _name;
    std::vector<std::uint8_t> _description;
};

// The TypeInfo of each primitive and of std::string.
const TypeInfo& PrimitiveTypeInfo(WireKind kind);

} // namespace Corvane::Serialization
