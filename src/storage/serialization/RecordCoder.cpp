#include "storage/serialization/RecordCoder.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "storage/serialization/NullReferenceException.h"
#include "storage/serialization/TypeCode.h"

#include <cstring>
#include <limits>
#include <memory>

namespace Corvane::Serialization {

namespace {

using StoredField = SerializationDescriptionClassField;

// The record to write where a pointer is null: the profile's rule.
const void* RecordOrDefault(const ClassInfo& info, const void* record, RecordProfile profile) {
    if (record != nullptr) {
        return record;
    }
    if (profile == RecordProfile::ObjectForm) {
        VaneSerializer::LogNullRef(info.Name());
        return info.DefaultRecord();
    }
    throw NullReferenceException(
        Base::Format("[Serializer] Try serialize null object of type '{0}'", info.Name()));
}

// A safe call's outcome, reported first when it failed in the ObjectForm
// profile.
template <class T> RecordResult<T> Reported(RecordProfile profile, RecordResult<T> outcome) {
    if (!outcome && profile == RecordProfile::ObjectForm) {
        VaneSerializer::LogException(outcome.Error().exception);
    }
    return outcome;
}

// Records held by value whose class has no fields take no bytes: a list of
// them is its count alone.
bool IsFieldlessValue(const TypeInfo& type) {
    return type.Kind == WireKind::Record && type.Class->Fields().empty();
}

CollectionKind KindOf(const TypeInfo& type) {
    if (type.Code == TypeCode::List) {
        return CollectionKind::List;
    }
    return type.Element->Kind == WireKind::Byte ? CollectionKind::ByteArray : CollectionKind::Array;
}

// Writing nests as deep as reading may, so nothing is written that could not
// be read back; it also stops a cycle of record pointers.
class WriteDepthScope {
public:
    WriteDepthScope(int& depth, const ClassInfo* info) : _depth(depth) {
        if (++_depth > ReadLimits::MaxDepth) {
            --_depth;
            throw Base::InvalidOperationException(Base::Format(
                "[Serializer] Records and collections nest deeper than {0} levels while writing '{1}'",
                ReadLimits::MaxDepth, info != nullptr ? info->Name() : "a collection"));
        }
    }
    ~WriteDepthScope() { --_depth; }
    WriteDepthScope(const WriteDepthScope&) = delete;
    WriteDepthScope& operator=(const WriteDepthScope&) = delete;

private:
    int& _depth;
};

// Measures a record's content and counts its values as a reader counts them
// (ReadLimits): one per stored field, per array or list element, two per
// dictionary entry.
class SizeWalk {
public:
    explicit SizeWalk(RecordProfile profile) : _profile(profile) {}

    std::size_t Record(const ClassInfo& info, const void* record) {
        const WriteDepthScope depth(_depth, &info);
        _values += info.Fields().size();
        std::size_t size = info.FixedSize();
        for (const std::uint16_t slot : info.VariableFields()) {
            const FieldInfo& field = info.Fields()[slot];
            size += Value(*field.Type, ClassInfo::MemberOf(record, field));
        }
        return size;
    }

    std::size_t Value(const TypeInfo& type, const void* value) {
        switch (type.Kind) {
        case WireKind::String:
            return 2 + static_cast<const std::string*>(value)->size();
        case WireKind::Record:
            return Record(*type.Class, value);
        case WireKind::RecordPointer:
            return Record(*type.Class, RecordOrDefault(*type.Class, type.Pointer->Get(value), _profile));
        case WireKind::Sequence:
            return Sequence(type, value);
        case WireKind::Dictionary:
            return Dictionary(type, value);
        default:
            return type.Width;
        }
    }

    std::uint64_t Values() const { return _values; }

private:
    std::size_t Sequence(const TypeInfo& type, const void* items) {
        const WriteDepthScope depth(_depth, nullptr);
        const std::size_t count = type.Sequence->Count(items);
        _values += count;
        const TypeInfo& element = *type.Element;
        if (element.IsPrimitive()) {
            return 2 + count * element.Width;
        }
        if (IsFieldlessValue(element)) {
            if (count > 0) {
                // The depth the elements would reach, checked once.
                const WriteDepthScope elements(_depth, element.Class);
            }
            return 2;
        }
        std::size_t size = 2;
        for (std::size_t i = 0; i < count; ++i) {
            size += Value(element, type.Sequence->At(items, i));
        }
        return size;
    }

