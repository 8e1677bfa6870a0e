#pragma once

#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerLocalization;

// Registers one event's flat JSON texts (`bytes` of `path`) under its type
// and id: a banner's with priority 0 and the part "banner", the full texts
// over them with priority 1. Texts that do not read are logged as
// "<logName>: event N has no readable texts in "<path>"" and left out.
void AddModuleEventTexts(SubControllerLocalization& texts, std::uint32_t eventType, std::uint32_t eventId,
                         bool isBanner, const std::optional<std::vector<std::uint8_t>>& bytes,
                         const std::string& path, std::string_view logName);

// The texts and sounds a module registers for its events from their
// packages: a flat JSON object of keys and texts, one for every language,
// the banner's first and the full texts over them once downloaded; the
// resources' sound set, its clips named by their files in the shipped
// assets. Scene settings are not registered. `Registrations` is the module's
// registrations interface; the module says where an event's package bytes,
// texts and sounds are. Main thread.
template <class Registrations> class EventKitTexts : public Registrations {
public:
    void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) override {
        Add(eventId, true, textsPath);
    }
    void AddEventLocalizationFull(std::uint32_t eventId) override { Add(eventId, false, _fullTextsPath); }
    void RemoveEventLocalization(std::uint32_t eventId) override;
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) override;
    void RemoveSoundSettings(std::uint32_t eventId) override;

protected:
    // `logName` starts the module's log lines ("water sort").
    EventKitTexts(std::uint32_t eventType, std::string logName, std::string fullTextsPath)
        : _eventType(eventType), _logName(std::move(logName)), _fullTextsPath(std::move(fullTextsPath)) {}

    // The bytes of `path` in the event's package of `type` that its
    // validator checked; none without one.
    virtual std::optional<std::vector<std::uint8_t>>
    Bytes(std::uint32_t eventId, Records::EventPackageType type, const std::string& path) const = 0;
    // Null until the module is bound.
    virtual SubControllerLocalization* Texts() const = 0;
    virtual CommonEventSoundsControllerSimple* Sounds() const = 0;

    std::filesystem::path _assets;

private:
    void Add(std::uint32_t eventId, bool isBanner, const std::string& path);

    std::uint32_t _eventType;
    std::string _logName;
    std::string _fullTextsPath;
};

// The sound set of `bytes` under the event; see AddPackageSoundSet.
void AddModuleEventSounds(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId,
                          const std::optional<std::vector<std::uint8_t>>& bytes,
                          const std::filesystem::path& assets, std::string_view logName);
void RemoveModuleEventTexts(SubControllerLocalization& texts, std::uint32_t eventType, std::uint32_t eventId);
void RemoveModuleEventSounds(CommonEventSoundsControllerSimple& sounds, std::uint32_t eventId);

template <class Registrations>
void EventKitTexts<Registrations>::RemoveEventLocalization(std::uint32_t eventId) {
    if (SubControllerLocalization* texts = Texts()) {
        RemoveModuleEventTexts(*texts, _eventType, eventId);
    }
}

template <class Registrations>
void EventKitTexts<Registrations>::AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) {
    if (CommonEventSoundsControllerSimple* sounds = Sounds()) {
        AddModuleEventSounds(*sounds, eventId,
                             Bytes(eventId, Records::EventPackageType::Resources, soundsPath), _assets,
                             _logName);
    }
}

template <class Registrations> void EventKitTexts<Registrations>::RemoveSoundSettings(std::uint32_t eventId) {
    if (CommonEventSoundsControllerSimple* sounds = Sounds()) {
        RemoveModuleEventSounds(*sounds, eventId);
    }
}

template <class Registrations>
void EventKitTexts<Registrations>::Add(std::uint32_t eventId, bool isBanner, const std::string& path) {
    if (SubControllerLocalization* texts = Texts()) {
        using Type = Records::EventPackageType;
        AddModuleEventTexts(*texts, _eventType, eventId, isBanner,
                            Bytes(eventId, isBanner ? Type::Banner : Type::Localization, path), path,
                            _logName);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
