/*
 * Builds a small phone scene around one wallet card and gives tests the handles to drive it. The
 * constructor sets the texts, adds the collect screen to the scene, builds canvas, templates and
 * card, and initialises the windows manager last. A test then makes data from short specs, calls
 * Start and Launch, and moves time through the harness. Callbacks in the data write back into the
 * fixture's counters and lists, so the data must not be used after the fixture is gone.
 */
#pragma once

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FixedDeviceType.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"
#include "ui/windows/wallet/VaneRewardBadgeBehaviour.h"
#include "ui/windows/wallet/VaneWalletChipsBehaviour.h"
#include "ui/windows/wallet/VaneWalletsCollectScreenController.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "ui/windows/widgets/AmountFormatter.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI::Wallet::Testing {

// One frame at 60 per second, the time Press lets pass after a tap.
inline constexpr float Frame = 1.0f / 60.0f;

// A rewarded flow the test answers by hand.
class FakeRewarded final : public Platform::IRewardedWrapper {
public:
    using IRewardedWrapper::GetReward;
    // Keeps the request open until Send. A newer request replaces the callback of an older one.
    void GetReward(std::string_view key, Callback callback) override {
        Keys.emplace_back(key);
        Pending = std::move(callback);
    }
    // Records -1 when the caller does not override the sorting. It then forwards to the plain
    // overload, so Keys grows for both overloads and SortingOrders for this one.
    void GetReward(std::string_view key, Callback callback, bool overrideSorting, int sortingOrder) override {
        SortingOrders.push_back(overrideSorting ? sortingOrder : -1);
        GetReward(key, std::move(callback));
    }
    // Does nothing before the first request. The callback runs from a copy, since a new request
    // assigns to Pending and would replace the function while it runs. Pending stays set
    // afterwards, so one request can be sent several states in turn.
    void Send(Platform::RewardedState state) {
        if (Pending) {
            // The callback may start a new request.
            Callback callback = Pending;
            callback(state, 0, {}, {});
        }
    }
    std::vector<std::string> Keys;
    std::vector<int> SortingOrders;
    Callback Pending;
};

// Start is the balance before the income and Amount is the income: {120, 7} goes from 120 to 127.
// Values left out are zero and false.
struct WalletSpec {
    int Start = 0;
    int Amount = 0;
    bool Rewarded = false;
};

