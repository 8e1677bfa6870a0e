/*
 * Gives the whole module one shared facade for reading and writing its root records.
 */
#include "events/book_story/records/BookStorySerializer.h"

#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"

namespace Corvane::Tallyrun::Events::BookStory {

const Serialization::SerializationFacade& BookStorySerializer() {
    // Built on the first call and reused after it. The types listed are those with
    // ContainerTraits; nested records such as LevelBalance have only RecordTraits.
    static const auto facade =
        Serialization::SerializationFacade::Of<EventBalance, SegmentBalance, CommonModuleModel,
                                               EventPackagesModel, EventProgressModel>("BookStorySerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::BookStory
