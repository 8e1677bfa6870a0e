// The cup picture of a month on a driven clock (20 frames a second) over a
// provider that counts every picture it hands out: when the picture shows
// and how, the loader's and the offline icon's looks, the toasts, the
// failure paths and the small-phone rule. Every test ends by destroying the
// picture, after which every picture taken must have come back once.
#include "DailyChallengeTestSupport.h"
#include "daily_challenge/core/root/IDailyChallengeCupsProvider.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImage.h"
#include "daily_challenge/ui/cup/DailyChallengeCupImageTemplate.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "fakes/FixedDeviceType.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Awards::AwardResourceType;

// Keeps every request; hands out a fresh picture per answer and fails a
// picture given back twice or never handed out.
class CountingCups final : public IDailyChallengeCupsProvider {
public:
    // A request keeps both callbacks, so a test decides when, in what order and whether each one
    // is answered.
    struct Request {
        Core::DateTime Month;
        OnSprite Success;
        OnFailed Failed;
        AwardResourceType Type;
    };
    std::vector<Request> Requests;
    // Pictures handed out and not yet given back, told apart by address alone.
    std::set<const Engine::Sprite*> Out;
    // Keeps each picture alive for the whole test. Without it a freed picture's address could be
    // reused by a later one, and `Out` would confuse the two.
    std::vector<std::shared_ptr<Engine::Sprite>> Made;
    int Returned = 0;
    int CatalogRequests = 0;
    Base::Event<bool> Catalog;

    void LoadCupSprite(const Core::DateTime& date, OnSprite onSuccess, OnFailed onFailed,
                       AwardResourceType type) override {
        Requests.push_back({date, std::move(onSuccess), std::move(onFailed), type});
    }
    void UnloadSprite(const std::shared_ptr<Engine::Sprite>& sprite) override {
        ++Returned;
        // `erase` reports how many entries it removed: 1 for a picture that is out, 0 for a second
        // return or a stranger.
        EXPECT_EQ(Out.erase(sprite.get()), 1u) << "a picture handed back that is not out";
    }
    // Only counts the call. The refreshed catalogue is announced by the test itself, by invoking
    // `Catalog`.
    void UpdateAwardsCatalog() override { ++CatalogRequests; }
    Base::Event<bool>& CatalogUpdated() override { return Catalog; }
    std::shared_ptr<Engine::Sprite> CupWithoutServer() const override { return DrawnCup; }
    // Set: no server could bring the pictures.
    std::shared_ptr<Engine::Sprite> DrawnCup;

    // Answers request `index` with a new picture of its month.
    std::shared_ptr<Engine::Sprite> Answer(std::size_t index) {
        auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
        auto sprite = Engine::Sprite::Create(texture, {0, 0, 8, 8});
        Made.push_back(sprite);
        // Must come before the success callback, which may give the picture back before it
        // returns, as it does for a late month.
        Out.insert(sprite.get());
        // A copy, because the callback can ask for another picture at once. That grows `Requests`
        // and may move its elements, which would leave a reference dangling.
        const Request request = Requests.at(index);
        // Passes the month that was asked for, not the one wanted now, so the receiver can
        // recognise a late answer.
        request.Success(sprite, request.Month);
        return sprite;
    }
    void Fail(std::size_t index, bool hasAwardId) { Requests.at(index).Failed(hasAwardId); }
};

const Core::DateTime January = Date(2024, 1, 1);
const Core::DateTime February = Date(2024, 2, 1);

