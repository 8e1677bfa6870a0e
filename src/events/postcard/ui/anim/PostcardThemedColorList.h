#pragma once

#include "engine/CopyDescription.h"
#include "l10n/themes/ThemedLists.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Postcard {

// Colours its graphics from one postcard event's theme: each element's key
// without a part and without fallbacks, so a colour the event lacks leaves
// the graphic as it is. Event id 0 is unbound: nothing is written, and so
// once the themes are gone (the graphics keep their last colours). The app
// theme's changes write the list again. Main thread.
class PostcardThemedColorList final : public Localization::ThemedColorList {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardThemedColorList>& d) {
        d.Base<Localization::ThemedColorList>()
            .Field(&PostcardThemedColorList::_themes)
            .Field(&PostcardThemedColorList::_eventId);
    }

    // Binds the list to the event and its looks and writes every element at once.
    void Bind(std::weak_ptr<Core::SubControllerThemes> themes, std::uint32_t eventId);
    std::uint32_t EventId() const { return _eventId; }

protected:
    void Apply(Localization::ThemedColorData& element) override;

private:
    std::weak_ptr<Core::SubControllerThemes> _themes;
    std::uint32_t _eventId = 0;
};

} // namespace Corvane::Tallyrun::Events::Postcard
