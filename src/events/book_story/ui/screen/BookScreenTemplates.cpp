/*
 * Builds the book screen's object tree in code and registers that builder under the screen's
 * template name. BuildScreen makes the root with its controller and layout component, BuildBook
 * adds the book and the parts of the page curl, and BuildPage runs twice, for the page at rest and
 * the page that turns. The functions are joined by wiring: they store the objects they make in
 * fields of the controller, layout, curl and page content, and later steps read those fields back.
 * Children made later are drawn over earlier ones, so the order of creation is also the stacking
 * order.
 */
#include "events/book_story/ui/screen/BookScreenTemplates.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryBookContentConfigurator.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenDragListener.h"
#include "events/book_story/ui/screen/EventsBookStoryScrollArea.h"
#include "events/book_story/ui/screen/EventsBookStoryScrollFade.h"
#include "events/book_story/ui/screen/EventsBookStoryTutorialHand.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsThemedStatesButton.h"
#include "events/framework/ui/widgets/EventKitBackButton.h"
#include "events/framework/ui/widgets/EventKitTextButton.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Cover = Color::FromBytes(0x6B, 0x3F, 0x8E);
constexpr Color Chip = Color::FromBytes(0x45, 0x27, 0x5E);
// Shared by the pages and by the fade over the story's foot. The fade passes for paper only while
// both use the same colour.
constexpr Color Paper = Color::FromBytes(0xFB, 0xF4, 0xE4);
constexpr Color Gutter = Color::FromBytes(0xD9, 0xC9, 0xA8);
constexpr Color Picture = Color::FromBytes(0x7F, 0xB7, 0xD9);
constexpr Color PieceCover = Color::FromBytes(0x8E, 0x6A, 0xB0);
// Fills the line of the progress bar, and is the main button's colour until a theme replaces it.
constexpr Color Gold = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Ink = Color::FromBytes(0x3A, 0x2A, 0x4A);
constexpr Color Muted = Color::FromBytes(0xB5, 0xA8, 0x95);
constexpr Color Binding = Color::FromBytes(0x4A, 0x2A, 0x66);

// One page of the book, in the canvas's units: a phone shows one across,
// a tablet held sideways both.
constexpr float PageWidth = 330;
// Two pages side by side make a book of 660 by 400. The book, its cover, the blank left page and
// the resting page are all sized from this pair, while the offsets inside a page are plain numbers
// chosen for it and do not follow a change.
constexpr float PageHeight = 400;

// White, clear at its top and opaque over its lower third: tinted, a fade
// that hides a line cut by the view's foot.
std::shared_ptr<Engine::Sprite> FoldSprite() {
    // Two columns are enough, since the alpha changes only with height and the image stretches the
    // sprite to its own size.
    constexpr int Height = 32;
    auto texture = Engine::Texture2D::Create(2, Height, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < Height; ++y) {
        // Row 0 is the bottom, and sampling at row centres keeps the steps even. Row 0 gives 1.5 *
        // 0.984, cut to 1; row 10 gives 1.008, also cut to 1; row 11 gives 0.961; row 31 gives
        // 0.023. So 11 of the 32 rows are fully opaque. Without the cut, alpha would go above 1.
        const float t = std::min(1.0f, 1.5f * (1 - (static_cast<float>(y) + 0.5f) / Height));
        for (int x = 0; x < 2; ++x) {
            // The colour stays white so that the image's tint alone decides what the fade looks
            // like.
            texture->SetPixel(x, y, Color(1, 1, 1, t));
        }
    }
    // Applied once after the loops, so that the pixel writes reach the texture together before the
    // sprite is made from it.
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, 2, Height});
}

// Makes the node and hands it to the event kit's button builder, then lets the caption shrink from
// size 18 when it is too long. The caption is returned through `label` only when the caller passes
// a place for it.
Engine::Button* TextButton(const char* name, GameObject* parent, Engine::Vector2 min, Engine::Vector2 max,
                           Color fill, const char* text, Engine::TextComponent** label = nullptr) {
    const auto made = Core::EventKit::TextButton(Node(name, parent->transform(), min, max), fill, 18, text);
    Engine::TextComponent* shown = ShrinksToFit(made.Label, 18);
    if (label) {
        *label = shown;
    }
    return made.Button;
}

