// "LoginScene": the profile check, the guest button, the policy window and the language panel.
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/LanguageSetup.h"
#include "game/LoginManager.h"
#include "game/Main/Localizer.h"
#include "scenes/SceneKit.h"
#include "scenes/parts/SettingsPanel.h"
#include "scenes/Scenes.h"

using namespace scenekit;
using eng::Vec2;

namespace {

// The adjacent literals join into one string, so lines break only where \n stands. Both versions
// go to the same label through Localized and need to say the same thing.
const char* const kPolicyTH =
    "เกมนี้เก็บความคืบหน้าของคุณไว้ในเครื่องนี้เท่านั้น\n"
    "ไม่มีการส่งข้อมูลใดๆ ออกไปภายนอก\n\n"
    "ข้อมูลที่เก็บ: ชื่อตัวละคร รูปลักษณ์ เหรียญ คุกกี้\n"
    "และผลการเล่นของแต่ละร้าน\n\n"
    "การลบข้อมูลจะล้างความคืบหน้าและการตั้งค่าทั้งหมด";
const char* const kPolicyEN =
    "This game keeps your progress on this device only.\n"
    "Nothing is sent anywhere.\n\n"
    "What is kept: your character's name and look, coins, cookies\n"
    "and the results of every stall.\n\n"
    "Deleting the save clears all progress and settings.";

// Builds the login canvas and fills in the LoginManager's pointers. lang must already exist,
// because the language button is bound to it here, before BuildLanguagePanel has given it its
// panel.
void BuildLogin(LanguageSetup* lang) {
    auto* canvas = NewCanvas("LoginCanvas");
    auto* ct = &canvas->transform();
    AddImage(Fill("Back", ct), "Login/BG");
    AddImage(Ui("Logo", ct, {0, 150}, {600, 240}), "Login/Logo");

    // The manager sits on an object of its own, so switching off the button group or the policy
    // window does not switch it off too.
    auto* manager = eng::GameObject::Create("LoginManager")->AddComponent<LoginManager>();

    eng::Button* langBtn = AddButton("LangBtn", ct, {570, 310}, {96, 64}, "UI/Lang/TH");
    langBtn->AddBinding(lang, "SetShow", true);
    langBtn->AddBinding(lang, "PlayButtonSound");
    // The button's picture is handed over so the setup can change it; it starts as the TH picture,
    // and BuildLanguagePanel supplies the TH and EN icons.
    lang->langImg = langBtn->gameObject()->GetComponent<eng::Image>();
    // The stored volumes and mutes take effect here, at every start.
    settingspanel::BuildSettings({440, 310});

    auto* group = Ui("BtnGroup", ct, {0, -150}, {600, 260});
    // The blank caption gives the button a label, which ButtonLabel then finds and Localized fills
    // with the two texts.
    eng::Button* guest = AddButton("GuestBtn", &group->transform(), {0, 20}, {360, 90}, "UI/Button/Green", " ");
    Localized(ButtonLabel(guest), "เล่นแบบผู้เยี่ยมชม", "Play as Guest");
    guest->AddBinding(manager, "LoginGuest");
    eng::Button* policy = AddButton("PolicyBtn", &group->transform(), {-120, -85}, {220, 60}, "UI/Button/Small", " ");
    Localized(ButtonLabel(policy), "นโยบาย", "Policy");
    // The same method opens and closes the window: true is bound here, false on the close button
    // below.
    policy->AddBinding(manager, "ShowPolicy", true);
    eng::Button* del = AddButton("DeleteBtn", &group->transform(), {120, -85}, {220, 60}, "UI/Button/Small", " ");
    Localized(ButtonLabel(del), "ลบข้อมูล", "Delete save");
    del->AddBinding(manager, "DeleteSave");
    group->SetActive(false);  // shown once the profile has been looked for
    // Handed over as a pointer, so the manager can show the group without searching for an
    // inactive object.
    manager->btnGroup = group;

    auto* window = Ui("PolicyWindow", ct, {0, -20}, {900, 600});
    AddImage(window, "UI/Window/Policy");
    // The label starts empty because Localized supplies its text; it also returns the label, so
    // the colour can be set in the same statement.
    Localized(Label("Title", &window->transform(), "", {0, 250}, {700, 60}, 36), "นโยบายความเป็นส่วนตัว", "Privacy Policy")
        ->color = {0.35f, 0.15f, 0.05f, 1};
    auto* scrollGo = Ui("PolicyScroll", &window->transform(), {0, -30}, {820, 440});
    AddImage(scrollGo, "", {1, 1, 1, 0.4f});
    auto* scroll = scrollGo->AddComponent<eng::ScrollRect>();
    // Leaves only vertical scrolling.
    scroll->horizontal = false;
    auto* viewport = Fill("Viewport", &scrollGo->transform());
    // Clips the text to the viewport, which the taller content would otherwise run out of.
    viewport->AddComponent<eng::RectMask2D>();
    // Nearly invisible at alpha 0.01, but it gives the viewport a graphic that pointer drags can
    // land on.
    AddImage(viewport, "", {1, 1, 1, 0.01f});
    auto* content = eng::NewUiObject("Content", &viewport->transform());
    auto* crt = eng::RectOf(content);
    // Anchors and pivot all sit at the top centre, so the content hangs from the viewport's upper
    // edge and the text opens at its first line.
    crt->SetAnchorMin({0.5f, 1});
    crt->SetAnchorMax({0.5f, 1});
    crt->SetPivot({0.5f, 1});
    // 900 high inside a scroll area 440 high, which leaves 460 units to scroll. A policy text that
    // outgrows this height needs a larger value here.
    crt->SetSizeDelta({800, 900});
    auto* text = Label("Text", &content->transform(), "", {0, 0}, {780, 880}, 26, eng::TextAnchor::UpperLeft);
    // Ties the label to the content's rectangle in place of the fixed size passed above, so a
    // change to the content's size carries over to the text.
    eng::RectOf(text->gameObject())->Stretch();
    text->color = {0.2f, 0.15f, 0.1f, 1};
    Localized(text, kPolicyTH, kPolicyEN);
    // The scroll view needs both rectangles, so they are assigned once the content and its
    // viewport exist.
    scroll->content = crt;
    scroll->viewport = eng::RectOf(viewport);
    eng::Button* close = AddButton("CloseBtn", &window->transform(), {410, 260}, {64, 64}, "UI/MessageBox/IconClose");
    close->AddBinding(manager, "ShowPolicy", false);
    // Built hidden; the manager keeps the window and its scroll view to bring them up when the
    // policy button is pressed.
    window->SetActive(false);
    manager->policyWindow = window;
    manager->policyScroll = scroll;
}

// Fills in the LanguageSetup made by the scene builder: its panel, labels, choice buttons and
// pictures.
void BuildLanguagePanel(LanguageSetup* lang) {
    auto* go = lang->gameObject();
    auto* panel = Fill("Panel", &go->transform());
    // The group goes on a child panel, not on the setup's own object, so hiding the panel leaves
    // LanguageSetup itself running.
    lang->selfCanvas = AddGroup(panel, false);
    // Darkens what lies behind the window by 60 percent.
    AddImage(Fill("Dim", &panel->transform()), "", {0, 0, 0, 0.6f});
    auto* window = Ui("Window", &panel->transform(), {0, 0}, {600, 420});
    AddImage(window, "UI/Window/Panel");
    auto* wt = &window->transform();
    lang->headerTxt = Label("Header", wt, "ภาษา / LANGUAGE", {0, 150}, {520, 60}, 36);
    lang->headerTxt->color = {0.35f, 0.15f, 0.05f, 1};
    // Order matters: index 0 is the unchosen look, index 1 the chosen one.
    lang->toggleSprite = {eng::Resources::LoadSprite("UI/Lang/Toggle_Off"), eng::Resources::LoadSprite("UI/Lang/Toggle_On")};
    const struct {
        const char* name;
        const char* text;
        float x;
        int id;
    } choices[] = {{"ThaiBtn", "ไทย", -140, 0}, {"EnglishBtn", "English", 140, 1}};
    // The buttons are added in id order, so toggleImg[0] is Thai and toggleImg[1] is English.
    // langIcon below uses the same order, and a further language must keep its id equal to its
    // position in both lists.
    for (const auto& c : choices) {
        // Both buttons start with the unchosen look, whatever language is stored.
        eng::Button* b = AddButton(c.name, wt, {c.x, 20}, {220, 90}, "UI/Lang/Toggle_Off", c.text);
        b->AddBinding(lang, "ChooseLanguage", c.id);
        b->AddBinding(lang, "PlayButtonSound");
        lang->toggleImg.push_back(b->gameObject()->GetComponent<eng::Image>());
    }
    eng::Button* select = AddButton("SelectBtn", wt, {0, -130}, {240, 80}, "UI/Button/Green");
    lang->selTxt = Label("SelTxt", &select->transform(), "เลือก / SELECT", {0, 0}, {240, 80}, 28);
    lang->selTxt->color = {0.15f, 0.1f, 0.05f, 1};
    select->AddBinding(lang, "SelectLanguage");
    lang->langIcon = {eng::Resources::LoadSprite("UI/Lang/TH"), eng::Resources::LoadSprite("UI/Lang/EN")};
}

}  // namespace

