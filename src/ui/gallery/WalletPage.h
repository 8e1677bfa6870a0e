#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Gallery {

// The "wallet" page: a wallet card with two wallets (120 + 7 and 45 + 3,
// both doublable) on a result screen's background. "Play" opens its collect
// screen; a badge's press asks the page's rewarded stand-in, which after
// half a second completes the advert (doubling the badge's income) or closes
// it early, as the toggle under the card says; "Collect" flies the badges
// into the chips, which count up. Each step prints a line through `print`
// ("advert completed", "collected", ...). Needs StartLocalization.
// The wallets show the game's dice and moves from the asset folder `assets`
// (none: plain blocks).
void BuildWalletPage(const Localization::LocalizationControllerBase& localization,
                     std::function<void(const std::string&)> print, const std::filesystem::path& assets = {});

} // namespace Corvane::Gallery
