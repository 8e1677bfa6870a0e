// The round banner's timer fitter.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "tournaments/ui/banner/TournamentBannerTimerSizeFitter.h"

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

class TimerFitter : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("TimerRoot");
        _element = root->AddComponent<Engine::LayoutElement>();
        _text = Engine::GameObject::Create("Text", root->transform())->AddComponent<Engine::TextComponent>();
        _fitter = root->AddComponent<TournamentBannerTimerSizeFitter>();
        _fitter->_maxSize = 150;
        _fitter->_rootLayoutElement = _element;
        _fitter->_rootTransform = root->rectTransform();
        _fitter->_text = _text;
        _fitter->Apply();
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::LayoutElement* _element = nullptr;
    Engine::TextComponent* _text = nullptr;
    TournamentBannerTimerSizeFitter* _fitter = nullptr;
};

TEST_F(TimerFitter, OnlyAGrowthOfMoreThanAUnitPastTheLimitShrinksTheText) {
    const struct {
        const char* Name;
        float Width;
        bool AutoSizing;
        float PreferredWidth;
    } steps[] = {
        {"100 wide: inside the limit, nothing changes", 100, false, -1},
        {"100.5: half a unit more is ignored", 100.5f, false, -1},
        {"180: past the limit, the text fits itself into 150", 180, true, 150},
        {"180.8: under a unit from the last width, nothing", 180.8f, true, 150},
    };
    for (const auto& step : steps) {
        _fitter->OnRootWidthChanged(step.Width);
        EXPECT_EQ(_text->enableAutoSizing(), step.AutoSizing) << step.Name;
        EXPECT_EQ(_element->preferredWidth(), step.PreferredWidth) << step.Name;
    }
    // The next countdown starts from the text's own size again.
    _fitter->Apply();
    EXPECT_FALSE(_text->enableAutoSizing());
    EXPECT_EQ(_element->preferredWidth(), -1);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
