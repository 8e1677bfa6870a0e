#include "ui/helpers/UiMeasure.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"

#include <charconv>
#include <string>

namespace Corvane::Tallyrun::UI {

void UiMeasure::DescribeCopy(Engine::CopyDescription<UiMeasure>& d) {
    d.Base<Engine::Behaviour>().Reference(&UiMeasure::text).Reference(&UiMeasure::rect);
}

void UiMeasure::Update() {
    if (!text || !rect) {
        return;
    }
    // The shortest text that reads back as the same number, with a point.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, rect->rect().height);
    text->SetText(std::string(buffer, written.ptr));
}

} // namespace Corvane::Tallyrun::UI
