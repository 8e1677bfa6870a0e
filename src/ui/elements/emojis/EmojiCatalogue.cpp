/*
 * Builds the emoji faces and the element that shows them, as trees of plain coloured boxes. A face
 * id picks a case in one switch, which makes a builder for that face's class, places named parts
 * from a shared look table and stores them in the face's fields. The builder also lists the parts
 * in the face's Elements, which saving and restoring the start pose depend on. The settings hold
 * functions rather than finished objects, so nothing is created until a template is called with a
 * parent.
 */
#include "ui/elements/emojis/EmojiCatalogue.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/emojis/VaneEmojiAnimations.h"
#include "ui/elements/emojis/VaneEmojiElementBase.h"

#include <map>
#include <string>

namespace Corvane::UiElements::EmojiCatalogue {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

// Anchored position and size delta within the skin. Y grows upwards: brows at 16 sit above eyes at
// 6, and the mouth at -16 below both.
struct PartLook {
    Vector2 position;
    Vector2 size;
    Color color;
};

const Color Ink{0.22f, 0.15f, 0.1f, 1};
const Color Skin{1.0f, 0.8f, 0.25f, 1};

// Where each named part sits on the 72 x 72 face.
const std::map<std::string, PartLook>& Looks() {
    // Built on the first call and shared by every face after that. Parts are found by exact name,
    // so a new name used in Build needs an entry here. Hand and OkHand have the same place and
    // size, so one can stand in for the other.
    static const std::map<std::string, PartLook> looks = {
        {"LeftBrow", {{-13, 16}, {14, 3}, Ink}},
        {"RightBrow", {{13, 16}, {14, 3}, Ink}},
        {"LeftEyebrow", {{-13, 16}, {14, 3}, Ink}},
        {"RightEyebrow", {{13, 16}, {14, 3}, Ink}},
        {"LeftEye", {{-13, 6}, {7, 10}, Ink}},
        {"RightEye", {{13, 6}, {7, 10}, Ink}},
        {"Eye", {{13, 6}, {7, 10}, Ink}},
        {"Eyes", {{0, 6}, {34, 8}, Ink}},
        {"Mouth", {{0, -16}, {24, 6}, {0.7f, 0.15f, 0.15f, 1}}},
        {"Hat", {{0, 38}, {44, 12}, {0.3f, 0.35f, 0.8f, 1}}},
        {"Horn", {{0, 40}, {8, 10}, {0.95f, 0.55f, 0.1f, 1}}},
        {"Glasses", {{0, 6}, {48, 10}, {0.1f, 0.1f, 0.1f, 1}}},
        {"Eyeglass", {{13, 6}, {16, 16}, {0.35f, 0.6f, 0.9f, 1}}},
        {"Hand", {{30, -24}, {18, 18}, {1.0f, 0.7f, 0.2f, 1}}},
        {"OkHand", {{30, -24}, {18, 18}, {1.0f, 0.6f, 0.15f, 1}}},
        {"LeftHand", {{-32, -24}, {18, 18}, {1.0f, 0.7f, 0.2f, 1}}},
        {"RightHand", {{32, -24}, {18, 18}, {1.0f, 0.7f, 0.2f, 1}}},
        {"LeftStar", {{-14, 6}, {14, 14}, {1.0f, 0.3f, 0.3f, 1}}},
        {"RightStar", {{14, 6}, {14, 14}, {1.0f, 0.3f, 0.3f, 1}}},
    };
    return looks;
}

// Returns the rect rather than the graphic, because callers go on to store it as a part or parent
// other objects to it.
RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                   Color color) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    RectTransform* rect = object->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->AddComponent<Engine::Graphic>()->SetColor(color);
    return rect;
}

// A face: its object, the round of skin (or a root that holds it), and its
// parts by name, each recorded in Elements.
template <typename Face> class FaceBuilder {
public:
    // The skin hangs from the root if there is one, and the parts hang from the skin, so turning
    // or scaling either carries the parts along. Elements gets the root but not the skin; face 2,
    // which scales its skin, adds it by hand.
    FaceBuilder(Engine::Transform* parent, bool withRoot = false) {
        Engine::GameObject* object = Engine::GameObject::Create("Emoji", parent);
        object->rectTransform()->SetSizeDelta({72, 72});
        face = object->template AddComponent<Face>();
        face->Rect = object->rectTransform();
        holder = object->transform();
        if (withRoot) {
            root = Engine::GameObject::Create("EmojiRoot", holder)->rectTransform();
            root->SetSizeDelta({72, 72});
            holder = root;
            // Listed before any part. Restoring walks Elements in order, so a parent's rotation is
            // back before the world rotation of its children is set; the other way round, the
            // parent would turn them again.
            face->Elements.push_back(root);
        }
        skin = Box("Face", holder, {0, 0}, {64, 64}, Skin);
        holder = skin;
    }
    RectTransform* Part(const std::string& name) {
        // The lookup throws std::out_of_range for an unknown name, so a misspelt part fails while
        // the face is being built.
        const PartLook& look = Looks().at(name);
        RectTransform* part = Box(name, holder, look.position, look.size, look.color);
        face->Elements.push_back(part);
        return part;
    }
    // A picture on a part whose alpha the face fades in.
    Engine::Graphic* Picture(RectTransform* part) {
        // The image is a child of the part and is not listed in Elements. Its alpha is outside the
        // saved state, so the faces that fade it set it to zero themselves at each play.
        return Box("Image", part, {0, 0}, {10, 10}, Color::white())
            ->gameObject()
            ->template GetComponent<Engine::Graphic>();
    }

    Face* face = nullptr;
    // Stays null unless the builder was asked for a root.
    RectTransform* root = nullptr;
    RectTransform* skin = nullptr;
    // Parent of the next box: the face's object first, then the root if there is one, and the skin
    // once the constructor is done.
    Engine::Transform* holder = nullptr;
};

// The builder lives only inside its case. The face it made is a component on its own object, so
// the returned pointer outlives the builder.
VaneEmojiAnimationBase* Build(int id, Engine::Transform* parent) {
    switch (id) {
    case 1: {
        FaceBuilder<VaneEmojiAnimation1> b(parent);
        // The comma operator runs left to right, so parts are created and listed in Elements in
        // the order written.
        b.face->LeftBrow = b.Part("LeftBrow"), b.face->RightBrow = b.Part("RightBrow");
        b.face->LeftEye = b.Part("LeftEye"), b.face->RightEye = b.Part("RightEye");
        return b.face;
    }
    case 2: {
        FaceBuilder<VaneEmojiAnimation2> b(parent, true);
        b.face->EmojiRoot = b.root;
        b.face->Face = b.skin;
        // Comes after the root and before the parts, which keeps parents ahead of children in the
        // list.
        b.face->Elements.push_back(b.skin);
        b.face->Hat = b.Part("Hat"), b.face->Horn = b.Part("Horn");
        // Not kept in fields, because the animation has no tween for them; they are still
        // recorded, and they follow the skin and the root.
        b.Part("LeftEye"), b.Part("RightEye"), b.Part("Mouth");
        return b.face;
    }
    case 3: {
        FaceBuilder<VaneEmojiAnimation3> b(parent);
        // Stays still: only the other eye, kept in the Eye field, winks.
        b.Part("LeftEye");
        b.face->Eye = b.Part("Eye"), b.face->Glasses = b.Part("Glasses");
        b.face->Mouth = b.Part("Mouth"), b.face->Hand = b.Part("Hand");
        return b.face;
    }
    case 4: {
        FaceBuilder<VaneEmojiAnimation4> b(parent);
        b.face->LeftEye = b.Part("LeftEye"), b.face->RightEye = b.Part("RightEye");
        b.face->Mouth = b.Part("Mouth");
        b.face->LeftHand = b.Part("LeftHand"), b.face->RightHand = b.Part("RightHand");
        return b.face;
    }
    case 5: {
        FaceBuilder<VaneEmojiAnimation5> b(parent);
        b.face->Hat = b.Part("Hat");
        b.face->LeftBrow = b.Part("LeftBrow"), b.face->RightBrow = b.Part("RightBrow");
        b.face->LeftEye = b.Part("LeftEye"), b.face->RightEye = b.Part("RightEye");
        b.face->Mouth = b.Part("Mouth"), b.face->Hand = b.Part("Hand"), b.face->OkHand = b.Part("OkHand");
        // The two hands lie on the same spot, so only one may show at a time; the animation swaps
        // them late in its timeline.
        b.face->OkHand->gameObject()->SetActive(false);
        return b.face;
    }
    case 6: {
        FaceBuilder<VaneEmojiAnimation6> b(parent);
        b.face->LeftBrow = b.Part("LeftBrow"), b.face->RightBrow = b.Part("RightBrow");
        b.face->Glasses = b.Part("Glasses"), b.face->Mouth = b.Part("Mouth");
        return b.face;
    }
    case 7: {
        FaceBuilder<VaneEmojiAnimation7> b(parent);
        b.face->LeftStar = b.Part("LeftStar"), b.face->RightStar = b.Part("RightStar");
        b.Part("Mouth");
        return b.face;
    }
    case 8: {
        FaceBuilder<VaneEmojiAnimation8> b(parent);
        b.face->LeftEyebrow = b.Part("LeftEyebrow"), b.face->RightEyebrow = b.Part("RightEyebrow");
        b.face->LeftEye = b.Part("LeftEye"), b.face->RightEye = b.Part("RightEye");
        b.face->Mouth = b.Part("Mouth"), b.face->Hand = b.Part("Hand");
        // The hand must exist first, as the picture is parented to it.
        b.face->HandImage = b.Picture(b.face->Hand);
        return b.face;
    }
    case 9: {
        FaceBuilder<VaneEmojiAnimation9> b(parent);
        b.face->LeftEyebrow = b.Part("LeftEyebrow"), b.face->RightEyebrow = b.Part("RightEyebrow");
        b.face->Eyes = b.Part("Eyes"), b.face->Mouth = b.Part("Mouth"), b.face->Hand = b.Part("Hand");
        return b.face;
    }
    case 10: {
        FaceBuilder<VaneEmojiAnimation10> b(parent);
        b.Part("LeftEye");
        b.face->RightEye = b.Part("RightEye");
        b.Part("Mouth");
        b.face->LeftHand = b.Part("LeftHand"), b.face->RightHand = b.Part("RightHand");
        b.face->LeftHandImage = b.Picture(b.face->LeftHand);
        b.face->RightHandImage = b.Picture(b.face->RightHand);
        return b.face;
    }
    case 11: {
        FaceBuilder<VaneEmojiAnimation11> b(parent);
        b.face->LeftEyebrow = b.Part("LeftEyebrow"), b.face->RightEyebrow = b.Part("RightEyebrow");
        b.face->LeftEye = b.Part("LeftEye"), b.face->RightEye = b.Part("RightEye");
        b.face->Eyeglass = b.Part("Eyeglass");
        b.Part("Mouth");
        return b.face;
    }
    default:
        return nullptr;
    }
}

