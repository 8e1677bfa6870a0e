#pragma once

#include "events/postcard/records/PostcardCommonData.h"

#include <functional>
#include <span>

// Records the packages a new configuration of a running event changed as
// pending updates (one per type), downloaded in the background and taken
// into use when the event is next created.
namespace Corvane::Tallyrun::Events::Postcard::PostcardEventPackagesUpdatesPreparer {

// Every type in the order Banner, Resources, Localization, Levels; calls
// `saveCommon` once when Update changed.
void Prepare(PostcardEventPackagesData& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             const std::function<void()>& saveCommon);
// True when Update changed: the config went back to the package in use
// (the pending update is dropped) or names a package neither in use nor
// pending (it replaces the pending one).
bool Prepare(PostcardEventPackagesData& packagesData,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             Core::Records::EventPackageType packageType);

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardEventPackagesUpdatesPreparer
