/*
 * Types tutorial dialogue out element by element, steps through it on taps and moves the box about
 * the screen. PlayConver copies the lines into a ConverData, then PlayConverRoutine starts
 * PlayConversation for one line after another and waits on isReady between them. Button presses
 * and BoxTapCatcher both go on through Next, where isPlaying decides whether the press finishes
 * the line through Skip or releases the waiting routine. The interactable flags of the button and
 * the group tell the tap handling, LineComplete and Update whether the box is a way on.
 */
#include "game/Tutorial/ConversationBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Main/GlobalSettings.h"
#include "game/Tutorial/ConverData.h"
#include "game/Utility/SoundController.h"
#include "game/Utility/UtilityScript.h"

namespace {

// The step mark beats while the line waits, so that it reads as the way on.
constexpr float kPulseRate = 5.0f;    // radians per second
// The scale swings between 0.82 and 1.18, one full beat taking about 1.26 seconds at the rate
// above.
constexpr float kPulseDepth = 0.18f;  // of its size
constexpr float kWaitingMarkAlpha = 0.3f;

// Splits a line into tags ("<" up to the next ">") and single characters (whole UTF-8 code
// points, so Thai text types one letter at a time).
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A '<' with no '>' after it takes the rest of the text as one tag: "a<b" gives "a"
            // and "<b".
            size_t close = text.find('>', i);
            size_t end = close == std::string::npos ? text.size() : close + 1;
            out.push_back(text.substr(i, end - i));
            i = end;
            continue;
        }
        size_t start = i;
        // DecodeUtf8 moves i past the code point, so the bytes from start to i make one token; the
        // loop relies on that advance to end.
        eng::DecodeUtf8(text, i);
        out.push_back(text.substr(start, i - start));
    }
    return out;
}

bool IsTag(const std::string& token) { return !token.empty() && token[0] == '<'; }

}  // namespace

bool ConversationBox::IsCommand(const std::string& line) {
    // The size test comes first because front and back may not be called on an empty string.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The box shows the elements joined so far, so each one carries its own opening and closing tags
// and a half-typed line never shows an open tag. "<color=red>ab</color>c" gives
// "<color=red>a</color>", "<color=red>b</color>" and "c".
std::vector<std::string> ConversationBox::TextCompile(const std::string& text) {
    std::vector<std::string> elements;
    std::string prefix;
    for (const std::string& token : Tokens(text)) {
        if (!IsTag(token)) {
            elements.push_back(prefix + token);
            continue;
        }
        if (token.find("</") == std::string::npos) {
            prefix += token;
            continue;
        }
        std::string name;
        for (char c : token)
            if (c != '/') name += c;
        // An opening colour tag carries a value, so "<color>" is cut to "<color", which is found
        // inside "<color=red>".
        if (name.find("color") != std::string::npos) name = name.substr(0, 6);
        // Goes back from the newest element and stops at the first without the tag, so plain text
        // before the coloured or styled run gets no closing tag.
        for (size_t k = elements.size(); k-- > 0;) {
            if (elements[k].find(name) == std::string::npos) break;
            elements[k] += token;
        }
        prefix.clear();
    }
    return elements;
}

eng::Routine ConversationBox::PlayConver(std::vector<std::string> converList, std::vector<int> charanum) {
    ConverData data(static_cast<int>(converList.size()));
    const bool thai = GlobalSettings::lang == "TH";
    for (size_t i = 0; i < converList.size(); ++i) {
        data.conver[i] = thai ? UtilityScript::SetThai(converList[i]) : converList[i];
        // A line without a speaker index keeps -1, for which PlayConversation leaves the current
        // picture up.
        if (i < charanum.size()) data.charalist[i] = charanum[i];
    }
    co_await PlayConverRoutine(std::move(data));
}

eng::Routine ConversationBox::PlayConverRoutine(ConverData data) {
    SetShow(true);
    std::string endCommand;
    size_t count = data.conver.size();
    // A closing command is not typed: {"A", "B", "[WAIT]"} plays two lines, and the command acts
    // once B has been stepped past.
    if (count > 0 && IsCommand(data.conver.back())) {
        endCommand = data.conver.back();
        --count;
    }
    for (size_t i = 0; i < count; ++i) {
        // Must be cleared before the line starts: the press that ended the previous line left it
        // true, and the wait below would end at once.
        isReady = false;
        curRoutine = StartCoroutine(PlayConversation(data.conver[i], data.charalist[i]));
        while (!isReady) co_await eng::NextFrame();
    }
    if (endCommand.empty()) {
        isPlaying = false;
        if (stepImg) stepImg->SetActive(true);
        SetShow(false);
    } else if (endCommand == "[WAIT]") {
        // The text stays up, but with the group not interactable LineComplete is false and Update
        // fades the step mark.
        if (converGroup) {
            converGroup->interactable = false;
            converGroup->blocksRaycasts = false;
        }
    }
}

eng::Routine ConversationBox::PlayConversation(std::string text, int charID) {
    curText = text;
    curTextArray = TextCompile(text);
    if (!charaSprite.empty() && charaSprite[0] && charID >= 0 && charID < static_cast<int>(charaParts.size()))
        charaSprite[0]->sprite = charaParts[static_cast<size_t>(charID)];
    isPlaying = true;
    if (stepImg) stepImg->SetActive(false);
    std::string shown;
    if (converText) converText->text = shown;
    // The loop is suspended between elements, so it runs over its own copy, which a change to
    // curTextArray cannot disturb.
    const std::vector<std::string> elements = curTextArray;
    for (const std::string& element : elements) {
        shown += element;
        if (converText) converText->text = shown;
        if (!isPlaying) {
            if (converText) converText->text = curText;
            co_return;
        }
        co_await eng::WaitSeconds(textSpeed);
    }
    isPlaying = false;
    if (stepImg) stepImg->SetActive(true);
}

void ConversationBox::Next() {
    if (SoundController::instance) SoundController::instance->PlaySfx("Button2");
    if (isPlaying) Skip();
    else isReady = true;
}

// A stopped routine never reaches its closing lines, so the end state is set here as well. isReady
// is left alone, so it takes another press to leave the line.
void ConversationBox::Skip() {
    curRoutine.Stop();
    isPlaying = false;
    if (stepImg) stepImg->SetActive(true);
    if (converText) converText->text = curText;
}

void ConversationBox::SetShow(bool isShow) {
    UtilityScript::SetCanvasActive(converGroup, isShow, false);
    for (auto& obj : hideList)
        if (obj) obj->SetActive(!isShow);
    if (stepBtn) stepBtn->interactable = isShow;
}

void ConversationBox::SetPos(eng::Transform* refPos) {
    if (!refPos) return;
    eng::Vec3 screen = refPos->position();
    auto* rect = refPos->gameObject()->GetComponent<eng::RectTransform>();
    if (rect && rect->canvas()) {
        // A guide just switched on has not been laid out yet.
        rect->Sync();
        screen = refPos->position();
    } else {
        if (eng::Camera* cam = eng::Camera::main()) screen = cam->WorldToScreenPoint(refPos->position());
    }
    // Both branches end in screen pixels, which are written straight to the box's position; only
    // its own depth is kept.
    eng::Vec3 at = transform().position();
    transform().SetPosition({screen.x, screen.y, at.z});
}

namespace {

float Overlap(const eng::Rect& a, const eng::Rect& b) {
    // Spans of 0 to 100 and 60 to 160 share 40 pixels; spans that lie apart give a negative
    // number, which the test below turns into zero.
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 1 && h > 1 ? w * h : 0;  // edges that touch lie over nothing
}

}  // namespace

void ConversationBox::PlaceClearOf(const std::vector<eng::Rect>& keep) {
    auto* rt = eng::RectOf(gameObject());
    rt->Sync();
    const eng::Rect now = rt->screenRect();
    const float sw = static_cast<float>(eng::Screen::width()), sh = static_cast<float>(eng::Screen::height());
    // A box with no size, or larger than the screen, has no place where it is wholly visible, so
    // it stays where it is.
    if (now.w <= 0 || now.h <= 0 || now.w > sw || now.h > sh) return;
    auto over = [&](eng::Vec2 c) {
        const eng::Rect r{c.x - now.w * 0.5f, c.y - now.h * 0.5f, now.w, now.h};
        float sum = 0;
        for (const eng::Rect& k : keep) sum += Overlap(r, k);
        return sum;
    };
    const eng::Vec2 home = now.Center();
    if (over(home) == 0) return;
    // Whole on the screen.
    const float x0 = now.w * 0.5f, x1 = std::max(x0, sw - now.w * 0.5f);
    const float y0 = now.h * 0.5f, y1 = std::max(y0, sh - now.h * 0.5f);
    auto inside = [&](eng::Vec2 c) { return eng::Vec2{std::clamp(c.x, x0, x1), std::clamp(c.y, y0, y1)}; };
    // Nudged just off each thing to keep, or anywhere on a grid of the screen.
    std::vector<eng::Vec2> tries;
    const float gap = 2;
    for (const eng::Rect& k : keep) {
        // For a box 200 wide and a thing starting at x 300 the centre becomes 300 - 2 - 100 = 198,
        // so the box ends at 298.
        tries.push_back({k.x - gap - now.w * 0.5f, home.y});
        tries.push_back({k.x + k.w + gap + now.w * 0.5f, home.y});
        tries.push_back({home.x, k.y - gap - now.h * 0.5f});
        tries.push_back({home.x, k.y + k.h + gap + now.h * 0.5f});
    }
    constexpr int kRows = 36;
    // Four columns with 37 heights each, from the lowest whole position to the highest.
    for (float x : {home.x, sw * 0.5f, x0, x1})
        for (int i = 0; i <= kRows; ++i) tries.push_back({x, y0 + (y1 - y0) * static_cast<float>(i) / kRows});
    eng::Vec2 best = home;
    // With a distance of zero to beat, a place that covers just as much as home never wins; the
    // box moves only to cover less. Squared distances are enough to compare.
    float bestOver = over(home), bestDist = 0;
    for (eng::Vec2 t : tries) {
        const eng::Vec2 c = inside(t);
        const float o = over(c);
        const float dx = c.x - home.x, dy = c.y - home.y;
        const float dist = dx * dx + dy * dy;
        if (o < bestOver || (o == bestOver && dist < bestDist)) {
            best = c;
            bestOver = o;
            bestDist = dist;
        }
    }
    const eng::Vec3 at = transform().position();
    // The shift between centres is added to the position, so the result holds wherever the pivot
    // lies in the box.
    const eng::Vec2 by = best - home;
    transform().SetPosition({at.x + by.x, at.y + by.y, at.z});
}

// isReady is tested too because it stays true from the press until the routine starts the next
// line.
bool ConversationBox::LineComplete() const {
    return converGroup && converGroup->interactable && !isPlaying && !isReady && stepBtn && stepBtn->interactable;
}

void ConversationBox::Update() {
    if (!stepImg || !stepImg->activeInHierarchy()) return;
    const float k = LineComplete() ? 1 + kPulseDepth * std::sin(eng::Time::time() * kPulseRate) : 1;
    stepImg->transform().SetLocalScale({k, k, 1});
    // Left up by a wait, or its button switched off while the lesson waits on the player's move,
    // the box is no way on: its mark fades so the player looks for the cue.
    if (auto* img = stepImg->GetComponent<eng::Image>()) {
        const bool waitsElsewhere = (converGroup && !converGroup->interactable) || (stepBtn && !stepBtn->interactable);
        const float a = waitsElsewhere ? kWaitingMarkAlpha : 1.0f;
        if (img->color.a != a) img->color.a = a;
    }
}

void ConversationBox::TakeTapsFrom(eng::GameObject* blocker) {
    if (!blocker) return;
    auto* catcher = blocker->GetComponent<BoxTapCatcher>();
    // An existing catcher is reused and pointed at this box, so repeated calls don't leave two
    // catchers that each run Next on one tap.
    if (!catcher) catcher = blocker->AddComponent<BoxTapCatcher>();
    catcher->box = this;
}

void BoxTapCatcher::OnMouseDown() {
    if (!box || !box->stepBtn || !box->stepBtn->interactable) return;
    // A box put out of sight (a panel has the screen) has no line to go on with.
    if (!eng::GroupsBlockRaycasts(*box->gameObject())) return;
    // A press on the box itself is the step button's, one on a panel's control the control's.
    eng::GameObject* ui = eng::EventSystem::RaycastAt(eng::Input::mousePosition().xy());
    // Climbs from the object hit to the root, since the hit may be a child of the box or of a
    // control. Without this, one press could run Next twice, finishing a line and stepping past it
    // unread.
    for (eng::GameObject* g = ui; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (g == box->gameObject() || g->GetComponent<eng::Selectable>()) return;
    box->Next();
}

void BoxTapCatcher::OnPointerClick(eng::PointerEvent&) {
    if (box && box->stepBtn && box->stepBtn->interactable) box->Next();
}

// The group is not touched, so the box stays visible. The mark's state lasts only until the next
// line is typed, as PlayConversation switches it off and on again, while the button's holds until
// the next SetBoxState or SetShow.
void ConversationBox::SetBoxState(bool state) {
    if (stepBtn) stepBtn->interactable = state;
    if (stepImg) stepImg->SetActive(state);
}

const eng::MethodTable* ConversationBox::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("Next", &ConversationBox::Next)
                                          .Method("SetShow", &ConversationBox::SetShow)
                                          .Method("SetBoxState", &ConversationBox::SetBoxState);
    return &t;
}

void ConversationBox::RemapCopy(const eng::CopyMap& m) {
    // Takes the members that refer to other objects and the routine handle; charaParts and the
    // plain values are not passed.
    m(converGroup, converText, stepBtn, stepImg, hideList, charaSprite, curRoutine);
}

void BoxTapCatcher::RemapCopy(const eng::CopyMap& m) {
    m(box);
}
