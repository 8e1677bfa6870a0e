/*
 * Follows event banners from a module's visible list or show request to a slot in the banner area.
 * The area asks the test for a holder, puts a copy of the banner's template into it, runs the show
 * animation and reports the banner as shown; fake holders and that report write to one shared log,
 * so the order across both is checked. The framework must be initialised before the area is shown,
 * and animations end when a test says so. Kit banners take the same way through adapters, and a
 * provider carries both kinds as kit records. The real fading holder is tested on its own at the
 * end.
 */
#include "EventsFixture.h"
#include "core/log/Logging.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/ui/banners/BannerMetaUtils.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/ClientEventsBannersController.h"
#include "events/framework/ui/banners/ClientEventsBannersProvider.h"
#include "events/framework/ui/banners/CommonEventBannerStateBase.h"
#include "events/framework/ui/banners/CommonEventMultipleStateUiBannerBase.h"
#include "events/framework/ui/banners/EventBannerAdapter.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/framework/ui/banners/EventBannerUiAdapter.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Testing::FakeEventType;

// Registered by the fixture and used as the default view of a listed banner, so both must go by
// this one constant.
constexpr const char* BannerTemplate = "events_fake_banner";

// A module's banner that counts its subscriptions.
class FakeBanner final : public EventBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<FakeBanner>& d) { d.Base<EventBannerBase>(); }
    int Subscribes = 0;
    int Unsubscribes = 0;

protected:
    void OnSubscribe() override { ++Subscribes; }
    void OnUnsubscribe() override { ++Unsubscribes; }
};

// The game's slot: it keeps the animations' ends for the test to finish.
class FakeHolder final : public IEventBannerHolder {
public:
    // Making a holder is itself logged, with the start date. A banner shown again without a new
    // "holder" line has therefore kept its slot.
    FakeHolder(std::uint32_t type, std::uint32_t id, std::uint32_t startDate, std::vector<std::string>& log)
        : _log(&log), _name(std::to_string(type) + ":" + std::to_string(id)) {
        _content = Engine::GameObject::Create("Holder " + _name)->rectTransform();
        _log->push_back("holder " + _name + " @" + std::to_string(startDate));
    }
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return false; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // The end callback is kept, not called, so a test can act while the animation is still
    // running. A second show before EndShow replaces the callback of the first.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        _log->push_back(std::string(isFirstShow ? "first show " : "show ") + _name);
        PendingShow = std::move(onDone);
    }
    void DoAnimationHide(std::function<void()> onDone) override {
        _log->push_back("hide " + _name);
        PendingHide = std::move(onDone);
    }
    // The object goes at once, not at the end of a frame, and _content is left pointing at nothing
    // usable. Banner checks Destroyed for that reason.
    void DoDestroy() override {
        _log->push_back("destroy " + _name);
        Destroyed = true;
        Engine::Object::DestroyImmediate(_content->gameObject());
    }
    FakeBanner* Banner() const {
        return Destroyed ? nullptr : _content->gameObject()->GetComponentInChildren<FakeBanner>();
    }
    // The stored callback is cleared before it is called, so one that starts another animation
    // keeps its new callback. Calling this with no animation pending throws
    // std::bad_function_call.
    void EndShow() { std::exchange(PendingShow, nullptr)(); }
    void EndHide() { std::exchange(PendingHide, nullptr)(); }

    std::function<void()> PendingShow;
    std::function<void()> PendingHide;
    bool Destroyed = false;

private:
    std::vector<std::string>* _log;
    std::string _name;
    Engine::RectTransform* _content;
    Base::Event<bool> _focus;
};

// Joins the area to fake slots on top of the events fixture, whose controller exists before the
// area is built from it. The framework is not initialised here: each test first fills the visible
// lists or managers it needs.
class EventBannersTest : public Testing::EventsFixture {
protected:
    EventBannersTest() {
        Engine::TemplateRegistry::Register<FakeBanner>(BannerTemplate, [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("FakeBanner", parent);
            object->AddComponent<FakeBanner>();
            return object;
        });
        // The test owns the holders and the area gets a plain pointer. They stay in the order of
        // their creation, also after DoDestroy, so Holder(0) is the first slot asked for.
        area.Initialize([this](std::int32_t type, std::int32_t id, std::uint32_t startDate) {
            holders.push_back(std::make_unique<FakeHolder>(type, id, startDate, banners));
            return holders.back().get();
        });
        shown = area.OnBannerShown().Subscribe(
            [this](std::int32_t type, std::int32_t id, std::uint32_t, IEventBannerHolder&) {
                banners.push_back("shown " + std::to_string(type) + ":" + std::to_string(id));
            });
    }