// The sprites are registered right away and the scene only as a function to build it, so the names
// the builders load are known by the time it runs.
void RegisterScene_LoginScene() {
    settingspanel::RegisterSettingsResources();
    eng::Resources::AddSprite("Login/BG", 1280, 720, " ");
    eng::Resources::AddSprite("Login/Logo", 600, 240, "logo");
    eng::Resources::AddSprite("UI/Button/Green", 360, 90, "button");
    eng::Resources::AddSprite("UI/Button/Small", 220, 60, "button");
    eng::Resources::AddSprite("UI/Window/Policy", 900, 600, "policy");
    eng::Resources::AddSprite("UI/Window/Panel", 600, 420, "panel");
    eng::Resources::AddSprite("UI/MessageBox/IconClose", 40, 40, "close");
    eng::Resources::AddSprite("UI/Lang/TH", 96, 64, "TH");
    eng::Resources::AddSprite("UI/Lang/EN", 96, 64, "EN");
    eng::Resources::AddSprite("UI/Lang/Toggle_Off", 220, 90, "off");
    eng::Resources::AddSprite("UI/Lang/Toggle_On", 220, 90, "on");
    eng::Resources::SetLook("UI/Lang/Toggle_On", ChosenLook());  // the language picked now
    eng::World::RegisterScene("LoginScene", [](eng::Scene&) {
        AddCamera();
        auto* langCanvas = NewCanvas("LanguageCanvas", 50);
        // Created first because both builders take it: BuildLogin binds the language button to it
        // and BuildLanguagePanel hangs the panel under its object.
        auto* lang = Fill("LanguageSetup", &langCanvas->transform())->AddComponent<LanguageSetup>();
        BuildLogin(lang);
        BuildLanguagePanel(lang);
    });
}
