/*
 * Drives the collect screen from opening to closing. OnShow builds one badge per shown wallet,
 * lays them out in rows and plays the show; OnSubscribe then either waits for a press, when a
 * doubling can be offered, or closes on the next frame. PlayHide moves the badges up towards the
 * card and then flies them into their chips, where the balances count up. Badges and chips are
 * paired by index. Completion flags let a killed show or hide still finish once, and many deferred
 * callbacks check the _alive token before touching the controller.
 */
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"

#include "core/utils/ApplicationUtils.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/windows/utils/SafeAreaContent.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/WalletRows.h"
#include "ui/windows/widgets/WidgetConstants.h"

#include <algorithm>

namespace Corvane::VaneUI::Wallet {

namespace {

namespace T = Engine::Tweens;
namespace Animations = Widgets::Constants::Animations;

float Height(const Engine::RectTransform* rect) {
    return rect ? rect->rect().height : 0;
}

} // namespace

std::string VaneWalletsCollectScreenController::ScreenId() const {
    return Widgets::Constants::ScreenIds::WalletCollectScreen;
}

std::vector<VaneRewardBadgeBehaviour*> VaneWalletsCollectScreenController::Badges() const {
    std::vector<VaneRewardBadgeBehaviour*> badges;
    for (const auto& badge : _badges) {
        badges.push_back(badge.Get());
    }
    return badges;
}

// Takes a badge's index. The pairing holds only while ChipsList has the same order as _badges; an
// index out of range or a destroyed chip gives null, and callers then skip the chip.
VaneWalletChipsBehaviour* VaneWalletsCollectScreenController::ChipAt(int index) const {
    if (!_data.ChipsList || index < 0 || static_cast<std::size_t>(index) >= _data.ChipsList->size()) {
        return nullptr;
    }
    return (*_data.ChipsList)[static_cast<std::size_t>(index)].Get();
}

// The link ends the sequence together with the view's object, and the id is how KillViewTweens
// finds it.
Engine::Sequence VaneWalletsCollectScreenController::NewViewSequence() const {
    Engine::Sequence sequence = T::NewSequence();
    if (auto* view = View()) {
        sequence.SetLink(view->gameObject());
        sequence.SetId(view->gameObject());
    }
    return sequence;
}

void VaneWalletsCollectScreenController::Open(const VaneWalletsCollectScreenData& data) {
    _data = data;
    // A kept controller starts each opening afresh.
    _requestForceQuit = false;
    _isRewardedRequested = false;
    _completionPending = true;
    if (auto* view = View()) {
        if (auto* canvas = view->Canvas.Get(); canvas && _data.Data) {
            canvas->SetOverrideSorting(_data.Data->IsOverrideSorting);
            canvas->SetSortingOrder(_data.Data->SortingIndex);
        }
        // The view may still call these after the controller has gone, so each holds a weak
        // reference to _alive and tests it before using `this`.
        const std::weak_ptr<int> alive = _alive;
        view->PlayShowAnimationCallback = [this, alive](Action onShow, Action onComplete) {
            if (!alive.expired()) {
                PlayShow(std::move(onShow), std::move(onComplete));
            }
        };
        view->PlayHideAnimationCallback = [this, alive](Action onHide, Action onComplete) {
            if (!alive.expired()) {
                PlayHide(std::move(onHide), std::move(onComplete));
            }
        };
        view->RectTransformDimensionsChange = [this, alive] {
            if (!alive.expired()) {
                UpdateButtonLayout();
                UpdateWidgetsLayout();
            }
        };
    }
    UpdateAsdAvailability();
}

// A doubling needs a shown wallet that allows it and is not closed yet, a rewarded manager, NoAds
// unset, and a connection. This is worked out again when a request ends, so the answer can turn
// false while the screen is open. With two doublable wallets it can stay true after the first is
// doubled, but turns false after the second.
void VaneWalletsCollectScreenController::UpdateAsdAvailability() {
    const auto& card = _data.Data;
    const bool doublable =
        card && std::ranges::any_of(card->WalletsData, [](const VaneWalletDataPair& p) {
            return p.Data && p.Data->RewardedEnable && !p.Data->IsRewardedClosed && p.Data->IsShown();
        });
    _isAdsEnable = doublable && card->RewardedData.RewardedManager && !card->RewardedData.NoAds &&
                   Utils::ApplicationUtils::IsInternetConnection();
}

// Layout.

void VaneWalletsCollectScreenController::UpdateLayout() {
    VaneWalletsCollectScreenView* view = View();
    if (!view) {
        return;
    }
    const auto* settings = view->GetLayoutSettings();
    // A copy is kept, so later layout passes and the hide use the same settings. Without settings,
    // the steps that need them return early.
    _actualLayoutSettings = settings ? std::optional(*settings) : std::nullopt;
    if (auto* safeArea = view->SafeAreaComponent.Get()) {
        safeArea->Apply();
    }
    // MoveBadgesSequence moves this rect by a relative amount, so each opening has to start from
    // zero.
    if (auto* items = view->ItemsParent.Get()) {
        items->SetAnchoredPosition({0, 0});
    }
    // The order matters: rows are made for the number of badges, so the badges come first, and the
    // last step puts the badges into those rows.
    UpdateButtonLayout();
    CreateWallets();
    UpdateRows();
    UpdateWidgetsLayout();
}

void VaneWalletsCollectScreenController::UpdateButtonLayout() {
    VaneWalletsCollectScreenView* view = View();
    if (!view || !_actualLayoutSettings) {
        return;
    }
    if (auto* parent = view->ButtonParentRect.Get()) {
        parent->gameObject()->SetActive(_isAdsEnable);
        // The button takes the parent's width less the padding on both sides, up to ButtonMaxSize.
        // With a maximum of 300 and a padding of 16, a parent of 320 gives 288 and one of 400
        // gives 300.
        if (auto* button = view->ButtonRect.Get()) {
            button->SetSizeWithCurrentAnchors(
                Engine::RectTransform::Axis::Horizontal,
                std::min(view->ButtonMaxSize, parent->rect().width - 2 * view->ButtonPadding));
        }
    }
    if (auto* items = view->ItemsRectTransform.Get()) {
        items->SetOffsetMin(_isAdsEnable ? _actualLayoutSettings->OffsetMinButton
                                         : _actualLayoutSettings->OffsetMinFullscreen);
    }
}

void VaneWalletsCollectScreenController::CreateWallets() {
    for (const auto& badge : _badges) {
        if (auto* b = badge.Get()) {
            Engine::Object::Destroy(b->gameObject());
        }
    }
    _badges.clear();
    VaneWalletsCollectScreenView* view = View();
    if (!view || !_data.Data) {
        return;
    }
    const auto& card = *_data.Data;
    // k counts only the wallets that get a badge, so indexes have no gaps: amounts of 5, 0 and 7
    // give indexes 0 and 1 to the first and third wallet, and screen positions 1 and 2.
    int k = 0;
    for (const VaneWalletDataPair& pair : card.WalletsData) {
        if (!pair.Data || !pair.Data->IsShown() || !pair.RewardBadgeTemplate) {
            continue;
        }
        Engine::GameObject* copy =
            Engine::Object::Instantiate(pair.RewardBadgeTemplate->gameObject(), view->ItemsParent.Get());
        copy->SetActive(true);
        auto* badge = copy->GetComponent<VaneRewardBadgeBehaviour>();
        badge->Initialize(
            pair.Data, [this](VaneRewardBadgeBehaviour& b) { OnRewardedBadgeClick(b); }, card.AmountFormatter,
            k, _isAdsEnable);
        // Filled in here because OnShow passes the wallet to ShowCollectWindow afterwards.
        if (const auto& analytics = pair.Data->AnalyticsData) {
            analytics->WalletScreenPosition = k + 1;
            if (card.AnalyticsData) {
                analytics->GameMode = card.AnalyticsData->GameMode;
            }
            analytics->IsRewardedEnableFromWidget = _isAdsEnable && pair.Data->RewardedEnable;
        }
        _badges.emplace_back(badge);
        ++k;
    }
}

int VaneWalletsCollectScreenController::UpdateRows() {
    VaneWalletsCollectScreenView* view = View();
    if (!view || !_actualLayoutSettings) {
        return 0;
    }
    return WalletRows::Update(_rowInstances, view->RowTemplate.Get(), view->ItemsParent.Get(), _badges.size(),
                              _actualLayoutSettings->ElementsPerRow, true);
}

void VaneWalletsCollectScreenController::UpdateWidgetsLayout() {
    VaneWalletsCollectScreenView* view = View();
    if (!view || !_actualLayoutSettings) {
        return;
    }
    const auto& s = *_actualLayoutSettings;
    // The lambda moves a badge under its row and sizes it, and returns null for one that is gone.
    // The height that comes back becomes the height of ItemsParent, which MoveBadgesSequence later
    // reads to find where the badges should stop.
    const float y =
        WalletRows::Place(_rowInstances, _badges.size(), s.ElementsPerRow, s.Space,
                          [&](std::size_t i, Engine::RectTransform* row) -> Engine::RectTransform* {
                              VaneRewardBadgeBehaviour* badge = _badges[i].Get();
                              if (!badge) {
                                  return nullptr;
                              }
                              badge->transform()->SetParent(row, false);
                              badge->UpdateLayout(s.LayoutType);
                              return badge->RootRect.Get();
                          });
    if (auto* items = view->ItemsParent.Get()) {
        items->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, y);
    }
}

