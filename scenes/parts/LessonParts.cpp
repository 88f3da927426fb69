/*
 * Builds the objects that lessons share and wires them into the lesson framework: an overlay with
 * the conversation box, two world blockers and a group of guides. A scene calls BuildLesson first,
 * fetches a stage with Anchor and fills it with AddGuide; blockers, anchors and guides start
 * inactive and the box starts transparent, leaving it to the lesson to show them. Pictures and the
 * list's row template are referred to by name, so RegisterLessonResources has to run before they
 * are used.
 */
#include "scenes/parts/LessonParts.h"

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonFramework.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Tutorial/TutorialList.h"
#include "game/Tutorial/TutorialRef.h"
#include "scenes/SceneKit.h"

using eng::Vec2;

namespace lessonparts {

namespace {

// Bounds both the registration and the loading of speaker pictures, so the two stay in step.
constexpr int kSpeakers = 3;
// Press order in the world: stall objects < field blocker < guides < conversation blocker.
constexpr int kFieldOrder = 900;
// A guide's pointer uses this value plus one, 951, which still lies under the conversation
// blocker.
constexpr int kGuideOrder = 950;
constexpr int kBlockerOrder = 1000;
// A camera of size 5.4 sees 10.8 units in height and 19.2 in width at 16:9, so this covers the
// view with a small margin.
const Vec2 kPlayArea{20, 11};
// The lesson list's rows, and the height of its view: six rows exactly.
constexpr float kRowW = 600, kRowH = 70, kRowGap = 8;
// Six rows of 70 and five gaps of 8 make 460.
constexpr float kListHeight = 6 * kRowH + 5 * kRowGap;

// The renderer draws nothing, its colour being fully clear; it is there for its sorting order,
// which ranks the collider among the things that can be pressed. The blocker starts inactive and
// holds back no presses until it is switched on.
eng::GameObject* WorldBlocker(const std::string& name, int order) {
    auto* go = eng::GameObject::Create(name);
    go->transform().SetLocalPosition({0, 0, -1});
    auto* col = go->AddComponent<eng::BoxCollider2D>();
    col->SetSize(kPlayArea);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = order;
    sr->color = {0, 0, 0, 0};
    go->SetActive(false);
    return go;
}

}  // namespace

void RegisterLessonResources() {
    eng::Resources::AddSprite("Tutorial/converBox", 760, 220, "dialogue");
    eng::Resources::AddSprite("Tutorial/next", 40, 40, "next");
    for (int i = 0; i < kSpeakers; ++i)
        eng::Resources::AddSprite("Tutorial/chara_" + std::to_string(i), 200, 260, "speaker " + std::to_string(i));
    eng::Resources::AddSprite("Tutorial/guide", 100, 100, "guide");
    eng::Resources::AddSprite("Tutorial/pointer", 80, 80, "tap");
    eng::Resources::AddSprite("Tutorial/cueRing", 100, 100, " ");
    eng::Resources::AddSprite("Tutorial/listPanel", 700, 560, "lessons");
    eng::Resources::AddSprite("Tutorial/listButton", kRowW, kRowH, "lesson");
    eng::Resources::AddSprite("Tutorial/close", 70, 70, "X");
    eng::Resources::AddSprite("Tutorial/more", 48, 28, "v");
    eng::Resources::RegisterTemplate(kButtonTemplate, [](eng::GameObject& root) {
        auto* rt = eng::RectOf(&root);
        rt->SetSizeDelta({kRowW, kRowH});
        // The list's column places its rows by preferred size, so the row states its size here as
        // well as in its own rectangle.
        auto* fit = root.AddComponent<eng::LayoutElement>();
        fit->preferredWidth = kRowW;
        fit->preferredHeight = kRowH;
        scenekit::AddImage(&root, "Tutorial/listButton");
        auto* button = root.AddComponent<eng::Button>();
        // Two lines of a long English title fit the row.
        auto* label = scenekit::Label("Label", &root.transform(), "", {0, 0}, {kRowW - 20, kRowH - 2}, 22);
        label->color = {0.15f, 0.1f, 0.05f, 1};
        auto* entry = root.AddComponent<TutorialButton>();
        entry->selfButton = button;
        entry->selfText = label;
        // Bound to the entry on the same root, so a row opens its own lesson. The method is found
        // by name and has to keep it.
        button->AddBinding(entry, "EnterScene");
    });
}

// The box is hidden through its group while the object itself stays active. Alpha, interactable
// and blocksRaycasts have to be raised together before the player can see and press it.
ConversationBox* BuildConversationBox(eng::Transform* uiParent, float textSpeed) {
    auto* go = scenekit::Ui("ConverBox", uiParent, {0, -250}, {760, 180});
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* box = go->AddComponent<ConversationBox>();
    box->converGroup = group;
    box->textSpeed = textSpeed;
    scenekit::AddImage(scenekit::Fill("Frame", &go->transform()), "Tutorial/converBox");
    auto* speaker = scenekit::AddImage(scenekit::Ui("Speaker", &go->transform(), {-300, 0}, {140, 170}), "");
    speaker->raycastTarget = false;
    box->charaSprite = {speaker};
    // The position in charaParts is the speaker's number; speaker 0 is the picture shown at first.
    for (int i = 0; i < kSpeakers; ++i)
        box->charaParts.push_back(eng::Resources::LoadSprite("Tutorial/chara_" + std::to_string(i)));
    speaker->sprite = box->charaParts[0];
    box->converText = scenekit::Label("Text", &go->transform(), "", {70, 0}, {540, 160}, 28,
                                      eng::TextAnchor::MiddleLeft);
    box->converText->color = {0.15f, 0.1f, 0.05f, 1};
    // The whole box is the step button.
    auto* stepGo = scenekit::Fill("Step", &go->transform());
    // A clear image gives the button a surface to hit. It is created after the speaker and the
    // text and so lies over them; the arrow added later lies higher still, and gives up its
    // raycasts so that a press on it reaches the button. The button stays disabled until a step
    // may be taken.
    scenekit::AddImage(stepGo, "", {1, 1, 1, 0});
    box->stepBtn = stepGo->AddComponent<eng::Button>();
    box->stepBtn->transition = eng::Selectable::Transition::None;
    box->stepBtn->interactable = false;
    box->stepBtn->AddBinding(box, "Next");
    box->stepImg = scenekit::Ui("StepImg", &go->transform(), {340, -60}, {40, 40});
    scenekit::AddImage(box->stepImg, "Tutorial/next")->raycastTarget = false;
    return box;
}

// The lesson may be null: the objects are then built and returned without being wired to anything.
// Otherwise the layout and the lesson hold the same pointers.
LessonLayout BuildLesson(LessonFramework* lesson, int stages, float textSpeed) {
    LessonLayout out;
    auto* canvas = scenekit::NewCanvas("LessonCanvas", 50);
    // Created before the box, so the box lies above it and can still be pressed when the overlay
    // blocks raycasts.
    auto* overlay = scenekit::Fill("Overlay", &canvas->transform());
    scenekit::AddImage(overlay, "", {0, 0, 0, 0});
    out.selfCanvas = overlay->AddComponent<eng::CanvasGroup>();
    // The display's pause button stays in reach during a lesson; a lesson that brings the display
    // up itself blocks it until then.
    out.selfCanvas->blocksRaycasts = false;
    out.converBox = BuildConversationBox(&canvas->transform(), textSpeed);

    out.fieldBlocker = WorldBlocker("FieldBlocker", kFieldOrder);
    out.blocker = WorldBlocker("ConverBlocker", kBlockerOrder);

    auto* group = eng::GameObject::Create("GuideGroup");
    out.guideGroup = &group->transform();
    // The child index is the stage number, which Anchor relies on, so nothing else may be put into
    // this group. With zero stages the group stays empty and Anchor returns nullptr.
    for (int n = 0; n < stages; ++n) {
        auto* anchor = eng::GameObject::Create("Lesson" + std::to_string(n), out.guideGroup);
        anchor->AddComponent<TutorialRef>();
        anchor->SetActive(false);
    }
    if (lesson) {
        lesson->selfCanvas = out.selfCanvas;
        lesson->fieldBlocker = out.fieldBlocker;
        lesson->converBox = out.converBox;
        lesson->guideGroup = out.guideGroup;
        lesson->blocker = out.blocker;
    }
    return out;
}

TutorialRef* Anchor(const LessonLayout& layout, int stage) {
    if (!layout.guideGroup || stage < 0 || stage >= layout.guideGroup->childCount()) return nullptr;
    return layout.guideGroup->GetChild(stage)->gameObject()->GetComponent<TutorialRef>();
}

// A null anchor gives a null guide, so the result of Anchor can be passed straight in. The number
// in the name is the child count before the guide is added, starting at "Guide0".
eng::GameObject* AddGuide(TutorialRef* anchor, Vec2 pos, Vec2 size, Vec2 boxOffset) {
    if (!anchor) return nullptr;
    eng::Transform* parent = &anchor->transform();
    auto* go = eng::GameObject::Create("Guide" + std::to_string(parent->childCount()), parent);
    // This is a local position; it equals the world position as long as the anchor and the guide
    // group stay at the origin, unscaled.
    go->transform().SetLocalPosition({pos.x, pos.y, -2});
    auto* col = go->AddComponent<eng::BoxCollider2D>();
    col->SetSize(size);
    // Its press order, over the field blocker; it draws nothing itself.
    auto* order = go->AddComponent<eng::SpriteRenderer>();
    order->sortingOrder = kGuideOrder;
    order->size = size;
    order->color = {0, 0, 0, 0};
    auto* ref = go->AddComponent<TutorialRef>();
    auto* boxPos = eng::GameObject::Create("BoxPos", &go->transform());
    boxPos->transform().SetLocalPosition({boxOffset.x, boxOffset.y, 0});
    auto* pointer = eng::GameObject::Create("Pointer", &go->transform());
    // The lower right corner of the tap area: a guide of 1.4 by 1.2 gets its pointer at (0.7,
    // -0.6).
    pointer->transform().SetLocalPosition({size.x * 0.5f, -size.y * 0.5f, 0});
    auto* psr = pointer->AddComponent<eng::SpriteRenderer>();
    psr->sprite = eng::Resources::LoadSprite("Tutorial/pointer");
    psr->sortingOrder = kGuideOrder + 1;
    // The glow is one of the things the guide shows: hidden with its pointer, so that no frame
    // stays where a customer has gone.
    auto* glow = eng::GameObject::Create("Glow", &go->transform());
    auto* sr = glow->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Resources::LoadSprite("Tutorial/guide");
    sr->size = size;
    sr->sortingOrder = kGuideOrder;
    // Pointer first, glow second. BoxPos is left out because it is just a position, found by its
    // child index, with nothing to show or hide.
    ref->refObj = {eng::ObjRef(pointer), eng::ObjRef(glow)};
    go->SetActive(false);
    return go;
}

TutorialList* BuildTutorialList(eng::Transform* uiParent) {
    auto* panel = scenekit::Ui("TutorialList", uiParent, {0, 0}, {700, 560});
    scenekit::AddImage(panel, "Tutorial/listPanel");
    auto* list = panel->AddComponent<TutorialList>();
    list->selfCanvas = scenekit::AddGroup(panel, false);
    panel->SetActive(true);  // hidden by its group; the object stays active
    // The list keeps the template's name, not an object, so the template has to be registered
    // before rows are made from it.
    list->tutorialBtn = kButtonTemplate;
    // Six rows fill the view whole; a longer list scrolls inside the panel.
    const scenekit::ScrollColumn rows = scenekit::AddScrollColumn("Scroll", &panel->transform(), {0, -20}, {620, kListHeight}, "List", kRowGap);
    // The view spans y 210 down to -250 and the panel ends at -280, which leaves 30 for the "more"
    // mark, 28 high.
    list->listGroup = &rows.column->transform();
    // In the panel's margin under the view, while more rows lie below.
    scenekit::AddMoreMark(rows, "Tutorial/more", {48, 28}, 1);
    auto* close = scenekit::AddButton("Close", &panel->transform(), {320, 250}, {70, 70}, "Tutorial/close");
    close->AddBinding(list, "SetShow", false);
    return list;
}

}  // namespace lessonparts
