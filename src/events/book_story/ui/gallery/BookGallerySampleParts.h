#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class ICommonEventPackages;
class IEventsAdapterRewards;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::BookStory {
class IBookPackageAssets;
}

// The parts the gallery's sample books stand on (BookGallerySample.h).
namespace Corvane::Tallyrun::Events::BookStory::Gallery {

// A book's configuration: its three packages, award 601, lasting two days
// and five hours from its start.
Core::Records::MasterConfigEvent SampleEntry(std::uint32_t id);
// The packages' objects by name, texts in English or Arabic.
std::unique_ptr<IBookPackageAssets> MakeSampleAssets(bool arabic);
// Every package on the device; the Levels packages hold one chapter of
// seven levels whose pieces open at 1, 2, 4, 5 and 7, ending in 1,250
// coins and 3 hints.
std::unique_ptr<Core::ICommonEventPackages> MakeSampleDoor();
// Coins and hints can be shown.
std::unique_ptr<Core::IEventsAdapterRewards> MakeSampleRewards();

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery
