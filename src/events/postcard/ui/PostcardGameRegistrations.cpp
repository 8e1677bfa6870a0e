/*
 * Builds the object that links the game's postcard events to the framework's texts, themes and
 * sounds. Make is the guarded way in: it tests the two pointers that the constructor then
 * dereferences. The constructor builds the fronts first, hands them to the registrations together
 * with a package lookup and a screen lookup, and only then initialises themes and sounds. Both
 * lookups run on demand, so the package lookup finds its event by id at each call and holds no
 * event in between.
 */
#include "events/postcard/ui/PostcardGameRegistrations.h"

#include "events/framework/contract/EventInitializationData.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The package of `type` that event `eventId` validated, the one in use.
std::optional<Core::Records::MasterConfigEventPackage>
PackageInUse(PostcardController& controller, std::uint32_t eventId, Core::Records::EventPackageType type) {
    const auto event = controller.Processor().GetEvent(eventId);
    if (!event) {
        return std::nullopt;
    }
    PostcardEventPackagesController& packages = event->PackagesController();
    // A type outside these four leaves the switch and gives none, the same answer as an unknown
    // event.
    switch (type) {
    case Core::Records::EventPackageType::Banner:
        return packages.ValidatorBanner().Package();
    case Core::Records::EventPackageType::Resources:
        return packages.ValidatorResources().Package();
    case Core::Records::EventPackageType::Localization:
        return packages.ValidatorLocalization().Package();
    case Core::Records::EventPackageType::Levels:
        return packages.ValidatorLevels().Package();
    }
    return std::nullopt;
}

// The module's windows an event's resources name: its event screen.
std::shared_ptr<VaneUI::UiSceneSettingsBase> EventScreenSettings(const std::string& path) {
    // The path only decides whether there is a screen. Any path that isn't empty gives the same
    // template, for phone and tablet alike.
    if (path.empty()) {
        return nullptr;
    }
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    settings->Phone().AddViewController(
        Engine::TemplateReference::ByName(PostcardEventScreenVc::TemplateName));
    settings->Tablet().AddViewController(
        Engine::TemplateReference::ByName(PostcardEventScreenVc::TemplateName));
    return settings;
}

} // namespace

std::unique_ptr<IPostcardEventRegistrations>
PostcardGameRegistrations::Make(const Core::EventInitializationData& core, PostcardController& controller,
                                const std::filesystem::path& assets) {
    // The constructor dereferences both without a test, so calling it directly needs the same
    // check first.
    if (!core.Localization || !controller.Assets()) {
        return nullptr;
    }
    return std::make_unique<PostcardGameRegistrations>(core, controller, assets);
}

PostcardGameRegistrations::PostcardGameRegistrations(const Core::EventInitializationData& core,
                                                     PostcardController& controller,
                                                     const std::filesystem::path& assets)
    : Detail::PostcardRegistrationFronts(*core.Localization),
      PostcardEventRegistrations({Texts, Themes, Sounds, *controller.Assets(),
                                  [&controller](std::uint32_t eventId, Core::Records::EventPackageType type) {
                                      return PackageInUse(controller, eventId, type);
                                  },
                                  core.Ui, &EventScreenSettings, assets}) {
    // Themes are optional, unlike texts: without them the front stays uninitialised but is still
    // passed on. This body runs after both bases are built, so the registrations' own constructor
    // must not count on initialised themes or sounds.
    if (core.Themes) {
        Themes.Initialize(*core.Themes);
    }
    Sounds.Initialize(controller.Settings().ClickSoundId);
}

} // namespace Corvane::Tallyrun::Events::Postcard
