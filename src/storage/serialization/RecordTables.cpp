/*
 * Builds and checks the tables that describe record classes and containers. Constructing a
 * ContainerInfo prepares its root class, which runs the builders of the classes it reaches under
 * one shared lock, and then joins their description records into one block. Classes are marked
 * ready after the whole reachable set is built, so later Prepare calls return without the lock.
 * Field count, field indexes, nesting depth, class ids and description size are checked along the
 * way, and a violation throws InvalidOperationException.
 */
#include "storage/serialization/RecordTables.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/di/ClassData.h"
#include "storage/serialization/TypeCode.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Corvane::Serialization {

namespace {

// Class tables are built on first use; one lock for all of them keeps two
// threads from building a shared nested class at once. The type registry
// keeps it with the tables; it is not the registry's own lock, which the
// tables a build reaches take while they are made.
struct ClassBuildLock {
    std::mutex Mutex;
};
std::mutex& BuildLock() {
    return Core::Detail::ClassData<ClassBuildLock>(typeid(ClassInfo),
                                                   [] { return std::make_unique<ClassBuildLock>(); })
        .Mutex;
}

// Appends the type descriptor; returns how deep it nests (0 for one code), as
// the reader measures it.
int AppendDescriptor(std::vector<std::uint8_t>& out, const TypeInfo& type) {
    // The code goes before its parts, and a key before its value. A dictionary from strings to
    // lists of ints appends four codes and returns 1 + max(0, 1) = 2.
    out.push_back(type.Code);
    if (type.Kind == WireKind::Sequence) {
        return 1 + AppendDescriptor(out, *type.Element);
    }
    if (type.Kind == WireKind::Dictionary) {
        const int key = AppendDescriptor(out, *type.Element);
        const int value = AppendDescriptor(out, *type.Value);
        return 1 + std::max(key, value);
    }
    // A record adds just its class id and its fields are not entered, so classes that refer to
    // each other cannot make this recursion endless.
    return 0;
}

// Visits the classes named in the type itself, through nested lists and dictionaries. It does not
// enter a class's fields; the visitors do that and stop at classes they have already met.
template <class Visit> void ForEachClassIn(const TypeInfo& type, Visit& visit) {
    if (type.IsRecord()) {
        visit(*type.Class);
    } else if (type.Kind == WireKind::Sequence) {
        ForEachClassIn(*type.Element, visit);
    } else if (type.Kind == WireKind::Dictionary) {
        ForEachClassIn(*type.Element, visit);
        ForEachClassIn(*type.Value, visit);
    }
}

// The classes of one container, by id. A reader finds a class by its id
// alone, so two classes under one id would be read by one description.
using DescribedClasses = std::array<const ClassInfo*, 256>;

void GatherDescription(const ClassInfo& root, const ClassInfo& info, DescribedClasses& described,
                       std::vector<std::uint8_t>& out) {
    if (const ClassInfo* known = described[info.ClassId()]; known != nullptr) {
        // Meeting the same class again is normal, for a shared or a recursive class, and adds
        // nothing. A different class under the same id is the error.
        if (known != &info) {
            throw Base::InvalidOperationException(
                Base::Format("[Serializer] '{0}' and '{1}' both use class id {2} in a container of '{3}'",
                             known->Name(), info.Name(), info.ClassId(), root.Name()));
        }
        return;
    }
    // Entered before the fields are followed, so that a class that reaches itself ends at the
    // check above. The record is appended before those of the fields: if A holds B and C, and B
    // holds C, the order is A, B, C.
    described[info.ClassId()] = &info;
    out.insert(out.end(), info.DescriptionRecord().begin(), info.DescriptionRecord().end());
    auto visit = [&](const ClassInfo& used) { GatherDescription(root, used, described, out); };
    for (const FieldInfo& field : info.Fields()) {
        ForEachClassIn(*field.Type, visit);
    }
}

} // namespace

ClassInfo::ClassInfo(std::string_view name, std::uint8_t classId, Builder build, void (*reset)(void* record),
                     const void* (*defaultRecord)(), bool idsAmongTypeCodes)
    : _name(name), _classId(classId), _build(build), _reset(reset), _defaultRecord(defaultRecord),
      _idsAmongTypeCodes(idsAmongTypeCodes) {
    // -1 marks a free index, since 0 is a valid slot.
    _slotByIndex.fill(-1);
}

// The type is kept by address and must outlive the class. The order of calls becomes the slot
// order; a repeated index is found later, in Finish.
void ClassInfo::AddField(std::uint8_t index, const TypeInfo& type, std::size_t offset) {
    _fields.push_back(FieldInfo{index, &type, offset});
}

void ClassInfo::Prepare() {
    // This acquire pairs with the release store below, so a thread that sees true also sees the
    // finished tables.
    if (_ready.load(std::memory_order_acquire)) {
        return;
    }
    const std::lock_guard lock(BuildLock());
    // Another thread may have finished the class while this one waited for the lock.
    if (_ready.load(std::memory_order_relaxed)) {
        return;
    }
    // Nothing is marked ready before every reachable class is built, so a
    // reader that sees one ready class finds all it reaches ready too.
    std::vector<ClassInfo*> visited;
    // If this throws, no visited class becomes ready, but those already built stay built and a
    // later call goes on from them.
    BuildReachable(visited);
    for (ClassInfo* info : visited) {
        info->_ready.store(true, std::memory_order_release);
    }
}

void ClassInfo::BuildReachable(std::vector<ClassInfo*>& visited) {
    // A ready class needs no walk, as all it reaches is ready too. The search in visited ends
    // cycles among classes that are not ready yet.
    if (_ready.load(std::memory_order_relaxed) ||
        std::find(visited.begin(), visited.end(), this) != visited.end()) {
        return;
    }
    visited.push_back(this);
    // A class can be built but not ready when an earlier Prepare failed in another class. Its
    // builder must not run again, as it would add the fields twice, but its fields are still
    // walked below.
    if (!_built) {
        // A build that throws leaves the class unbuilt, so the next use fails
        // the same way.
        struct UnbuildOnFailure {
            ClassInfo* Info;
            ~UnbuildOnFailure() {
                if (Info != nullptr) {
                    Info->Clear();
                }
            }
        } unbuild{this};
        _build(*this);
        Finish();
        // Disarmed after Finish, which can throw as well as the builder.
        unbuild.Info = nullptr;
        _built = true;
    }
    auto visit = [&](ClassInfo& used) { used.BuildReachable(visited); };
    for (const FieldInfo& field : _fields) {
        ForEachClassIn(*field.Type, visit);
    }
}

void ClassInfo::Finish() {
    // The count is written as one byte, where 256 fields would become 0.
    if (_fields.size() > 255) {
        throw Base::InvalidOperationException(Base::Format(
            "[Serializer] '{0}' has {1} stored fields; a class holds at most 255", _name, _fields.size()));
    }
    _descriptionRecord = {_classId, static_cast<std::uint8_t>(_fields.size())};
    for (std::size_t slot = 0; slot < _fields.size(); ++slot) {
        const FieldInfo& field = _fields[slot];
        if (_slotByIndex[field.Index] >= 0) {
            throw Base::InvalidOperationException(
                Base::Format("[Serializer] '{0}' stores two fields under index {1}", _name, field.Index));
        }
        _slotByIndex[field.Index] = static_cast<std::int16_t>(slot);
        // With an int, a string and a long in this order, the fixed size becomes 4 + 8 = 12 and
        // the variable fields hold slot 1.
        if (field.Type->IsPrimitive()) {
            _fixedSize += field.Type->Width;
        } else {
            _variableFields.push_back(static_cast<std::uint16_t>(slot));
        }
        _descriptionRecord.push_back(field.Index);
        if (AppendDescriptor(_descriptionRecord, *field.Type) > ReadLimits::MaxDepth) {
            throw Base::InvalidOperationException(
                Base::Format("[Serializer] The type of field {0} of '{1}' nests deeper than {2} levels",
                             field.Index, _name, ReadLimits::MaxDepth));
        }
    }
}

// Brings the tables back to their state after construction. Finish adds to the fixed size and
// refuses taken indexes, so leftovers would spoil the next attempt.
void ClassInfo::Clear() {
    _fields.clear();
    _slotByIndex.fill(-1);
    _fixedSize = 0;
    _variableFields.clear();
    _descriptionRecord.clear();
}

ContainerInfo::ContainerInfo(ClassInfo& root, std::uint16_t containerId, std::uint16_t containerVersion,
                             RecordProfile profile)
    : _root(root), _containerId(containerId), _containerVersion(containerVersion), _profile(profile),
      _name(std::string(root.Name()).append("GeneratedContainer")) {
    // Must come before the gathering, because the description records are empty until the classes
    // are built.
    root.Prepare();
    DescribedClasses described{};
    GatherDescription(root, root, described, _description);
    if (_description.size() > static_cast<std::size_t>(VaneSerializer::Limit)) {
        throw Base::InvalidOperationException(
            Base::Format("[Serializer] The description of '{0}' takes {1} bytes; the limit is {2}",
                         root.Name(), _description.size(), VaneSerializer::Limit));
    }
}

const TypeInfo& PrimitiveTypeInfo(WireKind kind) {
    // The kind's value is the index here, so the rows must keep the order of the first ten
    // WireKind members. String has width 0 and therefore does not count as a primitive, although
    // it is found here; Record, with value 10, is the first kind refused.
    static const std::array<TypeInfo, 10> primitives{{
        {.Kind = WireKind::Bool, .Code = TypeCode::Bool, .Width = 1},
        {.Kind = WireKind::Byte, .Code = TypeCode::Byte, .Width = 1},
        {.Kind = WireKind::Short, .Code = TypeCode::Short, .Width = 2},
        {.Kind = WireKind::UShort, .Code = TypeCode::UShort, .Width = 2},
        {.Kind = WireKind::Int, .Code = TypeCode::Int, .Width = 4},
        {.Kind = WireKind::UInt, .Code = TypeCode::UInt, .Width = 4},
        {.Kind = WireKind::Long, .Code = TypeCode::Long, .Width = 8},
        {.Kind = WireKind::ULong, .Code = TypeCode::ULong, .Width = 8},
        {.Kind = WireKind::Float, .Code = TypeCode::Float, .Width = 4},
        {.Kind = WireKind::String, .Code = TypeCode::String, .Width = 0},
    }};
    const auto slot = static_cast<std::size_t>(kind);
    if (slot >= primitives.size()) {
        throw Base::ArgumentOutOfRangeException("kind", "Not a primitive wire kind");
    }
    return primitives[slot];
}

} // namespace Corvane::Serialization
