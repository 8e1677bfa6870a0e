/*
 * Decides whether a configured event is complete enough to use and reports what is wrong with it.
 * A fault in the awards or in the packages list as a whole ends the check with one report, while
 * missing package types are gathered so that one run names them all. The overload for a whole
 * config only unpacks it and passes its parts to the other, which does the checking.
 */
#include "events/framework/common/EventKitPackageConfigCheck.h"

#include "base/Format.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::Core::EventKitPackageConfigCheck {

using Records::EventPackageType;

std::string_view PackageTypeTitle(EventPackageType type) {
    switch (type) {
    case EventPackageType::Banner:
        return "Banner";
    case EventPackageType::Resources:
        return "Resources";
    case EventPackageType::Localization:
        return "Localization";
    case EventPackageType::Levels:
        return "Levels";
    }
    // Reached when the value is none of the enumerators, as a cast from a number can give.
    return {};
}

bool IsPackageListed(std::uint32_t eventId, std::span<const Records::MasterConfigEventPackage> packages,
                     EventPackageType type, Report report) {
    if (Records::MasterConfigEventPackageExt::GetPackage(packages, type) != nullptr) {
        return true;
    }
    report("packages", Base::Format("{0} package null. ev id: {1}", PackageTypeTitle(type), eventId));
    return false;
}

bool Validate(std::uint32_t eventId, const Records::Array<Records::MasterConfigEventAward>* awards,
              const Records::Array<Records::MasterConfigEventPackage>* packages, const Rules& rules,
              Report report) {
    // Returns false so that a caller can report and leave in one statement. For event 7, a null
    // awards list reads "awards are null. ev id: 7".
    const auto fail = [eventId, report](std::string_view subject, std::string_view list,
                                        std::string_view word) {
        report(subject, Base::Format("{0} are {1}. ev id: {2}", list, word, eventId));
        return false;
    };
    if (awards == nullptr) {
        return fail("awards", "awards", "null");
    }
    // With the default rules the word is "null" here too, so an empty list and an absent one give
    // the same message.
    if (awards->empty()) {
        return fail("awards", "awards", rules.EmptyWord);
    }
    // Runs after the null and empty checks because it dereferences the list. Its subject and
    // wording differ from the list faults, so it reports directly and not through `fail`.
    if (rules.RefusesAwardIdZero &&
        std::ranges::any_of(*awards, [](const auto& award) { return award.AwardId == 0; })) {
        report("MasterConfigEvent", Base::Format("Award are null. EventId: {0}", eventId));
        return false;
    }
    if (packages == nullptr) {
        return fail("packages", "packages", "null");
    }
    if (packages->empty()) {
        return fail("packages", "packages", rules.EmptyWord);
    }
    bool valid = true;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        // IsPackageListed stands left of `&&` so that it is called for each type even after one is
        // missing. Without Banner and Levels there are two reports and the result is false.
        valid = IsPackageListed(eventId, *packages, type, report) && valid;
    }
    return valid;
}

bool Validate(const Records::MasterConfigEvent* config, const Rules& rules, Report report) {
    if (config == nullptr) {
        return false;
    }
    // A config without Meta is still checked, and its reports carry event id 0. The lists are
    // passed by address from a live config, so the null branches serve callers that pass the parts
    // themselves.
    return Validate(config->Meta ? config->Meta->EventId : 0, &config->Awards, &config->Packages, rules,
                    report);
}

} // namespace Corvane::Tallyrun::Events::Core::EventKitPackageConfigCheck
