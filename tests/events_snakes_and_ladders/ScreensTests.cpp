// The module's UI provider over the type controller: what it answers for
// events it cannot show.
#include "engine/GameObject.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"
#include "fakes/FakeWindowsManager.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

class SnlScreens : public SnlModuleFixture {
protected:
    SnlScreens() {
        Started().SetEvents(Core::ConfiguredEvents{Config(1)});
        _windows = Engine::GameObject::Create("Windows")->AddComponent<Corvane::Fakes::FakeWindowsManager>();
    }
    ~SnlScreens() override { Engine::Object::Destroy(_windows->gameObject()); }

    Corvane::Fakes::FakeWindowsManager* _windows = nullptr;
};

// An id the processor does not hold, and an instance that is not one of the
// module's races, open no window and answer nothing, with no report.
TEST_F(SnlScreens, AnEventItCannotShowOpensNothingAndAnswersNothing) {
    SubControllerUi ui(*_controller, &_controller->Themes(), [this] { return _windows; });
    const auto reportsBefore = _recorder->EventsNamed("game_handled_exception").size();
    for (const std::uint32_t id : {1u, 99u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ui.OpenEventScreen(id, "g_event_reminder"));
        EXPECT_FALSE(ui.OpenEventScreen(id, "g_event_reminder", true));
        EXPECT_EQ(ui.GetEventTitle(id), std::nullopt);
        EXPECT_EQ(ui.GetActionSheetData(id), nullptr);
        EXPECT_EQ(ui.GetWinScreenData(id), std::nullopt);
    }
    EXPECT_FALSE(ui.TryShowPopup([] {}));
    EXPECT_FALSE(ui.TryShowPopupOnWinScreen([] {}));
    EXPECT_TRUE(_windows->Calls.empty());
    EXPECT_EQ(_recorder->EventsNamed("game_handled_exception").size(), reportsBefore);
    EXPECT_FALSE(ui.IsOpenFromWinScreen());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
