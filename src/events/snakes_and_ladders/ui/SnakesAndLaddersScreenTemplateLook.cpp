/*
 * Dresses board parts and racers' pieces, either from registered view templates or from drawn
 * pictures. Put reports whether a template was built; DrawPiece is the drawn form of a piece.
 * VariantOf picks an opponent's extra picture and SetupAdditional places it in a descendant of the
 * node, so that look has to be built first. Nothing is kept here between calls.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersScreenTemplateLook {

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match in
// that order wins. The root's own name isn't tested, and root must not be null.
Engine::Transform* FindDescendant(Engine::Transform* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (Engine::Transform* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

bool Put(const std::string& name, Engine::GameObject* node, const Engine::TemplateTarget& target) {
    if (name.empty() || !node) {
        return false;
    }
    const auto view = Engine::TemplateRegistry::Find(name);
    if (!view) {
        return false;
    }
    Engine::GameObject* made = Engine::Instantiate(*view, node->transform(), target);
    if (!made) {
        return false;
    }
    made->transform()->SetAsFirstSibling();
    if (Engine::RectTransform* rt = made->rectTransform()) {
        rt->Stretch();
    }
    // Hidden only once the template stands, so each failing return above leaves the drawn picture
    // visible.
    if (auto* own = node->GetComponent<Engine::Image>()) {
        own->SetEnabled(false);
    }
    return true;
}

std::vector<std::string> Unknown(const std::vector<std::string>& names) {
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
        // A name already reported is dropped before the registry is asked again.
        if (!name.empty() && std::ranges::find(unknown, name) == unknown.end() &&
            !Engine::TemplateRegistry::Find(name)) {
            unknown.push_back(name);
        }
    }
    return unknown;
}

void SetupAdditional(Engine::GameObject* node, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!node || !sprite) {
        return;
    }
    Engine::Transform* found = FindDescendant(node->transform(), "Additional");
    if (auto* image = found ? found->GetComponent<Engine::Image>() : nullptr) {
        image->SetSprite(sprite);
    }
}

void DrawPiece(Engine::GameObject* body, Engine::Vector2 size,
               const std::shared_ptr<Engine::Sprite>& picture) {
    using namespace UI::TemplateParts;
    auto* image = body->GetComponent<Engine::Image>();
    if (picture && image) {
        image->SetSprite(picture);
        return;
    }
    // Also reached with a picture when body has no Image. For a piece 40 wide the eye is a 10 by
    // 10 square, moved 10 left and about 13.3 down.
    Engine::GameObject* eye = Node("Eye", body->transform(), {1, 1}, {1, 1}, {size.x / 4, size.x / 4});
    eye->rectTransform()->SetAnchoredPosition({-size.x / 4, -size.x / 3});
    Fill(eye, Engine::Color::white());
}

std::shared_ptr<Engine::Sprite> VariantOf(const std::vector<std::shared_ptr<Engine::Sprite>>& variants,
                                          std::uint32_t id) {
    if (variants.empty()) {
        return nullptr;
    }
    // Adding the size before taking 1 off keeps id 0 from wrapping below zero: with 3 variants,
    // ids 1, 3 and 4 give entries 0, 2 and 0, and id 0 gives entry 2.
    return variants[(id + variants.size() - 1) % variants.size()];
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersScreenTemplateLook
