#pragma once

#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/PostcardEventRegistrations.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
struct EventInitializationData;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;

namespace Detail {
// The module's fronts on the framework's texts, themes and sounds, made
// before the registrations that hold them by reference.
struct PostcardRegistrationFronts {
    explicit PostcardRegistrationFronts(Core::SubControllerLocalization& localization)
        : Texts(localization) {}
    SubControllerLocalization Texts;
    Core::CommonEventThemesController Themes{Constants::EventTypeId};
    PostcardCommonSubControllerSounds Sounds;
};
} // namespace Detail

// The registrations of the game's postcard events, with the module's fronts
// they fill: each event's texts, themes, sounds and window templates reach
// the framework's services; `assets` is the game's assets folder, which the
// sound sets' clip files are named under. Made when the controller
// initialises; none without the framework's texts. `controller` outlives it.
// Main thread.
class PostcardGameRegistrations final : private Detail::PostcardRegistrationFronts,
                                        public PostcardEventRegistrations {
public:
    static std::unique_ptr<IPostcardEventRegistrations> Make(const Core::EventInitializationData& core,
                                                             PostcardController& controller,
                                                             const std::filesystem::path& assets);

    PostcardGameRegistrations(const Core::EventInitializationData& core, PostcardController& controller,
                              const std::filesystem::path& assets);

    PostcardFronts Fronts() override { return {&Texts, &Themes, &Sounds}; }
};

} // namespace Corvane::Tallyrun::Events::Postcard