    std::size_t Dictionary(const TypeInfo& type, const void* items) {
        const WriteDepthScope depth(_depth, nullptr);
        const std::size_t count = type.Dictionary->Count(items);
        _values += 2 * static_cast<std::uint64_t>(count);
        if (type.Element->IsPrimitive() && type.Value->IsPrimitive()) {
            return 2 + count * (type.Element->Width + type.Value->Width);
        }
        std::size_t size = 2;
        for (std::size_t i = 0; i < count; ++i) {
            size += Value(*type.Element, type.Dictionary->KeyAt(items, i));
            size += Value(*type.Value, type.Dictionary->ValueAt(items, i));
        }
        return size;
    }

    RecordProfile _profile;
    int _depth = 0;
    std::uint64_t _values = 0;
};

// Calls visit with the C++ type of a primitive kind (as a type tag); false
// for the other kinds. One dispatch serves writing and reading.
template <class Visit> bool VisitPrimitive(WireKind kind, Visit&& visit) {
    switch (kind) {
    case WireKind::Bool:
        return visit(std::type_identity<bool>{}), true;
    case WireKind::Byte:
        return visit(std::type_identity<std::uint8_t>{}), true;
    case WireKind::Short:
        return visit(std::type_identity<std::int16_t>{}), true;
    case WireKind::UShort:
        return visit(std::type_identity<std::uint16_t>{}), true;
    case WireKind::Int:
        return visit(std::type_identity<std::int32_t>{}), true;
    case WireKind::UInt:
        return visit(std::type_identity<std::uint32_t>{}), true;
    case WireKind::Long:
        return visit(std::type_identity<std::int64_t>{}), true;
    case WireKind::ULong:
        return visit(std::type_identity<std::uint64_t>{}), true;
    case WireKind::Float:
        return visit(std::type_identity<float>{}), true;
    default:
        return false;
    }
}

class WriteWalk {
public:
    WriteWalk(WriteBuffer buffer, std::int32_t& position, RecordProfile profile)
        : _buffer(buffer), _position(position), _profile(profile) {}

    void Record(const ClassInfo& info, const void* record) {
        const WriteDepthScope depth(_depth, &info);
        for (const FieldInfo& field : info.Fields()) {
            Value(*field.Type, ClassInfo::MemberOf(record, field));
        }
    }

    void Value(const TypeInfo& type, const void* value) {
        // Members are copied out with memcpy: an enum member is stored as its
        // underlying integer and must not be read through another type.
        const bool primitive = VisitPrimitive(type.Kind, [&](auto tag) {
            typename decltype(tag)::type loaded;
            std::memcpy(&loaded, value, sizeof loaded);
            VaneSerializer::Serialize(_buffer, _position, loaded);
        });
        if (primitive) {
            return;
        }
        switch (type.Kind) {
        case WireKind::String:
            return VaneSerializer::Serialize(_buffer, _position, *static_cast<const std::string*>(value));
        case WireKind::Record:
            return Record(*type.Class, value);
        case WireKind::RecordPointer:
            return Record(*type.Class, RecordOrDefault(*type.Class, type.Pointer->Get(value), _profile));
        case WireKind::Sequence:
            return Sequence(type, value);
        case WireKind::Dictionary:
            return Dictionary(type, value);
        default:
            return; // primitives, written above
        }
    }

private:
    void Sequence(const TypeInfo& type, const void* items) {
        const WriteDepthScope depth(_depth, nullptr);
        const std::size_t count = type.Sequence->Count(items);
        VaneSerializer::SerializeCount(_buffer, _position, count, KindOf(type));
        if (type.Element->IsPrimitive()) {
            type.Sequence->WritePrimitives(_buffer, _position, items);
            return;
        }
        if (IsFieldlessValue(*type.Element)) {
            return; // measured, depth included, by SizeWalk
        }
        for (std::size_t i = 0; i < count; ++i) {
            Value(*type.Element, type.Sequence->At(items, i));
        }
    }

    void Dictionary(const TypeInfo& type, const void* items) {
        const WriteDepthScope depth(_depth, nullptr);
        const std::size_t count = type.Dictionary->Count(items);
        VaneSerializer::SerializeCount(_buffer, _position, count, CollectionKind::Dictionary);
        for (std::size_t i = 0; i < count; ++i) {
            Value(*type.Element, type.Dictionary->KeyAt(items, i));
            Value(*type.Value, type.Dictionary->ValueAt(items, i));
        }
    }

