#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/RecordRuleResult.h"

#include <memory>
#include <span>

// The rules the framework and every event module apply to master-config
// records. Pointers may be null wherever a rule names the null case.
namespace Corvane::Tallyrun::Events::Core::Records {

namespace MasterConfigExt {
// Fails with "config is null".
RuleResult IsValid(const MasterConfig* config);
// The same events, in any order: each event of `a` against the first event
// of `b` with its EventId. A null config and one without events are alike.
bool IsEquals(const MasterConfig* a, const MasterConfig* b);
} // namespace MasterConfigExt

namespace MasterConfigEventExt {
// Fails with "event is null" or "event's meta is null".
RuleResult IsValid(const MasterConfigEvent* event);
// Metas, then packages, awards and avatars each paired by id in any order,
// then the blobs (missing and empty alike).
bool IsEquals(const MasterConfigEvent* a, const MasterConfigEvent* b);
// A deep copy: its meta, conditions, packages, awards, avatars and blob are
// its own, so changing the copy never reaches the configuration the
// dispatch holds.
std::shared_ptr<MasterConfigEvent> CreateCopy(const MasterConfigEvent* event);
bool ByteArrayCompare(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
} // namespace MasterConfigEventExt

namespace MasterConfigEventMetaExt {
// The five plain fields, then the same start conditions in any order.
bool IsEquals(const MasterConfigEventMeta* a, const MasterConfigEventMeta* b);
} // namespace MasterConfigEventMetaExt

namespace MasterConfigEventPackageExt {
bool IsEquals(const MasterConfigEventPackage& a, const MasterConfigEventPackage& b);
// The first package of the type, in order; null when none.
const MasterConfigEventPackage* GetPackage(std::span<const MasterConfigEventPackage> packages,
                                           EventPackageType type);
} // namespace MasterConfigEventPackageExt

namespace MasterConfigEventAwardExt {
bool IsEquals(const MasterConfigEventAward& a, const MasterConfigEventAward& b);
} // namespace MasterConfigEventAwardExt

namespace MasterConfigEventAvatarExt {
bool IsEquals(const MasterConfigEventAvatar& a, const MasterConfigEventAvatar& b);
} // namespace MasterConfigEventAvatarExt

} // namespace Corvane::Tallyrun::Events::Core::Records
