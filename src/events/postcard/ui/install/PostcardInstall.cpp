/*
 * Builds the postcard module and connects it to the game's context. InstallPostcard first checks
 * its services and settings, and each failed check logs an error and returns an empty result
 * before anything is created or registered. It then makes the UI and the controller, offers the
 * old progress, registers the views and binds the controller. The registered views reach the
 * controller through a weak lookup, so they do not keep the module alive.
 */
#include "events/postcard/ui/install/PostcardInstall.h"

#include "core/di/ServiceBinding.h"
#include "core/log/Logging.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/ui/PostcardBannerTemplate.h"
#include "events/postcard/ui/PostcardFeatureDeeplink.h"
#include "events/postcard/ui/PostcardFeatureWinScreenWidgets.h"
#include "events/postcard/ui/PostcardGameRegistrations.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/SubControllerBanner.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/screen/PostcardEventScreenVc.h"
#include "records/user/UserProfileManager.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IVaneUtils.h"
#include "storage/legacy/LiveOpsController.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

EventModuleIdentity PostcardIdentity() {
    return {
        .Game = Gameplay::GameType::Postcard,
        .Placement = GameStartPlacement::liveopsScreen,
        .Segment = EventSegment::BookOrPostcard,
        .WinsCountForBookSegment = true,
    };
}

// A service the game binds in a holder; null when it has none.
template <class T> std::shared_ptr<T> HeldService(::Corvane::Core::ContextBase& context) {
    // A missing holder and a holder with an empty Value look the same to the caller.
    const auto holder = context.GetInstance<::Corvane::Core::DI::ServiceHolder<T>>();
    return holder ? holder->Value : nullptr;
}

// Until the player's profile records it done, the module takes over the
// earlier live-ops postcard progress, and records it once applied.
void OfferMigration(::Corvane::Core::ContextBase& context, PostcardController& controller) {
    const auto legacy = HeldService<LiveOps::LiveOpsController>(context);
    const auto profile = HeldService<Data::UserProfileManager>(context);
    // Without a profile there is nowhere to record the take-over, so nothing is offered; otherwise
    // the same progress would be offered again at each install.
    if (!legacy || !profile || profile->Profile().IsLiveOpsMigrated) {
        return;
    }
    // The legacy progress is read now, but the flag is set only when the controller runs the
    // callback. If the profile is gone by then, the flag stays unset and a later install offers
    // the progress again.
    controller.SetMigrationData(legacy->GetPostcardMigrationData(), [weak = std::weak_ptr(profile)] {
        if (const auto held = weak.lock()) {
            held->Set(&UserData::UserProfileData::IsLiveOpsMigrated, true);
        }
    });
}

} // namespace

EventModuleInstalled InstallPostcard(::Corvane::Core::ContextBase& context,
                                     const EventModuleInstallDeps& deps) {
    const auto config = context.GetInstance<Platform::IConfigController>();
    // Both are dereferenced below, so they are required. The device utilities are optional and are
    // passed on as a pointer that may be null.
    if (!config || deps.Storage == nullptr) {
        Log::Write(Log::LogType::Error,
                   "events: postcard has no remote configuration or saved-file store and is left out");
        return {};
    }
    const auto file = deps.Assets / "settings" / "PostcardSettings.json";
    const auto settings = PostcardSettingsScriptable::Load(file);
    if (!settings) {
        Log::Write(Log::LogType::Error,
                   "events: postcard is left out: " + file.string() + " is missing or not a JSON object");
        return {};
    }
    // Despite its name, IsValid returns the error text: a value here means the settings failed,
    // and an empty result lets the install go on.
    if (const auto error = settings->IsValid()) {
        Log::Write(Log::LogType::Error, "events: postcard is left out: its settings are wrong: " + *error);
        return {};
    }
    // The controller holds the configuration, the store and the utilities by
    // reference: the context keeps them until the process ends. The UI goes
    // after the controller, which calls it to its end.
    struct Module {
        // Members are destroyed in reverse order of declaration, so Controller goes first while Ui
        // still exists. Swapping these two lines would break that.
        SubControllerUi Ui;
        std::unique_ptr<PostcardController> Controller;
    };
    auto module = std::make_shared<Module>();
    const auto utils = context.GetInstance<Platform::IVaneUtils>();
    PostcardControllerInitializationData data{*settings, *config, *deps.Storage, utils.get()};
    data.MakeBanners = [](IPostcardBanners::Events events) -> std::unique_ptr<IPostcardBanners> {
        auto banners = std::make_unique<SubControllerBanner>(std::move(events));
        banners->UsePrototypes(&BannerPrototype);
        return banners;
    };
    // The assets path is copied into the factory, so the factory does not depend on `deps`
    // outliving this call.
    data.MakeRegistrations = [assets = deps.Assets](const Core::EventInitializationData& core,
                                                    PostcardController& controller) {
        return PostcardGameRegistrations::Make(core, controller, assets);
    };
    // Both pointers lead into the Module on the heap, whose address stays the same however often
    // the shared pointer is copied.
    data.Windows = &module->Ui;
    data.Ui = &module->Ui;
    data.Deeplink = std::make_shared<PostcardFeatureDeeplink>(module->Ui);
    data.Widgets = std::make_shared<PostcardFeatureWinScreenWidgets>(module->Ui);
    module->Controller = std::make_unique<PostcardController>(std::move(data));
    // The two need each other, so this takes two steps: the controller is built with the address
    // of Ui, and only then can Ui be given the controller.
    module->Ui.Bind(*module->Controller);
    // This pointer shares ownership of the whole Module but points at the controller. Whoever
    // holds it keeps Ui alive too, and the last copy to go destroys both.
    std::shared_ptr<PostcardController> controller(module, module->Controller.get());
    OfferMigration(context, *controller);
    // The views' copies find the module when they are used; none once the
    // game let it go.
    const auto moduleOf = [held = std::weak_ptr(controller)] { return held.lock().get(); };
    // What moduleOf returns carries no ownership, so it is looked up again at each use and tested
    // for null, as the two lambdas below do.
    RegisterBanner(moduleOf);
    RegisterEventScreen();
    const Core::AwardLookSprites looks = Core::LoadAwardLookSprites(deps.Assets);
    RegisterPopupContents(moduleOf, looks, Core::LoadEventPicture(deps.Assets, DrawnPostcardPicture));
    PostcardRewardPages::Register(
        [moduleOf] {
            // Once the module is gone this gives an empty weak pointer, which simply fails to
            // lock.
            const PostcardController* found = moduleOf();
            return found ? found->AwardsHandle() : std::weak_ptr<Core::SubControllerAwards>();
        },
        [moduleOf] {
            // Either the controller or its texts may be missing; in both cases the answer is
            // false, not Arabic.
            const PostcardController* found = moduleOf();
            const Core::SubControllerLocalization* texts = found ? found->FrameworkTexts() : nullptr;
            return texts && texts->IsArabic();
        },
        looks, Core::LoadEventPicture(deps.Assets, "postcard"));
    // The context is given the owning pointer, and so is the caller through the result. Binding
    // comes last, when the controller already has its UI and any migration data.
    Corvane::Core::DI::BindService<PostcardController>(context, controller);
    return {controller, {}, PostcardIdentity()};
}

} // namespace Corvane::Tallyrun::Events::Postcard