    WriteBuffer _buffer;
    std::int32_t& _position;
    RecordProfile _profile;
    int _depth = 0;
};

// Whether a stored descriptor is the reader's own type. Records compare by
// class id only, so the check never walks into a class and always ends.
bool Matches(const TypeInfo& type, const StoredField& stored) {
    if (stored.Id != type.Code) {
        return false;
    }
    switch (type.Kind) {
    case WireKind::Sequence:
        return stored.Subfields.size() == 1 && Matches(*type.Element, stored.Subfields[0]);
    case WireKind::Dictionary:
        return stored.Subfields.size() == 2 && Matches(*type.Element, stored.Subfields[0]) &&
               Matches(*type.Value, stored.Subfields[1]);
    default:
        return true;
    }
}

// The same for a family whose class ids are type codes (RecordTraits.h): a
// single code never decides, only the shape of collections does.
bool MatchesByShape(const TypeInfo& type, const StoredField& stored) {
    switch (type.Kind) {
    case WireKind::Sequence:
        return stored.Id == type.Code && stored.Subfields.size() == 1 &&
               MatchesByShape(*type.Element, stored.Subfields[0]);
    case WireKind::Dictionary:
        return stored.Id == type.Code && stored.Subfields.size() == 2 &&
               MatchesByShape(*type.Element, stored.Subfields[0]) &&
               MatchesByShape(*type.Value, stored.Subfields[1]);
    default:
        return !stored.IsCollection();
    }
}

// Whether a descriptor holds a code that is both a primitive's and a class's
// of this block: skipped as the primitive, it would misread what follows.
bool IsAmbiguous(const StoredField& stored, const SerializationDescription& description) {
    if (stored.Id >= TypeCode::FirstDefault && stored.Id <= TypeCode::String &&
        description.GetClass(stored.Id)) {
        return true;
    }
    for (const StoredField& sub : stored.Subfields) {
        if (IsAmbiguous(sub, description)) {
            return true;
        }
    }
    return false;
}

// How to read one described class into one reader class: per stored field,
// the reader's field, or none when the value is to be skipped.
struct ClassPlan {
    struct Step {
        const FieldInfo* Field;
        const StoredField* Stored;
    };
    const ClassInfo* Info;
    std::vector<Step> Steps;
};

class ReadWalk {
public:
    ReadWalk(ReadBuffer buffer, std::int32_t& position, const SerializationDescription& description,
             ReadLimits& limits)
        : _buffer(buffer), _position(position), _description(description), _limits(limits) {}

    // Reads a root into a record that holds its default values.
    void Record(const ClassInfo& info, void* record) {
        const ClassPlan& plan = PlanFor(info);
        _limits.ExpectClass(info.ClassId(), _description);
        Fields(plan, record);
    }

    // The value's place was paid by the record or collection that holds it.
    void Value(const TypeInfo& type, const StoredField& stored, void* target) {
        const bool primitive = VisitPrimitive(type.Kind, [&](auto tag) {
            const auto read =
                VaneSerializer::DeserializeItem<typename decltype(tag)::type>(_buffer, _position);
            std::memcpy(target, &read, sizeof read);
        });
        if (primitive) {
            return;
        }
        switch (type.Kind) {
        case WireKind::String:
            return VaneSerializer::DeserializeString(_buffer, _position, *static_cast<std::string*>(target));
        case WireKind::Record:
            type.Class->Reset(target);
            return Fields(PlanFor(*type.Class), target);
        case WireKind::RecordPointer:
            return Fields(PlanFor(*type.Class), type.Pointer->Emplace(target));
        case WireKind::Sequence:
            return Sequence(type, stored, target);
        case WireKind::Dictionary:
            return Dictionary(type, stored, target);
        default:
            return; // primitives, read above
        }
    }

private:
    class EntryReader final : public IEntryReader {
    public:
        EntryReader(ReadWalk& walk, const TypeInfo& type, const StoredField& stored)
            : _walk(walk), _type(type), _stored(stored) {}
        void ReadKey(void* key) override { _walk.Value(*_type.Element, _stored.Subfields[0], key); }
        void ReadValue(void* value) override { _walk.Value(*_type.Value, _stored.Subfields[1], value); }

    private:
        ReadWalk& _walk;
        const TypeInfo& _type;
        const StoredField& _stored;
    };

