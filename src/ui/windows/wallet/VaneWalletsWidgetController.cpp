/*
 * Makes chips for the wallets that are shown and have a template, lays them out in rows and hands
 * them to the collect screen for the animation. Initialize stores the data, creates chips and rows
 * and then places them; until it has succeeded, Show hides the card. LaunchAnimation opens the
 * screen with callbacks that lead back into PlaceRows while it plays and into CompleteAnimation at
 * its end. The chip list is shared with that screen, so a chip erased here is gone from the
 * screen's list too. While HasAnimation holds, balances are not refreshed from their owners.
 */
#include "ui/windows/wallet/VaneWalletsWidgetController.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenData.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletRows.h"

#include <algorithm>
#include <cmath>

namespace Corvane::VaneUI::Wallet {

namespace {

// The tolerance grows with the larger value: around a width of 335 it is about 0.000335, so
// rounding noise counts as equal. The fixed floor makes two zeros equal, because 0 < 1e-30 holds
// where 0 < 0 would not.
bool ApproximatelyEqual(float a, float b) {
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

} // namespace

// Lists the settings and references that a template sets up. Data, chips, rows and flags are left
// out, since Initialize builds them for the instance.
void VaneWalletsWidgetController::DescribeCopy(Engine::CopyDescription<VaneWalletsWidgetController>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VaneWalletsWidgetController::UiData)
        .Reference(&VaneWalletsWidgetController::RowTemplate)
        .Reference(&VaneWalletsWidgetController::CanvasGroup)
        .Reference(&VaneWalletsWidgetController::ContentParentRect)
        .Reference(&VaneWalletsWidgetController::RootRect)
        .Reference(&VaneWalletsWidgetController::InternalContentParentRect)
        .Reference(&VaneWalletsWidgetController::LayoutElement);
}

// Keeps the positions of the list: a chip whose object is gone gives a null entry, so callers have
// to check.
std::vector<VaneWalletChipsBehaviour*> VaneWalletsWidgetController::Chips() const {
    std::vector<VaneWalletChipsBehaviour*> chips;
    for (const auto& chip : _chips) {
        chips.push_back(chip.Get());
    }
    return chips;
}

// Data of another type, or without a shown wallet, hides the card before a chip is made. Otherwise
// the order matters: UpdateRows needs the chip count from CreateWallets, and the layout needs both
// chips and rows.
void VaneWalletsWidgetController::Initialize(
    std::shared_ptr<Widgets::VaneAbstractWidgetControllerData> data) {
    _data = std::dynamic_pointer_cast<VaneWalletsWidgetData>(data);
    if (!_data || !_data->HasShownWallet()) {
        Hide();
        return;
    }
    CreateWallets();
    UpdateRows();
    UpdateWidgetsLayout();
    if (auto* root = RootRect.Get()) {
        _cachedElementWidth = root->rect().width;
    }
    // From here until CompleteAnimation, RefreshBalances returns at once, which keeps the old
    // balances on the chips.
    SetHasAnimation(true);
    _isInitialized = true;
}

bool VaneWalletsWidgetController::GetWidgetStateOnShow() {
    return _data && _isInitialized;
}

void VaneWalletsWidgetController::CreateWallets() {
    for (const auto& chip : _chips) {
        if (auto* c = chip.Get()) {
            Engine::Object::Destroy(c->gameObject());
        }
    }
    _chips.clear();
    _chipsMade = true;
    int k = 0;
    for (const VaneWalletDataPair& pair : _data->WalletsData) {
        if (!pair.Data || !pair.Data->IsShown() || !pair.ChipsTemplate) {
            continue;
        }
        Engine::GameObject* copy =
            Engine::Object::Instantiate(pair.ChipsTemplate->gameObject(), InternalContentParentRect.Get());
        copy->SetActive(true);
        auto* chip = copy->GetComponent<VaneWalletChipsBehaviour>();
        // The index counts chips made, not pairs: when the second of three pairs is skipped, the
        // other two get 0 and 1.
        chip->Initialize(pair.Data, _data->AmountFormatter, _data->FullScreenWidth, k++);
        // False shows the balance from before the income; CompleteAnimation passes true for the
        // new one.
        chip->UpdateText(false);
        _chips.emplace_back(chip);
    }
}

int VaneWalletsWidgetController::UpdateRows() {
    return WalletRows::Update(_rowInstances, RowTemplate.Get(), InternalContentParentRect.Get(),
                              _chips.size(), UiData.ElementsPerRow, false);
}

void VaneWalletsWidgetController::UpdateWidgetsLayout() {
    PlaceRows(true);
}

void VaneWalletsWidgetController::UpdateRowsForAnimation() {
    PlaceRows(false);
}

void VaneWalletsWidgetController::PlaceRows(bool relayChips) {
    const float y =
        WalletRows::Place(_rowInstances, _chips.size(), UiData.ElementsPerRow, UiData.Space,
                          [&](std::size_t i, Engine::RectTransform* row) -> Engine::RectTransform* {
                              VaneWalletChipsBehaviour* chip = _chips[i].Get();
                              if (!chip) {
                                  return nullptr;
                              }
                              // UpdateLayout has to run here because Place reads the rectangle's
                              // size as soon as this function returns. The animation path leaves
                              // out both calls and positions the chips at whatever size they have
                              // in that frame.
                              if (relayChips) {
                                  chip->UpdateLayout();
                                  chip->transform()->SetParent(row, false);
                              }
                              return chip->RootRect.Get();
                          });
    if (auto* layout = LayoutElement.Get()) {
        layout->SetPreferredHeight(y);
        layout->SetMinHeight(y);
    }
}

void VaneWalletsWidgetController::RefreshBalances() {
    if (HasAnimation() || !_isInitialized) {
        return;
    }
    for (const auto& handle : _chips) {
        VaneWalletChipsBehaviour* chip = handle.Get();
        if (!chip || !chip->Data() || !chip->Data()->UpdateAmountRequest) {
            continue;
        }
        const int value = chip->Data()->UpdateAmountRequest(*chip->Data());
        // A negative answer leaves the text as it is; 0 is a real balance and is shown.
        if (value >= 0) {
            chip->UpdateTextWithCustomValue(value);
        }
    }
    // A new amount can need a chip of another width, which moves its neighbours.
    UpdateWidgetsLayout();
}

void VaneWalletsWidgetController::Subscribe() {
    RefreshBalances();
}

void VaneWalletsWidgetController::OnScreenShow() {
    RefreshBalances();
}

void VaneWalletsWidgetController::Show() {
    if (!_isInitialized) {
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    _onShow.Invoke();
    InternalSubscribe();
    if (_data->AnalyticsData && _data->AnalyticsData->WidgetShow) {
        _data->AnalyticsData->WidgetShow(*_data);
    }
}

void VaneWalletsWidgetController::Hide() {
    gameObject()->SetActive(false);
    InternalUnsubscribe();
    _onHide.Invoke();
}

void VaneWalletsWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    if (!_data || !_data->HasShownWallet()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    IWindowsManager* manager = _data->GetWindowsManager ? _data->GetWindowsManager() : nullptr;
    if (!manager) {
        // No screen to play on: settle at once, so the chips show the new
        // balances and the owners' answers from then on.
        CompleteAnimation(onComplete);
        return;
    }
    // The callbacks hold a handle instead of this, as the card may be destroyed while the screen
    // is open. The end callback then still calls onComplete, so whoever waits for the animation is
    // told.
    const Engine::Handle<VaneWalletsWidgetController> self(this);
    VaneWalletsCollectScreenData screenData{_data,
                                            RootRect,
                                            _chipList,
                                            _data->ClickSound,
                                            [self] {
                                                if (auto* card = self.Get()) {
                                                    card->UpdateRowsForAnimation();
                                                }
                                            },
                                            [self, onComplete] {
                                                if (auto* card = self.Get()) {
                                                    card->CompleteAnimation(onComplete);
                                                } else if (onComplete) {
                                                    onComplete();
                                                }
                                            },
                                            _data->HideWinScreenButtons,
                                            _data->ShowWinScreenButtons};
    _collectScreen =
        manager->Open<VaneWalletsCollectScreenController, VaneWalletsCollectScreenData>(screenData, true);
}

// Without a screen the reset does nothing. The flag is cleared last: if onComplete leads to
// Subscribe, RefreshBalances still returns early, and the loop below sets the final texts.
void VaneWalletsWidgetController::CompleteAnimation(const std::function<void()>& onComplete) {
    _collectScreen.reset();
    if (onComplete) {
        onComplete();
    }
    for (const auto& chip : _chips) {
        if (auto* c = chip.Get()) {
            c->UpdateText(true);
        }
    }
    UpdateWidgetsLayout();
    SetHasAnimation(false);
}

// Tweens are found by their game object, so the chips' are stopped one by one and the card's own
// after them.
void VaneWalletsWidgetController::KillChipTweens() {
    for (const auto& chip : _chips) {
        if (auto* c = chip.Get()) {
            Engine::Tweens::KillId(c->gameObject());
        }
    }
    Engine::Tweens::KillId(gameObject());
}

void VaneWalletsWidgetController::OnOrientationChanged() {
    KillChipTweens();
    bool show = true;
    if (HasAnimation()) {
        // With an animation pending but no screen open, show becomes false and the old balances
        // stay. With a screen open, its answer decides.
        show = _collectScreen && _collectScreen->PlayHideAnimation();
    }
    for (const auto& chip : _chips) {
        if (auto* c = chip.Get()) {
            c->UpdateText(show);
        }
    }
    UpdateWidgetsLayout();
}

void VaneWalletsWidgetController::OnWidgetTerminationRequest(const Widgets::VaneWidgetId& id) {
    if (!_chipsMade) {
        return;
    }
    const auto match = std::ranges::find_if(_chips, [&](const Engine::Handle<VaneWalletChipsBehaviour>& h) {
        const auto* chip = h.Get();
        return chip && chip->Data() && chip->Data()->Id && *chip->Data()->Id == id;
    });
    if (match != _chips.end()) {
        // The object is destroyed first, because erasing invalidates the iterator that leads to
        // it.
        Engine::Object::Destroy(match->Get()->gameObject());
        _chips.erase(match);
        // Dropping the pair as well keeps HasShownWallet, and with it LaunchAnimation, from
        // counting this wallet.
        std::erase_if(_data->WalletsData,
                      [&](const VaneWalletDataPair& p) { return p.Data && p.Data->Id && *p.Data->Id == id; });
        // Closes the gap in the indices: when chip 1 of 0, 1 and 2 goes, the last one becomes 1.
        for (std::size_t i = 0; i < _chips.size(); ++i) {
            if (auto* c = _chips[i].Get()) {
                c->SetIndex(static_cast<int>(i));
            }
        }
        KillChipTweens();
        // Refills the existing rows without remaking them: 4 chips at 3 to a row use two rows, and
        // when one goes the second row stays, empty.
        UpdateWidgetsLayout();
    }
    // The local copy keeps the controller alive through the call, even if the call ends in
    // CompleteAnimation, which resets the member.
    if (const auto screen = _collectScreen) {
        screen->OnWidgetTerminationRequest(id);
    }
    if (_chips.empty()) {
        Hide();
    }
}

void VaneWalletsWidgetController::OnRectTransformDimensionsChange() {
    auto* root = RootRect.Get();
    if (!_isInitialized || !root) {
        return;
    }
    const float width = root->rect().width;
    // Only the width counts. PlaceRows itself sets the card's preferred height, and reacting to
    // height would make the layout trigger itself.
    if (!ApproximatelyEqual(width, _cachedElementWidth)) {
        _cachedElementWidth = width;
        UpdateWidgetsLayout();
    }
}

void VaneWalletsWidgetController::OnDestroy() {
    InternalUnsubscribe();
    if (!_data) {
        return;
    }
    // Pairs erased by a termination request are no longer in the list, so this reaches the
    // remaining wallets only.
    for (const VaneWalletDataPair& pair : _data->WalletsData) {
        if (pair.Data && pair.Data->OnUnload) {
            pair.Data->OnUnload();
        }
    }
}

} // namespace Corvane::VaneUI::Wallet
