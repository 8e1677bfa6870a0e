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
    LayoutQueries::LiveComponents(go, elements);
    std::vector<ILayoutGroup*> groups;
    LayoutQueries::LiveComponents(go, groups);
    if (elements.empty() && groups.empty()) {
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
    std::vector<ILayoutController*> controllers;
    LayoutQueries::LiveComponents(rect->gameObject(), controllers);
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
    for (auto* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) {
            run(c);
        }
    }
    for (auto* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) {
            run(c);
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
