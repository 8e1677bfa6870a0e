/*
 * Turns the player's clicks, openings, slides and levels into forward moves of the packed
 * onboarding value. Each entry point checks the current step first, so a repeated or late call
 * changes nothing. An accepted move ends in Changed, which stores the value before it sends the
 * analytics event.
 */
#include "events/postcard/event/PostcardEventOnboarding.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardEventOnboarding::FirstTouch(const char* step) {
    if (GeneralStep() == 0) {
        Move(1, step);
    }
}

void PostcardEventOnboarding::OpenEventScreen() {
    // The screen counts twice: its first opening takes step 1 to 2, and an opening after a
    // finished level takes 5 to 6.
    if (GeneralStep() == 1) {
        Move(2, "2");
    } else if (GeneralStep() == 5) {
        Move(6, "6");
    }
}

void PostcardEventOnboarding::OpenTutorial() {
    if (GeneralStep() == 2) {
        Move(3, "3");
    }
}

void PostcardEventOnboarding::ChangeTutorialSlide(std::uint32_t index) {
    const std::uint32_t slide = index + 1;
    // Slides are kept from 1, so 0 means none seen: index 2 is stored as 3 and reported as "3.3".
    // The largest index wraps to slide 0 and is refused, and a slide above 255 would spill into
    // the next byte.
    if (GeneralStep() != 3 || TutorialStep() >= slide || slide > 0xFFU) {
        return;
    }
    _value = (_value & ~0xFF0000U) | (slide << 16);
    Changed(std::to_string(GeneralStep()) + "." + std::to_string(TutorialStep()));
}

void PostcardEventOnboarding::LevelStarted() {
    // Any lower step will do, so a player who skipped the tutorial jumps straight to 4.
    if (GeneralStep() < 4) {
        Move(4, "4");
    }
}

void PostcardEventOnboarding::LevelFinished() {
    if (GeneralStep() < 5) {
        Move(5, "5");
    }
}

void PostcardEventOnboarding::Move(std::uint8_t general, const std::string& step) {
    _value = (_value & ~0xFFU) | general;
    Changed(step);
}

void PostcardEventOnboarding::Changed(const std::string& step) {
    if (_store) {
        _store(_value);
    }
    Core::Analytics::EventsCoreAnalytics::Onboarding(_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName,
                                                     step, TotalSteps, _meta.ModuleVersion);
}

} // namespace Corvane::Tallyrun::Events::Postcard
