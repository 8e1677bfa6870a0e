#pragma once

#include "base/EnumNames.h"

namespace Corvane::Platform {

// The states the adverts manager reports for an interstitial or rewarded
// advert; the native side sends them by name.
enum class AdState {
    noads = 0,
    showing = 1,
    shown = 2,
    cached = 3,
    clicked = 4,
    completed = 5,
    closed = 6,
    idle = 7
};

constexpr auto EnumNames(AdState) {
    return std::to_array<Base::EnumName<AdState>>({{AdState::noads, "noads"},
                                                   {AdState::showing, "showing"},
                                                   {AdState::shown, "shown"},
                                                   {AdState::cached, "cached"},
                                                   {AdState::clicked, "clicked"},
                                                   {AdState::completed, "completed"},
                                                   {AdState::closed, "closed"},
                                                   {AdState::idle, "idle"}});
}

} // namespace Corvane::Platform
