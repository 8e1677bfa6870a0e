#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The lose popup's middle: its template carries the pictures; it only
// reserves its height.
class CrocoQuestFinishPopupContent final : public Core::CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestFinishPopupContent>& d);

    float _height = 156;

    float ShowAndGetHeight() override { return _height; }
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
