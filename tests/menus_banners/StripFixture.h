/*
 * Provides a headless banner strip for tests, with fake slots, show logic and user-action counter
 * around the real scroller and size controller. StripFixture builds the canvas and strip, steps a
 * frame for layout and only then initializes the controller and the scroller, in that order.
 * AddSlot() creates a slot under the strip's content and reports it to the scroller, which passes
 * it to the show logic. Nothing moves until the harness is stepped, through InFrame(), Run() or
 * directly.
 */
#pragma once

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "menus/banners/kit/BannerBase.h"
#include "menus/banners/kit/BannerScroller.h"
#include "menus/banners/kit/BannerSizeController.h"
#include "menus/banners/kit/BannerStripTemplate.h"
#include "menus/banners/kit/IBannerAppStateSender.h"
#include "menus/banners/kit/IBannerShowLogic.h"
#include "platform/api/IBannerTypeProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::BannerScrolling::Testing {

// A slot of fixed priorities that remembers its focus.
class TestSlot : public BannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TestSlot>& d) { d.Base<BannerBase>(); }
    Engine::LayoutElement* LayoutElement() const override {
        // Looked up on the object at each call, so the element must have been added beforehand, as
        // AddSlot() does.
        return gameObject()->GetComponent<Engine::LayoutElement>();
    }
    Engine::RectTransform* RectTransform() const override { return rectTransform(); }
    std::uint32_t OrderPriority() const override { return Order; }
    std::uint32_t FocusPriority() const override { return Focus; }
    std::int32_t Hash() const override { return HashValue; }
    void SetFocused(bool focused) override { Focused = focused; }

    std::uint32_t Order = 0;
    // A priority number, not to be mixed up with Focused below, which holds what the scroller last
    // set.
    std::uint32_t Focus = 0;
    // 0 marks an anonymous banner, which the show logic treats as already seen.
    std::int32_t HashValue = 0;
    bool Focused = false;
};

// Runs an action once, in the Update phase of the next frame.
class RunInUpdate : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RunInUpdate>& d) { d.Base<Engine::Behaviour>(); }
    std::function<void()> Action;

protected:
    void Update() override {
        // The action is taken out before it runs, so later frames find nothing to do, and an
        // Action set from within it is kept for the next frame.
        if (auto action = std::exchange(Action, nullptr)) {
            action();
        }
    }
};

// Records what the scroller tells it; moves nothing itself.
class RecordingShowLogic final : public IBannerShowLogic {
public:
    explicit RecordingShowLogic(std::vector<std::string>& log, bool rtl = false) : _log(log), _rtl(rtl) {}
    void Show() override { _log.push_back("show"); }
    void Hide() override { _log.push_back("hide"); }
    // Entries carry the order priority, so a slot of order 10 is logged as "shown 10".
    void OnBannerShown(IBannerContainer& c) override {
        _log.push_back("shown " + std::to_string(c.OrderPriority()));
    }
    void OnBannerHidden(IBannerContainer& c) override {
        _log.push_back("hidden " + std::to_string(c.OrderPriority()));
    }
    bool IsRtl() const override { return _rtl; }

private:
    std::vector<std::string>& _log;
    bool _rtl;
};

class CountingSender final : public IBannerAppStateSender {
public:
    void TrackUserAction() override { ++Actions; }
    int Actions = 0;
};

class RegularBanners final : public Platform::IBannerTypeProvider {
public:
    bool UseCustomBanners() const override { return false; }
};

// A 375-wide phone canvas with a 120-high strip at its bottom: two 160-wide
// banners a screen, spacing 12, padding at least 16.
struct StripFixture {
    using MakeShowLogic = std::function<std::unique_ptr<IBannerShowLogic>(BannerScroller&)>;

    // With no `makeShowLogic` the strip gets a RecordingShowLogic that writes to Log. `rtl`
    // matters only in that case, since a supplied logic answers IsRtl() itself.
    explicit StripFixture(bool rtl = false, MakeShowLogic makeShowLogic = {})
        : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
        Engine::RectTransform* rect = holder->rectTransform();
        // The anchors span the bottom edge, so a width delta of 0 gives the full 375 of the
        // canvas, while 120 is the height itself.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({0, 120});
        SerializedValue<BannerScrollSettings> settings;
        Strip = MakeBannerStrip(holder->transform(), settings, settings);
        // Sizes are taken from the laid-out area.
        Harness.Step();
        Strip.SizeController->Initialize(Types);
        // The size controller serves as two of the scroller's arguments and is initialized first.
        // The show logic is made here because it needs the scroller that MakeBannerStrip() has
        // just created.
        Strip.Scroller->Initialize(*Strip.SizeController, *Strip.SizeController,
                                   makeShowLogic ? makeShowLogic(*Strip.Scroller)
                                                 : std::make_unique<RecordingShowLogic>(Log, rtl),
                                   Sender);
        Harness.Step();
    }

    TestSlot* AddSlot(std::uint32_t order, std::int32_t hash = 0) {
        Engine::GameObject* object =
            Engine::GameObject::Create("Slot" + std::to_string(order), Strip.Content->transform());
        object->AddComponent<Engine::LayoutElement>();
        object->AddComponent<Engine::Graphic>()->SetColor(Engine::Color(0.2f, 0.4f, 0.8f));
        auto* slot = object->AddComponent<TestSlot>();
        // All fields and the size are set before OnBannerShown(), because the scroller and the
        // show logic may read them during that call.
        slot->Order = order;
        // The offset keeps the two priorities apart: order 40 has focus priority 1040, so a test
        // can tell which one was returned.
        slot->Focus = order + 1000;
        slot->HashValue = hash;
        slot->ApplySize(Strip.SizeController->GetBannerSize());
        Strip.Scroller->OnBannerShown(*slot);
        return slot;
    }
    // Runs one frame with `action` in its Update phase, as the game's
    // screens act.
    void InFrame(std::function<void()> action) {
        auto* runner = Engine::GameObject::Create("Runner")->AddComponent<RunInUpdate>();
        runner->Action = std::move(action);
        // Exactly one frame runs, so on return the action is done along with the rest of that
        // frame, and callers see the state at its end.
        Harness.Step();
        Engine::Object::Destroy(runner->gameObject());
    }
    // Runs `seconds` of frames.
    void Run(float seconds) { Harness.Step(static_cast<int>(seconds * 60) + 1); }
    // Runs from 0 to 1, where 1 is the end of the strip with the last banner at the right edge.
    float Position() const { return Strip.ScrollView->horizontalNormalizedPosition(); }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    Engine::HeadlessHarness Harness;
    RegularBanners Types;
    CountingSender Sender;
    std::vector<std::string> Log;
    BannerStripParts Strip;
};

} // namespace Corvane::BannerScrolling::Testing
