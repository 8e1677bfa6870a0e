#pragma once

#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/packages/IBookPackagesOwner.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// The module's screens as its logic reaches them: the core's screen
// requests, the framework's banner and UI questions, and the book screen's
// door for the deep link. They live a floor above the module (`ui/`); the
// game's installer makes them. Main thread.
class IBookScreens : public IBookWindows {
public:
    virtual Core::IEventTypeProviderBanner& ProviderBanner() = 0;
    virtual Core::IEventTypeProviderUi& ProviderUi() = 0;
    // The books' cards on the game's win screen.
    virtual std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> WinScreenWidgets() = 0;
    // Opens the book screen of the event after every check; false when it
    // stays closed.
    virtual bool OpenEventScreenInternal(std::uint32_t eventId, const std::string& placement,
                                         bool isOpenedFromBanner, bool isOpenedFromWidget) = 0;
    // An event's text or theme set of one package, as its screens read them.
    virtual void RegisterSettings(std::uint32_t eventId, BookSettingsKind kind,
                                  Core::Records::EventPackageType source, const nlohmann::json& settings) = 0;
    virtual void UnregisterSettings(std::uint32_t eventId, BookSettingsKind kind,
                                    Core::Records::EventPackageType source) = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
