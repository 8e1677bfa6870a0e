#pragma once

#include "events/book_story/packages/IBookPackageAssets.h"
#include "events/framework/common/EventKitBundleAssets.h"

namespace Corvane::Tallyrun::Events::Core {
class SubControllerPackages;
}

namespace Corvane::Tallyrun::Events::BookStory {

// The real assets: the framework's saved packages read as asset bundles.
// The sub-controller outlives it.
class SubControllerPackageAssets final : public Core::EventKitBundleAssets<IBookPackageAssets> {
public:
    explicit SubControllerPackageAssets(Core::SubControllerPackages& packages);
};

} // namespace Corvane::Tallyrun::Events::BookStory
