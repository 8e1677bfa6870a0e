/*
 * Binds the book's asset interface to the bundle reader of the given sub-controller, adding no
 * logic of its own.
 */
#include "events/book_story/packages/SubControllerPackageAssets.h"

#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::BookStory {

SubControllerPackageAssets::SubControllerPackageAssets(Core::SubControllerPackages& packages)
    : EventKitBundleAssets(packages.BundleReader()) {}

} // namespace Corvane::Tallyrun::Events::BookStory
