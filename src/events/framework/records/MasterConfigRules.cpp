/*
 * Checks config records and compares them by content. A comparison runs from the whole config
 * through its events down to metas, packages, awards and avatars, pairing list items by id, so
 * their order in the lists doesn't matter. The checks stop at the first broken rule and return its
 * message. Arguments are only read, and records are passed by pointer where null is an accepted
 * input.
 */
#include "events/framework/records/MasterConfigRules.h"

#include "base/Format.h"
#include "events/framework/records/GradualLaunchConfig.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace Corvane::Tallyrun::Events::Core::Records {

namespace {

// Failures from this file all carry the reason Invalid, so only the message tells them apart.
RuleResult Invalid(std::string message) {
    return Base::Fail(RecordRuleReason::Invalid, std::move(message));
}

// Each item of `a` against the first item of `b` with the same key; the
// lengths must match. Quadratic, as configs hold few items per event.
template <class T, class Key, class Equal>
bool SameByPartner(std::span<const T> a, std::span<const T> b, Key key, Equal equal) {
    // With equal lengths and distinct keys, walking `a` alone is enough: if its three items find
    // three partners, `b` has no item left over.
    if (a.size() != b.size()) {
        return false;
    }
    return std::ranges::all_of(a, [&](const T& item) {
        // std::invoke lets `key` be either a member pointer or a lambda; find then applies the
        // same key to the items of `b`.
        const auto partner = std::ranges::find(b, std::invoke(key, item), key);
        return partner != b.end() && equal(item, *partner);
    });
}

} // namespace

// Looks at the pointer alone. Success and the events are not examined; events have their own check
// below.
RuleResult MasterConfigExt::IsValid(const MasterConfig* config) {
    return config == nullptr ? Invalid("config is null") : RuleResult::Ok();
}

bool MasterConfigExt::IsEquals(const MasterConfig* a, const MasterConfig* b) {
    // Null and a config without events count as the same, so null equals an empty config but not
    // one with a single event. Success and Errors take no part in the comparison.
    const bool aEmpty = a == nullptr || a->Content.empty();
    const bool bEmpty = b == nullptr || b->Content.empty();
    if (aEmpty || bEmpty) {
        return aEmpty == bEmpty;
    }
    // The 0 is only used for events of `b`, as those of `a` must all have a meta. An event of `a`
    // with id 0 could be paired with such an event, and the test on y.Meta then makes it a
    // mismatch.
    const auto eventId = [](const MasterConfigEvent& e) { return e.Meta ? e.Meta->EventId : 0u; };
    const auto hasMeta = [](const MasterConfigEvent& e) { return e.Meta != nullptr; };
    // An event without a meta has no id to be found by.
    if (!std::ranges::all_of(a->Content, hasMeta)) {
        return false;
    }
    // The record type is named because a span parameter can't be deduced from the arrays.
    return SameByPartner<MasterConfigEvent>(a->Content, b->Content, eventId,
                                            [](const MasterConfigEvent& x, const MasterConfigEvent& y) {
                                                return y.Meta && MasterConfigEventExt::IsEquals(&x, &y);
                                            });
}

RuleResult MasterConfigEventExt::IsValid(const MasterConfigEvent* event) {
    if (event == nullptr) {
        return Invalid("event is null");
    }
    if (event->Meta == nullptr) {
        return Invalid("event's meta is null");
    }
    return RuleResult::Ok();
}

bool MasterConfigEventExt::IsEquals(const MasterConfigEvent* a, const MasterConfigEvent* b) {
    if (a == nullptr || b == nullptr) {
        // At least one pointer is null here, so this is true only when both are.
        return a == b;
    }
    return MasterConfigEventMetaExt::IsEquals(a->Meta.get(), b->Meta.get()) &&
           SameByPartner<MasterConfigEventPackage>(a->Packages, b->Packages,
                                                   &MasterConfigEventPackage::PackageId,
                                                   MasterConfigEventPackageExt::IsEquals) &&
           SameByPartner<MasterConfigEventAward>(a->Awards, b->Awards, &MasterConfigEventAward::AwardId,
                                                 MasterConfigEventAwardExt::IsEquals) &&
           SameByPartner<MasterConfigEventAvatar>(a->Avatars, b->Avatars, &MasterConfigEventAvatar::AvatarId,
                                                  MasterConfigEventAvatarExt::IsEquals) &&
           ByteArrayCompare(a->SpecificConfigData, b->SpecificConfigData);
}

