/*
 * Each method builds one tutorial event, fills in its parameters and sends it at once, keeping no
 * state between calls. The placement is the shared part: it is asked for again at each event
 * through Placement, so the events of one tutorial agree only while the given function keeps its
 * answer.
 */
#include "platform/game_analytics/TutorialAnalyticsSender.h"

#include "core/api/CorvaneAnalytics.h"

namespace Corvane::Platform {

TutorialAnalyticsSender::TutorialAnalyticsSender(std::function<std::string()> placement)
    : _placement(std::move(placement)) {}

std::string TutorialAnalyticsSender::Placement() const {
    // Calling an empty std::function would throw std::bad_function_call, hence the test before the
    // call.
    return _placement ? _placement() : std::string();
}

void TutorialAnalyticsSender::SendTutorialDisplay(std::int32_t step) {
    CorvaneAnalytics::Create("g_tutorial_display")
        .AddParam("screen", step)
        .AddParam("placement", Placement())
        .Send(false, "SendTutorialDisplay");
}

void TutorialAnalyticsSender::SendTutorialAction(std::int32_t step, float stepTime, bool isContinue,
                                                 std::int32_t misclickCount) {
    // Both outcomes of a step share this event: isContinue false sends the action "skip".
    CorvaneAnalytics::Create("g_tutorial_action")
        .AddParam("screen", step)
        .AddParam("time_1s", stepTime)
        .AddParam("placement", Placement())
        .AddParam("action", isContinue ? "continue" : "skip")
        .AddParam("misclick_count", misclickCount)
        .Send(false, "SendTutorialAction");
}

void TutorialAnalyticsSender::SendTutorialFinish(float tutorialTime) {
    CorvaneAnalytics::Create("g_tutorial_finish")
        .AddParam("time_1s", tutorialTime)
        .AddParam("placement", Placement())
        .Send(false, "SendTutorialFinish");
}

} // namespace Corvane::Platform