// A result screen's canvas with a wallet card on it, and the windows
// manager the card opens its collect screen on, on a 375 x 667 phone.
class WalletFixture {
public:
    WalletFixture() {
        // The mask takes sign, number and suffix in that order.
        localization->SetText("um_counter_mask", "{0}{1}{2}");
        localization->SetText("um_counter_k", "K");
        localization->SetText("um_counter_m", "M");
        localization->SetText("wallet_collect", "Collect");
        WalletTemplates::AddCollectScreenTo(*scene, localization.Controller());
        manager = CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        host = Engine::GameObject::Create("Host", manager->transform());
        host->rectTransform()->Stretch();
        templates = Engine::GameObject::Create("Templates", host->transform());
        // The inactive parent keeps the templates themselves out of the active scene; the card
        // works with copies of them.
        templates->SetActive(false);
        chipTemplate = WalletTemplates::Chip(templates->transform());
        badgeTemplate = WalletTemplates::Badge(templates->transform());
        card = WalletTemplates::Card(host->transform());
        card->RootRect.Get()->SetAnchoredPosition({0, -300});
        harness.Step(1);
        // The manager receives the scene here, so the collect screen has to be in it by now.
        manager->Initialize(std::make_shared<UiSceneSettingsList>(UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, manager->MakeStack());
    }
    ~WalletFixture() {
        // Host, templates and card all hang below the manager's canvas, so destroying that one
        // object removes them too. It happens in the destructor body, while the harness and the
        // localization are still alive.
        if (WindowsManager* windows = manager) {
            Engine::Object::DestroyImmediate(windows->gameObject());
        }
    }

    // The default width of 375 lies above the 360 limit, so chips are large unless a test passes
    // less. Without a manager the card gets a null one and settles at launch.
    std::shared_ptr<VaneWalletsWidgetData> Data(const std::vector<WalletSpec>& wallets,
                                                bool withManager = true, float fullScreenWidth = 375) {
        std::vector<VaneWalletDataPair> pairs;
        // Wallets are numbered from 1 in the order of the specs, including those without income.
        // These are the numbers that end up in credited.
        std::uint32_t item = 1;
        for (const WalletSpec& w : wallets) {
            auto analytics = std::make_shared<VaneWalletAnalyticsData>();
            // The balance callback looks up the fixture's member when it is called, so a test may
            // replace balance after the data is made.
            auto wallet = std::make_shared<VaneWalletData>(
                std::make_shared<Widgets::VaneWidgetId>(5, 1, item++), nullptr, w.Start, w.Amount, w.Rewarded,
                [this](const VaneWalletData& d) { credited.push_back(d.Id->ItemId()); },
                [this](const VaneWalletData& d) { return balance(d); }, analytics);
            wallet->Localization = localization.Controller();
            pairs.push_back({chipTemplate, badgeTemplate, wallet});
        }
        auto data = std::make_shared<VaneWalletsWidgetData>(
            std::make_shared<Widgets::VaneWidgetId>(5, 0, 0), fullScreenWidth, std::move(pairs),
            VaneWalletWidgetRewardedData{rewarded, "currency_double_reward", false}, [this] { ++clicks; },
            std::make_shared<Widgets::VaneWidgetAnalyticsData>(),
            [this, withManager]() -> IWindowsManager* { return withManager ? manager : nullptr; },
            std::make_shared<Widgets::AmountFormatter>(localization.Controller()));
        data->IsOverrideSorting = true;
        data->SortingIndex = 100;
        return data;
    }
    // Initialised, shown and subscribed as a result screen does.
    void Start(const std::shared_ptr<VaneWalletsWidgetData>& data) {
        card->Initialize(data);
        card->Show();
        card->Subscribe();
    }
    void Launch() {
        card->LaunchAnimation([this] { ++completions; });
    }
    std::vector<std::string> ChipTexts() const {
        std::vector<std::string> texts;
        // A null chip gives "-" instead of being skipped, so positions in the result still match
        // chip indexes.
        for (auto* chip : card->Chips()) {
            texts.push_back(chip ? chip->Text.Get()->text() : std::string("-"));
        }
        return texts;
    }
    std::shared_ptr<VaneWalletsCollectScreenController> Screen() const {
        // Null both when no window is open and when the top one is not a collect screen.
        return std::dynamic_pointer_cast<VaneWalletsCollectScreenController>(manager->GetTop());
    }
    std::string Top() const {
        const auto top = manager->GetTop();
        return top ? top->ScreenId() : std::string();
    }
    // The scene-tree path of an object, as a script presses it.
    static std::string PathOf(const Engine::GameObject* object) {
        std::string path;
        // Walks from the object up to the root and puts each name in front of the path built so
        // far.
        for (const Engine::Transform* t = object->transform(); t; t = t->parent()) {
            std::string name = t->gameObject()->name();
            if (const Engine::Transform* parent = t->parent()) {
                int same = 0;
                int index = -1;
                for (int i = 0; i < parent->childCount(); ++i) {
                    const Engine::Transform* sibling = parent->GetChild(i);
                    // The index is taken before the object counts itself, so numbering starts at
                    // 0.
                    if (sibling == t) {
                        index = same;
                    }
                    same += sibling->gameObject()->name() == name ? 1 : 0;
                }
                // A name that is unique among its siblings stays bare. Of two chips in a row, the
                // second becomes "WalletChip(Clone)[1]".
                if (same > 1) {
                    name += "[" + std::to_string(index) + "]";
                }
            }
            path = path.empty() ? name : name + "/" + path;
        }
        return path;
    }
    // Taps the object as a script does, and runs the frame.
    bool Press(const Engine::GameObject* object) {
        const bool pressed = harness.Press(PathOf(object));
        // The frame runs even when the tap found nothing; the return value tells the two apart.
        harness.Step(1, Frame);
        return pressed;
    }
    void Seconds(float seconds, float step = 0.01f) {
        // The cast cuts off decimals, so adding 0.5 rounds to the nearest count and a quotient
        // just under a whole number loses no step. 0.25 s at 0.01 gives 25 steps.
        harness.Step(static_cast<int>(seconds / step + 0.5f), step);
    }

    // Declared first, so it exists before the members and the constructor body that follow, and is
    // destroyed last.
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<UiSceneSettings> scene = std::make_shared<UiSceneSettings>();
    std::shared_ptr<FakeRewarded> rewarded = std::make_shared<FakeRewarded>();
    // This and the other raw pointers below own nothing; the objects belong to the scene tree that
    // the destructor takes down.
    WindowsManager* manager = nullptr;
    Engine::GameObject* host = nullptr;
    Engine::GameObject* templates = nullptr;
    VaneWalletChipsBehaviour* chipTemplate = nullptr;
    VaneRewardBadgeBehaviour* badgeTemplate = nullptr;
    VaneWalletsWidgetController* card = nullptr;
    // A negative answer means that no balance is known, so by default chips keep the text they
    // have.
    std::function<int(const VaneWalletData&)> balance = [](const VaneWalletData&) { return -1; };
    std::vector<std::uint32_t> credited;
    int clicks = 0;
    int completions = 0;
};

} // namespace Corvane::VaneUI::Wallet::Testing
