#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "core/di/ICInitialize.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A/B-test groups by test name. Lookups by name before the first assignment
// throw VaneInitializationException ("Application needs to wait for event
// AllTestsStarted"); ActualGroups and TestsAndGroups answer at any time.
namespace Corvane::Platform {

// An enumeration whose type name is an A/B test and whose member names are
// its groups. It names itself with a function in its own namespace:
//     constexpr std::string_view AbTestName(ab_drag2_new) { return "ab_drag2_new"; }
template <typename E>
concept AbTestEnum = Base::NamedEnum<E> && requires {
    { AbTestName(E{}) } -> std::convertible_to<std::string_view>;
};

class IVaneAbProvider {
public:
    virtual ~IVaneAbProvider() = default;
    // None when the test has no group.
    virtual std::optional<std::string> GetGroup(std::string_view testName) = 0;

    // The member named by the test's group (exact case); the zero value
    // when the test has no group or the group names no member.
    template <AbTestEnum E> E GetGroup() { return TryGetGroupOf<E>().value_or(E{}); }

protected:
    template <AbTestEnum E> std::optional<E> TryGetGroupOf() {
        const std::optional<std::string> group = GetGroup(AbTestName(E{}));
        return group ? Base::ParseEnum<E>(*group) : std::nullopt;
    }
};

class IVaneAbController : public IVaneAbProvider, public virtual Core::ICInitialize {
public:
    // Groups in the order their tests first arrived, empty ones left out.
    virtual std::vector<std::string> ActualGroups() = 0;
    // Test name to group, in arrival order; an empty group stays listed.
    virtual std::vector<std::pair<std::string, std::string>> TestsAndGroups() = 0;
    // Both raised on the main thread.
    virtual Base::Event<std::string, std::string>& GroupUpdated() = 0;
    virtual Base::Event<std::vector<std::string>>& ActualGroupsUpdated() = 0;
    virtual std::optional<std::string> TryGetGroup(std::string_view testName) = 0;

    template <AbTestEnum E> std::optional<E> TryGetGroup() { return this->template TryGetGroupOf<E>(); }
};

} // namespace Corvane::Platform
