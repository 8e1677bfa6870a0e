#include "engine/LayoutRebuilder.h"

#include "engine/CanvasSystem.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutQueries.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

namespace {

void PerformCalculation(RectTransform* rect, bool horizontal) {
    const GameObject* go = rect->gameObject();
    std::vector<ILayoutElement*> elements;
    LayoutQueries::LiveElements(go, elements);
    // Down every node the control pass goes through, so that each group it
    // reaches has counted its children in this pass (a size fitter alone
    // would otherwise leave the groups below it with last pass's children).
    if (elements.empty() && !LayoutQueries::HasLiveController(go)) {
        return;
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        if (rect->GetChild(i)->gameObject()->activeInHierarchy()) {
            PerformCalculation(static_cast<RectTransform*>(rect->GetChild(i)), horizontal);
        }
    }
    for (ILayoutElement* e : elements) {
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void PerformControl(RectTransform* rect, bool horizontal) {
    std::vector<LayoutQueries::Part> controllers;
    LayoutQueries::LiveControllers(rect->gameObject(), controllers);
    if (controllers.empty()) {
        return; // children without controllers above them are roots of their own
    }
    auto run = [horizontal](ILayoutController* c) {
        if (horizontal) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    for (const auto& c : controllers) {
        if (c.self) {
            run(c.controller);
        }
    }
    for (const auto& c : controllers) {
        if (!c.self) {
            run(c.controller);
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        if (rect->GetChild(i)->gameObject()->activeInHierarchy()) {
            PerformControl(static_cast<RectTransform*>(rect->GetChild(i)), horizontal);
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) {
        return;
    }
    PerformCalculation(root, true);
    PerformControl(root, true);
    PerformCalculation(root, false);
    PerformControl(root, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (CanvasSystem* canvases = CanvasSystem::Current(); canvases && rect) {
        canvases->MarkLayoutForRebuild(rect);
    }
}

} // namespace Corvane::Engine
