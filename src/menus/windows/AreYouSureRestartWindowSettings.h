#pragma once

namespace Corvane::Tallyrun::Menus {

// The restart confirmation's argument: whether the deleted game's stages
// data stay.
struct AreYouSureRestartWindowSettings {
    bool KeepStagesData = false;

    friend bool operator==(const AreYouSureRestartWindowSettings&,
                           const AreYouSureRestartWindowSettings&) = default;
};

} // namespace Corvane::Tallyrun::Menus