// Show.

void VaneWalletsCollectScreenController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    // Layout goes first because the show animation works on the badges it creates. The orientation
    // and force-quit listeners are attached before the base call so that they already work during
    // the animation.
    UpdateLayout();
    InternalSubscribe();
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    for (const auto& badge : _badges) {
        const auto* b = badge.Get();
        if (b && b->Data() && b->Data()->AnalyticsData && b->Data()->AnalyticsData->ShowCollectWindow) {
            b->Data()->AnalyticsData->ShowCollectWindow(*b->Data());
        }
    }
}

void VaneWalletsCollectScreenController::PlayShow(Action onShow, Action onComplete) {
    VaneWalletsCollectScreenView* view = View();
    _playShowHideAnimationComplete = std::move(onComplete);
    _playShowAnimation = true;
    if (onShow) {
        onShow();
    }
    auto* background = view->Background.Get();
    auto* buttonGroup = view->ButtonCanvasGroup.Get();
    if (background) {
        background->SetAlpha(0);
    }
    if (buttonGroup) {
        buttonGroup->SetAlpha(0);
    }
    const float fade = view->Animation.BackgroundFadeInDuration;
    Engine::Sequence sequence = NewViewSequence();
    const std::weak_ptr<int> alive = _alive;
    sequence.InsertCallback(0, [this, alive] {
        if (!alive.expired()) {
            HideWinScreenButtons();
        }
    });
    if (background) {
        sequence.Append(T::Alpha(background, 1, fade).SetEase(Animations::DefaultCurve()));
    }
    sequence.Join(ShowRewardBadgesSequence());
    if (_isAdsEnable && buttonGroup) {
        sequence.Append(T::Alpha(buttonGroup, 1, fade).SetEase(Animations::DefaultCurve()));
    }
    // OnComplete and OnKill can both fire for one sequence, so they share this flag and the first
    // one ends the show.
    auto completed = std::make_shared<bool>(false);
    const auto end = [this, alive, completed] {
        if (alive.expired() || *completed) {
            return false;
        }
        *completed = true;
        _playShowAnimation = false;
        // The callback is taken out of the member before it runs, because it may lead straight
        // into PlayHide, which stores its own callback in the same member.
        if (Action done = std::exchange(_playShowHideAnimationComplete, nullptr)) {
            done();
        }
        return true;
    };
    sequence.OnComplete([end] { end(); });
    sequence.OnKill([this, end] {
        // A cut-short show still completes, with the button visible.
        if (end()) {
            if (auto* v = View(); v && v->ButtonCanvasGroup.Get()) {
                v->ButtonCanvasGroup.Get()->SetAlpha(1);
            }
        }
    });
    _sequence = sequence;
}