    // Adds to the list the area reads when it is shown; nothing is announced. RequestShow below is
    // the other way in and announces a banner without listing it.
    static void Visible(FakeEventType& type, std::uint32_t id, std::uint32_t startDate,
                        std::string view = BannerTemplate) {
        type.VisibleBanners.push_back(std::make_shared<const BannerRequestMeta>(
            BannerRequestMeta{type.EventTypeId(), id, std::move(view), startDate}));
    }
    // A module's own request, with a template object of its banner.
    void RequestShow(FakeEventType& type, std::uint32_t id, std::uint32_t startDate) {
        // Made once and used again, so repeated requests in a test carry the same template object.
        if (!prototype) {
            // Kept switched off under a store, as the registry keeps its prototypes.
            auto* store = Engine::GameObject::Create("Store");
            store->SetActive(false);
            prototype =
                Engine::GameObject::Create("Prototype", store->transform())->AddComponent<FakeBanner>();
        }
        type.BannerRequestShow()(type.EventTypeId(), id, startDate, prototype);
    }
    FakeHolder& Holder(std::size_t index) { return *holders.at(index); }
    // Empties the log as it returns it, so each comparison covers what happened since the one
    // before.
    std::vector<std::string> TakeBanners() { return std::exchange(banners, {}); }

    ClientEventsBannersController area{controller};
    std::vector<std::unique_ptr<FakeHolder>> holders;
    std::vector<std::string> banners;
    FakeBanner* prototype = nullptr;
    // Declared last and so released first: the subscription ends before the log its callback
    // writes to is destroyed.
    Base::Subscription shown;
};

TEST_F(EventBannersTest, AShowBeforeTheFrameworkRunsDoesNothingAndALaterOneWorks) {
    Visible(Type(107), 5, 300);
    // The call leaves the area not shown and asks for no slot. The show has to be called again
    // once the framework runs.
    area.OnShow(true);
    EXPECT_FALSE(area.IsShown());
    EXPECT_TRUE(holders.empty());

    Initialize();
    area.OnShow(true);
    EXPECT_TRUE(area.IsShown());
    // "shown" is logged although EndShow was never called: the area reports a banner when its
    // animation starts, not when it ends.
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"holder 107:5 @300", "first show 107:5", "shown 107:5"}));
    ASSERT_NE(Holder(0).Banner(), nullptr);
    EXPECT_EQ(area.Banner(107, 5), Holder(0).Banner());
    EXPECT_EQ(Holder(0).Banner()->EventId(), 5u);
}

TEST_F(EventBannersTest, AfterHideRequestsWaitForTheNextShowWhichDropsTheGoneAndShowsTheVisibleByStartDate) {
    Visible(Type(107), 1, 500);
    Visible(Type(101), 2, 100);
    Initialize();
    area.OnShow(true);
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"holder 101:2 @100", "first show 101:2", "shown 101:2",
                                        "holder 107:1 @500", "first show 107:1", "shown 107:1"}))
        << "earliest start first, whatever the types' order";

    area.OnHide();
    RequestShow(Type(103), 9, 50);
    Type(107).BannerRequestHide()(107, 1);
    EXPECT_TRUE(TakeBanners().empty()) << "not listening while hidden";

    // By now 107:1 is gone, 103:9 has joined and 101:2 has stayed, so one show covers a removal,
    // an addition and a banner that keeps its place.
    Type(107).VisibleBanners.clear();
    Visible(Type(103), 9, 50);
    area.OnShow(true);
    // The removal comes first, then the start dates decide: 50 before 100. 101:2 has no new
    // "holder" line, so it keeps the slot from the first show and is just animated again.
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"destroy 107:1", "holder 103:9 @50", "first show 103:9",
                                        "shown 103:9", "first show 101:2", "shown 101:2"}))
        << "the gone banner's holder goes at once, without an animation";
    EXPECT_EQ(area.BannerCount(), 2u);
}

