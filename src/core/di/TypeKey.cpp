#include "core/di/TypeKey.h"

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "core/di/Bindable.h"
#include "core/di/ClassData.h"
#include "core/runtime/Runtime.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Corvane::Core {
namespace Detail {
namespace {

struct Registry {
    std::recursive_mutex Mutex;
    std::unordered_map<std::type_index, std::unique_ptr<TypeRecord>> Records;
    // Completed records only.
    std::unordered_map<std::string, const TypeRecord*> ByName;
    // IsAssignableFrom answers by (target, source): a test throws, so it is
    // made once per pair.
    std::map<std::pair<const TypeRecord*, const TypeRecord*>, bool> Assignable;
    // Per class and kind; see ClassData.h.
    std::map<std::pair<std::type_index, std::type_index>, ClassDataPtr> Data;
    // The next service type's slot number (Runtime.h).
    std::atomic<std::size_t> NextSlotIndex{0};
};

// Never destroyed: keys are handed out for the whole process.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
}

std::string ReadableName(const std::type_info& info) {
    std::string name = Base::TypeName(info);
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortNameOf(const std::string& fullName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    return fullName.substr(start);
}

} // namespace

const TypeRecord* FindOrAddRecord(const std::type_info& info) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    auto& slot = registry.Records[std::type_index(info)];
    if (!slot) {
        slot = std::make_unique<TypeRecord>(info);
        slot->FullName = ReadableName(info);
        slot->ShortName = ShortNameOf(slot->FullName);
    }
    return slot.get();
}

void CompleteRecord(const TypeRecord* record, void (*fill)(TypeRecord&)) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    // Records are only ever changed here, under the registry's lock.
    auto* writable = const_cast<TypeRecord*>(record);
    // A description that names its own class again (directly or through
    // another class) sees the key while it is being filled.
    if (writable->Completed.load() || writable->Filling) {
        return;
    }
    writable->Filling = true;
    fill(*writable);
    writable->Filling = false;
    registry.ByName.emplace(writable->FullName, writable);
    writable->Completed.store(true, std::memory_order_release);
}

TypeKey KeyOfClass(const std::type_info& info) {
    return TypeKey(FindOrAddRecord(info));
}

void* FindOrAddClassData(const std::type_info& info, const std::type_info& kind,
                         const std::function<ClassDataPtr()>& make) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    const auto key = std::make_pair(std::type_index(info), std::type_index(kind));
    if (const auto it = registry.Data.find(key); it != registry.Data.end()) {
        return it->second.get();
    }
    // Made before it is added: `make` may add other classes' data meanwhile.
    ClassDataPtr made = make();
    return registry.Data.emplace(key, std::move(made)).first->second.get();
}

// Service slots are numbered per type, as keys are: the same in every runtime.
std::size_t NewSlotIndex() noexcept {
    return TheRegistry().NextSlotIndex.fetch_add(1);
}

} // namespace Detail

std::optional<TypeKey> TypeKey::ForName(std::string_view fullName) {
    auto& registry = Detail::TheRegistry();
    std::lock_guard lock(registry.Mutex);
    const auto it = registry.ByName.find(std::string(fullName));
    if (it == registry.ByName.end()) {
        return std::nullopt;
    }
    return TypeKey(it->second);
}

TypeKey TypeKey::OfObject(const Bindable& obj) {
    return obj.GetTypeKey();
}

namespace {
const Detail::TypeRecord& Checked(const Detail::TypeRecord* record) {
    if (record == nullptr) {
        throw Base::InvalidOperationException("The type key is null.");
    }
    return *record;
}
} // namespace

const std::string& TypeKey::FullName() const {
    return Checked(_record).FullName;
}

const std::string& TypeKey::ShortName() const {
    return Checked(_record).ShortName;
}

std::type_index TypeKey::Index() const {
    return Checked(_record).Index;
}

bool TypeKey::IsInstanceOfType(const Bindable* obj) const {
    const auto& record = Checked(_record);
    if (obj == nullptr) {
        return false;
    }
    if (record.InstanceOf) {
        return record.InstanceOf(obj);
    }
    return std::type_index(typeid(*obj)) == record.Index;
}

bool TypeKey::IsAssignableFrom(const TypeKey& other) const {
    if (_record == nullptr || other._record == nullptr) {
        return false;
    }
    if (_record == other._record) {
        return true;
    }
    // A class only seen at run time so far has no conversion test.
    if (_record->CatchesPointerFrom == nullptr || other._record->ThrowPointer == nullptr) {
        return false;
    }
    auto& registry = Detail::TheRegistry();
    std::lock_guard lock(registry.Mutex);
    const auto key = std::make_pair(_record, other._record);
    if (const auto it = registry.Assignable.find(key); it != registry.Assignable.end()) {
        return it->second;
    }
    const bool assignable = _record->CatchesPointerFrom(other._record->ThrowPointer);
    registry.Assignable.emplace(key, assignable);
    return assignable;
}

const std::vector<ConstructorInfo>& TypeKey::Constructors() const {
    return Checked(_record).Constructors;
}

std::vector<TypeKey> TypeKey::DependencyMarks() const {
    const auto& record = Checked(_record);
    std::vector<TypeKey> marks = record.Marks;
    for (const auto& base : record.Bases) {
        auto inherited = base.DependencyMarks();
        marks.insert(marks.end(), inherited.begin(), inherited.end());
    }
    return marks;
}

TypeKey Bindable::GetTypeKey() const {
    return Detail::KeyOfClass(typeid(*this));
}

} // namespace Corvane::Core
