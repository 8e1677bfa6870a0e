#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Settings {

enum class EventsCoreTarget { Release = 0, Develop = 1, Stage = 2 };

// The live-ops service's endpoints and time-outs. The release URLs are the
// server link "events.core" (shipped empty, so the game stays offline) with
// the service's paths; the develop and stage URLs are settings.
class EventCoreSettingsNetworkScriptable {
public:
    static constexpr const char* ModuleName = "events.core";
    static constexpr const char* ConfigPath = "/api/v2/event_core";
    static constexpr const char* CdnPath = "/api/v2/coord";

    virtual ~EventCoreSettingsNetworkScriptable() = default;

    // Release in this program, whatever the file sets.
    virtual EventsCoreTarget Target() const { return EventsCoreTarget::Release; }
    virtual std::int32_t TimeoutConfig() const { return _timeoutConfig; }
    virtual std::int32_t TimeoutPackage() const { return _timeoutPackage; }
    // Empty while no server link is set.
    virtual std::string ConfigUrl() const;
    virtual std::string CdnUrl() const;

    EventsCoreTarget _target = EventsCoreTarget::Release;
    std::int32_t _timeoutConfig = 15;
    std::int32_t _timeoutPackage = 180;
    std::string _configUrlDevelop;
    std::string _cdnUrlDevelop;
    std::string _configUrlStage;
    std::string _cdnUrlStage;
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
