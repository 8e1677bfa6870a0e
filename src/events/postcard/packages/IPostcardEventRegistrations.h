#pragma once

#include "events/framework/common/EventKitPackageRegistrations.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardCommonSubControllerSounds;
class PostcardLocalizationKeysSwapDictionary;
class SubControllerLocalization;

// The module's own fronts the registrations fill, which its views and
// features read; each null when the registrations keep none.
struct PostcardFronts {
    SubControllerLocalization* Texts = nullptr;
    Core::CommonEventThemesController* Themes = nullptr;
    PostcardCommonSubControllerSounds* Sounds = nullptr;
};

// Where an event's validated packages are registered (the framework's
// registrations; a theme provider of no part holds the event's full
// themes), with the full texts and their key swap dictionary.
// PostcardEventRegistrations (ui/, on the presentation floor) implements it
// over the postcard's localization and sounds controllers and the
// framework's themes and UI sub-controller. Main thread.
class IPostcardEventRegistrations : public Core::IEventKitPackageRegistrations {
public:
    virtual void AddEventLocalizationFull(std::uint32_t eventId,
                                          std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) = 0;
    virtual PostcardFronts Fronts() { return {}; }
};

} // namespace Corvane::Tallyrun::Events::Postcard