class CupImage : public testing::Test {
protected:
    CupImage() : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        _parent = Engine::GameObject::Create("Parent");
        _cup = DailyChallengeCupImageTemplate::Build(_parent->transform(), {120, 120},
                                                     AwardResourceType::Fullscreen);
        // The network is read through a lambda over `_online`, so a test changes it simply by
        // setting the field between two steps.
        _cup->Init(_cups, _contentUpdated, [this] { return _online; });
        _toasts = _cup->ToastRequest().Subscribe(
            [this](DailyChallengeToastType type) { _toastLog.push_back(type); });
        _states = _cup->CupImageStateChanged().Subscribe(
            [this](bool loaded, bool immediate) { _stateLog.emplace_back(loaded, immediate); });
        Seconds(0.05f);
    }
    ~CupImage() override {
        // `Destroy` clears `_parent`, so a test that already destroyed the picture does not do it
        // twice. The check on `Out` has to follow the destruction, since that is what gives back a
        // picture still showing.
        if (_parent)
            Engine::Object::DestroyImmediate(_parent);
        EXPECT_TRUE(_cups.Out.empty()) << _cups.Out.size() << " picture(s) never handed back";
    }

    // Turns seconds into frames of 0.05 s. The added half rounds to the nearest frame, so a
    // product landing just under a whole number loses none: 0.05 s is 1 frame, 0.7 s is 14, and 0
    // s steps nothing.
    void Seconds(float seconds) { _harness.Step(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }
    void Destroy() {
        Engine::Object::DestroyImmediate(_parent);
        _parent = nullptr;
    }

    // This and the helpers below reach through `_cup`, which `Destroy` does not clear, so they
    // must not be called after it.
    Engine::Image& Picture() const { return *_cup->_image.Get(); }
    Engine::GameObject& Placeholder() const { return *_cup->_cupPlaceholder.Get()->gameObject(); }
    Engine::GameObject& Loader() const { return *_cup->_cupPlaceholderLoader.Get()->gameObject(); }
    Engine::GameObject& Offline() const { return *_cup->_offlineIcon.Get()->gameObject(); }
    // The tests read a value above 0 as a loader on its way and exactly 0 as one back at its
    // start.
    float LoaderX() const { return Loader().rectTransform()->anchoredPosition().x; }

    Engine::HeadlessHarness _harness;
    CountingCups _cups;
    Base::Event<> _contentUpdated;
    bool _online = true;
    Engine::GameObject* _parent = nullptr;
    DailyChallengeCupImage* _cup = nullptr;
    std::vector<DailyChallengeToastType> _toastLog;
    std::vector<std::pair<bool, bool>> _stateLog;
    // Declared after the logs their callbacks write to, so they are destroyed before them.
    Base::Subscription _toasts, _states;
};

// The wait runs from the load to the answer: 0 and 4 frames fall within the first 0.3 s and show
// the picture at once, while 10 frames fall outside and make it fade.
TEST_F(CupImage, APictureFadesInUnlessItCameWithinTheFirstThreeTenths) {
    struct Case {
        const char* Name;
        float Wait;
        bool Fades;
    };
    for (const Case& c :
         {Case{"at once", 0.0f, false}, Case{"after 0.2 s", 0.2f, false}, Case{"after 0.5 s", 0.5f, true}}) {
        SCOPED_TRACE(c.Name);
        // Forgets the picture of the previous case. Otherwise January would already be showing and
        // the load would ask for nothing.
        _cup->Purge();
        _cup->LoadCupSprite(January);
        ASSERT_FALSE(_cups.Requests.empty());
        EXPECT_EQ(_cups.Requests.back().Type, AwardResourceType::Fullscreen);
        EXPECT_TRUE(Placeholder().activeSelf());
        EXPECT_FALSE(Picture().enabled());
        Seconds(c.Wait);
        // Drops whatever the purge and the load reported, so that the log holds just the answer's
        // own change.
        _stateLog.clear();
        _cups.Answer(_cups.Requests.size() - 1);
        // Loaded and not immediate, in all three cases: the event does not tell whether the
        // picture fades.
        EXPECT_EQ(_stateLog, (std::vector<std::pair<bool, bool>>{{true, false}}));
        EXPECT_TRUE(_cup->IsCupShown());
        EXPECT_TRUE(Picture().enabled());
        Seconds(0.1f);
        // Two frames after the answer the placeholder is gone if there is no fade, and still there
        // if there is one.
        EXPECT_EQ(!Placeholder().activeSelf(), !c.Fades) << "after 0.1 s";
        Seconds(0.6f);
        EXPECT_FALSE(Placeholder().activeSelf());
        EXPECT_FLOAT_EQ(Picture().color().a, 1);
    }
    // The provider gives its pictures no name, so this one was set on arrival, from the year and
    // the two-digit month.
    EXPECT_EQ(_cups.Made.front()->name(), "dc_sprite_2024_01");
}

