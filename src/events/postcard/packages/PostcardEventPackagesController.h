#pragma once

#include "events/framework/common/EventKitPackagesController.h"
#include "events/postcard/module/IPostcardEventParts.h"
#include "events/postcard/packages/PostcardEventPackagesRegistrar.h"
#include "events/postcard/services/SubControllerExternalAnimations.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "events/postcard/validation/PostcardBundleValidators.h"
#include "events/postcard/validation/PostcardValidatorLevels.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The packages of one postcard event: the framework's downloads and
// validation run with the module's four validators, whose passes go to the
// event's registrar. A package that fails its check has its validator reset
// and is downloaded again (a Resources failure first tells the animation
// controllers the package went out of use); every download sends the wait
// report. Everything in Deps must outlive it; `VaneUtils` may be null (the
// free-space check then always passes). Main thread.
class PostcardEventPackagesController final
    : public Core::EventKitPackagesController<PostcardValidatorBanner, PostcardValidatorResources,
                                              PostcardValidatorLocalization, PostcardValidatorLevels> {
public:
    struct Deps {
        Core::ICommonEventPackages& Packages;
        IPostcardPackageAssets& Assets;
        PostcardEventPackagesRegistrar& Registrar;
        IPostcardEventParts& Event;
        SubControllerExternalAnimations& Animations;
        Platform::IVaneUtils* VaneUtils = nullptr;
        bool IsTablet = false;
    };

    // The packages in use and the pending updates are the event meta's.
    explicit PostcardEventPackagesController(Deps deps);

private:
    Validators CreateValidators(const Deps& deps);
    void OnPackageRefused(PackageType type) override;

    IPostcardEventParts* _event;
    SubControllerExternalAnimations* _animations;
};

} // namespace Corvane::Tallyrun::Events::Postcard