// Hands back two objects: the text as the result and its plate through the reference, so the
// element can keep both.
Engine::TextComponent* Line(const char* name, Engine::Transform* parent, float y, float height, float size,
                            RectTransform*& plate) {
    plate = Box(name, parent, {0, y}, {80, height}, {1, 1, 1, 0.92f});
    Engine::GameObject* label = Engine::GameObject::Create("Text", plate);
    RectTransform* rect = label->rectTransform();
    // Anchors in opposite corners with a zero size delta stretch the label over its plate, so the
    // text area follows the plate's size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(size);
    text->SetColor({0.15f, 0.15f, 0.2f, 1});
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    return text;
}

} // namespace

VaneEmojiAnimationBase* BuildFace(int id, Engine::Transform* parent) {
    return Build(id, parent);
}

VaneEmojiElementBase* BuildElement(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("EmojiElement", parent);
    // Switched off before components and children are added, so a half-built element never shows.
    // The user of the element has to switch it on.
    object->SetActive(false);
    object->rectTransform()->SetSizeDelta({160, 108});
    auto* element = object->AddComponent<VaneEmojiElementBase>();
    element->Rect = object->rectTransform();
    element->Group = object->AddComponent<Engine::CanvasGroup>();
    element->Root = Engine::GameObject::Create("Root", object->transform())->rectTransform();
    element->Root->SetSizeDelta({160, 108});
    element->EmojiParent = Engine::GameObject::Create("EmojiParent", element->Root)->rectTransform();
    element->EmojiParent->SetSizeDelta({72, 72});
    element->EmojiParent->SetAnchoredPosition({0, 14});
    // With centred anchors and pivots the face parent covers y -22 to 50 and this plate -46 to
    // -22, so they just touch. The second plate covers -67 to -49, which leaves a gap of 3 and
    // reaches 13 below the root's edge at -54.
    element->Text = Line("TextParent", element->Root, -34, 24, 14, element->TextParent);
    element->SubText = Line("SubTextParent", element->Root, -58, 18, 11, element->SubTextParent);
    auto* particles = Engine::GameObject::Create("Particles", element->Root);
    // Off before the particle system is added, so showing the element does not by itself show the
    // particles.
    particles->SetActive(false);
    element->Particles = particles->AddComponent<Engine::ParticleSystem>();
    return element;
}

std::shared_ptr<const UiElementsEmojisScriptableSettings> Default() {
    auto settings = std::make_shared<UiElementsEmojisScriptableSettings>();
    settings->BaseEmojiTemplate = BuildElement;
    // The range has to match the cases in Build: an id without a case would get a template that
    // returns null.
    for (int id = 1; id <= 11; ++id) {
        // The id is captured by value, because the template is called after the loop variable is
        // gone.
        settings->EmojisTemplates.push_back(
            {id, [id](Engine::Transform* parent) { return Build(id, parent); }});
    }
    return settings;
}

} // namespace Corvane::UiElements::EmojiCatalogue