std::shared_ptr<MasterConfigEvent> MasterConfigEventExt::CreateCopy(const MasterConfigEvent* event) {
    if (event == nullptr) {
        return nullptr;
    }
    // Copying the record copies the shared pointer, which leaves both events with one Meta. The
    // step below gives the copy its own, so changing it doesn't alter the source event.
    auto copy = std::make_shared<MasterConfigEvent>(*event);
    if (event->Meta) {
        copy->Meta = std::make_shared<MasterConfigEventMeta>(*event->Meta);
    }
    return copy;
}

bool MasterConfigEventExt::ByteArrayCompare(std::span<const std::uint8_t> a,
                                            std::span<const std::uint8_t> b) {
    // Different lengths compare unequal, two empty blobs equal. The bytes are not parsed, so the
    // same settings encoded differently count as a change.
    return std::ranges::equal(a, b);
}

bool MasterConfigEventMetaExt::IsEquals(const MasterConfigEventMeta* a, const MasterConfigEventMeta* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    if (a->EventType != b->EventType || a->EventId != b->EventId || a->UpdatedAtUnix != b->UpdatedAtUnix ||
        a->AnalyticsId != b->AnalyticsId || a->DurationSec != b->DurationSec ||
        a->StartConditions.Count() != b->StartConditions.Count()) {
        return false;
    }
    // Keys are unique and the counts already match, so finding each entry of `a` in `b` is enough:
    // {1:5, 2:3} equals {2:3, 1:5}.
    return std::ranges::all_of(a->StartConditions, [b](const auto& entry) {
        const std::uint32_t* other = b->StartConditions.Find(entry.first);
        return other != nullptr && *other == entry.second;
    });
}

bool MasterConfigEventPackageExt::IsEquals(const MasterConfigEventPackage& a,
                                           const MasterConfigEventPackage& b) {
    return a.PackageType == b.PackageType && a.PackageId == b.PackageId &&
           a.UpdatedAtUnix == b.UpdatedAtUnix && a.SizeBytes == b.SizeBytes && a.Url == b.Url &&
           a.Crc == b.Crc;
}

// The result points into the caller's packages and is valid only as long as they stay in place. If
// several have the type, the first is returned; null means none has it.
const MasterConfigEventPackage*
MasterConfigEventPackageExt::GetPackage(std::span<const MasterConfigEventPackage> packages,
                                        EventPackageType type) {
    const auto found =
        std::ranges::find(packages, static_cast<std::uint32_t>(type), &MasterConfigEventPackage::PackageType);
    return found == packages.end() ? nullptr : &*found;
}

bool MasterConfigEventAwardExt::IsEquals(const MasterConfigEventAward& a, const MasterConfigEventAward& b) {
    // SameByPartner has already matched the ids; comparing them again matters for direct calls.
    return a.AwardId == b.AwardId && a.Value == b.Value;
}

bool MasterConfigEventAvatarExt::IsEquals(const MasterConfigEventAvatar& a,
                                          const MasterConfigEventAvatar& b) {
    return a.AvatarId == b.AvatarId && a.Value == b.Value;
}

RuleResult GradualLaunchConfig::IsValid() const {
    if (Conditions.Empty()) {
        return Invalid("Conditions is null or empty");
    }
    // Count may equal the number of conditions: with two conditions, 2 passes and 3 fails. A Count
    // of 0 passes as well.
    if (Count > Conditions.Count()) {
        return Invalid("Count is greater than the number of conditions");
    }
    const auto zero = std::ranges::find_if(Conditions, [](const auto& entry) { return entry.second == 0; });
    if (zero != Conditions.end()) {
        // If the first zero entry has key 7, the message reads "Condition with key:'7' is zero".
        return Invalid(Base::Format("Condition with key:'{0}' is zero", zero->first));
    }
    return RuleResult::Ok();
}

} // namespace Corvane::Tallyrun::Events::Core::Records
