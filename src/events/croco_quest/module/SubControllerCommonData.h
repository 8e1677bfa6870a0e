#pragma once

#include "events/croco_quest/module/CrocoQuestDataProviders.h"
#include "events/framework/common/EventKitCommonData.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

using CrocoQuestFinishedState = Core::EventKitFinishedState;
using CrocoQuestMetaDataLookup = Core::EventKitMetaDataLookup<CrocoQuestEventMetaData>;

// The module's "common_data" and "finish_data" (see the kit).
class SubControllerCommonData
    : public Core::EventKitCommonData<SubControllerCommonData, CrocoQuestEventMetaData,
                                      CrocoQuestCommonDataProvider, CrocoQuestFinishDataProvider,
                                      CrocoQuestCommonFlags, CrocoQuestEventFlags> {
public:
    // Both records are saved at start even when no event was pre-removed.
    static constexpr bool SavesEmptyTermination = true;
    static void StateRemoved(const CrocoQuestEventMetaData& meta);

    // Opens both files and stores the module's version; true when the
    // framework is to drop its cached master config: the stored version was
    // another one (the "0.0.0" of a first start included).
    bool Initialize(Core::CommonEventBinaryFilesProvider& files);
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
