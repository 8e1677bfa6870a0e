/*
 * Passes the game's event UI questions on to the framework and tidies the answers. Game types go
 * down as plain integers, and lists come back without null entries, so callers can dereference
 * each pair they get. Popup and screen requests return the framework's own answer.
 */
#include "app/context/EventsPublicUi.h"

#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun {

namespace {

std::int32_t Mode(Gameplay::GameType gameType) {
    return static_cast<std::int32_t>(gameType);
}

// The framework's lists without their empty entries.
template <typename Pair, typename Pairs>
std::vector<std::shared_ptr<const Pair>> Present(const std::optional<Pairs>& pairs) {
    std::vector<std::shared_ptr<const Pair>> present;
    // A missing list counts as an empty one, so callers get an empty vector and need no check of
    // their own. For example, {a, null, b} gives {a, b} in the same order.
    for (const auto& pair : pairs.value_or(Pairs{})) {
        if (pair) {
            present.push_back(pair);
        }
    }
    return present;
}

} // namespace

std::vector<std::shared_ptr<const Events::Core::WinScreenWidgetPair>>
EventsPublicUi::GetWinScreenWidgets(Gameplay::GameType gameType) {
    return Present<Events::Core::WinScreenWidgetPair>(_ui->GetWinScreenWidgets(Mode(gameType)));
}

std::vector<std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair>>
EventsPublicUi::GetWinScreenWidgetsList(Gameplay::GameType gameType) {
    std::vector<std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair>> widgets;
    // A widget is known by its data's id: one without cannot be shown.
    for (auto& pair :
         Present<VaneUI::Widgets::VaneWidgetDataPair>(_ui->GetWinScreenWidgetsList(Mode(gameType)))) {
        // Present has removed the null pairs, so only the data and its id are left to check here.
        if (pair->Data && pair->Data->Id) {
            widgets.push_back(std::move(pair));
        }
    }
    return widgets;
}

std::vector<VaneUI::Wallet::VaneWalletDataPair> EventsPublicUi::GetWalletsList(Gameplay::GameType gameType) {
    std::vector<VaneUI::Wallet::VaneWalletDataPair> wallets;
    if (const auto pairs = _ui->GetWalletsList(Mode(gameType))) {
        for (const auto& pair : *pairs) {
            if (pair) {
                // The pair is copied out of its pointer, since this list holds values, not shared
                // pointers.
                wallets.push_back(*pair);
            }
        }
    }
    return wallets;
}

bool EventsPublicUi::TryShowPopup(std::function<void()> onPopupClosed) {
    // An empty std::function throws when called, so a harmless action takes its place.
    if (!onPopupClosed) {
        onPopupClosed = [] {};
    }
    return _ui->TryShowPopup(onPopupClosed);
}

bool EventsPublicUi::OpenEventScreen(const Events::EventPlayRequest& request, const std::string& placement,
                                     bool isBackToWinScreen) {
    return _ui->OpenEventScreen(request, placement, isBackToWinScreen);
}

} // namespace Corvane::Tallyrun
