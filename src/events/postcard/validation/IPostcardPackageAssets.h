#pragma once

#include "events/framework/common/EventKitBundleAssets.h"

#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// Named assets of an event's downloaded Banner, Resources or Localization
// package. Names come from downloaded data: they are only looked up in the
// package's own index. Main thread.
class IPostcardPackageAssets : public Core::IEventKitPackageAssets {
public:
    // A view path names a builder the module registers, never package data.
    virtual bool HasView(const std::string& name) const = 0;
};

// The real assets: the framework's saved packages read as asset bundles by
// its reader (SubControllerPackages::BundleReader), which outlives it; views
// are the builders of Engine::TemplateRegistry.
class PostcardPackageAssets final : public Core::EventKitBundleAssets<IPostcardPackageAssets> {
public:
    using EventKitBundleAssets::EventKitBundleAssets;
    bool HasView(const std::string& name) const override { return Core::EventKitIsRegisteredView(name); }
};

} // namespace Corvane::Tallyrun::Events::Postcard
