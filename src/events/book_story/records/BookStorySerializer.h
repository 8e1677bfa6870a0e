#pragma once

#include "storage/serialization/SerializationFacade.h"

// The module's facade over its five root records, in this order:
// EventBalance, SegmentBalance, CommonModuleModel, EventPackagesModel,
// EventProgressModel. Any other type fails with "Type '…' is not supported
// by 'BookStorySerializer' facade".
namespace Corvane::Tallyrun::Events::BookStory {

const Serialization::SerializationFacade& BookStorySerializer();

} // namespace Corvane::Tallyrun::Events::BookStory
