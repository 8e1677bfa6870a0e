#include <gtest/gtest.h>

#include "engine/Gamehost.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonPromoPopupGradient.h"
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A body 500 high with top-anchored blocks, as the promo templates lay them out.
struct Column {
    Column() {
        body = GameObject::Create("Body");
        body->rectTransform()->SetSizeDelta({327, 500});
        group = body->AddComponent<Engine::VerticalLayoutGroup>();
        title = Block("Title");
        content = Block("Content");
        timer = Block("Timer");
        timer->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
        text = Block("Text");
    }
    RectTransform* Block(const char* name) {
        auto* rt = GameObject::Create(name, body->transform())->rectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({200, 10});
        return rt;
    }
    float Top(RectTransform* rt) const { return -rt->anchoredPosition().y; }
    float Height(RectTransform* rt) const { return rt->rect().height; }

    GameObject* body;
    Engine::VerticalLayoutGroup* group;
    RectTransform *title, *content, *timer, *text;
};

class PromoScalerTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
};

// Title 30, content 100, countdown 20, text 40 high.
TEST_F(PromoScalerTest, ThePlainPromoStacksTitleContentCountdownAndText) {
    struct Case {
        const char* name;
        bool twoButtons, cross;
        float title, content, timer, text, body;
        int inset;
    };
    for (const Case& c : {Case{"two buttons", true, false, 32, 86, 202, 238, 436, 16},
                          Case{"close cross", false, true, 44, 98, 214, 250, 396, 24}}) {
        SCOPED_TRACE(c.name);
        Column col;
        auto* scaler = col.body->AddComponent<CommonPromoPopupScaler>();
        scaler->_popupRt = col.body->rectTransform();
        scaler->_titleRt = col.title;
        scaler->_contentRt = col.content;
        scaler->_timerRt = col.timer;
        scaler->_textRt = col.text;
        scaler->_verticalLayoutGroup = col.group;
        scaler->ConfigureHeight(30, 100, 40, c.twoButtons, c.cross);
        EXPECT_FLOAT_EQ(col.Top(col.title), c.title);
        EXPECT_FLOAT_EQ(col.Top(col.content), c.content);
        EXPECT_FLOAT_EQ(col.Top(col.timer), c.timer);
        EXPECT_FLOAT_EQ(col.Top(col.text), c.text);
        EXPECT_FLOAT_EQ(col.Height(col.title), 30);
        EXPECT_FLOAT_EQ(col.Height(col.content), 100);
        EXPECT_FLOAT_EQ(col.Height(col.timer), 20);
        EXPECT_FLOAT_EQ(col.Height(col.text), 40);
        EXPECT_FLOAT_EQ(col.Height(col.body->rectTransform()), c.body);
        EXPECT_EQ(col.group->padding().bottom, c.inset);
    }
}

TEST_F(PromoScalerTest, TheGradientPromoPutsTheContentFirstAndMayLackItsLayoutGroup) {
    struct Case {
        const char* name;
        bool twoButtons, cross, group;
        float content, title, text, body;
        int inset;
    };
    for (const Case& c : {Case{"close cross", false, true, true, 34, 156, 202, 348, 24},
                          Case{"two buttons", true, false, true, 30, 160, 206, 404, 16},
                          Case{"no layout group", true, false, false, 30, 160, 206, 404, 0}}) {
        SCOPED_TRACE(c.name);
        Column col;
        auto* scaler = col.body->AddComponent<CommonPromoPopupWithGradientScaler>();
        scaler->_popupRt = col.body->rectTransform();
        scaler->_titleRt = col.title;
        scaler->_contentRt = col.content;
        scaler->_textRt = col.text;
        if (c.group)
            scaler->_verticalLayoutGroup = col.group;
        scaler->ConfigureHeight(30, 100, 40, c.twoButtons, c.cross);
        EXPECT_FLOAT_EQ(col.Top(col.content), c.content);
        EXPECT_FLOAT_EQ(col.Top(col.title), c.title);
        EXPECT_FLOAT_EQ(col.Top(col.text), c.text);
        EXPECT_FLOAT_EQ(col.Height(col.body->rectTransform()), c.body);
        EXPECT_EQ(col.group->padding().bottom, c.inset);
    }
}

TEST_F(PromoScalerTest, PointsGivenToAMultiPointGradientSwitchTheTwoColoursOff) {
    const Engine::Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1}, shadow{0, 1, 0, 1};
    const std::vector<UiElements::VaneGradientPoint> three{{0, top}, {0.5f, shadow}, {1, bottom}};
    struct Case {
        const char* name;
        bool hasLinear;
        std::vector<UiElements::VaneGradientPoint> points;
        bool twoColoursOn;
    };
    for (const Case& c : {Case{"three points", true, three, false}, Case{"no points", true, {}, true},
                          Case{"no multi-point effect", false, three, true}}) {
        SCOPED_TRACE(c.name);
        auto* body = GameObject::Create("Body");
        body->AddComponent<Engine::Image>();
        auto* twoColours = body->AddComponent<UiElements::UIGradient>();
        auto* linear = c.hasLinear ? body->AddComponent<UiElements::VaneLinearGradient>() : nullptr;
        auto* buttonShadow = GameObject::Create("Shadow", body->transform())->AddComponent<Engine::Image>();
        CommonPromoPopupGradient::Apply({top, bottom, shadow, c.points, 45}, twoColours, linear, buttonShadow);
        EXPECT_EQ(twoColours->enabled(), c.twoColoursOn);
        if (c.twoColoursOn) {
            EXPECT_EQ(twoColours->m_color1, top);
            EXPECT_EQ(twoColours->m_color2, bottom);
        } else {
            EXPECT_EQ(twoColours->m_color1, Engine::Color::white());
            EXPECT_EQ(linear->Data.Points(), three);
            EXPECT_FLOAT_EQ(linear->Data.Angle(), 45);
        }
        if (linear) {
            EXPECT_EQ(linear->enabled(), !c.twoColoursOn);
        }
        EXPECT_EQ(buttonShadow->color(), shadow);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
