#include "scenes/parts/MetaButtons.h"

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/Localizer.h"
#include "game/Main/RuleViewer.h"
#include "game/Utility/SceneChanger.h"
#include "game/Main/GlobalSettings.h"
#include "scenes/SceneKit.h"

using namespace scenekit;
using eng::Vec2;

namespace {

struct Topic {
    const char* folder;
    int pages;
    const char* th;
    const char* en;
};
const Topic kTopics[] = {{"Cooking", 3, "ทำอาหาร", "Cooking"},
                         {"Serving", 3, "เสิร์ฟ", "Serving"},
                         {"Stars", 2, "ดาว", "Stars"},
                         {"Trophies", 1, "ถ้วยรางวัล", "Trophies"}};
constexpr int kPageButtons = 4;

void Localize(eng::Text* label, const char* th, const char* en) {
    label->text = th;
    auto* loc = label->gameObject()->AddComponent<Localizer>();
    loc->thText = th;
    loc->enText = en;
}

eng::Button* SceneButton(const char* name, eng::Transform* parent, Vec2 pos, const char* picture, const char* scene,
                         const char* th, const char* en, eng::CanvasGroup* rules) {
    eng::Button* b = AddButton(name, parent, pos, {96, 96}, std::string("UI/Meta/") + picture);
    auto* changer = b->gameObject()->AddComponent<SceneChanger>();
    changer->gotoScene = scene;
    changer->selfImage = b->gameObject()->GetComponent<eng::Image>();
    changer->enSprite = eng::Resources::LoadSprite(std::string("UI/Meta/") + picture + "_EN");
    changer->blockCanvas = {rules};
    b->AddBinding(changer, "ChangeScene");
    Localize(Label("Caption", &b->transform(), "", {0, -62}, {140, 28}, 20), th, en);
    return b;
}

}  // namespace

void RegisterMetaButtonResources() {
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
    // The pages say their rule in the player's language; they are named again whenever a
    // scene with the rules panel is built.
    static const char* const kRules[][2] = {
        {"แตะวัตถุดิบตามลำดับสูตร", "Tap the ingredients in the recipe's order"},
        {"แตะภาชนะเพื่อคน ตำ หรือผสม", "Tap a vessel to stir, pound or mix"},
        {"ยกอาหารออกก่อนไหม้", "Take the food off before it burns"},
        {"ลากจานไปให้ลูกค้า", "Drag the plate onto the customer"},
        {"เสิร์ฟก่อนลูกค้าหมดความอดทน", "Serve before patience runs out"},
        {"แตะเงินของลูกค้าเพื่อเก็บ", "Tap a customer's money to collect it"},
        {"ทำให้ถึงเป้า รับ 1 ถึง 3 ดาว", "Reach the goal for 1 to 3 stars"},
        {"เสิร์ฟถูกติดกันได้คอมโบ", "Right dishes in a row make a combo"},
        {"สะสมดาวในร้านครบ 10, 20, 30 ดวง รับถ้วยรางวัล", "10, 20 and 30 stars in a stall win trophies"},
    };
    const int lang = GlobalSettings::lang == "EN" ? 1 : 0;
    size_t rule = 0;
    for (const Topic& t : kTopics)
        for (int p = 1; p <= t.pages; ++p, ++rule)
            eng::Resources::AddSprite(std::string("Rules/") + t.folder + "/" + std::to_string(p), 760, 420,
                                      rule < std::size(kRules) ? kRules[rule][lang] : t.en);
}

void AddMetaButtons(eng::Transform* canvas) {
    RegisterMetaButtonResources();

    // The rules panel, hidden; its viewer stays on an active object so it is ready at once.
    auto* holder = Fill("RuleViewer", canvas);
    auto* viewer = holder->AddComponent<RuleViewer>();
    auto* panel = Fill("Panel", &holder->transform());
    viewer->selfCanvas = AddGroup(panel, false);
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {1000, 620});
    AddImage(window, "UI/Rules/Window");
    auto* wt = &window->transform();
    viewer->gameGroup = &Ui("Topics", wt, {0, 250}, {900, 70})->transform();
    viewer->rulePath = "Rules";
    float x = -330;
    for (int i = 0; i < static_cast<int>(std::size(kTopics)); ++i, x += 220) {
        const Topic& t = kTopics[i];
        eng::Button* b = AddButton("Topic" + std::to_string(i), viewer->gameGroup, {x, 0}, {200, 64}, "UI/Rules/Topic", " ");
        Localize(b->transform().Find("Label")->gameObject()->GetComponent<eng::Text>(), t.th, t.en);
        b->AddBinding(viewer, "SelectTopic", i);
        viewer->ruleName.push_back(t.folder);
        viewer->rulePage.push_back(t.pages);
    }
    viewer->ruleContent = AddImage(Ui("Content", wt, {0, 10}, {760, 420}), "");
    viewer->ruleContent->preserveAspect = true;
    viewer->ruleContent->SetEnabled(false);
    viewer->prevBtn = AddButton("PrevBtn", wt, {-440, 10}, {72, 72}, "UI/Rules/Prev");
    viewer->prevBtn->AddBinding(viewer, "Prev");
    viewer->nextBtn = AddButton("NextBtn", wt, {440, 10}, {72, 72}, "UI/Rules/Next");
    viewer->nextBtn->AddBinding(viewer, "Next");
    auto* pages = Ui("Pages", wt, {0, -250}, {400, 60});
    auto* row = pages->AddComponent<eng::HorizontalLayoutGroup>();
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    row->spacing = 16;
    viewer->pageGroup = &pages->transform();
    for (int k = 0; k < kPageButtons; ++k) {
        eng::Button* b = AddButton("Page" + std::to_string(k + 1), &pages->transform(), {0, 0}, {56, 56}, "UI/Rules/Page",
                                   std::to_string(k + 1));
        b->AddBinding(viewer, "SelectPage", k + 1);
    }
    AddButton("CloseBtn", wt, {470, 280}, {64, 64}, "UI/Rules/Close")->AddBinding(viewer, "SetShow", false);

    // The corner buttons, under the panel in drawing order.
    auto* group = Ui("MetaButtons", canvas, {450, -270}, {360, 150});
    holder->transform().SetAsLastSibling();
    auto* gt = &group->transform();
    SceneButton("CharaBtn", gt, {-120, 10}, "Chara", "CustomizeScene", "แต่งตัว", "Character", viewer->selfCanvas);
    eng::Button* rules = AddButton("RulesBtn", gt, {0, 10}, {96, 96}, "UI/Meta/Rules");
    rules->AddBinding(viewer, "SetShow", true);
    Localize(Label("Caption", &rules->transform(), "", {0, -62}, {140, 28}, 20), "กติกา", "Rules");
    SceneButton("TrophyBtn", gt, {120, 10}, "Trophy", "TrophyScene", "ถ้วยรางวัล", "Trophies", viewer->selfCanvas);
}