// The main button takes the book theme's colour of its state, cross-fading
// to it; a theme without these keys leaves it gold.
Engine::Button* ThemedMainButton(GameObject* root, Engine::TextComponent** label) {
    // Anchored to the middle of the screen's foot, 240 by 52, with its centre 60 units up. The
    // layout component later receives this rectangle too.
    GameObject* object = Node("MainButton", root->transform(), {0.5f, 0}, {0.5f, 0}, {240, 52}, {0, 60});
    Engine::Image* fill = Fill(object, Gold, true);
    auto* button = object->AddComponent<Core::CommonEventsThemedStatesButton>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    button->ChangeStateWithAnimation = true;
    // Gives a state a list of one themed colour, aimed at the button's own fill. The pointer is
    // captured by value, and the fill lives on the same object as the button that keeps it.
    const auto themed = [fill](const char* key) {
        return std::vector<Localization::ThemedColorData>{{fill, true, key}};
    };
    using State = Engine::Selectable::SelectionState;
    // The normal state has a field of its own, and only Pressed and Disabled are listed beside it.
    // A further state needs its own entry with its own key.
    button->_normalStateData = {1, themed("um_event_bookstory_screen_button")};
    button->_statesData = {{State::Pressed, 1, themed("um_event_bookstory_screen_button_pressed")},
                           {State::Disabled, 1, themed("um_event_bookstory_screen_button_disabled")}};
    *label = ShrinksToFit(Label(Node("Label", object->transform(), {0, 0}, {1, 1}), 18, Color::white(),
                                TextAlignmentOptions::Center, ""),
                          18);
    return button;
}

// The picture with its five pieces (three over two), its opening cut-out
// and the bar of levels under it.
void BuildPicture(EventsBookStoryPageContent* page, GameObject* main, Engine::CanvasGroup** opening,
                  int count) {
    // Anchored to the page's top at 90% of its width, which is 297 units of 330. The 34 units
    // above it are counted again in BuildPage, where the story's top is worked out, so the two
    // must change together.
    GameObject* picture = Node("Picture", main->transform(), {0.05f, 1}, {0.95f, 1},
                               {0, EventsBookStoryPageContent::InProgressPictureHeight}, {0, -34});
    // With the pivot on the top edge, a change of height moves only the lower edge. The picture
    // can then go between its in-progress and finished heights without leaving its place under the
    // page's top.
    picture->rectTransform()->SetPivot({0.5f, 1});
    page->_picture = picture->rectTransform();
    page->_pictureImage = Fill(picture, Picture);
    page->_pictureName = Label(Node("Name", picture->transform(), {0, 0}, {1, 1}), 16, Color::white(),
                               TextAlignmentOptions::Center);
    GameObject* pieces = Node("Pieces", picture->transform(), {0, 0}, {1, 1});
    // Anchors as fractions of the picture, y counted from the bottom: entries 0 to 2 are the upper
    // row in thirds, 3 and 4 the lower row in halves. A piece's index in `_pieces` is its index
    // here, so reordering the table changes which part of the picture a piece covers.
    const Engine::Vector2 cells[5][2] = {{{0, 0.5f}, {0.333f, 1}},
                                         {{0.333f, 0.5f}, {0.667f, 1}},
                                         {{0.667f, 0.5f}, {1, 1}},
                                         {{0, 0}, {0.5f, 0.5f}},
                                         {{0.5f, 0}, {1, 0.5f}}};
    // The second bound keeps the index inside the table: a count of 7 still builds five pieces, 3
    // builds only the upper row, and 0 or less builds none.
    for (int i = 0; i < count && i < 5; ++i) {
        // The size of -3 on a stretched node makes the piece 3 units smaller than its cell each
        // way, which leaves a thin gap between neighbours.
        GameObject* piece = Node(("Piece" + std::to_string(i + 1)).c_str(), pieces->transform(), cells[i][0],
                                 cells[i][1], {-3, -3});
        Fill(piece, PieceCover);
        page->_pieces.emplace_back(piece);
        // Pushed in the same pass as the piece, so `_pieces` and `_pieceTexts` keep equal lengths
        // and share an index.
        page->_pieceTexts.emplace_back(Label(Node("Number", piece->transform(), {0, 0}, {1, 1}), 22,
                                             Color::white(), TextAlignmentOptions::Center));
    }
    // Made after the pieces so that the flare passes over them. The rectangular mask cuts the
    // tilted strip at the picture's edges, where its corners would otherwise stick out.
    GameObject* clip = Node("FlareClip", pieces->transform(), {0, 0}, {1, 1});
    clip->AddComponent<Engine::RectMask2D>();
    GameObject* flare = Node("Flare", clip->transform(), {0.5f, 0}, {0.5f, 1}, {70, 0});
    Fill(flare, Color(1, 1, 1, 0.55f));
    flare->rectTransform()->SetLocalEulerAngles({0, 0, -20});
    page->_flareClip = clip;
    page->_flare = flare->rectTransform();
    // The clip is switched off rather than the flare, so showing the effect means activating
    // `_flareClip`.
    clip->SetActive(false);
    // The piece's shape with the whole picture behind it, aligned with the
    // page as it opens.
    GameObject* cutOut = Node("PieceOpening", pieces->transform(), {0, 0}, {1, 1});
    Fill(cutOut, Color::white());
    // The mask takes its shape from the fill on the same object and does not draw it. The sprite
    // set on that fill decides which part of the picture below shows through.
    cutOut->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    *opening = cutOut->AddComponent<Engine::CanvasGroup>();
    // Anchored to a single point and given no size, since it has to be sized and placed against
    // the whole picture and not against the cut-out it sits in.
    page->_openingPicture = Fill(Node("Picture", cutOut->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}), Picture);
    cutOut->SetActive(false);

    // The bar is 16 high with its centre 262 below the page's top, so it covers 254 to 270. The
    // picture starts at 34, which leaves it 220 units before it would run under the bar. The bar
    // does not move with the picture's height.
    GameObject* bar = Node("ProgressBar", main->transform(), {0.05f, 1}, {0.95f, 1}, {0, 16}, {0, -262});
    page->_progressBar = bar;
    page->_progressText =
        Label(Node("Counter", bar->transform(), {0, 0}, {0.18f, 1}), 14, Ink, TextAlignmentOptions::Left);
    GameObject* root = Node("Bar", bar->transform(), {0.2f, 0.2f}, {1, 0.8f});
    Fill(root, Gutter);
    // Both anchors are on the left edge, so the line starts with no width and grows to the right;
    // the bar looks empty until a width is set.
    GameObject* line = Node("Line", root->transform(), {0, 0}, {0, 1});
    Fill(line, Gold);
    page->_progressLine = line->rectTransform();
    // Five gifts are made whatever the number of pieces, all at the bar's left end. They have to
    // be moved to their stops, and the spare ones hidden, when the page is filled.
    for (int i = 0; i < 5; ++i) {
        GameObject* gift =
            Node(("Gift" + std::to_string(i + 1)).c_str(), root->transform(), {0, 0.5f}, {0, 0.5f}, {14, 14});
        Fill(gift, Color::FromBytes(0xE0, 0x4F, 0x5F));
        page->_separators.emplace_back(gift->rectTransform());
    }
}

