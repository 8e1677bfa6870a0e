#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <span>
#include <string_view>

// A module's check of a configured event before an instance is made for
// it: awards present, then packages present, then one package of each of
// the four types, every missing type reported. Each failure is one report
// through the module's handled-exception front (source "config").
namespace Corvane::Tallyrun::Events::Core::EventKitPackageConfigCheck {

// The module's report of one failure: subject and message.
using Report = void (*)(std::string_view subject, std::string_view message);

// Where the modules word or check a config differently.
struct Rules {
    // The word of an empty awards or packages list ("awards are null. ...").
    std::string_view EmptyWord = "null";
    // An award of id 0 fails the config ("Award are null. EventId: ...").
    bool RefusesAwardIdZero = false;
};

// "Banner", "Resources", "Localization", "Levels"; "" for another type.
std::string_view PackageTypeTitle(Records::EventPackageType type);
// The packages list a package of the type; a missing one is reported.
bool IsPackageListed(std::uint32_t eventId, std::span<const Records::MasterConfigEventPackage> packages,
                     Records::EventPackageType type, Report report);
// Over the config's parts; `awards` or `packages` null is an entry that
// lacks the list ("... are null").
bool Validate(std::uint32_t eventId, const Records::Array<Records::MasterConfigEventAward>* awards,
              const Records::Array<Records::MasterConfigEventPackage>* packages, const Rules& rules,
              Report report);
// Null: false, unreported.
bool Validate(const Records::MasterConfigEvent* config, const Rules& rules, Report report);

} // namespace Corvane::Tallyrun::Events::Core::EventKitPackageConfigCheck