Engine::Sequence VaneWalletsCollectScreenController::ShowRewardBadgesSequence() {
    const VaneWalletsCollectScreenView* view = View();
    Engine::Sequence sequence = NewViewSequence();
    for (std::size_t i = 0; i < _badges.size(); ++i) {
        if (auto* badge = _badges[i].Get()) {
            // Each badge starts ScaleStepDelay after the one before it: with a delay of 0.2 and a
            // step of 0.1, the third starts at 0.4 s. A destroyed badge leaves its slot empty.
            sequence.Insert(view->Animation.ScaleDelay +
                                static_cast<float>(i) * view->Animation.ScaleStepDelay,
                            badge->ShowItemSequence(_isAdsEnable));
        }
    }
    return sequence;
}

// Waiting.

void VaneWalletsCollectScreenController::OnSubscribe() {
    VaneWalletsCollectScreenView* view = View();
    // A show cut short while the scene is torn down still subscribes.
    if (!view) {
        return;
    }
    if (_requestForceQuit) {
        BackNextFrame();
        return;
    }
    if (_isAdsEnable && !_badges.empty()) {
        // From here the collect button closes the screen, so the force-quit listener is dropped;
        // it is not attached again for the hide.
        _forceQuit.Reset();
        if (auto* raycaster = view->ContentGraphicRaycaster.Get()) {
            raycaster->SetEnabled(true);
        }
        const std::weak_ptr<int> alive = _alive;
        view->Subscribe([this, alive] {
            if (!alive.expired()) {
                OnCollectClick();
            }
        });
        // An empty handler, so escape does nothing while the screen waits; OnUnsubscribe takes it
        // away again.
        Manager()->SetOnEscape([] {});
        return;
    }
    BackNextFrame();
    Manager()->SetOnEscape([] {});
}