TEST_F(EventBannersTest, ASecondShowRequestAnimatesTheSameBannerAgain) {
    Initialize();
    area.OnShow(true);
    RequestShow(Type(107), 4, 10);
    RequestShow(Type(107), 4, 10);
    // One "holder" line for two requests: the second finds the banner by type and id, and repeats
    // the animation and the report in the same slot.
    EXPECT_EQ(TakeBanners(), (std::vector<std::string>{"holder 107:4 @10", "first show 107:4", "shown 107:4",
                                                       "first show 107:4", "shown 107:4"}));
    EXPECT_EQ(holders.size(), 1u);
    ASSERT_NE(Holder(0).Banner(), nullptr) << "a live copy made in the slot";
    EXPECT_NE(Holder(0).Banner(), prototype);
}

TEST_F(EventBannersTest, AShowEndingWhileUnsubscribedWaitsForTheAreasSubscribe) {
    Initialize();
    area.OnShow(true);
    area.OnSubscribe();
    RequestShow(Type(107), 4, 10);
    // A banner is subscribed when two things hold, in either order: its show animation has ended
    // and the area is subscribed. Here the animation ends while the area is not, so the count
    // stays 0 until the area subscribes again.
    FakeBanner* banner = Holder(0).Banner();
    ASSERT_NE(banner, nullptr);
    area.OnUnsubscribe();
    Holder(0).EndShow();
    EXPECT_EQ(banner->Subscribes, 0);
    EXPECT_FALSE(banner->IsSubscribed());

    area.OnSubscribe();
    EXPECT_EQ(banner->Subscribes, 1);
    // With banner and area both subscribed, another finished show must not subscribe a second
    // time, or one unsubscribe would no longer balance it.
    RequestShow(Type(107), 4, 10);
    Holder(0).EndShow();
    EXPECT_EQ(banner->Subscribes, 1) << "subscribing a subscribed banner does nothing";
    area.OnUnsubscribe();
    EXPECT_EQ(banner->Unsubscribes, 1);
}

TEST_F(EventBannersTest, AHideOfAKnownEventDestroysItsHolderAfterTheAnimationAndOfAnUnknownOneDoesNothing) {
    Initialize();
    area.OnShow(true);
    area.OnSubscribe();
    RequestShow(Type(107), 4, 10);
    Holder(0).EndShow();
    FakeBanner* banner = Holder(0).Banner();
    ASSERT_NE(banner, nullptr);
    TakeBanners();

    // Neither request matches: 107 has no event 99, and event 4 belongs to 107, not 101. A banner
    // is known by the pair of type and id.
    Type(107).BannerRequestHide()(107, 99);
    Type(101).BannerRequestHide()(101, 4);
    EXPECT_TRUE(TakeBanners().empty());

    // The hide unsubscribes the banner and drops it from the area at once, while its object lives
    // on until the animation ends. That is why `banner` may still be read on the next line, but
    // not after EndHide.
    Type(107).BannerRequestHide()(107, 4);
    EXPECT_EQ(banner->Unsubscribes, 1);
    EXPECT_EQ(area.Banner(107, 4), nullptr);
    EXPECT_EQ(TakeBanners(), std::vector<std::string>{"hide 107:4"});
    Holder(0).EndHide();
    EXPECT_EQ(TakeBanners(), std::vector<std::string>{"destroy 107:4"});
}

TEST_F(EventBannersTest, ATemporarilyDisabledTypeNeverArrivesAndIsLeftOutOfTheVisibleList) {
    Visible(Type(107), 1, 10);
    Visible(Type(101), 2, 20);
    auto m = Managers();
    // Set before the managers are handed over, in place of the plain Initialize the other tests
    // call. The type is then kept out on both ways: its listed banner on the show and its direct
    // request afterwards.
    m.TemporarilyDisabledSubs = {107};
    controller.Initialize(std::move(m));
    area.OnShow(true);
    RequestShow(Type(107), 3, 5);
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"holder 101:2 @20", "first show 101:2", "shown 101:2"}));
    const auto visible = controller.BannersAdapter().GetVisibleBanners();
    ASSERT_TRUE(visible);
    ASSERT_EQ(visible->size(), 1u);
    EXPECT_EQ(visible->front()->EventType, 101u);
}

