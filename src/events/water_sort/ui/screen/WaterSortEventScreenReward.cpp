// The rewarded moves' flight on the event screen.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/WaterSortEventScreenCurrencyConfigurator.h"
#include "events/water_sort/ui/WaterSortMovesIncomeAnimation.h"
#include "events/water_sort/ui/components/FragmentsSlicer.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// At most this many tokens fly, however many moves the advert gave.
constexpr std::uint32_t FragmentsLimit = 10;
constexpr float GrowSeconds = 0.3f;
constexpr float GrowFrom = 0.6f;
// The stack's layout settles before it grows in.
constexpr int FramesBeforeFlight = 4;

} // namespace

// Prepares the income stack but credits nothing. The stack is activated while transparent and
// scaled down, so its layout can settle unseen before FlyRewardedMoves fades and grows it in.
void WaterSortEventScreenController::OnRewardedAdsComplete(std::uint32_t moves) {
    Engine::RectTransform* income = _income.Get();
    if (!income) {
        return;
    }
    income->gameObject()->SetActive(true);
    if (Engine::TextComponent* text = _incomeCounterText.Get()) {
        text->SetText(_data->Ui->GetFormattedValue(_data->EventId, moves, true));
    }
    if (Engine::CanvasGroup* content = _incomeContent.Get()) {
        content->SetAlpha(0);
    }
    if (Engine::RectTransform* animated = _incomeAnimated.Get()) {
        animated->SetLocalScale({GrowFrom, GrowFrom, GrowFrom});
    }
}

void WaterSortEventScreenController::OnRewardGot(std::uint32_t moves) {
    IWaterSortEvent* ev = Event();
    WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr;
    if (!progress) {
        return;
    }
    // Credited at once, so that no close of the screen loses them; the
    // counter keeps the count before them until their tokens land.
    _rewardShown = progress->Currency();
    // Set before the credit, so anything that runs during AddCurrency already finds the flight
    // announced. Without a stack, or with zero moves, there is no flight and the counter is
    // refreshed straight away.
    _rewardFlying = _income.Get() != nullptr && moves > 0;
    progress->AddCurrency(moves, "rewarded", std::nullopt, true);
    if (!_rewardFlying) {
        UpdateCurrencyValue(false);
        return;
    }
    _rewardRoutine = StartCoroutine(FlyRewardedMoves(moves));
}

// Runs as a coroutine: it waits for the layout, grows the stack in and hands the tokens to
// ShowFlies. The moves are credited before it starts, so ending early costs only the animation,
// not the reward.
Engine::Routine WaterSortEventScreenController::FlyRewardedMoves(std::uint32_t moves) {
    co_yield Engine::WaitForFrames{FramesBeforeFlight};
    // The wait above is the only suspension, so the routine's handle is dropped once it is over;
    // from here on the tween and the flight carry the work.
    _rewardRoutine = {};
    Engine::RectTransform* income = _income.Get();
    WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get();
    Engine::Image* icon = counter ? counter->_icon.Get() : nullptr;
    // Looked up after the wait, since any of these may have gone during it. Without them the
    // landing step runs directly, which clears the flying flag and hides the stack.
    if (!income || !icon || !_flyTemplate.Get()) {
        OnRewardedMovesLanded();
        co_return;
    }
    _rewardGrow = Engine::Tweens::NewSequence();
    _rewardGrow.SetLink(gameObject());
    if (Engine::CanvasGroup* content = _incomeContent.Get()) {
        _rewardGrow.Append(
            Engine::Tweens::Alpha(content, 1, GrowSeconds).SetEase(WaterSortCurves::DefaultCurve()));
    }
    if (Engine::RectTransform* animated = _incomeAnimated.Get()) {
        // Joined to the fade, so both take the same 0.3 seconds; the growth starts from the scale
        // that OnRewardedAdsComplete set.
        _rewardGrow.Join(
            Engine::Tweens::LocalScale(animated, 1, GrowSeconds).SetEase(WaterSortCurves::ScaleCurve()));
    }
    _rewardGrow.Play();

    WaterSortMovesIncomeAnimation::Flight flight;
    flight.Start = income;
    flight.End = icon->rectTransform();
    flight.Counter = _incomeCounter.Get();
    flight.FlyTemplate = _flyTemplate.Get();
    flight.Parent = gameObject()->transform();
    const std::vector<std::uint32_t> fragments = FragmentsSlicer::GetFragments(moves, FragmentsLimit);
    // Marks the final token by its index. An empty list would wrap this to the largest size_t;
    // OnRewardGot does not start the flight for zero moves.
    const std::size_t last = fragments.size() - 1;
    // The callback holds a handle rather than the raw pointer, so it does nothing if the stack is
    // destroyed before the last token's turn.
    const Engine::Handle<Engine::RectTransform> stack(income);
    _rewardFlight = WaterSortMovesIncomeAnimation::ShowFlies(
        flight, fragments,
        [stack, last](std::uint32_t, std::size_t index) {
            if (Engine::RectTransform* shown = stack.Get(); shown && index == last) {
                shown->gameObject()->SetActive(false);
            }
        },
        [this](std::uint32_t amount, std::size_t) { OnRewardedMoveLanded(amount); },
        [this] { OnRewardedMovesLanded(); });
}

// Advances the displayed count by one token's share, for example 12 to 15 for a token worth 3.
// Only the display moves here; the progress was credited in OnRewardGot.
void WaterSortEventScreenController::OnRewardedMoveLanded(std::uint32_t amount) {
    if (!_data) {
        return;
    }
    _rewardShown += amount;
    if (WaterSortEventScreenCurrencyConfigurator* counter = _counter.Get()) {
        counter->SetAdsBadgeState(false);
        counter->Configure(_data->Ui->GetFormattedValue(_data->EventId, _rewardShown, false));
    }
    _data->Ui->Controller().Sounds().PlaySound(_data->EventId, Sounds::WaterSortCoin, {});
}

// Ends the reward display, both after a full flight and when FlyRewardedMoves cannot fly. Hiding
// the stack here matters for the second case, where no token callback ran to do it. The flag is
// cleared before the counter is refreshed.
void WaterSortEventScreenController::OnRewardedMovesLanded() {
    _rewardFlying = false;
    if (Engine::RectTransform* income = _income.Get()) {
        income->gameObject()->SetActive(false);
    }
    UpdateCurrencyValue(false);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