void VaneWalletsCollectScreenController::OnUnsubscribe() {
    Manager()->SetOnEscape(nullptr);
}

void VaneWalletsCollectScreenController::AfterHide() {
    InternalUnsubscribe();
}

void VaneWalletsCollectScreenController::OnUnload() {
    InternalUnsubscribe();
    // Closed without its hide animation: the card still settles.
    CompleteCard();
}

// Waits a frame so that Back() does not run inside the OnSubscribe call that asked for it. The
// link to the view cancels the call if the view is destroyed first.
void VaneWalletsCollectScreenController::BackNextFrame() {
    VaneWalletsCollectScreenView* view = View();
    IWindowsManager* manager = Manager();
    if (!view) {
        return;
    }
    const std::weak_ptr<int> alive = _alive;
    T::DelayedCall(0, [alive, manager] {
        if (!alive.expired()) {
            manager->Back();
        }
    }).SetLink(view->gameObject());
}

// These listeners span the whole opening, animations included, whereas OnSubscribe covers only the
// waiting. The flag prevents a second subscription and lets both AfterHide and OnUnload call the
// counterpart.
void VaneWalletsCollectScreenController::InternalSubscribe() {
    if (_isInternalSubscribed) {
        return;
    }
    _orientation = Manager()->OrientationChanged().Subscribe(
        [this](VaneScreenOrientation) { CustomOrientationChanged(); });
    VaneWalletsCollectScreenView* view = View();
    if (_data.Data && _data.Data->EnableForceAnimationKillLogic && view) {
        if (auto* button = view->ForceQuitButton.Get()) {
            _forceQuit = button->onClick().Subscribe([this] { OnForceQuitClick(); });
        }
    }
    _isInternalSubscribed = true;
}

void VaneWalletsCollectScreenController::InternalUnsubscribe() {
    if (!_isInternalSubscribed) {
        return;
    }
    _orientation.Reset();
    _forceQuit.Reset();
    _isInternalSubscribed = false;
}

float VaneWalletsCollectScreenController::ButtonFadeDuration() const {
    // The view may already be gone when a kill step runs at teardown.
    const VaneWalletsCollectScreenView* view = View();
    return view ? view->Animation.ButtonFadeDuration
                : VaneWalletsCollectScreenView::AnimationParams{}.ButtonFadeDuration;
}

// Acts only when a doubling is offered, as the screen otherwise closes by itself right after the
// show. The flag remembers that the buttons were hidden, so ShowWinScreenButtons acts once and
// only after a hide.
void VaneWalletsCollectScreenController::HideWinScreenButtons() {
    if (_isAdsEnable && _data.HideWinScreenButtons) {
        _isHideWinScreenButtons = true;
        _data.HideWinScreenButtons(ButtonFadeDuration(), Animations::DefaultCurve());
    }
}

