// Opening the events' tutorial popup with 1, 10 and 50 text pages, to its
// first drawn frame: the popup made from its template, the pages made,
// filled and measured, the row and the body laid out, and one frame drawn
// offscreen. Page instantiation and layout grow with the pages.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "ui/windows/UiSceneSettings.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace Corvane::Tallyrun::Events::Core;
namespace Engine = Corvane::Engine;

// A page of a wrapped description under a 120-high picture.
CommonTutorialSliderPage* MakePage(Engine::Transform* templates) {
    auto* object = Engine::GameObject::Create("Page", templates);
    auto* page = object->AddComponent<CommonTutorialSliderPage>();
    page->_rt = object->rectTransform();
    page->_localizationKey = "page";
    page->_additionalHeight = 136;
    auto* text =
        Engine::GameObject::Create("Description", object->transform())->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(16);
    text->SetEnableWordWrapping(true);
    text->rectTransform()->SetSizeDelta({295, 40});
    page->_description.Text = text;
    return page;
}

void BM_TutorialPopupOpenToFirstFrame(benchmark::State& state) {
    Engine::HeadlessHarness harness(Engine::DeviceProfile::ForWindow(375, 667, 160));
    Corvane::VaneUI::UiSceneSettings settings;
    CommonSliderPopupTemplates::AddTo(settings, nullptr);
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* templates = Engine::GameObject::Create("Templates");
    templates->SetActive(false);
    CommonTutorialPopupSettings s;
    s.LocalizedTitle = "How to play";
    s.LocalizedButtonNext = "Next";
    s.LocalizedButtonDone = "Done";
    s.Translator = [](const std::string&) {
        return std::pair<std::string, bool>{"Match equal digits or digits that sum to ten.", false};
    };
    const CommonTutorialSliderPage* page = MakePage(templates->transform());
    s.PagesTemplates.assign(static_cast<std::size_t>(state.range(0)), page);
    const auto tutorial = Engine::TemplateRegistry::Get(CommonSliderPopupTemplates::Tutorial);
    harness.Step(1);
    for (auto _ : state) {
        auto* popup =
            tutorial->VariantFor({}).Build(canvas->transform())->GetComponent<CommonTutorialPopupVc>();
        popup->Init(nullptr, nullptr, nullptr);
        popup->Open(s);
        popup->Show(false);
        harness.Step(1);
        state.PauseTiming();
        Engine::Object::DestroyImmediate(popup->gameObject());
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " pages");
}
BENCHMARK(BM_TutorialPopupOpenToFirstFrame)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