    const ClassPlan& PlanFor(const ClassInfo& info) {
        for (const auto& plan : _plans) {
            if (plan->Info == &info) {
                return *plan;
            }
        }
        const SerializationDescriptionClass* described = _description.GetClass(info.ClassId());
        if (described == nullptr) {
            throw Base::ArgumentException(Base::Format(
                "[Serializer] Can't find deserialization description for type '{0}'", info.Name()));
        }
        auto plan = std::make_unique<ClassPlan>();
        plan->Info = &info;
        plan->Steps.reserve(described->Fields.size());
        const bool byShape = info.IdsAmongTypeCodes();
        for (const StoredField& stored : described->Fields) {
            const FieldInfo* field = info.FieldByIndex(stored.Index);
            if (field != nullptr &&
                !(byShape ? MatchesByShape(*field->Type, stored) : Matches(*field->Type, stored))) {
                // Same index, other type: reading it as ours would misread it
                // and every value after it, so it is stepped over instead.
                field = nullptr;
            }
            if (field == nullptr && byShape && IsAmbiguous(stored, _description)) {
                throw Base::FormatException(Base::Format("[Serializer] Field {0} of '{1}' is stored with "
                                                         "code {2}, both a built-in type and a class "
                                                         "of this file: it cannot be skipped",
                                                         stored.Index, info.Name(), stored.Id));
            }
            plan->Steps.push_back({field, &stored});
        }
        _plans.push_back(std::move(plan));
        return *_plans.back();
    }

    void Fields(const ClassPlan& plan, void* record) {
        const ReadDepthScope depth(_limits);
        _limits.Spend(plan.Steps.size());
        for (const ClassPlan::Step& step : plan.Steps) {
            if (step.Field != nullptr) {
                Value(*step.Field->Type, *step.Stored, ClassInfo::MemberOf(record, *step.Field));
            } else {
                VaneSerializer::SkipData(_buffer, _position, *step.Stored, _description, _limits);
            }
        }
    }

    void Sequence(const TypeInfo& type, const StoredField& stored, void* items) {
        const ReadDepthScope depth(_limits);
        const std::uint16_t count = VaneSerializer::DeserializeUShort(_buffer, _position);
        // Paid before the elements are made, so a damaged count cannot make
        // thousands of records out of a few bytes.
        _limits.Spend(count);
        const TypeInfo& element = *type.Element;
        if (element.IsPrimitive()) {
            VaneSerializer::EnsureAvailable(_buffer, _position,
                                            static_cast<std::size_t>(count) * element.Width);
            type.Sequence->ReadPrimitives(_buffer, _position, items, count);
            return;
        }
        _limits.Expect(count, stored.Subfields[0], _description);
        type.Sequence->Resize(items, count);
        if (count == 0) {
            return;
        }
        if (element.IsRecord()) {
            const ClassPlan& plan = PlanFor(*element.Class);
            if (plan.Steps.empty() && element.Kind == WireKind::Record) {
                // Stored without fields: the new elements already hold all
                // there is, one level deeper.
                const ReadDepthScope elements(_limits);
                return;
            }
            for (std::size_t i = 0; i < count; ++i) {
                void* slot = type.Sequence->MutableAt(items, i);
                Fields(plan, element.Kind == WireKind::Record ? slot : element.Pointer->Emplace(slot));
            }
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            Value(element, stored.Subfields[0], type.Sequence->MutableAt(items, i));
        }
    }

    void Dictionary(const TypeInfo& type, const StoredField& stored, void* items) {
        const ReadDepthScope depth(_limits);
        const std::uint16_t count = VaneSerializer::DeserializeUShort(_buffer, _position);
        _limits.Spend(2 * static_cast<std::uint64_t>(count));
        _limits.Expect(count, stored.Subfields[0], _description);
        _limits.Expect(count, stored.Subfields[1], _description);
        EntryReader reader(*this, type, stored);
        type.Dictionary->Read(items, count, reader);
    }

    ReadBuffer _buffer;
    std::int32_t& _position;
    const SerializationDescription& _description;
    ReadLimits& _limits;
    std::vector<std::unique_ptr<ClassPlan>> _plans;
};

} // namespace

std::size_t RecordCoder::GetSize(const ClassInfo& info, const void* record, RecordProfile profile) {
    return SizeWalk(profile).Record(info, RecordOrDefault(info, record, profile));
}

void RecordCoder::SerializeClass(const ClassInfo& info, WriteBuffer buffer, std::int32_t& position,
                                 const void* record, RecordProfile profile) {
    WriteWalk(buffer, position, profile).Record(info, RecordOrDefault(info, record, profile));
}

void RecordCoder::DeserializeClass(const ClassInfo& info, ReadBuffer buffer, std::int32_t& position,
                                   const SerializationDescription& description, void* record,
                                   ReadLimits& limits) {
    ReadWalk(buffer, position, description, limits).Record(info, record);
}

void RecordCoder::SerializeDescriptionClass(const ClassInfo& info, WriteBuffer buffer,
                                            std::int32_t& position) {
    VaneSerializer::SerializeRaw(buffer, position, info.DescriptionRecord().data(),
                                 info.DescriptionRecord().size());
}

void RecordCoder::SerializeDescriptionContainer(const ContainerInfo& container, WriteBuffer buffer,
                                                std::int32_t& position) {
    VaneSerializer::SerializeRaw(buffer, position, container.Description().data(),
                                 container.Description().size());
}

std::vector<std::uint8_t> RecordCoder::SerializeContainer(const ContainerInfo& container,
                                                          const void* record) {
    const ClassInfo& root = container.Root();
    SizeWalk measure(container.Profile());
    const std::size_t contentLength =
        measure.Record(root, RecordOrDefault(root, record, container.Profile()));
    const std::size_t descriptionLength = container.Description().size();
    const std::size_t total = 20 + descriptionLength + contentLength;
    if (total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Base::Exception(
            Base::Format("[Serializer] A container of '{0}' would take {1} bytes", root.Name(), total));
    }
    // What a reader would refuse is never written.
    const std::uint64_t budget = ReadLimits::BudgetFor(total);
    if (measure.Values() > budget) {
        throw Base::Exception(Base::Format("[Serializer] A container of '{0}' would hold {1} values in {2} "
                                           "bytes; a reader takes at most {3}",
                                           root.Name(), measure.Values(), total, budget));
    }

    std::vector<std::uint8_t> bytes(total);
    const WriteBuffer buffer(bytes);
    std::int32_t position = 0;
    VaneSerializer::Serialize(buffer, position, VaneSerializer::FormatVersion);
    SerializationHeader header;
    header.PayloadType = container.ContainerId();
    header.PayloadVersion = container.ContainerVersion();
    header.DescriptionPointer = 19;
    header.DescriptionLength = static_cast<std::uint16_t>(descriptionLength);
    header.ContentPointer = static_cast<std::uint32_t>(19 + descriptionLength);
    header.ContentLength = static_cast<std::uint32_t>(contentLength);
    VaneSerializer::SerializeHeader(buffer, position, header);
    SerializeDescriptionContainer(container, buffer, position);
    VaneSerializer::Serialize(buffer, position, root.ClassId());
    SerializeClass(root, buffer, position, record, container.Profile());
    if (static_cast<std::size_t>(position) != total) {
        throw Base::InvalidOperationException(Base::Format(
            "[Serializer] '{0}' measured {1} bytes but wrote {2}", container.Name(), total, position));
    }
    return bytes;
}

RecordResult<std::vector<std::uint8_t>> RecordCoder::SerializeContainerSafe(ContainerSource container,
                                                                            const void* record) {
    return Reported(container.Profile, Base::Capture(RecordFailureReason::SerializeError, [&] {
                        return SerializeContainer(container.Info(), record);
                    }));
}

void RecordCoder::DeserializeContainer(const ContainerInfo& container, ReadBuffer buffer, void* record) {
    std::int32_t position = 0;
    const std::uint8_t version = VaneSerializer::DeserializeByte(buffer, position);
    if (version != VaneSerializer::FormatVersion) {
        throw Base::NotSupportedException(
            Base::Format("[Serializer] Required version not equal to supported. required {0}", version));
    }
    const SerializationHeader header = VaneSerializer::DeserializeHeader(buffer, position);
    // The block is read from right after the header, whatever the header's
    // pointers say.
    const SerializationDescription description =
        VaneSerializer::DeserializeDescription(buffer, position, header.DescriptionLength);
    ReadLimits limits(buffer.size());
    DeserializeContent(container, buffer, position, description, record, limits);
}

void RecordCoder::DeserializeContent(const ContainerInfo& container, ReadBuffer buffer,
                                     std::int32_t& position, const SerializationDescription& description,
                                     void* record, ReadLimits& limits) {
    const std::uint8_t marker = VaneSerializer::DeserializeByte(buffer, position);
    const std::uint8_t expected = container.Root().ClassId();
    if (marker != expected) {
        throw Base::Exception(Base::Format("{0}. DeserializeContent. wrong marker. has: {1}, wait: {2}",
                                           container.Name(), marker, expected));
    }
    DeserializeClass(container.Root(), buffer, position, description, record, limits);
}

RecordResult<void> RecordCoder::DeserializeContainerSafe(ContainerSource container, ReadBuffer buffer,
                                                         void* record) {
    return Reported(container.Profile, Base::Capture(RecordFailureReason::ParseError, [&] {
                        DeserializeContainer(container.Info(), buffer, record);
                    }));
}

} // namespace Corvane::Serialization
