#pragma once

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

class IEventTypeController;
class SubControllerAvatars;
class SubControllerAwards;
class SubControllerLocalization;
class SubControllerRewards;
class SubControllerThemes;
class SubControllerUi;

// The events framework as a module's code sees it from outside a type's
// Initialize: the sub-controllers a gallery page or a popup template binds
// its views to, the banner ids and the enabled types. The framework's root
// is the one implementation; a module never names it. Only the first root
// of a runtime has sub-controllers (a later one stays disabled). Main thread.
class IEventsFramework {
public:
    virtual ~IEventsFramework() = default;

    virtual SubControllerUi& Ui() = 0;
    virtual SubControllerLocalization& Localization() = 0;
    virtual SubControllerThemes& Themes() = 0;
    // The looks door for what may outlive the framework (a themed widget).
    virtual std::weak_ptr<SubControllerThemes> ThemesHandle() = 0;
    virtual SubControllerAvatars& Avatars() = 0;
    virtual SubControllerAwards& Awards() = 0;
    // The awards door for what may outlive the framework (a page's pictures).
    virtual std::weak_ptr<SubControllerAwards> AwardsHandle() = 0;
    virtual SubControllerRewards& Rewards() = 0;
    // The system id of the events' banners (from the framework's settings);
    // 0 before Initialize.
    virtual std::uint32_t BannerSystemId() const = 0;
    // The registered, enabled type of that id; null otherwise and while
    // disabled.
    virtual IEventTypeController* EnabledSub(std::uint32_t eventType) const = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