void VaneWalletsCollectScreenController::ShowWinScreenButtons() {
    if (_isHideWinScreenButtons && _data.ShowWinScreenButtons) {
        _isHideWinScreenButtons = false;
        _data.ShowWinScreenButtons(ButtonFadeDuration(), Animations::DefaultCurve());
    }
}

// Rewarded doubling.

void VaneWalletsCollectScreenController::OnRewardedBadgeClick(VaneRewardBadgeBehaviour& badge) {
    const auto& wallet = badge.Data();
    if (!_isAdsEnable || !wallet || !wallet->RewardedEnable || wallet->IsRewardedCollected ||
        _isRewardedRequested) {
        return;
    }
    if (wallet->AnalyticsData && wallet->AnalyticsData->ClickOnReward) {
        wallet->AnalyticsData->ClickOnReward(*wallet);
    }
    if (_data.ClickSound) {
        _data.ClickSound();
    }
    // Stays set until CloseWindowIfIsAdsDisable clears it. In the meantime the badges and the
    // collect button ignore presses, so neither can start a second request or close the screen.
    _isRewardedRequested = true;
    const auto& card = *_data.Data;
    const std::weak_ptr<int> alive = _alive;
    const Engine::Handle<VaneRewardBadgeBehaviour> handle(&badge);
    // The badge is held by handle because it may be destroyed before the answer comes. The sorting
    // index is one above the card's: a card at 10 asks with 11.
    card.RewardedData.RewardedManager->GetReward(
        card.RewardedData.RewardedKey,
        [this, alive, handle](Platform::RewardedState state, std::int32_t, const std::string&,
                              const std::string&) {
            if (!alive.expired()) {
                OnCallback(handle, state);
            }
        },
        card.IsOverrideSorting, card.SortingIndex + 1);
}

void VaneWalletsCollectScreenController::OnCallback(const Engine::Handle<VaneRewardBadgeBehaviour>& handle,
                                                    Platform::RewardedState state) {
    VaneRewardBadgeBehaviour* badge = handle.Get();
    switch (state) {
    // The bonus is credited here, but the request stays open until FinallyDone or Error arrives.
    // Badge and chip are both marked double now, so the later animations use twice the income.
    case Platform::RewardedState::CompletedAd: {
        const auto wallet = badge ? badge->Data() : nullptr;
        // A repeated report must not credit the bonus twice.
        if (!wallet || wallet->IsRewardedCollected) {
            return;
        }
        if (wallet->WalletCollectReward) {
            wallet->WalletCollectReward(*wallet);
        }
        wallet->IsRewardedCollected = true;
        wallet->IsRewardedClosed = true;
        badge->SetButtonInteractable(false);
        badge->HideAdsBadgeImmediately();
        badge->SetIsDouble(true);
        if (auto* chip = ChipAt(badge->Index())) {
            chip->SetIsDouble(true);
        }
        if (wallet->AnalyticsData && wallet->AnalyticsData->RewardCompleted) {
            wallet->AnalyticsData->RewardCompleted(*wallet);
        }
        return;
    }
    case Platform::RewardedState::FinallyDone:
    case Platform::RewardedState::Error:
        // A flow that reports only Error never sends FinallyDone: it ends the
        // request too, or the screen would ignore every press from then on.
        if (_isRewardedRequested) {
            EndRewardedRequest(badge);
        }
        return;
    default:
        return;
    }
}

// Availability is worked out again first, since the doubling just earned may have been the last
// one. If so, the advert badges are hidden on all remaining badges.
void VaneWalletsCollectScreenController::EndRewardedRequest(VaneRewardBadgeBehaviour* badge) {
    UpdateAsdAvailability();
    if (!_isAdsEnable) {
        for (const auto& b : _badges) {
            if (auto* other = b.Get()) {
                (void)other->GetHideAdsBadgeSequence();
            }
        }
    }
    // The request stays open until the plate has counted up, so the screen does not close in the
    // middle of it. DoubleAmountSequence runs its callback also when killed, so the flag is
    // cleared in either case.
    if (badge && badge->Data() && badge->Data()->IsRewardedCollected) {
        const std::weak_ptr<int> alive = _alive;
        badge->DoubleAmountSequence([this, alive] {
            if (!alive.expired()) {
                CloseWindowIfIsAdsDisable();
            }
        });
        return;
    }
    CloseWindowIfIsAdsDisable();
}

