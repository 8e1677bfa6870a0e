// The banner area's show with 10 and 100 visible banners, as on each return
// to the main menu: the banners exist already, so the cost is the check
// against the present ones, the sort by start date and a show for each.

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/ClientEventsBannersController.h"
#include "events/framework/ui/banners/EventBannerBase.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
using Corvane::Tallyrun::Events::IEventBannerHolder;
namespace Engine = Corvane::Engine;

class BenchBanner final : public EventBannerBase {
public:
    // The class has no fields of its own, so describing the base is enough.
    static void DescribeCopy(Engine::CopyDescription<BenchBanner>& d) { d.Base<EventBannerBase>(); }

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

// A slot whose animations end at once.
class InstantHolder final : public IEventBannerHolder {
public:
    // The content object is made once for each holder, and the holder keeps only a plain pointer
    // to its transform.
    InstantHolder() : _content(Engine::GameObject::Create("Holder")->rectTransform()) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return false; }
    Corvane::Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // Calls back before returning, so whatever the area does after an animation runs within the
    // same ShowVisible call and is part of the measured time.
    void DoAnimationShow(bool, std::function<void()> onDone) override { onDone(); }
    void DoAnimationHide(std::function<void()> onDone) override { onDone(); }
    void DoDestroy() override {}

private:
    Engine::RectTransform* _content;
    Corvane::Base::Event<bool> _focus;
};

void BM_BannersAreaShow(benchmark::State& state) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::TemplateRegistry::Register<BenchBanner>("bench_banner", [](Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create("Banner", parent);
        object->AddComponent<BenchBanner>();
        return object;
    });
    // The area receives plain pointers to these holders, so they are declared before it and
    // destroyed after it. Holding them by unique_ptr keeps their addresses fixed while the vector
    // grows.
    std::vector<std::unique_ptr<InstantHolder>> holders;
    EventsController framework;
    ClientEventsBannersController area{framework};
    area.Initialize([&holders](std::int32_t, std::int32_t, std::uint32_t) {
        holders.push_back(std::make_unique<InstantHolder>());
        return holders.back().get();
    });
    area.OnSubscribe();
    SubControllerBannersAdapter::BannerList visible;
    const auto count = static_cast<std::uint32_t>(state.range(0));
    // With 10 banners the dates are taken modulo 6, which gives the offsets 0, 5, 4, 3, 2, 1, 0,
    // 5, 4, 3. With 100 they are taken modulo 51, so 49 dates occur twice.
    for (std::uint32_t i = 0; i < count; ++i) {
        // Start dates out of order, some equal.
        visible.push_back(std::make_shared<const BannerRequestMeta>(BannerRequestMeta{
            100 + i % 6, i, "bench_banner", 1'700'000'000u + (i * 7919u) % (count / 2 + 1)}));
    }
    // The first show creates the banners outside the timing, which leaves the loop with banners
    // that are already present.
    area.ShowVisible(visible);
    for (auto _ : state) {
        area.ShowVisible(visible);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Read from the area itself, so the report shows whether it really holds as many banners as
    // the run asked for.
    state.counters["banners"] = static_cast<double>(area.BannerCount());
}
BENCHMARK(BM_BannersAreaShow)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
