#pragma once

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerPackages;
class SubControllerUi;
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerStartConditions;
class SubControllerAvatars;
class SubControllerAwards;
class SubControllerRewards;
class SubControllerClient;
class SubControllerGradualLaunch;
class EventsTimerBehaviour;

// What the framework hands every type in Initialize: its sub-controllers,
// owned by the controller, which outlives every type.
struct EventInitializationData {
    SubControllerPackages* Packages = nullptr;
    SubControllerUi* Ui = nullptr;
    SubControllerLocalization* Localization = nullptr;
    SubControllerThemes* Themes = nullptr;
    SubControllerStartConditions* StartConditions = nullptr;
    SubControllerAvatars* Avatars = nullptr;
    SubControllerAwards* Awards = nullptr;
    SubControllerRewards* Rewards = nullptr;
    SubControllerClient* Client = nullptr;
    SubControllerGradualLaunch* GradualLaunch = nullptr;
    // Whether an avatars sub-controller was passed (the framework always
    // passes one); whether avatars work is that sub-controller's to say.
    bool IsSupportAvatars = false;
    // The same awards as Awards, for views that may outlive the framework
    // (an award page hands its picture back only while they exist).
    std::weak_ptr<SubControllerAwards> AwardsHandle = {};
    // The same looks as Themes, for themed widgets that may outlive the
    // framework (an exit destroys the services before the scene's objects).
    std::weak_ptr<SubControllerThemes> ThemesHandle = {};
    // The events' timers host, made by the controller before any type is
    // initialized; types schedule their own timers on it.
    EventsTimerBehaviour* Timers = nullptr;
    // The system id of the events' banners (from the framework's settings).
    std::uint32_t BannerSystemId = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
