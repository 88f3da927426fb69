/*
 * Builds the map's corner buttons and the rules panel they open. The topic table and the page
 * words drive everything: the same tables register the page pictures, fill the viewer's topic
 * lists and supply the words laid over each page. A page's picture path is the key that ties these
 * together, so it is made in one function. Buttons act through bindings that name a method of the
 * viewer or scene changer as a string, so renaming such a method means changing the string here
 * too.
 */
#include "scenes/parts/MetaButtons.h"

#include <string>
#include <vector>

#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/Localizer.h"
#include "game/Main/PictureWords.h"
#include "game/Main/RuleViewer.h"
#include "game/Utility/SceneChanger.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace {

// One rules topic. The folder is part of the picture path and is also handed to the viewer, so it
// is not translated; th and en are the words shown.
struct Topic {
    const char* folder;
    int pages;
    const char* th;
    const char* en;
};
// The page counts add up to 3 + 3 + 2 + 1 = 9, one for each row of kPageWords. The rows are read
// by a running index with no bounds check, so a page added here needs its row at the matching
// place there.
const Topic kTopics[] = {{"Cooking", 3, "ทำอาหาร", "Cooking"},
                         {"Serving", 3, "เสิร์ฟ", "Serving"},
                         {"Stars", 2, "ดาว", "Stars"},
                         {"Trophies", 1, "ถ้วยรางวัล", "Trophies"}};
// The longest topic has 3 pages, so four buttons cover them all. A topic with five pages would
// have a page without a number button.
constexpr int kPageButtons = 4;

// The words of each page, in topic order.
const char* const kPageWords[][2] = {
    {"แตะวัตถุดิบเพื่อใส่ หรือลากไปวางให้ถูกที่\nบทเรียนของแต่ละร้านจะบอกว่าแตะหรือลาก", "Tap an ingredient to put it in, or drag it\nto where it goes: each lesson shows which."},
    {"แตะภาชนะเพื่อคน ตำ ตี หรือลวก\nแล้วรอจนอาหารสุก", "Tap a vessel to stir, pound, beat or blanch,\nthen wait until the food is cooked."},
    {"ยกอาหารออกก่อนไหม้\nอาหารที่ไหม้ทิ้งลงถังขยะ", "Take the food off before it burns.\nBurnt food goes in the bin."},
    {"ลากจานที่เสร็จแล้ว\nไปให้ลูกค้าที่สั่งเมนูนั้น", "Drag a finished plate onto\nthe customer who ordered it."},
    {"เสิร์ฟก่อนหลอดความอดทน\nของลูกค้าจะหมด", "Serve before the customer's\npatience bar runs out."},
    {"แตะเงินที่ลูกค้าวางไว้\nเพื่อเก็บเหรียญ", "Tap the money a customer leaves\nto collect the coins."},
    {"ทำให้ถึงเป้าของด่าน\nเพื่อรับดาว 1 ถึง 3 ดวง", "Reach the stage's goal\nto win 1 to 3 stars."},
    {"เสิร์ฟถูกติดกันหลายจาน\nจะได้คอมโบและคะแนนเพิ่ม", "Right dishes in a row\nmake a combo and more points."},
    {"สะสมดาวในร้านเดียวให้ได้ 10, 20 และ 30 ดวง\nเพื่อรับถ้วยรางวัลทั้งสามใบของร้าน", "Collect 10, 20 and 30 stars in one stall\nto win its three trophies."},
};

// Pages count from 1: the first cooking page is "Rules/Cooking/1". The viewer receives "Rules",
// the folder and the page count separately, so a change of this pattern concerns it as well.
std::string PagePath(const Topic& t, int page) { return std::string("Rules/") + t.folder + "/" + std::to_string(page); }

// Shows the Thai words at once and leaves both versions with a Localizer on the label's own
// object. It adds a component at each call, so call it once per label.
void Localize(eng::Text* label, const char* th, const char* en) {
    label->text = th;
    auto* loc = label->gameObject()->AddComponent<Localizer>();
    loc->thText = th;
    loc->enText = en;
}

constexpr Vec2 kMetaButton{80, 80};

// The button is 80 high, so its lower edge is at -40. A caption centred at -52 and 26 high spans
// -39 to -65, just beneath the picture.
void Caption(eng::Button* b, const char* th, const char* en) {
    // Outlined: the map's sky behind it is light.
    eng::Text* caption = Label("Caption", &b->transform(), "", {0, -52}, {120, 26}, 20);
    caption->outline = true;
    caption->outlineColor = {0.1f, 0.1f, 0.2f, 1};
    Localize(caption, th, en);
}

// Both the picture and its "_EN" twin must be registered before this runs. The rules group is
// copied as a pointer, so the panel's group has to exist already.
eng::Button* SceneButton(const char* name, eng::Transform* parent, Vec2 pos, const char* picture, const char* scene,
                         const char* th, const char* en, eng::CanvasGroup* rules) {
    eng::Button* b = AddButton(name, parent, pos, kMetaButton, std::string("UI/Meta/") + picture);
    auto* changer = b->gameObject()->AddComponent<SceneChanger>();
    changer->gotoScene = scene;
    changer->selfImage = b->gameObject()->GetComponent<eng::Image>();
    changer->enSprite = eng::Resources::LoadSprite(std::string("UI/Meta/") + picture + "_EN");
    changer->blockCanvas = {rules};
    b->AddBinding(changer, "ChangeScene");
    Caption(b, th, en);
    return b;
}

}  // namespace

void RegisterMetaButtonResources() {
    // Only these two buttons have a picture per language, because SceneButton asks for the "_EN"
    // one. The rules button shows a plain "?" and needs none.
    for (const char* p : {"Trophy", "Chara"}) {
        eng::Resources::AddSprite(std::string("UI/Meta/") + p, 96, 96, std::string(p) + " TH");
        eng::Resources::AddSprite(std::string("UI/Meta/") + p + "_EN", 96, 96, std::string(p) + " EN");
    }
    eng::Resources::AddSprite("UI/Meta/Rules", 96, 96, "?");
    eng::Resources::AddSprite("UI/Rules/Window", 1000, 620, "rules");
    eng::Resources::AddSprite("UI/Rules/Topic", 200, 64, "topic");
    eng::Resources::AddSprite("UI/Rules/Page", 56, 56, "page");
    eng::Resources::AddSprite("UI/Rules/Prev", 72, 72, "<");
    eng::Resources::AddSprite("UI/Rules/Next", 72, 72, ">");
    eng::Resources::AddSprite("UI/Rules/Close", 64, 64, "x");
    for (const Topic& t : kTopics)
        for (int p = 1; p <= t.pages; ++p) {
            eng::Resources::AddSprite(PagePath(t, p), 760, 360, " ");
            // A light page, so its words read in dark ink whatever the topic.
            SetPlainLook(PagePath(t, p), kLightCard);
        }
}

