/*
 * Turns a map of condition keys and values into start condition objects, with each entry ending up
 * either in the built list or in the map of unknown ones. Keys 3 to 6 build only once Initialize
 * has stored the service they use.
 */
#include "events/framework/common/SubControllerStartConditions.h"

namespace Corvane::Tallyrun::Events::Core {

SubControllerStartConditions::Built SubControllerStartConditions::GetConditions(const ConditionsMap* input,
                                                                                std::uint32_t eventType,
                                                                                std::uint32_t eventId) const {
    Built built;
    // Returns with both optionals unset, which differs from the set but empty List of a map whose
    // keys are all unknown.
    if (!input || input->Empty()) {
        return built;
    }
    Conditions conditions;
    conditions.reserve(input->Count());
    ConditionsMap unknown;
    for (const auto& [key, value] : *input) {
        std::shared_ptr<EventStartConditionBase> condition;
        // A case that cannot build its condition leaves the pointer null, and the check after the
        // switch files the entry as unknown.
        switch (key) {
        case 1:
            condition = std::make_shared<EventStartConditionDateLocal>(value, _timers, eventType, eventId);
            break;
        case 2:
            condition = std::make_shared<EventStartConditionDateUtc>(value, _timers, eventType, eventId);
            break;
        case 3:
            if (_adapterLevels) {
                condition =
                    std::make_shared<EventStartConditionLevels>(value, *_adapterLevels, eventType, eventId);
            }
            break;
        case 4:
            if (_appController) {
                condition =
                    std::make_shared<EventStartConditionSessions>(value, *_appController, eventType, eventId);
            }
            break;
        case 5:
            if (_adapterTutorial) {
                // The entry's value is not used here; the presence of the key is enough.
                condition =
                    std::make_shared<EventStartConditionTutorial>(*_adapterTutorial, eventType, eventId);
            }
            break;
        case 6:
            if (_appController) {
                condition = std::make_shared<EventStartConditionDays>(value, *_appController, _timers,
                                                                      eventType, eventId);
            }
            break;
        case 100:
            condition = std::make_shared<EventStartConditionImpossibleToLaunch>(eventType, eventId);
            break;
        default:
            break;
        }
        if (condition) {
            conditions.push_back(std::move(condition));
        } else {
            unknown.Add(key, value);
        }
    }
    // Both optionals are set from here on, even when empty: {2: 50, 7: 5} gives one condition in
    // List and {7: 5} in Unknown.
    built.List = std::move(conditions);
    built.Unknown = std::move(unknown);
    return built;
}

} // namespace Corvane::Tallyrun::Events::Core