TEST_F(CupImage, TheSameMonthShownAsksNothingAndAClearedPictureGoesBackOnce) {
    _cup->LoadCupSprite(January);
    _cups.Answer(0);
    _cup->LoadCupSprite(January);
    EXPECT_EQ(_cups.Requests.size(), 1u);
    _cup->ClearCupSprite();
    // The second clear must do nothing: another return would fail in `UnloadSprite` and raise the
    // count to 2.
    _cup->ClearCupSprite();
    EXPECT_EQ(_cups.Returned, 1);
    EXPECT_FALSE(Picture().gameObject()->activeSelf());
    // Clearing also forgets the month as shown, so the same month is asked for again.
    _cup->LoadCupSprite(January);
    EXPECT_EQ(_cups.Requests.size(), 2u);
}

TEST_F(CupImage, ALatePictureOfTheMonthBeforeGoesBackAndTheNewMonthLoads) {
    _cup->LoadCupSprite(January);
    _cup->LoadCupSprite(February);
    ASSERT_EQ(_cups.Requests.size(), 2u);
    // January's answer comes when February is wanted. It goes straight back and sets off a new
    // request for February, although request 1 is still open.
    _cups.Answer(0);
    EXPECT_EQ(_cups.Returned, 1);
    EXPECT_FALSE(_cup->IsCupShown());
    ASSERT_EQ(_cups.Requests.size(), 3u);
    EXPECT_EQ(_cups.Requests[2].Month, February);
    // Both February answers arrive: the first shows, the second goes back.
    _cups.Answer(1);
    _cups.Answer(2);
    // Of three pictures handed out, January's and the spare February's are back. The one showing
    // follows when the fixture destroys the picture.
    EXPECT_EQ(_cups.Returned, 2);
    EXPECT_TRUE(_cup->IsCupShown());
    EXPECT_EQ(_cup->Month(), February);
}

TEST_F(CupImage, PicturesStillOnTheirWayComeBackAfterTheDestruction) {
    _cup->LoadCupSprite(January);
    _cups.Answer(0);
    _cup->LoadCupSprite(February);
    // January goes back as soon as February is asked for, not when February's picture arrives.
    EXPECT_EQ(_cups.Returned, 1);
    Destroy();
    // The callback outlives the component that passed it. It must still reach the provider to give
    // the picture back, without relying on the destroyed component.
    _cups.Answer(1);
    EXPECT_EQ(_cups.Returned, 2);
}

TEST_F(CupImage, TheNetworkDroppingWhileLoadingAsksForTheOfflineToastOnce) {
    _cup->LoadCupSprite(January);
    Seconds(0.5f);
    EXPECT_TRUE(Loader().activeSelf());
    EXPECT_FALSE(Offline().activeSelf());
    EXPECT_GT(LoaderX(), 0);
    _online = false;
    // The offline icon is already active at 0.5 s, but the toast needs 0.6 s. The next 0.2 s bring
    // the total to 0.7 s and past it.
    Seconds(0.5f);
    EXPECT_TRUE(Offline().activeSelf());
    EXPECT_TRUE(_toastLog.empty()) << "0.3 s of fade and 0.3 s of delay";
    Seconds(0.2f);
    EXPECT_EQ(_toastLog, std::vector{DailyChallengeToastType::offline});
    EXPECT_FALSE(Loader().activeSelf());
    EXPECT_FLOAT_EQ(_cup->_offlineIcon.Get()->color().a, 1);
    // A long stay offline must not ask for the toast again.
    Seconds(10);
    EXPECT_EQ(_toastLog.size(), 1u);
}

// With no server to bring the pictures, whatever the network, the cup shows
// the award kit's drawn cup in the offline sign's place, without its cross,
// and never asks for a toast.
TEST_F(CupImage, WithoutAServerTheDrawnCupShowsAndNoToastIsAsked) {
    auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
    _cups.DrawnCup = Engine::Sprite::Create(texture, {0, 0, 8, 8});
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        _online = online;
        // The second round takes another month, so it is a new load without a purge in between.
        _cup->LoadCupSprite(online ? January : February);
        Seconds(1);
        _cups.Fail(_cups.Requests.size() - 1, true);
        // With the second before the failure this makes 11 s, well beyond the roughly 6 s after
        // which a loader without its picture asks for the error toast.
        Seconds(10);
        EXPECT_TRUE(Offline().activeSelf());
        EXPECT_EQ(_cup->_offlineIcon.Get()->sharedSprite(), _cups.DrawnCup);
        EXPECT_FLOAT_EQ(_cup->_offlineIcon.Get()->color().a, 1);
        // The cross is found by its object name, so renaming it in the template breaks this
        // lookup.
        EXPECT_FALSE(Offline().transform()->Find("Cross")->gameObject()->activeSelf()) << "no cross";
        EXPECT_FALSE(Loader().activeSelf()) << "nothing to wait for";
        EXPECT_TRUE(_toastLog.empty());
    }
}

// The request is never answered. The error must fall after 5.8 s and by 6.2 s, which puts one of
// the five passes at about 1.2 s.
TEST_F(CupImage, FiveLoaderPassesWithoutThePictureAskForTheErrorToastAndShowTheOfflineIcon) {
    _cup->LoadCupSprite(January);
    Seconds(5.8f);
    EXPECT_TRUE(_toastLog.empty());
    EXPECT_TRUE(Loader().activeSelf());
    Seconds(0.4f);
    ASSERT_FALSE(_toastLog.empty());
    EXPECT_EQ(_toastLog.front(), DailyChallengeToastType::error);
    EXPECT_FLOAT_EQ(LoaderX(), 0);
    // Leaves time for the change from the loader to the offline icon, which follows the toast
    // rather than coming with it.
    Seconds(0.7f);
    EXPECT_TRUE(Offline().activeSelf());
    EXPECT_FALSE(Loader().activeSelf());
}

TEST_F(CupImage, TheNetworkComingBackRestartsTheLoaderForFivePasses) {
    _online = false;
    // Runs `Init` again with the network already down, so the load starts offline instead of
    // meeting a drop on the way.
    _cup->Init(_cups, _contentUpdated, [this] { return _online; });
    _cup->LoadCupSprite(January);
    Seconds(1);
    EXPECT_TRUE(Offline().activeSelf());
    EXPECT_EQ(_toastLog, std::vector{DailyChallengeToastType::offline});
    _online = true;
    Seconds(0.7f);
    EXPECT_TRUE(Loader().activeSelf());
    EXPECT_FALSE(Offline().activeSelf());
    EXPECT_GT(LoaderX(), 0);
    // Now 5.9 s after the network's return and still no error, so the passes count from the return
    // and not from the load. The last 0.4 s make it 6.3 s, past the fifth pass.
    Seconds(5.2f);
    EXPECT_EQ(_toastLog.size(), 1u) << "the five passes started again";
    Seconds(0.4f);
    EXPECT_EQ(_toastLog.back(), DailyChallengeToastType::error);
}

