/*
 * Marks an event's record finished, stamped with the current Unix time, or undoes that; the life
 * state is not touched here.
 */
#include "events/croco_quest/records/CrocoQuestEventMetaData.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestEventMetaData::TransformToFinished(bool isRemovedFromConfig) {
    // False leaves an earlier RemovedFromConfig mark standing; only TransformToActual clears it
    // here.
    if (isRemovedFromConfig) {
        SetFlag(CrocoQuestEventFlags::RemovedFromConfig);
    }
    // A repeated call overwrites the earlier date.
    MarkedFinishedDate = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

void CrocoQuestEventMetaData::TransformToActual() {
    ClearFlag(CrocoQuestEventFlags::RemovedFromConfig);
    MarkedFinishedDate = 0;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
