/*
 * Tracks the onboarding step and tutorial slide, packed in one 32-bit value. Each entry point
 * checks the current step, updates the value and then calls Changed, which stores the whole value
 * and reports the step; a call out of order has no effect.
 */
#include "events/croco_quest/event/CrocoQuestEventOnboardingController.h"

#include "base/Format.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

constexpr std::uint16_t TotalSteps = 4;
constexpr std::uint16_t Tutorial = 3;
constexpr std::uint16_t Play = 4;

} // namespace

void CrocoQuestEventOnboardingController::FirstContact(const char* part) {
    if (GeneralStep() != 0) {
        return;
    }
    SetGeneralStep(1);
    Changed(Base::Format("{0}{1}", 1, part));
}

void CrocoQuestEventOnboardingController::Advance(std::uint16_t from, std::uint16_t to) {
    if (GeneralStep() != from) {
        return;
    }
    SetGeneralStep(to);
    Changed(std::to_string(to));
}

void CrocoQuestEventOnboardingController::ChangeTutorialSlide(std::uint32_t index) {
    // At step 3, index 1 gives slide 2: the value becomes 2 * 65536 + 3 = 131075 and the step
    // "3.2". Repeated or earlier slides stop here, as does the largest index, whose + 1 wraps to
    // 0.
    if (GeneralStep() != Tutorial || TutorialStep() >= index + 1 || index + 1 > 0xFFFFU) {
        return;
    }
    const auto slide = static_cast<std::uint16_t>(index + 1);
    _value = (std::uint32_t{slide} << 16U) | GeneralStep();
    Changed(Base::Format("{0}.{1}", Tutorial, slide));
}

// The tutorial is optional: play also counts straight from step 2.
void CrocoQuestEventOnboardingController::ClickPlay() {
    if (GeneralStep() != 2 && GeneralStep() != Tutorial) {
        return;
    }
    SetGeneralStep(Play);
    Changed(std::to_string(Play));
}

void CrocoQuestEventOnboardingController::Changed(const std::string& step) {
    if (_onStepsUpdated) {
        _onStepsUpdated(_value);
    }
    Core::Analytics::EventsCoreAnalytics::Onboarding(_meta.AnalyticsId, _meta.EventId, "croco-quest", step,
                                                     TotalSteps, Constants::Module::Version);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