TEST_F(CupImage, TheNetworkChangingAfterTheFadeChangesNothingAndDuringItEndsIt) {
    _cup->LoadCupSprite(January);
    // Beyond the first 0.3 s, so the answer fades in and there is a fade to interrupt.
    Seconds(0.5f);
    _cups.Answer(0);
    Seconds(0.1f);
    EXPECT_TRUE(Placeholder().activeSelf()) << "fading";
    _online = false;
    // A single frame is enough: the network change jumps the fade to its end, with the placeholder
    // off and the picture opaque.
    Seconds(0.05f);
    EXPECT_FALSE(Placeholder().activeSelf());
    EXPECT_FLOAT_EQ(Picture().color().a, 1);
    _online = true;
    Seconds(0.05f);
    _online = false;
    // Longer than the 0.6 s an offline toast takes, so an empty log means that none was asked for.
    Seconds(2);
    EXPECT_FALSE(Placeholder().activeSelf());
    EXPECT_TRUE(_toastLog.empty());
}

TEST_F(CupImage, AFailedPictureRefreshesTheCatalogueAndRetriesAsTheFailureSays) {
    struct Case {
        const char* Name;
        bool HasAwardId;
        bool Online;
    };
    for (const Case& c : {Case{"cup known, online", true, true}, Case{"cup known, offline", true, false},
                          Case{"no cup yet", false, true}}) {
        SCOPED_TRACE(c.Name);
        _cup->Purge();
        // Emptied so that index 0 and the counts below belong to this case alone.
        _cups.Requests.clear();
        _cups.CatalogRequests = 0;
        _online = c.Online;
        _cup->LoadCupSprite(January);
        _cups.Fail(0, c.HasAwardId);
        EXPECT_EQ(_cups.CatalogRequests, 1);
        Seconds(2.5f);
        EXPECT_EQ(_cups.Requests.size(), 1u) << "no retry on its own";
        // Changes something only in the offline case. The 1.1 s give the picture time to notice
        // the return and ask again.
        _online = true;
        Seconds(1.1f);
        _contentUpdated.Invoke();
        // Offline, the connection's return retries; without a cup, new content does.
        EXPECT_EQ(_cups.Requests.size(), c.Online && c.HasAwardId ? 1u : 2u);
        _cups.Catalog.Invoke(false);
        // Read after the `false` signal, so the comparison below counts just what the `true`
        // signal sets off.
        const std::size_t before = _cups.Requests.size();
        _cups.Catalog.Invoke(true);
        EXPECT_EQ(_cups.Requests.size(), before + 1) << "a refreshed catalogue asks again";
        // Answers the newest request. From then on the month is showing, and another refreshed
        // catalogue has nothing to ask for.
        _cups.Answer(_cups.Requests.size() - 1);
        _cups.Catalog.Invoke(true);
        EXPECT_EQ(_cups.Requests.size(), before + 1) << "not once the picture shows";
    }
}

TEST_F(CupImage, ALowPictureOnAPhoneFillsItsAnchors) {
    for (const auto kind : {Utils::TypeOfMobileDevice::Phone, Utils::TypeOfMobileDevice::Tablet}) {
        SCOPED_TRACE(kind == Utils::TypeOfMobileDevice::Phone ? "phone" : "tablet");
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(kind));
        Engine::RectTransform* rect = Picture().gameObject()->rectTransform();
        // Set again in each round, because the phone round changes it. With stretched anchors a
        // width of -20 means 20 narrower than the anchors' area, and 0 fills it exactly.
        rect->SetSizeDelta({-20, 0});
        _cup->_fitsSmallPhones = true;
        _cup->gameObject()->rectTransform()->SetSizeDelta({120, 120});
        // The rule is applied when the object is enabled, so the detector, the flag and the size
        // must all be set before it is switched off and on.
        _cup->gameObject()->SetActive(false);
        _cup->gameObject()->SetActive(true);
        EXPECT_EQ(rect->sizeDelta(),
                  kind == Utils::TypeOfMobileDevice::Phone ? Engine::Vector2(0, 0) : Engine::Vector2(-20, 0));
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