TEST_F(EventBannersTest, ABannerWithAnUnregisteredTemplateIsDroppedWithOneLogLine) {
    Visible(Type(107), 1, 10, "no_such_banner");
    Visible(Type(101), 2, 20);
    Initialize();
    std::vector<std::string> lines;
    // The sink writes to a local vector, so the old one is put back before that vector goes away.
    // It takes lines of any kind, and the comparison below therefore fails on an extra one too.
    auto old = Log::SetSink([&lines](Log::LogType, const std::string& text) { lines.push_back(text); });
    area.OnShow(true);
    Log::SetSink(std::move(old));
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Event banner 107:1 dropped: its template \"no_such_banner\" is not registered"});
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"holder 101:2 @20", "first show 101:2", "shown 101:2"}))
        << "no slot is asked for the dropped one";
}

TEST_F(EventBannersTest, TheKitPathConvertsWithPriorityZeroAsShownAndTheBannerId) {
    const auto data = BannerMetaUtils::CreateBannerData(1000, 107, 42, 1'700'000'000);
    EXPECT_EQ(data->Priority, 0);
    EXPECT_TRUE(data->WasShownBefore);
    // The id is made of system, type and event id, in that order: 1000, 107, 42.
    EXPECT_EQ(data->BannerId, (VaneUI::Banners::VaneBannerId{1000, 107, 42}));
    EXPECT_EQ(data->StartDate, 1'700'000'000u);
}

constexpr const char* KitBannerTemplate = "events_fake_kit_banner";
constexpr const char* KitStateTemplate = "events_fake_kit_state";

// A state whose _target is the graphic the banner's button should tint. The handle points at a
// component of the same object and is described for copying with Reference, unlike the plain
// StateName below, which uses Field.
class FakeKitState final : public CommonEventBannerStateBase {
public:
    static void DescribeCopy(Engine::CopyDescription<FakeKitState>& d) {
        d.Base<CommonEventBannerStateBase>().Reference(&FakeKitState::_target);
    }
    Engine::Handle<Engine::Graphic> _target;
    Engine::Graphic* ButtonTargetGraphic() const override { return _target.Get(); }
};

// A kit banner of one state, "on", that counts its taps.
class FakeKitBanner final : public CommonEventMultipleStateUiBannerBase {
public:
    // StateName has to be part of the copy: one test sets "off" on the prototype and expects the
    // banner copied from it to behave accordingly.
    static void DescribeCopy(Engine::CopyDescription<FakeKitBanner>& d) {
        d.Base<CommonEventMultipleStateUiBannerBase>().Field(&FakeKitBanner::StateName);
    }
    std::string StateName = "on";
    int Clicks = 0;
    bool IsFirstShow() const override { return false; }

protected:
    // Matched against the _stateName of the state templates. "on" finds the one registered below;
    // any other name finds none.
    std::string GetCurrentStateName() const override { return StateName; }
    void OnClick() override { ++Clicks; }
    void OnHide() override {}
    void OnFocusChanged(bool) override {}
    void OnScreenStateChange(bool) override {}
};

// A type's banners of the kit's kind, as the test lists and requests them.
class FakeKitBanners final : public IEventTypeProviderUiBanner {
public:
    // The kit side offers a show request and a list but no hide, so hides for these banners go
    // through the type's ordinary BannerRequestHide.
    NewBannerShowEvent& NewBannerRequestShow() override { return Show; }
    std::vector<std::shared_ptr<const BannerCreationData>> GetVisibleBanners() override { return Visible; }
    NewBannerShowEvent Show;
    std::vector<std::shared_ptr<const BannerCreationData>> Visible;
};

class KitBannersTest : public EventBannersTest {
protected:
    // Runs after the base fixture's constructor, so the area and the module banner template are
    // already in place. It adds the kit banner, its one state and the conversion between the two
    // kinds before any test initialises the framework.
    KitBannersTest() {
        Engine::TemplateRegistry::Register<FakeKitBanner>(KitBannerTemplate, [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("KitBanner", parent);
            auto* banner = object->AddComponent<FakeKitBanner>();
            banner->Rt = object->rectTransform();
            banner->Button = object->AddComponent<Engine::Button>();
            banner->StateParent = Engine::GameObject::Create("States", object->transform())->rectTransform();
            // The state is given by name, and its template is registered separately just below
            // under the same constant.
            banner->StateTemplates.push_back(Engine::TemplateReference::ByName(KitStateTemplate));
            return object;
        });
        Engine::TemplateRegistry::Register<FakeKitState>(KitStateTemplate, [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("On", parent);
            auto* state = object->AddComponent<FakeKitState>();
            state->_stateName = "on";
            state->_target = object->AddComponent<Engine::Image>();
            return object;
        });
        Type(104).UiBanners = &kit;
        controller.BannersAdapter().SetConversions(std::make_shared<BannerMetaConversions>());
    }
    // The getter answers the prototype's component, not a copy, or null if there is no prototype.
    // It reaches the fixture through `this`, so the data must not be used after the test ends.
    std::shared_ptr<const BannerCreationData> KitData(std::uint32_t id, std::uint32_t startDate) {
        return std::make_shared<const BannerCreationData>(BannerCreationData{
            BannerMetaUtils::CreateBannerData(SystemId, 104, id, startDate),
            [this]() -> VaneUI::Banners::IBannerView* {
                Engine::GameObject* object = kitTemplate.Prototype(Engine::TemplateTarget{});
                return object ? object->GetComponent<FakeKitBanner>() : nullptr;
            }});
    }

    // Has to equal the controller's own banner system id, since the ids built here are compared
    // with ids the framework makes. The first kit test asserts this.
    static constexpr std::uint32_t SystemId = 1000;
    FakeKitBanners kit;
    Engine::TemplateReference kitTemplate = Engine::TemplateReference::ByName(KitBannerTemplate);
};

// The events' banner area shows a kit banner through the adapter that the
// conversion puts on its template: the view gets its id, makes its state
// and takes taps while the area is subscribed.
TEST_F(KitBannersTest, AKitBannerShowsInTheEventsAreaWithItsStateAndTakesTapsWhileSubscribed) {
    // The kit banner starts at 50 and the module's at 300, so the kit banner comes first and sits
    // in Holder(0).
    kit.Visible = {KitData(7, 50)};
    Visible(Type(107), 5, 300);
    Initialize();
    ASSERT_EQ(controller.BannerSystemId(), SystemId);
    area.OnShow(true);
    EXPECT_EQ(TakeBanners(),
              (std::vector<std::string>{"holder 104:7 @50", "show 104:7", "shown 104:7", "holder 107:5 @300",
                                        "first show 107:5", "shown 107:5"}))
        << "a kit banner counts as shown before";

    // The area holds the adapter as its banner; the kit view has to be taken out of it, and is a
    // different object from the template.
    auto* adapter = dynamic_cast<EventBannerUiAdapter*>(area.Banner(104, 7));
    ASSERT_NE(adapter, nullptr);
    auto* view = dynamic_cast<FakeKitBanner*>(adapter->BannerView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->gameObject(), kitTemplate.Prototype(Engine::TemplateTarget{})) << "a copy in the holder";
    ASSERT_TRUE(view->Data());
    EXPECT_EQ(view->Data()->BannerId, (VaneUI::Banners::VaneBannerId{SystemId, 104, 7}));
    EXPECT_TRUE(view->IsShown());
    auto* state = dynamic_cast<FakeKitState*>(view->CurrentState());
    ASSERT_NE(state, nullptr);
    // The state is created under the view's StateParent and carries the event's type and id. The
    // button takes the state's graphic as its target, so a change of state must also move that
    // target.
    EXPECT_EQ(state->gameObject()->transform()->parent(), view->StateParent->transform());
    EXPECT_EQ(std::pair(state->TypeId(), state->EventId()), std::pair(104u, 7u));
    EXPECT_EQ(view->Button->targetGraphic(), state->_target.Get());

    // Three taps, one counted: before the show has ended and the area is subscribed, a tap is
    // ignored; after both it counts; after the unsubscribe it is ignored again.
    view->Button->onClick().Invoke();
    EXPECT_EQ(view->Clicks, 0) << "not subscribed yet";
    Holder(0).EndShow();
    area.OnSubscribe();
    view->Button->onClick().Invoke();
    EXPECT_EQ(view->Clicks, 1);
    area.OnUnsubscribe();
    view->Button->onClick().Invoke();
    EXPECT_EQ(view->Clicks, 1);

    // A kit show request reaches the area; the hide goes the modules' way.
    kit.Show(KitData(8, 60));
    EXPECT_EQ(TakeBanners(), (std::vector<std::string>{"holder 104:8 @60", "show 104:8", "shown 104:8"}));
    Type(104).BannerRequestHide()(104, 7);
    EXPECT_EQ(TakeBanners(), std::vector<std::string>{"hide 104:7"});
    // The view counts as hidden from the request on, though the holder's hide animation has not
    // been ended here.
    EXPECT_FALSE(view->IsShown());
}

TEST_F(KitBannersTest, AStateNameNoTemplateCarriesShowsNoState) {
    Initialize();
    area.OnShow(true);
    // Changes the prototype itself, which must happen before the request below, as the copy in the
    // slot is made from it then.
    auto* kitBanner = kitTemplate.Prototype(Engine::TemplateTarget{})->GetComponent<FakeKitBanner>();
    kitBanner->StateName = "off";
    kit.Show(KitData(7, 50));
    auto* adapter = dynamic_cast<EventBannerUiAdapter*>(area.Banner(104, 7));
    ASSERT_NE(adapter, nullptr);
    auto* view = dynamic_cast<FakeKitBanner*>(adapter->BannerView());
    ASSERT_NE(view, nullptr);
    // The banner is still placed in its slot: a name without a template leaves out the state and
    // creates no child, but does not drop the banner.
    EXPECT_EQ(view->CurrentState(), nullptr);
    EXPECT_EQ(view->StateParent->transform()->childCount(), 0);
}

// A host with the kit's carousel hears both kinds as kit records.
TEST_F(KitBannersTest, TheKitProviderCarriesTheModulesBannersAsKitRecordsAndTheirHidesById) {
    kit.Visible = {KitData(7, 50)};
    Visible(Type(107), 5, 300);
    Visible(Type(107), 6, 400, "no_such_banner");
    Initialize();
    // Takes the controller alone and not the area, so a host can use it without showing the
    // events' own banner area.
    ClientEventsBannersProvider provider(controller);

    const auto visible = provider.GetVisibleBanners();
    ASSERT_EQ(visible.size(), 2u) << "the banner without a template is left out";
    // Compared as pointers: the kit record is passed on, not rebuilt. The list is not sorted by
    // start date either, since the module's 300 stands before the kit's 50.
    EXPECT_EQ(visible[1], kit.Visible[0]) << "the kit's own as they are, after the module's";
    const auto& module = *visible[0];
    EXPECT_EQ(module.Data->Priority, 0);
    EXPECT_TRUE(module.Data->WasShownBefore);
    EXPECT_EQ(module.Data->BannerId, (VaneUI::Banners::VaneBannerId{SystemId, 107, 5}));
    EXPECT_EQ(module.Data->StartDate, 300u);
    // For a module's banner the getter answers an adapter that wraps the module's own banner.
    // Asking twice must give the same adapter, so repeated calls do not pile up objects.
    auto* wrapped = dynamic_cast<EventBannerAdapter*>(module.ViewTemplateGetter());
    ASSERT_NE(wrapped, nullptr);
    EXPECT_NE(dynamic_cast<FakeBanner*>(wrapped->BannerView.Get()), nullptr);
    EXPECT_EQ(module.ViewTemplateGetter(), wrapped) << "one adapter a banner";

    std::vector<VaneUI::Banners::VaneBannerId> shows, hides;
    // The returned subscriptions are kept in s and h because the callbacks should stay connected
    // for the requests that follow.
    auto s = provider.OnBannerShowRequest().Subscribe(
        [&](const VaneUI::Banners::BannerCreationData& data) { shows.push_back(data.Data->BannerId); });
    auto h = provider.OnBannerHideRequest().Subscribe(
        [&](const VaneUI::Banners::VaneBannerId& id) { hides.push_back(id); });
    RequestShow(Type(107), 9, 77);
    kit.Show(KitData(8, 60));
    Type(107).BannerRequestHide()(107, 9);
    // Both kinds arrive through one event in the order they were requested, each with a full id of
    // system, type and event.
    EXPECT_EQ(shows, (std::vector<VaneUI::Banners::VaneBannerId>{{SystemId, 107, 9}, {SystemId, 104, 8}}));
    EXPECT_EQ(hides, (std::vector<VaneUI::Banners::VaneBannerId>{{SystemId, 107, 9}}));
}

TEST_F(KitBannersTest, ATemporarilyDisabledTypesKitBannersNeverArrive) {
    kit.Visible = {KitData(7, 50)};
    auto m = Managers();
    m.TemporarilyDisabledSubs = {104};
    controller.Initialize(std::move(m));
    // Covers the listed banner on the show and the direct request after it. The list for kit
    // banners still exists but is empty.
    area.OnShow(true);
    kit.Show(KitData(8, 60));
    EXPECT_TRUE(TakeBanners().empty());
    EXPECT_TRUE(controller.BannersAdapter().GetVisibleBannersNew()->empty());
}

TEST(EventSimpleBannerHolder, FadesHalfASecondOnAFirstShowAndShowsAtOnceOtherwise) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    SimpleBannerHolder* holder = SimpleBannerHolder::Make(Engine::GameObject::Create("Strip")->transform());
    // Sets the width of the slot and makes it fully transparent, so nothing is seen before the
    // first show.
    holder->PreConfigure(240);
    EXPECT_FLOAT_EQ(holder->Group()->alpha(), 0);
    EXPECT_FLOAT_EQ(holder->Layout()->preferredWidth(), 240);
    int done = 0;
    holder->DoAnimationShow(true, [&done] { ++done; });
    // A frame of no length lets the fade begin without using up its time. The 25 frames after it
    // make 0.25 s, half the fade; the wide bounds on alpha leave the shape of the curve open.
    host.StepFrames(1, 0.0f);
    host.StepFrames(25, 0.01f);
    EXPECT_GT(holder->Group()->alpha(), 0.3f) << "fading";
    EXPECT_LT(holder->Group()->alpha(), 0.95f);
    EXPECT_EQ(done, 0);
    // Brings the total to 0.51 s, one frame past the half second, so rounding in the frame sum
    // does not leave the fade unfinished. The callback must have run exactly once.
    host.StepFrames(26, 0.01f);
    EXPECT_FLOAT_EQ(holder->Group()->alpha(), 1);
    EXPECT_EQ(done, 1);

    // A visible value away from 1, to prove that a later show sets alpha itself. It does so and
    // calls back within the call, with no frame stepped.
    holder->Group()->SetAlpha(0.2f);
    holder->DoAnimationShow(false, [&done] { ++done; });
    EXPECT_FLOAT_EQ(holder->Group()->alpha(), 1);
    EXPECT_EQ(done, 2);

    std::vector<bool> focus;
    auto watch = holder->OnFocusChanged().Subscribe([&focus](bool f) { focus.push_back(f); });
    holder->FocusChanged(true);
    holder->DoAnimationHide([&done] { ++done; });
    host.StepFrames(1, 0.0f);
    // The hide gets 0.55 s of frames, by which time alpha is 0 and the callback has run.
    host.StepFrames(55, 0.01f);
    EXPECT_FLOAT_EQ(holder->Group()->alpha(), 0);
    EXPECT_EQ(done, 3);
    holder->DoDestroy();
    host.StepFrames(1, 0.01f);
    EXPECT_EQ(focus, (std::vector<bool>{true, false})) << "a destroyed slot reports its focus lost";
}

TEST(EventSimpleBannerHolder, ACopyInsideATemplateWorksOnItsOwnParts) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::GameObject* strip = Engine::GameObject::Create("Strip");
    SimpleBannerHolder* original = SimpleBannerHolder::Make(strip->transform());
    // Configured before the copy is made, so original and copy can be told apart by width once the
    // copy gets its own 240.
    original->PreConfigure(100);

    // The parent is copied, not the holder, so the holder's links to its content, group and layout
    // must be moved over to the copied parts. A link left on the original would make the copy
    // resize and fade the wrong slot.
    Engine::GameObject* copiedStrip = Engine::Object::Instantiate(strip);
    auto* copy = copiedStrip->GetComponentInChildren<SimpleBannerHolder>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->ContentParent(), nullptr) << "the content rectangle is part of the copy";
    EXPECT_NE(copy->ContentParent(), original->ContentParent());
    EXPECT_EQ(copy->ContentParent()->parent(), copy->transform());
    ASSERT_NE(copy->Group(), nullptr);
    EXPECT_EQ(copy->Group()->gameObject(), copy->gameObject());
    EXPECT_EQ(copy->Layout()->gameObject(), copy->gameObject());

    copy->PreConfigure(240);
    // Called with an empty callback, which the holder has to accept when it shows at once.
    copy->DoAnimationShow(false, {});
    EXPECT_FLOAT_EQ(copy->Group()->alpha(), 1);
    EXPECT_FLOAT_EQ(copy->Layout()->preferredWidth(), 240);
    EXPECT_FLOAT_EQ(original->Group()->alpha(), 0) << "the original is left alone";
    EXPECT_FLOAT_EQ(original->Layout()->preferredWidth(), 100);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
