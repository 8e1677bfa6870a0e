/*
 * Replaces the stored package lists of one event and saves after each replacement.
 */
#include "events/book_story/module/EventPackagesDataController.h"

namespace Corvane::Tallyrun::Events::BookStory {

void EventPackagesDataController::SetPackagesCurrent(Serialization::Array<Package> packages) {
    Record().PackagesCurrent = std::move(packages);
    Save();
}

void EventPackagesDataController::SetPackagesUpdate(Serialization::List<Package> packages) {
    Record().PackagesUpdate = std::move(packages);
    Save();
}

// Both lists change before the single Save. Calling the two setters in turn would write a state
// between them, with new current packages beside the old waiting ones.
void EventPackagesDataController::SetPackages(Serialization::Array<Package> current,
                                              Serialization::List<Package> update) {
    Record().PackagesCurrent = std::move(current);
    Record().PackagesUpdate = std::move(update);
    Save();
}

} // namespace Corvane::Tallyrun::Events::BookStory