void VaneWalletsCollectScreenController::CloseWindowIfIsAdsDisable() {
    _isRewardedRequested = false;
    if (!_isAdsEnable) {
        Manager()->Back();
    }
}

void VaneWalletsCollectScreenController::OnCollectClick() {
    if (_isRewardedRequested) {
        return;
    }
    for (const auto& handle : _badges) {
        if (auto* badge = handle.Get()) {
            if (auto* chip = ChipAt(badge->Index())) {
                chip->SetIsDouble(badge->IsDouble());
            }
        }
    }
    const std::vector<VaneRewardBadgeBehaviour*> badges = Badges();
    Manager()->Back();
    if (_data.ClickSound) {
        _data.ClickSound();
    }
    for (auto* badge : badges) {
        if (badge && badge->Data() && badge->Data()->AnalyticsData &&
            badge->Data()->AnalyticsData->ClickOnCollect) {
            badge->Data()->AnalyticsData->ClickOnCollect(*badge->Data());
        }
    }
}

// Hide: move-up, then flights and count-up.

void VaneWalletsCollectScreenController::CompleteCard() {
    // Clearing the flag before the call means the card hears of the end once per opening,
    // whichever of PlayHide and OnUnload comes first.
    if (std::exchange(_completionPending, false) && _data.OnAnimationComplete) {
        _data.OnAnimationComplete();
    }
}

void VaneWalletsCollectScreenController::PlayHide(Action onHide, Action onComplete) {
    _playHideAnimation = true;
    _playShowHideAnimationComplete = std::move(onComplete);
    if (_requestForceQuit) {
        ShowWinScreenButtons();
        CompleteCard();
        _playHideAnimation = false;
        if (onHide) {
            onHide();
        }
        if (Action done = std::exchange(_playShowHideAnimationComplete, nullptr)) {
            done();
        }
        return;
    }
    const std::weak_ptr<int> alive = _alive;
    // Shared by the move-up and the flight: ends the hide exactly once.
    auto finish = std::make_shared<Action>([this, alive] {
        if (alive.expired()) {
            return;
        }
        CompleteCard();
        _playHideAnimation = false;
        if (Action done = std::exchange(_playShowHideAnimationComplete, nullptr)) {
            done();
        }
    });
    Engine::Sequence sequence = NewViewSequence();
    sequence.Append(MoveBadgesSequence());
    auto completed = std::make_shared<bool>(false);
    sequence.OnComplete([this, alive, completed, onHide, finish] {
        *completed = true;
        if (!alive.expired()) {
            MoveToTargetSequence(onHide, *finish);
        }
    });
    // A kill before the end means the flights are never built, so the badges are made invisible
    // here and the remaining duties are done at once. A kill after normal completion finds the
    // flag set and does nothing.
    sequence.OnKill([this, alive, completed, onHide, finish] {
        if (*completed || alive.expired()) {
            return;
        }
        *completed = true;
        for (const auto& badge : _badges) {
            if (auto* b = badge.Get(); b && b->CanvasGroup.Get()) {
                b->CanvasGroup.Get()->SetAlpha(0);
            }
        }
        ShowWinScreenButtons();
        if (onHide) {
            onHide();
        }
        (*finish)();
    });
    _sequence = sequence;
}