// Builds a fixed row of five level markers between two end segments. Rings, markers and number
// labels are pushed in the same pass, so one index reaches all three parts of a marker.
void BuildChain(EventsBookStoryPageContent* page, GameObject* main,
                const std::shared_ptr<Engine::Sprite>& done) {
    // The strip is 44 high with its centre 60 above the page's foot, so it covers 38 to 82.
    GameObject* chain = Node("LevelsChain", main->transform(), {0.05f, 0}, {0.95f, 0}, {0, 44}, {0, 60});
    page->_levelsContainer = chain;
    page->_firstSegment = Node("FirstSegment", chain->transform(), {0, 0.45f}, {0.06f, 0.55f});
    Fill(page->_firstSegment.Get(), Muted);
    page->_lastSegment = Node("LastSegment", chain->transform(), {0.94f, 0.45f}, {1, 0.55f});
    Fill(page->_lastSegment.Get(), Muted);
    for (int i = 0; i < 5; ++i) {
        // Each marker is 0.14 of the chain wide and starts 0.175 after the one before, leaving
        // gaps of 0.035. The first runs from 0.08 to 0.22 and the fifth from 0.78 to 0.92, which
        // is 0.02 clear of the end segments at 0.06 and 0.94. A sixth would run past the chain's
        // end.
        const float left = 0.08f + static_cast<float>(i) * 0.175f;
        // Behind its marker, a ring for the level in progress, filled
        // clockwise from the top by its progress.
        GameObject* ring = Node(("Ring" + std::to_string(i + 1)).c_str(), chain->transform(), {left, 0},
                                {left + 0.14f, 1}, {6, 6});
        Engine::Image* fill = Fill(ring, Color::FromBytes(0x2E, 0x86, 0xED));
        // The fill method, origin and direction take effect only for an image of the Filled type.
        fill->SetType(Engine::Image::Type::Filled);
        fill->SetFillMethod(Engine::Image::FillMethod::Radial360);
        fill->SetFillOrigin(2);
        fill->SetFillClockwise(true);
        ring->SetActive(false);
        page->_markerRings.emplace_back(fill);
        // Covers the ring except for the 3 units by which the ring is larger on every side, and
        // that rim is what shows as the ring.
        GameObject* marker = Node(("Marker" + std::to_string(i + 1)).c_str(), chain->transform(), {left, 0},
                                  {left + 0.14f, 1});
        page->_markers.emplace_back(Fill(marker, Muted));
        page->_markerTexts.emplace_back(Label(Node("Level", marker->transform(), {0, 0}, {1, 1}), 13,
                                              Color::white(), TextAlignmentOptions::Center));
        // The game's drawn tick badge; without the picture the marker keeps
        // its plain won colour.
        if (done) {
            // Made after the number label, so the badge covers it when shown. Without the picture
            // `_markerDone` stays empty, so its size must be checked before it is indexed like
            // `_markers`.
            GameObject* badge = Node("Done", marker->transform(), {0, 0}, {1, 1});
            Engine::Image* image = Fill(badge, Color::white());
            image->SetSprite(done);
            image->SetPreserveAspect(true);
            page->_markerDone.emplace_back(image);
            badge->SetActive(false);
        }
    }
}

// Builds one page with all its looks at once: the main part, the story and the locked panel. It
// comes out with the story and the locked panel hidden, and changing the look is a matter of
// switching parts on and off. `opening` is written without a check, so it must point to a real
// variable.
EventsBookStoryPageContent* BuildPage(const char* name, GameObject* parent, Engine::CanvasGroup** opening,
                                      int pieces, const std::shared_ptr<Engine::Sprite>& done) {
    GameObject* root = Node(name, parent->transform(), {0, 0}, {1, 1});
    Fill(root, Paper);
    auto* page = root->AddComponent<EventsBookStoryPageContent>();
    page->_pageCounterText = Label(Node("Counter", root->transform(), {0.7f, 0.93f}, {0.96f, 0.99f}), 14, Ink,
                                   TextAlignmentOptions::Right);
    GameObject* main = Node("Main", root->transform(), {0, 0}, {1, 1});
    page->_main = main;
    BuildPicture(page, main, opening, pieces);
    BuildChain(page, main, done);
    // Under the finished picture, down to the page's foot.
    constexpr float storyTop = 34 + EventsBookStoryPageContent::FinishedPictureHeight + 12;
    // Stretched over the page, then inset by storyTop above and 12 below: the height loses the sum
    // of the two and the centre moves down by half their difference. On a page 400 high, a
    // storyTop of 200 would give a height of 188 and a shift of -94, so the story would run from
    // 200 below the top to 12 above the foot.
    GameObject* story = Node("Story", main->transform(), {0.07f, 0}, {0.93f, 1}, {0, -(storyTop + 12)},
                             {0, -(storyTop - 12) / 2});
    page->_textContainer = story->AddComponent<Engine::CanvasGroup>();
    // The area takes the drags over the story; the view under it only moves
    // when the area says the drag is a scroll.
    Fill(story, Color(0, 0, 0, 0), true);
    auto* area = story->AddComponent<EventsBookStoryScrollArea>();
    page->_storyArea = area;
    GameObject* viewport = Node("Viewport", story->transform(), {0, 0}, {1, 1});
    // Cuts the text at the view's edges, as the text may be taller than the view.
    viewport->AddComponent<Engine::RectMask2D>();
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetHorizontal(false);
    // Clamped stops the text at its ends with no overshoot.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    area->_scrollRect = scroll;
    page->_storyScroll = scroll;
    GameObject* content = Node("Text", viewport->transform(), {0, 0}, {1, 1});
    // The pivot is on the top edge, so a longer story grows downwards and its first line stays at
    // the top of the view.
    content->rectTransform()->SetPivot({0.5f, 1});
    scroll->SetContent(content->rectTransform());
    Engine::TextComponent* text = Label(content, 15, Ink, TextAlignmentOptions::Center);
    // The text lies over the story area and would otherwise catch the touches meant for it.
    text->SetRaycastTarget(false);
    text->SetEnableWordWrapping(true);
    page->_storyText = text;
    // More story below: the paper fades over the view's foot until its end.
    GameObject* fade = Node("Fade", story->transform(), {0, 0}, {1, 0}, {0, 40}, {0, 20});
    // The fade is a child of the story and not of the scrolled text, so it stays on the lowest 40
    // units while the text moves beneath it.
    auto* shade = fade->AddComponent<EventsBookStoryScrollFade>();
    shade->_image = Fill(fade, Paper);
    shade->_image.Get()->SetSprite(FoldSprite());
    shade->_scrollRect = scroll;
    // Zero is the scroll position at the story's end, which is where the fade has nothing left to
    // announce.
    shade->_scrollPositionForHide = 0;
    // The fade alone reads as paper: an arrow says the story goes on.
    GameObject* more = Node("More", fade->transform(), {0, 0}, {1, 0}, {0, 16}, {0, 8});
    Label(more, 12, Ink, TextAlignmentOptions::Center, "\u25BC")->SetRaycastTarget(false);
    shade->_more = more;
    story->SetActive(false);
    // A sibling of the main part, made after it and so drawn over it. Its top is at 0.9 of the
    // page, below the counter that starts at 0.93, so a locked page still shows its number.
    GameObject* locked = Node("Locked", root->transform(), {0.05f, 0.05f}, {0.95f, 0.9f});
    Fill(locked, Muted);
    Label(Node("Lock", locked->transform(), {0, 0}, {1, 1}), 40, Color::white(), TextAlignmentOptions::Center,
          "?");
    page->_locked = locked;
    locked->SetActive(false);
    return page;
}

// A soft shade across a fold: darkest at one edge, gone at the other.
std::shared_ptr<Engine::Sprite> ShadeSprite(bool darkRight) {
    // The shade changes only across its width, so two rows are enough.
    constexpr int Width = 64;
    auto texture = Engine::Texture2D::Create(Width, 2, Engine::TextureFormat::RGBA32, 1, false);
    for (int x = 0; x < Width; ++x) {
        const float t = (static_cast<float>(x) + 0.5f) / Width;
        const float dark = darkRight ? t : 1 - t;
        for (int y = 0; y < 2; ++y) {
            // Cubing makes the shade fall off quickly from the dark edge: the alpha is about 0.29
            // at that edge, about 0.04 in the middle and almost 0 at the far side. A linear ramp
            // would still be at 0.15 in the middle and look like a grey band.
            texture->SetPixel(x, y, Color(0.16f, 0.08f, 0.2f, 0.3f * dark * dark * dark));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, Width, 2});
}

// A clip of the page curl: only its shape counts, it is never drawn.
Engine::RectTransform* Clip(const char* name, GameObject* book) {
    // Created with no size at the book's centre; the page curl has to size and place it before it
    // lets anything through.
    GameObject* clip = Node(name, book->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    Fill(clip, Color::white());
    clip->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    return clip->rectTransform();
}

// `darkRight` chooses the edge that carries the dark end of the shade. The shadow starts hidden
// and without a size, as it belongs only to a page being turned.
Engine::RectTransform* Shadow(const char* name, GameObject* book, bool darkRight) {
    GameObject* shadow = Node(name, book->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    Fill(shadow, Color::white())->SetSprite(ShadeSprite(darkRight));
    shadow->SetActive(false);
    return shadow->rectTransform();
}

// The book: both pages of fixed size, the page at rest on the right, and
// the parts of the page curl; laid out whole by the configurator.
void BuildBook(EventsBookStoryScreenController* screen, GameObject* root, int pieces,
               const std::shared_ptr<Engine::Sprite>& done) {
    // The binding round the pages, laid out with the book.
    GameObject* cover =
        Node("Cover", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {2 * PageWidth + 16, PageHeight + 14});
    // The cover is larger than the book by 16 and 14 units, which leaves a border of 8 at the
    // sides and 7 above and below. It is made before the book so that it lies behind it.
    Fill(cover, Binding);
    // Reads the configurator from the controller, so BuildScreen must have set it before calling
    // BuildBook.
    screen->_configurator.Get()->_coverTransform = cover->rectTransform();
    GameObject* book =
        Node("Book", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {2 * PageWidth, PageHeight});
    // Takes the drags over the book; drawn as nothing. Nothing of a turn
    // shows past the book, and the curl's clips cost only its area.
    Fill(book, Color(0, 0, 0, 0), true);
    book->AddComponent<Engine::RectMask2D>();
    screen->_bookPanel = book->rectTransform();
    screen->_swipeArea = book->AddComponent<EventsBookStoryScreenDragListener>();
    auto* curl = book->AddComponent<EventsBookStoryBookAnimation>();
    curl->_bookPanel = book->rectTransform();
    screen->_bookAnimation = curl;

    GameObject* left =
        Node("LeftPage", book->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {PageWidth, PageHeight});
    Fill(left, Paper);
    // The gutter's shade on the left page's inner edge.
    Fill(Node("Gutter", left->transform(), {1, 0}, {1, 1}, {18, 0}, {-9, 0}), Color::white())
        ->SetSprite(ShadeSprite(true));
    // The left page carries no page content, only paper and the gutter's shade, which is 18 wide
    // and moved 9 inwards so that it ends exactly at the fold.
    curl->_leftNextTransform = left->rectTransform();
    Engine::CanvasGroup* opening = nullptr;
    screen->_staticPageContent = BuildPage("Page", book, &opening, pieces, done);
    screen->_pieceOpening = opening;
    // The controller receives the cut-out of the resting page only, so a piece opens there and not
    // on the turning sheet.
    screen->_pieceOpeningPicture = screen->_staticPageContent.Get()->_openingPicture;
    Engine::RectTransform* page = screen->_staticPageContent.Get()->rectTransform();
    // BuildPage stretches its root over the parent, which would make this page as wide as the
    // whole book. With both anchors at one point, the size delta becomes the page's actual size.
    page->SetAnchorMin({0.5f, 0.5f});
    page->SetAnchorMax({0.5f, 0.5f});
    page->SetSizeDelta({PageWidth, PageHeight});
    curl->_rightNextTransform = page;

    curl->_nextPageClipTransform = Clip("NextPageClip", book);
    curl->_clippingPlaneTransform = Clip("ClippingPlane", book);
    // The turning page's content lies on the left sheet; the right sheet is
    // the back of a page turning away.
    GameObject* leftSheet = Node("LeftSheet", book->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    // BuildPage needs somewhere to write the turning page's cut-out; the value is not passed on.
    Engine::CanvasGroup* sheetOpening = nullptr;
    screen->_animatedPageContent = BuildPage("TurningPage", leftSheet, &sheetOpening, pieces, done);
    curl->_leftTransform = leftSheet->rectTransform();
    // Both sheets start hidden, so a book at rest shows only the left page and the resting page.
    leftSheet->SetActive(false);
    GameObject* rightSheet = Node("RightSheet", book->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    Fill(rightSheet, Paper);
    curl->_rightTransform = rightSheet->rectTransform();
    rightSheet->SetActive(false);
    curl->_rightShadowTransform = Shadow("RightShadow", book, true);
    curl->_leftShadowTransform = Shadow("LeftShadow", book, false);
    // Both story areas lie over the book and take the touches there, so each is given the book's
    // own drag listener.
    for (EventsBookStoryPageContent* content :
         {screen->_staticPageContent.Get(), screen->_animatedPageContent.Get()}) {
        content->_storyArea->_swipes = screen->_swipeArea;
    }
    // Called last, when the panel, both pages, the clips, the sheets and the shadows are all
    // assigned. A new part of the curl has to be assigned above this call.
    curl->Setup();
}

// Anchors the button to the middle of the left or right screen edge. It is 34 wide with its centre
// 19 from the edge, so it covers 2 to 36 units inwards.
Engine::Button* PageButton(const char* name, GameObject* root, bool previous) {
    const float side = previous ? 0.0f : 1.0f;
    Engine::Button* button = TextButton(name, root, {side, 0.5f}, {side, 0.5f}, Chip, previous ? "<" : ">");
    Engine::RectTransform* rt = button->gameObject()->rectTransform();
    rt->SetSizeDelta({34, 56});
    rt->SetAnchoredPosition({previous ? 19.0f : -19.0f, 0});
    return button;
}

GameObject* BuildScreen(Engine::Transform* parent, int pieces,
                        const std::shared_ptr<Engine::Sprite>& handSprite,
                        const std::shared_ptr<Engine::Sprite>& done) {
    GameObject* root = GameObject::Create("BookScreen", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    // The root has a canvas of its own, and a nested canvas needs its own raycaster for its
    // buttons and drags to receive touches.
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<EventsBookStoryScreenController>();
    auto* layout = root->AddComponent<EventsBookStoryBookContentConfigurator>();
    // Set before BuildBook runs, which reaches the layout through this field.
    screen->_configurator = layout;
    // The first child, so it lies behind everything else, and as a raycast target it keeps touches
    // from reaching whatever is under the screen.
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Cover, true);
    // Nothing is built under this node. It stands for the usable part of the display, and its
    // component and rectangle go to the layout and the controller.
    GameObject* safe = Node("SafeArea", root->transform(), {0, 0}, {1, 1});
    auto* safeArea = safe->AddComponent<VaneUI::SafeAreaContent>();
    safeArea->SetManualApply(true);
    layout->_safeAreaContent = safeArea;
    screen->_safeArea = safe->rectTransform();
    screen->_title = ShrinksToFit(Label(Node("Header", root->transform(), {0.2f, 0.9f}, {0.8f, 0.96f}), 24,
                                        Color::white(), TextAlignmentOptions::Center),
                                  24);
    screen->_backButton = Core::EventKit::BackButton(
        Node("BackButton", root->transform(), {0.03f, 0.905f}, {0.17f, 0.955f}), Chip);
    screen->_infoButton = TextButton("InfoButton", root, {0.83f, 0.905f}, {0.97f, 0.955f}, Chip, "i");

    GameObject* timer = Node("Timer", root->transform(), {0.5f, 0.86f}, {0.5f, 0.86f}, {100, 24});
    Fill(timer, Chip);
    auto* countdown = timer->AddComponent<Core::CommonUiTimer>();
    countdown->_root = timer->rectTransform();
    Engine::TextComponent* timerText = Label(Node("Text", timer->transform(), {0, 0}, {1, 1}), 14,
                                             Color::white(), TextAlignmentOptions::Center);
    countdown->_text.Text = timerText;
    countdown->_textRt = timerText->rectTransform();
    screen->_timer = countdown;
    layout->_timerTransform = timer->rectTransform();
    // Stands at the same place as the timer, so the two are meant to be shown one at a time; this
    // strip starts hidden.
    GameObject* told = Node("Done", root->transform(), {0.5f, 0.86f}, {0.5f, 0.86f}, {240, 24});
    Fill(told, Chip);
    // The field holds the label and not the strip around it. Setting the text does not show it:
    // the label's parent must be activated as well.
    screen->_doneText = ShrinksToFit(Label(Node("Text", told->transform(), {0, 0}, {1, 1}), 14,
                                           Color::white(), TextAlignmentOptions::Center),
                                     14);
    told->SetActive(false);

    BuildBook(screen, root, pieces, done);
    // These rectangles exist only once BuildBook has returned. The resting page is given twice, as
    // the right page and as the page content, so both fields move the same object.
    layout->_bookContent = screen->_bookPanel;
    layout->_leftPageTransform = screen->_bookAnimation.Get()->_leftNextTransform;
    layout->_rightPageTransform = screen->_bookAnimation.Get()->_rightNextTransform;
    layout->_pageContent = layout->_rightPageTransform;

    screen->_prevPageButton = PageButton("PrevPageButton", root, true);
    screen->_nextPageButton = PageButton("NextPageButton", root, false);
    layout->_prevButtonTransform = screen->_prevPageButton.Get()->gameObject()->rectTransform();
    layout->_nextButtonTransform = screen->_nextPageButton.Get()->gameObject()->rectTransform();
    Engine::TextComponent* mainLabel = nullptr;
    screen->_mainButton = ThemedMainButton(root, &mainLabel);
    screen->_mainButtonText = mainLabel;
    layout->_mainButtonTransform = screen->_mainButton.Get()->gameObject()->rectTransform();
    // Without a picture the hand is a plain translucent square, drawn smaller at 30 units instead
    // of 48.
    GameObject* hand = Node("TutorialHand", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                            handSprite ? Engine::Vector2{48, 48} : Engine::Vector2{30, 30});
    auto* motion = hand->AddComponent<EventsBookStoryTutorialHand>();
    motion->_rectTransform = hand->rectTransform();
    motion->_image = Fill(hand, Color(1, 1, 1, 0.85f));
    // The pivot is the point that gets placed, here 22 from the left and 3 from the top of a 64 by
    // 64 picture. As y counts from the bottom, that is about (0.34, 0.95), or 16.5 and 2.25 units
    // on the 48-unit hand. A picture with the fingertip elsewhere needs other numbers.
    if (handSprite) {
        // The fingertip, not the middle, lands on the button.
        hand->rectTransform()->SetPivot({22.0f / 64, 1 - 3.0f / 64});
        motion->_image.Get()->SetSprite(handSprite);
    }
    screen->_tutorialHand = hand;
    // The last child of the root, so when activated it shows above the book and the buttons.
    hand->SetActive(false);
    return root;
}

} // namespace

// Either sprite may be null: the hand then becomes a plain square and the markers get no badge.
// The builder captures both by value and so shares their ownership for as long as it is kept. Each
// run of it makes a separate tree using the same sprites and piece count.
void Register(int pieces, std::shared_ptr<Engine::Sprite> hand, std::shared_ptr<Engine::Sprite> done) {
    Engine::TemplateRegistry::Register<EventsBookStoryScreenController>(
        EventsBookStoryScreenController::TemplateName,
        [pieces, hand, done](Engine::Transform* parent) { return BuildScreen(parent, pieces, hand, done); });
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenTemplates
