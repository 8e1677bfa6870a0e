/*
 * Keeps one map per runtime from a type to a shared object, and reaches it through whichever
 * runtime is current at the call. The header's templates turn typed pointers into void pointers
 * and back, so the type index used as the key is what makes the cast on the way out correct. Clear
 * looks the map up without creating it, unlike the other functions.
 */
#include "daily_challenge/core/root/DailyChallengeContext.h"

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "core/runtime/Runtime.h"

#include <string>
#include <unordered_map>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContext::Detail {

namespace {
struct ContextSlot {
    std::unordered_map<std::type_index, std::shared_ptr<void>> Objects;
};
ContextSlot& Slot() {
    return Core::Runtime::Current().GetOrCreate<ContextSlot>();
}
} // namespace

void Bind(const std::type_info& type, std::shared_ptr<void> object) {
    if (!Slot().Objects.emplace(std::type_index(type), std::move(object)).second) {
        throw Base::InvalidOperationException("DailyChallengeContext: " + Base::TypeName(type) +
                                              " is bound already");
    }
}

std::shared_ptr<void> Find(std::type_index type) {
    const auto& objects = Slot().Objects;
    const auto found = objects.find(type);
    return found == objects.end() ? nullptr : found->second;
}

void Unbind(std::type_index type) {
    Slot().Objects.erase(type);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContext::Detail

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContext {

void Clear() {
    Core::Runtime* runtime = Core::Runtime::TryCurrent();
    auto* slot = runtime != nullptr ? runtime->Find<Detail::ContextSlot>() : nullptr;
    if (slot == nullptr) {
        return;
    }
    // Moved out first: what the objects' ends do may look in the map.
    auto objects = std::move(slot->Objects);
    // A moved-from map has no guaranteed content, so it is emptied explicitly before the objects
    // are released.
    slot->Objects.clear();
    objects.clear();
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContext
