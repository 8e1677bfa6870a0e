// The menus' small components and the shared design values.
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "fakes/FakeLocalizationController.h"
#include "menus/kit/ButtonDisabledGraphics.h"
#include "menus/kit/DesignConstants.h"
#include "menus/kit/LocalizedFont.h"
#include "menus/kit/ProgressBar.h"
#include "menus/kit/RestrictedContentSizeFitter.h"
#include "menus/kit/TextAdditionForRestrictedSizeFitter.h"
#include "menus/kit/UIButtonAudioFeedback.h"
#include "menus/kit/UIButtonAudioHapticFeedback.h"
#include "session/api/l10n/IPlaybackController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::UI::Testing {
namespace {

using Engine::GameObject;

// cubic-bezier(x1, y1, x2, y2) at x, solved for the curve parameter by
// bisection in double precision: the timing function as a browser defines it.
double CssCubicBezier(double x1, double y1, double x2, double y2, double x) {
    // The curve's end points are fixed at 0 and 1, so the first Bernstein term drops out and the
    // last has no factor. At s = 0.5 it gives 0.375 a + 0.375 b + 0.125, so the "Choose" row
    // passes through x = 0.489, y = 1.179.
    const auto at = [](double a, double b, double s) {
        const double r = 1 - s;
        return 3 * r * r * s * a + 3 * r * s * s * b + s * s * s;
    };
    // Bisection needs x to rise steadily with s, which holds while x1 and x2 lie between 0 and 1,
    // as they do in every row below. The y values have no such limit.
    double lo = 0, hi = 1;
    // A hundred halvings take the interval past what a double can resolve, so the reference needs
    // no tolerance of its own.
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (at(x1, x2, mid) < x ? lo : hi) = mid;
    }
    // The parameter found from the x coordinates is put into the y coordinates. The result may lie
    // above 1 where a curve overshoots.
    return at(y1, y2, (lo + hi) / 2);
}

// Each row pairs a curve with the four numbers of its CSS cubic-bezier, and the curve is sampled
// against CssCubicBezier above. A change to a curve has to be made in its row as well.
TEST(DesignConstants, EveryCurveIsItsCssTimingFunction) {
    struct Case {
        const char* Name;
        const DesignConstants::Curve& Curve;
        double X1, Y1, X2, Y2;
    };
    using namespace DesignConstants;
    // The row with x1 = 0 is the awkward one: the slope of x in s is 3 * x1 = 0 at the start,
    // where a solver that divides by the slope has nothing to divide by. Bisection is not
    // affected.
    const Case cases[] = {
        {"LivesBar", CurveLivesBar(), 0.23, 1.25, 0.54, 1.5},
        {"HintCounter", CurveHintCounter(), 0.55, 0.05, 0.67, 0.19},
        {"Win", CurveWin(), 0.29, 1.53, 0.63, 1.18},
        {"FadeOut", CurveFadeOut(), 0.64, 0.04, 0.35, 1},
        {"Default", CurveDefault(), 0.25, 0.1, 0.25, 1},
        {"Choose", CurveChoose(), 0.23, 1.82, 0.74, 0.99},
        {"ShowModifier", CurveShowModifier(), 0.23, 1.95, 0.72, 0.75},
        {"ShowRewarded", CurveShowRewarded(), 0.23, 1.56, 0.57, 1.24},
        {"ShowRemoveNumberSize", CurveShowRemoveNumberSize(), 0.42, 0, 0.58, 1.6},
        {"ShowRemoveNumberSizeEnd", CurveShowRemoveNumberSizeEnd(), 0.2, 1.8, 0.5, 1.5},
        {"Both", CurveBoth(), 0.42, 0, 0.58, 1},
        {"ShowRemoveNumberOut (x1 = 0)", CurveShowRemoveNumberOut(), 0, 0, 0.58, 1},
        {"ShowBonuses", CurveShowBonuses(), 0.45, 2, 0.68, 0.78},
        {"FastAppearScale", CurveFastAppearScale(), 0.23, 1.56, 0.57, 1.24},
    };
    for (const Case& c : cases) {
        // The lines below dereference the curve, so a null one has to end the test here, with the
        // row's name in the message.
        ASSERT_NE(c.Curve, nullptr) << c.Name;
        // Every cubic-bezier starts at (0, 0) and ends at (1, 1) whatever its control points are,
        // so the two ends are held to float precision and not to the looser tolerance used between
        // them.
        EXPECT_FLOAT_EQ(c.Curve->Evaluate(0), 0) << c.Name;
        EXPECT_FLOAT_EQ(c.Curve->Evaluate(1), 1) << c.Name;
        // Nineteen inner points, from 0.05 to 0.95. The reference takes x as a double and the
        // curve takes it as a float, and the tolerance of 2e-4 also covers that rounding.
        for (int i = 1; i < 20; ++i) {
            const double x = i / 20.0;
            EXPECT_NEAR(c.Curve->Evaluate(static_cast<float>(x)), CssCubicBezier(c.X1, c.Y1, c.X2, c.Y2, x),
                        2e-4)
                << c.Name << " at " << x;
        }
    }
    EXPECT_EQ(DesignConstants::VaneBlue, Engine::Color::FromBytes(46, 134, 237));
    EXPECT_FLOAT_EQ(DesignConstants::WinDoneAdsDelay, 3.0f);
}

// A layout element supplies the content height and the fitter clamps it. The rows show the order
// of the clamps and which limits count as none.
TEST(RestrictedContentSizeFitter, HoldsTheFittedSizeBetweenItsLimitsTheMinimumWinning) {
    // The layout pass is called directly below, so no frame is stepped and the harness can be
    // const. It is declared first so that it is still alive when the objects are destroyed.
    const Engine::HeadlessHarness harness;
    GameObject* root = GameObject::Create("Root");
    root->rectTransform()->SetSizeDelta({200, 200});
    GameObject* box = GameObject::Create("Box", root->transform());
    auto* fitter = box->AddComponent<RestrictedContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* element = box->AddComponent<Engine::LayoutElement>();
    struct Case {
        float Content, Min, Max, Height;
    };
    // With content 35, minimum 40 and maximum 30, the maximum alone would give 30, but the minimum
    // has the last word and gives 40. A limit of -1 is no limit on either side, and neither is a
    // maximum of 0: content 35 between 0 and 0 stays 35.
    for (const Case c : {Case{35, 40, 30, 40}, Case{20, 25, -1, 25}, Case{50, -1, 30, 30}, Case{35, 0, 0, 35},
                         Case{35, 30, 40, 35}}) {
        element->SetPreferredHeight(c.Content);
        fitter->SetVerticalRestrictions(c.Min, c.Max);
        // One box serves all the rows, so each pass must replace the height left by the row
        // before, such as 40 by 25 between the first two.
        fitter->SetLayoutVertical();
        EXPECT_FLOAT_EQ(box->rectTransform()->rect().height, c.Height)
            << c.Content << " between " << c.Min << " and " << c.Max;
    }
    Engine::Object::DestroyImmediate(root);
}

// The component decides on wrapping when it is applied: once at its start and then on each call of
// Apply. A change of text alone does not reach it.
TEST(TextAdditionForRestrictedSizeFitter, WrapsExactlyWhenTheTextHasMoreThanOneLine) {
    Engine::HeadlessHarness harness;
    GameObject* object = GameObject::Create("Popup");
    object->rectTransform()->SetSizeDelta({300, 100});
    auto* text = object->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    // Wrapping starts switched on, so finding it off after the first step proves that the
    // component acted.
    text->SetEnableWordWrapping(true);
    text->SetText("one line");
    auto* fitter = object->AddComponent<TextAdditionForRestrictedSizeFitter>();
    // The component's start runs in this frame, with the text already set, and finds one line.
    harness.Step();
    EXPECT_FALSE(text->enableWordWrapping()) << "applied at start";
    text->SetText("two\nlines");
    EXPECT_FALSE(text->enableWordWrapping()) << "only at the next apply";
    // The explicit line break gives two lines whatever the width of the box, so the result does
    // not hang on the font's measures.
    fitter->Apply();
    EXPECT_TRUE(text->enableWordWrapping());
    Engine::Object::DestroyImmediate(object);
}

// The recolouring follows changes of the button's interactable flag, which it notices on a frame.
// The first state it sees is only remembered, so a button that starts disabled keeps its template
// look until the flag has changed once.
TEST(ButtonDisabledGraphics, AButtonDisabledInItsTemplateKeepsItsColoursUntilItsFlagChanges) {
    Engine::HeadlessHarness harness;
    GameObject* go = GameObject::Create("Button");
    auto* graphic = go->AddComponent<Engine::Graphic>();
    // This colour differs from both the enabled and the disabled one below, so applying either of
    // them too early would show.
    const Engine::Color templateColour = Engine::Color::FromBytes(10, 20, 30);
    graphic->SetColor(templateColour);
    auto* button = go->AddComponent<Engine::Button>();
    // The flag is cleared before the first frame, so disabled is the state the component starts
    // from.
    button->SetInteractable(false);
    GameObject* labelObject = GameObject::Create("Label", go->transform());
    auto* label = labelObject->AddComponent<Engine::TextComponent>();
    auto* recolour = go->AddComponent<ButtonDisabledGraphics>();
    const Engine::Color enabled = Engine::Color::white();
    const Engine::Color disabled = Engine::Color::FromBytes(128, 128, 128);
    recolour->SetGraphics({{graphic, enabled, disabled}});
    // The row holds the label, whether its colour overrides colour tags while disabled, the icon,
    // and the icon's enabled and disabled sprites. Without an icon only the label is affected.
    recolour->SetTexts({{label, true, nullptr, nullptr, nullptr}});

    // Three frames and not one, so that applying the state late would be caught as well.
    harness.Step(3);
    EXPECT_EQ(graphic->color(), templateColour) << "the disabled state it started in was seen, not applied";
    EXPECT_FALSE(label->overrideColorTags());
    button->SetInteractable(true);
    // The flag is compared on a frame, so the new colour can be expected only after this step.
    harness.Step();
    EXPECT_EQ(graphic->color(), enabled);
    EXPECT_FALSE(label->overrideColorTags());
    button->SetInteractable(false);
    harness.Step();
    EXPECT_EQ(graphic->color(), disabled);
    EXPECT_TRUE(label->overrideColorTags()) << "the label's own colour wins while disabled";
    Engine::Object::DestroyImmediate(go);
}

// The icon changes only when the row has a label and the new state has a sprite. A missing sprite
// leaves whatever the icon shows at that moment, which need not be the authored one.
TEST(ButtonDisabledGraphics, ALabelsIconShowsTheAssetOfTheStateAndKeepsItsSpriteWhenNoneIsGiven) {
    Engine::HeadlessHarness harness;
    const auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    const auto sprite = [&](float w) { return Engine::Sprite::Create(texture, {0, 0, w, w}); };
    // The sprites are compared as shared pointers, so three separate objects are needed. Their
    // contents play no part.
    const std::shared_ptr<Engine::Sprite> authored = sprite(1), enabled = sprite(2), disabled = sprite(3);
    struct Case {
        const char* Name;
        std::shared_ptr<Engine::Sprite> Enabled, Disabled;
        bool HasLabel;
        std::shared_ptr<Engine::Sprite> WhenDisabled, WhenEnabledAgain;
    };
    // In the second row the icon turns to the disabled sprite and stays there after enabling,
    // because there is no enabled sprite to replace it. In the third row disabling changes
    // nothing, and enabling then replaces the authored sprite.
    const Case cases[] = {
        {"both assets", enabled, disabled, true, disabled, enabled},
        {"only the disabled asset", nullptr, disabled, true, disabled, disabled},
        {"only the enabled asset", enabled, nullptr, true, authored, enabled},
        {"no label", enabled, disabled, false, authored, authored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* go = GameObject::Create("Button");
        auto* button = go->AddComponent<Engine::Button>();
        // The label stays null in the "no label" row, and the component then leaves the icon alone
        // although both sprites are given.
        Engine::TextComponent* label = nullptr;
        if (c.HasLabel) {
            label = GameObject::Create("Label", go->transform())->AddComponent<Engine::TextComponent>();
        }
        auto* icon = GameObject::Create("Icon", go->transform())->AddComponent<Engine::Image>();
        icon->SetSprite(authored);
        go->AddComponent<ButtonDisabledGraphics>()->SetTexts({{label, false, icon, c.Enabled, c.Disabled}});

        // This frame lets the component record the enabled state. Without it the disabled state
        // would be the first one seen and would not be applied.
        harness.Step();
        EXPECT_EQ(icon->sharedSprite(), authored) << "the state it started in was seen, not applied";
        button->SetInteractable(false);
        harness.Step();
        EXPECT_EQ(icon->sharedSprite(), c.WhenDisabled);
        button->SetInteractable(true);
        harness.Step();
        EXPECT_EQ(icon->sharedSprite(), c.WhenEnabledAgain);
        // Each row starts from a new button, since a reused one would carry over the remembered
        // state and the last sprite.
        Engine::Object::DestroyImmediate(go);
    }
}

// Under Arabic the component flips alignment, horizontal scale, pivot and position, and under
// another language it puts the first values back.
TEST(LocalizedFont, InArabicALabelMirrorsAndAnotherLanguageRestoresItExactly) {
    const Fakes::ScopedFakeLocalization localization;
    Engine::HeadlessHarness harness;
    GameObject* parent = GameObject::Create("Parent");
    parent->rectTransform()->SetSizeDelta({300, 100});
    GameObject* go = GameObject::Create("Label", parent->transform());
    Engine::RectTransform* rect = go->rectTransform();
    // None of the starting values is its own mirror image: the pivot is off centre, the position
    // is not 0 and the alignment is not centred. Each flip can therefore be seen: 0.2 becomes 0.8
    // and 30 becomes -30.
    rect->SetPivot({0.2f, 0.5f});
    rect->SetAnchoredPosition({30, 7});
    rect->SetLocalScale({1.5f, 1, 1});
    auto* label = go->AddComponent<Engine::Text>();
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    go->AddComponent<LocalizedFont>()->Setup(Localization::ProjectFontStyle::BodyDefault, true, true,
                                             localization.Controller(), nullptr);
    // The component has to be started before the language changes. The checks that follow each
    // SetLanguage need no further frame, so the change is applied within that call.
    harness.Step();

    localization->SetLanguage("ar");
    EXPECT_EQ(label->alignment(), Engine::TextAnchor::MiddleRight);
    EXPECT_FLOAT_EQ(rect->localScale().x, -1.5f);
    EXPECT_FLOAT_EQ(rect->pivot().x, 0.8f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -30);
    // Only the horizontal axis is mirrored.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 7);

    localization->SetLanguage("de");
    EXPECT_EQ(label->alignment(), Engine::TextAnchor::MiddleLeft);
    // The values are compared with the vectors' own equality, without a float tolerance. Mirroring
    // a second time would not give the same floats: 1 - 0.8f is about 0.19999999 and not 0.2f.
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{1.5f, 1, 1}));
    EXPECT_EQ(rect->pivot(), (Engine::Vector2{0.2f, 0.5f}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{30, 7}));
    Engine::Object::DestroyImmediate(parent);
}

TEST(LocalizedFont, InvertsOnlyTheLeftAndRightAnchors) {
    using A = Engine::TextAnchor;
    // Left and right swap within their row, centred anchors map to themselves, and a value that is
    // not a left or right anchor, such as 42, is returned as it came.
    const std::pair<A, A> cases[] = {
        {A::UpperLeft, A::UpperRight},           {A::UpperRight, A::UpperLeft},
        {A::MiddleLeft, A::MiddleRight},         {A::LowerRight, A::LowerLeft},
        {A::UpperCenter, A::UpperCenter},        {A::MiddleCenter, A::MiddleCenter},
        {static_cast<A>(42), static_cast<A>(42)}};
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(LocalizedFont::InvertHorizontalTextAlignment(from), to) << static_cast<int>(from);
    }
}

// Stands in for the sound player and keeps the ids in the order they were asked for. The second
// argument of PlaySound is ignored.
class RecordingSounds final : public Sound::IPlaybackController {
public:
    std::vector<std::string> Played;
    // The id arrives as a view, so it is copied into a string that outlives the call.
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
};

TEST(UIButtonAudioFeedback, IsSilentOnADisabledButtonWhileTheOtherKindAlwaysPlays) {
    Engine::HeadlessHarness harness;
    // Both components write into this one recorder, so the list shows the order of sounds across
    // the two.
    const auto sounds = std::make_shared<RecordingSounds>();
    GameObject* go = GameObject::Create("Button");
    auto* button = go->AddComponent<Engine::Button>();
    auto* feedback = go->AddComponent<UIButtonAudioFeedback>();
    feedback->Setup(Sound::SoundId::UI::UIMainButtonsPressed, sounds);
    auto* always = go->AddComponent<UIButtonAudioHapticFeedback>();
    always->Setup(Sound::SoundId::UI::UIGameScreenButtons, sounds);
    Engine::PointerEventData click;

    harness.Step();
    // The click handler is called directly, so the event system's own treatment of disabled
    // buttons has no part in the result.
    feedback->OnPointerClick(click);
    EXPECT_EQ(sounds->Played, std::vector<std::string>{"UIMainButtonsPressed"});
    button->SetInteractable(false);
    harness.Step();
    feedback->OnPointerClick(click);
    always->OnPointerClick(click);
    // Two clicks were made after disabling but only one entry was added, and it is the other
    // component's.
    EXPECT_EQ(sounds->Played, (std::vector<std::string>{"UIMainButtonsPressed", "UIGameScreenButtons"}));
    Engine::Object::DestroyImmediate(go);
}

// A bar 200 wide: the line, the start dot and the dot that rides its end.
TEST(ProgressBar, ZeroHidesOrShowsEmptyAndTheMovingDotRidesTheLine) {
    Engine::HeadlessHarness harness;
    GameObject* root = GameObject::Create("Bar");
    root->rectTransform()->SetSizeDelta({200, 10});
    auto* bar = root->AddComponent<ProgressBar>();
    // Each image is stretched over the bar, so the line takes the bar's full width of 200.
    const auto image = [&](const char* name) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->rectTransform()->Stretch();
        return go->AddComponent<Engine::Image>();
    };
    bar->_progressLine = image("Line");
    bar->_progressDotStatic = image("Start");
    bar->_progressDotDynamic = image("End");
    // The dot starts at a place that no progress value used below would give, and with a height
    // other than 0, so a change on either axis shows.
    bar->_progressDotDynamic->gameObject()->rectTransform()->SetAnchoredPosition({7, 3});
    const auto shown = [&] {
        return std::vector<bool>{bar->_progressLine->enabled(), bar->_progressDotStatic->enabled(),
                                 bar->_progressDotDynamic->enabled()};
    };
    const Engine::Vector2 dot = bar->_progressDotDynamic->gameObject()->rectTransform()->anchoredPosition();

    // At zero the second argument decides: false hides all three images, true shows an empty bar.
    bar->SetProgress(0, false);
    EXPECT_EQ(shown(), std::vector<bool>(3, false));
    EXPECT_EQ(dot.x, 7) << "a hidden bar keeps its dot";

    bar->SetProgress(0, true);
    EXPECT_EQ(shown(), std::vector<bool>(3, true));
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0);
    EXPECT_FLOAT_EQ(bar->_progressDotDynamic->gameObject()->rectTransform()->anchoredPosition().x, 0);

    // Above zero the bar is shown even with false, so the flag matters only at zero.
    bar->SetProgress(0.25f, false);
    EXPECT_EQ(shown(), std::vector<bool>(3, true));
    EXPECT_FLOAT_EQ(bar->GetProgress(), 0.25f);
    const Engine::Vector2 moved = bar->_progressDotDynamic->gameObject()->rectTransform()->anchoredPosition();
    // A quarter of the 200 wide line is 50.
    EXPECT_FLOAT_EQ(moved.x, 50);
    EXPECT_FLOAT_EQ(moved.y, 3) << "the dot keeps its height";
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Testing