Engine::Sequence VaneWalletsCollectScreenController::MoveBadgesSequence() {
    VaneWalletsCollectScreenView* view = View();
    Engine::Sequence sequence = NewViewSequence();
    if (!_actualLayoutSettings) {
        return sequence;
    }
    const auto& s = *_actualLayoutSettings;
    const float offset = static_cast<float>(_rowInstances.size() < 2 ? s.OneRowOffset : s.FewRowOffset);
    Engine::RectTransform* empty = view->WidgetEmptyRect.Get();
    Engine::RectTransform* items = view->ItemsParent.Get();
    Engine::RectTransform* area = view->ItemsRectTransform.Get();
    // c starts as the height at which the badges' lower edge should rest: the card's centre plus
    // half its height plus the offset. A centre at 100, a height of 80 and an offset of 20 give
    // 160.
    float c = 0;
    if (Engine::RectTransform* widget = _data.WidgetRect.Get(); empty && widget) {
        const Engine::Rect card = widget->rect();
        empty->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, card.width);
        empty->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, card.height);
        // The card's centre, whatever its pivot: the empty rect's pivot is central.
        const auto corners = widget->GetWorldCorners();
        empty->SetPosition((corners[0] + corners[2]) * 0.5f);
        c = empty->anchoredPosition().y + Height(empty) / 2 + offset;
    }
    const float itemsHeight = Height(items);
    // The top edge may not pass the area's half height. With items 120 high, 160 + 120 = 280 fits
    // an area of 600, whose half is 300; in an area of 500, c drops to 250 - 120 = 130.
    if (c + itemsHeight > Height(area) / 2) {
        c = Height(area) / 2 - itemsHeight;
    }
    // Goes from the lower edge to the centre, so 160 becomes 220. The next test keeps the badges
    // from moving down when the card lies lower than they do.
    c += itemsHeight / 2;
    if (items && items->anchoredPosition().y > c) {
        c = items->anchoredPosition().y;
    }
    const std::weak_ptr<int> alive = _alive;
    sequence.AppendInterval(view->Animation.MoveUpDelay);
    sequence.AppendCallback([this, alive] {
        if (!alive.expired()) {
            ShowWinScreenButtons();
        }
    });
    const float d = view->Animation.MoveUpDuration;
    if (items) {
        sequence.Append(T::AnchoredPositionY(items, c, d).SetRelative());
    } else {
        // Keeps the timeline the same length, so that the fades joined below still start after the
        // delay.
        sequence.AppendInterval(d);
    }
    if (auto* background = view->Background.Get()) {
        sequence.Join(T::Alpha(background, 0, d).SetEase(Animations::DefaultCurve()));
    }
    if (auto* buttons = view->ButtonCanvasGroup.Get()) {
        sequence.Join(T::Alpha(buttons, 0, d).SetEase(Animations::DefaultCurve()));
    }
    for (const auto& handle : _badges) {
        VaneRewardBadgeBehaviour* badge = handle.Get();
        if (!badge) {
            continue;
        }
        Engine::Sequence moveUp = badge->MoveUpSequence();
        const float duration = badge->Animation.MoveUpScaleFadeDuration;
        sequence.Join(moveUp);
        // A chip that needs more room widens during the move-up, so it is ready before the
        // count-up. Any other resize is left to AddAmountSequence, and the one built here is
        // killed.
        if (auto* chip = ChipAt(badge->Index())) {
            auto [resize, grows] = chip->UpdateSizeSequence(duration, badge->IsDouble());
            if (grows) {
                sequence.Join(resize);
            } else {
                resize.Kill();
            }
        }
    }
    const auto rows = _data.UpdateRowsLayout;
    sequence.OnUpdate([rows] {
        if (rows) {
            rows();
        }
    });
    return sequence;
}

void VaneWalletsCollectScreenController::MoveToTargetSequence(Action onHide, Action finish) {
    VaneWalletsCollectScreenView* view = View();
    // At least one column, as n is a divisor below.
    const int n = _actualLayoutSettings ? std::max(1, _actualLayoutSettings->ElementsPerRow) : 1;
    const int rows = static_cast<int>(_rowInstances.size());
    const float m = view->Animation.MoveToChipsInterval;
    Engine::Sequence sequence = NewViewSequence();
    for (std::size_t i = 0; i < _badges.size(); ++i) {
        VaneRewardBadgeBehaviour* badge = _badges[i].Get();
        VaneWalletChipsBehaviour* chip = badge ? ChipAt(badge->Index()) : nullptr;
        if (!badge || !chip) {
            continue;
        }
        const int r = static_cast<int>(i) / n;
        const int col = static_cast<int>(i) % n;
        Engine::Sequence flight = badge->MoveToTargetSequence(*chip);
        const float flightDuration = badge->Animation.MoveToChipsDuration;
        const Engine::Handle<VaneRewardBadgeBehaviour> handle(badge);
        flight.AppendCallback([handle] {
            if (auto* b = handle.Get(); b && b->CanvasGroup.Get()) {
                b->CanvasGroup.Get()->SetAlpha(0);
            }
        });
        // The last row flies first, and each row starts with its first column. With n = 3 and two
        // rows, the second row starts at 3m, 4m and 5m and the first at 6m, 7m and 8m. A count-up
        // starts at 9m plus its badge's flight time, so with equal flight times the last badge has
        // landed before any chip counts.
        sequence.Insert(m * static_cast<float>(col + n * (rows - r)), flight);
        sequence.Insert(m * static_cast<float>(n * (rows + 1)) + flightDuration,
                        chip->AddAmountSequence(badge->IsDouble()));
    }
    const auto layout = _data.UpdateRowsLayout;
    sequence.OnUpdate([layout] {
        if (layout) {
            layout();
        }
    });
    auto completed = std::make_shared<bool>(false);
    const std::weak_ptr<int> alive = _alive;
    sequence.OnComplete([completed, onHide, finish] {
        *completed = true;
        if (onHide) {
            onHide();
        }
        finish();
    });
    // A flight cut short still hides the badges and ends the hide. onHide and finish are called
    // even if the controller is gone; the finish passed by PlayHide checks the token itself.
    sequence.OnKill([this, alive, completed, onHide, finish] {
        if (*completed) {
            return;
        }
        *completed = true;
        if (!alive.expired()) {
            for (const auto& badge : _badges) {
                if (auto* b = badge.Get(); b && b->CanvasGroup.Get()) {
                    b->CanvasGroup.Get()->SetAlpha(0);
                }
            }
        }
        if (onHide) {
            onHide();
        }
        finish();
    });
    _sequence = sequence;
}

// Interruptions.

void VaneWalletsCollectScreenController::KillViewTweens() {
    // Killing is not silent: the OnKill handlers run from here and may finish the show or the
    // hide.
    for (const auto& badge : _badges) {
        if (auto* b = badge.Get()) {
            T::KillId(b->gameObject());
        }
    }
    if (auto* view = View()) {
        T::KillId(view->gameObject());
    }
}

void VaneWalletsCollectScreenController::OnForceQuitClick() {
    if ((_data.Data && !_data.Data->EnableForceAnimationKillLogic) || _requestForceQuit) {
        return;
    }
    // Set before the tweens are killed, because the kill handlers can lead into OnSubscribe or
    // PlayHide, and both read this flag to take their short way out.
    _requestForceQuit = true;
    KillViewTweens();
    if (IsSubscribed() && !_playHideAnimation) {
        Manager()->Back();
    }
}

void VaneWalletsCollectScreenController::CustomOrientationChanged() {
    // Running tweens would keep writing positions and sizes worked out for the old orientation
    // over the new layout.
    KillViewTweens();
    UpdateButtonLayout();
    UpdateWidgetsLayout();
}

void VaneWalletsCollectScreenController::OnWidgetTerminationRequest(const Widgets::VaneWidgetId& id) {
    const auto match = std::ranges::find_if(_badges, [&](const Engine::Handle<VaneRewardBadgeBehaviour>& h) {
        const auto* badge = h.Get();
        return badge && badge->Data() && badge->Data()->Id && *badge->Data()->Id == id;
    });
    if (match != _badges.end()) {
        Engine::Object::Destroy(match->Get()->gameObject());
        _badges.erase(match);
        // Badge indexes must stay without gaps, since ChipAt looks chips up by them.
        for (std::size_t i = 0; i < _badges.size(); ++i) {
            if (auto* b = _badges[i].Get()) {
                b->SetIndex(static_cast<int>(i));
            }
        }
    }
    // This part runs even when no badge matched, so any termination request cuts a running show or
    // hide short.
    KillViewTweens();
    UpdateButtonLayout();
    UpdateWidgetsLayout();
    if (_badges.empty() && !_playHideAnimation) {
        Manager()->Back();
    }
}

} // namespace Corvane::VaneUI::Wallet
