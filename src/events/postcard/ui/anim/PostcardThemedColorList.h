#pragma once

#include "engine/CopyDescription.h"
#include "l10n/themes/ThemedLists.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Postcard {

// Colours its graphics from one postcard event's theme: each element's key
// without a part and without fallbacks, so a colour the event lacks leaves
// the graphic as it is. Event id 0 is unbound: nothing is written. The app
// theme's changes write the list again. Main thread.
class PostcardThemedColorList final : public Localization::ThemedColorList {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardThemedColorList>& d) {
        d.Base<Localization::ThemedColorList>().Field(&PostcardThemedColorList::_eventId);
    }

    // Binds the list and writes every element at once.
    void SetEventId(std::uint32_t eventId);
    std::uint32_t EventId() const { return _eventId; }

protected:
    void Apply(Localization::ThemedColorData& element) override;

private:
    std::uint32_t _eventId = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
