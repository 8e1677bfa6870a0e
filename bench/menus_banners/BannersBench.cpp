// The banner strip's work on every pointer move (one drag event: the
// nearest-slot search and the last-index update) and one focus pass, over
// strips of 3, 30 and 300 slots on a phone screen drawn offscreen.

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "menus/banners/kit/BannerBase.h"
#include "menus/banners/kit/BannerScroller.h"
#include "menus/banners/kit/BannerSizeController.h"
#include "menus/banners/kit/BannerStripTemplate.h"
#include "menus/banners/kit/IBannerAppStateSender.h"
#include "menus/banners/kit/IBannerShowLogic.h"
#include "platform/api/IBannerTypeProvider.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::BannerScrolling;

namespace {

// Both priorities return Order, so sorting slots for layout and ranking them for focus give the
// same sequence. Strip numbers them from 0, which keeps every value distinct.
class Slot final : public BannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<Slot>& d) { d.Base<BannerBase>(); }
    // Looked up on each call and not cached, so when the scroller asks for it the cost of the
    // lookup is part of what is timed.
    Engine::LayoutElement* LayoutElement() const override {
        return gameObject()->GetComponent<Engine::LayoutElement>();
    }
    Engine::RectTransform* RectTransform() const override { return rectTransform(); }
    std::uint32_t OrderPriority() const override { return Order; }
    std::uint32_t FocusPriority() const override { return Order; }
    // The same value for every slot, so a hash cannot tell two of them apart; only Order does.
    std::int32_t Hash() const override { return 0; }
    void SetFocused(bool focused) override { Focused = focused; }
    std::uint32_t Order = 0;
    bool Focused = false;
};

// Show and hide do nothing and the direction is fixed to left-to-right, so the figures hold the
// scroller's own work and none from show logic.
class StillLogic final : public IBannerShowLogic {
public:
    void Show() override {}
    void Hide() override {}
    void OnBannerShown(IBannerContainer&) override {}
    void OnBannerHidden(IBannerContainer&) override {}
    bool IsRtl() const override { return false; }
};

class NoSender final : public IBannerAppStateSender {
public:
    void TrackUserAction() override {}
};

class Regular final : public Platform::IBannerTypeProvider {
public:
    bool UseCustomBanners() const override { return false; }
};

class Strip {
public:
    explicit Strip(int slots) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
        holder->rectTransform()->SetAnchorMin({0, 0});
        holder->rectTransform()->SetAnchorMax({1, 0});
        // The x anchors span the parent and add no extra width, while both y anchors sit at 0, so
        // the holder is as wide as the canvas and 120 high.
        holder->rectTransform()->SetSizeDelta({0, 120});
        const SerializedValue<BannerScrollSettings> settings;
        _parts = MakeBannerStrip(holder->transform(), settings, settings);
        _harness.Step(1);
        _parts.SizeController->Initialize(_types);
        // The size controller fills two roles here, hence the repeated argument. The show logic is
        // handed over for good, while the sender stays a member of Strip and lives as long as the
        // strip does.
        _parts.Scroller->Initialize(*_parts.SizeController, *_parts.SizeController,
                                    std::make_unique<StillLogic>(), _sender);
        for (int i = 0; i < slots; ++i) {
            Engine::GameObject* object =
                Engine::GameObject::Create("Slot" + std::to_string(i), _parts.Content->transform());
            // Slot::LayoutElement() finds this component on the same object, so it has to be there
            // before the scroller is told of the slot.
            object->AddComponent<Engine::LayoutElement>();
            auto* slot = object->AddComponent<Slot>();
            slot->Order = static_cast<std::uint32_t>(i);
            slot->ApplySize(_parts.SizeController->GetBannerSize());
            _parts.Scroller->OnBannerShown(*slot);
        }
        // Frames run here, in the set-up, so layout work caused by adding the slots stays out of
        // the timed loops.
        _harness.Step(2);
    }
    BannerScroller& Scroller() { return *_parts.Scroller; }

private:
    // Members are built in this order and destroyed in reverse: the runtime is installed before
    // the harness starts and outlives it. Keep it first.
    Core::InstalledRuntime _runtime;
    Engine::HeadlessHarness _harness;
    Regular _types;
    NoSender _sender;
    BannerStripParts _parts;
};

void BM_BannerDragEvent(benchmark::State& state) {
    Strip strip(static_cast<int>(state.range(0)));
    Engine::PointerEventData e;
    e.position = {300, 60};
    e.pressPosition = e.position;
    // The drag begins once, outside the loop, with no travel yet, so only OnDrag is timed.
    strip.Scroller().OnBeginDrag(e);
    // The position runs 299, 298, 297, 296 and then back to 300, because 296 is no longer above
    // 296. The press position stays at 300, so the finger is never more than 4 pixels from it.
    float x = 300;
    for (auto _ : state) {
        // Back and forth over a few pixels, as a finger moves.
        x = x > 296 ? x - 1 : 300;
        e.position = {x, 60};
        strip.Scroller().OnDrag(e);
    }
    // Read from the scroller and not from the argument, so the report shows how many slots it
    // really holds.
    state.counters["slots"] = static_cast<double>(strip.Scroller().Count());
}

// Nothing moves the strip and no frame runs between iterations, so each pass meets the same
// layout.
void BM_BannerFocusPass(benchmark::State& state) {
    Strip strip(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        strip.Scroller().CalculateBannersVisibility();
    }
    state.counters["slots"] = static_cast<double>(strip.Scroller().Count());
}

} // namespace

// Slot counts grow tenfold, so work linear in the slots shows as roughly ten times the time per
// step.
BENCHMARK(BM_BannerDragEvent)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BannerFocusPass)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