// The panel is built before the corner buttons because they bind to its viewer and take its canvas
// group. Drawing order is put right at the end.
void AddMetaButtons(eng::Transform* canvas) {
    RegisterMetaButtonResources();

    // The rules panel, hidden; its viewer stays on an active object so it is ready at once.
    auto* holder = Fill("RuleViewer", canvas);
    auto* viewer = holder->AddComponent<RuleViewer>();
    auto* panel = Fill("Panel", &holder->transform());
    viewer->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    // Below the top buttons that stay over every panel.
    auto* window = Ui("Window", &panel->transform(), {0, -25}, {1000, 560});
    AddImage(window, "UI/Rules/Window");
    auto* wt = &window->transform();
    viewer->gameGroup = &Ui("Topics", wt, {-40, 215}, {860, 70})->transform();
    viewer->rulePath = "Rules";
    // Four topics, 210 apart, stand at -315, -105, 105 and 315, centred in the row. Each is 190
    // wide, which leaves gaps of 20. A fifth would land at 525, outside the 860 wide row, so start
    // and step must change with the count.
    float x = -315;
    for (int i = 0; i < static_cast<int>(std::size(kTopics)); ++i, x += 210) {
        const Topic& t = kTopics[i];
        eng::Button* b = AddButton("Topic" + std::to_string(i), viewer->gameGroup, {x, 0}, {190, 64}, "UI/Rules/Topic", " ");
        Localize(b->transform().Find("Label")->gameObject()->GetComponent<eng::Text>(), t.th, t.en);
        // The index sent to SelectTopic counts from 0 and matches the entries pushed to ruleName
        // and rulePage in this same pass. Keep the three together.
        b->AddBinding(viewer, "SelectTopic", i);
        viewer->ruleName.push_back(t.folder);
        viewer->rulePage.push_back(t.pages);
    }
    viewer->ruleContent = AddImage(Ui("Content", wt, {0, 0}, {760, 340}), "");
    // Pages are registered at 760 by 360 but the box is 760 by 340, so a plain stretch would
    // flatten them slightly.
    viewer->ruleContent->preserveAspect = true;
    viewer->ruleContent->SetEnabled(false);
    auto* words = Label("Words", &viewer->ruleContent->transform(), "", {0, 0}, {700, 300}, 34)->gameObject()->AddComponent<PictureWords>();
    words->GetComponent<eng::Text>()->color = {0.2f, 0.12f, 0.05f, 1};
    words->picture = viewer->ruleContent;
    // Each page is headed by its topic's name, so the reader knows which topic is open.
    auto* heading = Label("Heading", &viewer->ruleContent->transform(), "", {0, 118}, {700, 50}, 32)->gameObject()->AddComponent<PictureWords>();
    heading->GetComponent<eng::Text>()->color = {0.45f, 0.2f, 0.05f, 1};
    heading->picture = viewer->ruleContent;
    // Runs on across topics and is not reset for each one. The first "Stars" page comes after 3 +
    // 3 others, so it takes row 6, the stage's goal.
    size_t page = 0;
    for (const Topic& t : kTopics)
        for (int p = 1; p <= t.pages; ++p, ++page) {
            words->words.push_back({PagePath(t, p), kPageWords[page][0], kPageWords[page][1]});
            heading->words.push_back({PagePath(t, p), t.th, t.en});
        }
    viewer->prevBtn = AddButton("PrevBtn", wt, {-440, 0}, {72, 72}, "UI/Rules/Prev");
    viewer->prevBtn->AddBinding(viewer, "Prev");
    viewer->nextBtn = AddButton("NextBtn", wt, {440, 0}, {72, 72}, "UI/Rules/Next");
    viewer->nextBtn->AddBinding(viewer, "Next");
    auto* pages = Ui("Pages", wt, {0, -225}, {400, 60});
    // The layout group sets the buttons in a row, which is why each is created at {0, 0}. Four of
    // 56 with three gaps of 16 take 272 of the 400 available.
    auto* row = pages->AddComponent<eng::HorizontalLayoutGroup>();
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    row->spacing = 16;
    viewer->pageGroup = &pages->transform();
    for (int k = 0; k < kPageButtons; ++k) {
        eng::Button* b = AddButton("Page" + std::to_string(k + 1), &pages->transform(), {0, 0}, {56, 56}, "UI/Rules/Page",
                                   std::to_string(k + 1));
        // Page numbers start at 1, as in PagePath, unlike the topic index.
        b->AddBinding(viewer, "SelectPage", k + 1);
        ChosenLooksChosen(b);  // the page shown is switched off: it reads as chosen, not as out of reach
    }
    AddButton("CloseBtn", wt, {455, 235}, {64, 64}, "UI/Rules/Close")->AddBinding(viewer, "SetShow", false);

    // The corner buttons, under the panel in drawing order and below the places' name plates.
    auto* group = Ui("MetaButtons", canvas, {450, -290}, {330, 130});
    // The button group was created after the holder and would otherwise be drawn over the open
    // panel.
    holder->transform().SetAsLastSibling();
    auto* gt = &group->transform();
    SceneButton("CharaBtn", gt, {-110, 10}, "Chara", "CustomizeScene", "แต่งตัว", "Character", viewer->selfCanvas);
    eng::Button* rules = AddButton("RulesBtn", gt, {0, 10}, kMetaButton, "UI/Meta/Rules");
    rules->AddBinding(viewer, "SetShow", true);
    Caption(rules, "กติกา", "Rules");
    SceneButton("TrophyBtn", gt, {110, 10}, "Trophy", "TrophyScene", "ถ้วยรางวัล", "Trophies", viewer->selfCanvas);
}
