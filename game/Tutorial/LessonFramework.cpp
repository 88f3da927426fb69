/*
 * Plays a stage's scripted lesson as a chain of coroutines. Start picks the guides of the stage
 * and StartTutorial launches the lesson by name. RunLesson then takes its steps in order: the ops
 * before, the spoken lines, the ops after. Waits for a press share one flag, isWaiting, which
 * Proceed clears, so they must run one at a time. Steps hand state on through targetGuide, conver,
 * charanum and refObj, while Update keeps the conversation box off what the player needs to see.
 * The lesson namespace near the end builds the ops that the step tables are written in.
 */
#include "game/Tutorial/LessonFramework.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/render.h"
#include "engine/core/ui.h"
#include "engine/core/world.h"
#include "game/Gameplay/CookingVessel.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/GameplayComponent.h"
#include "game/Gameplay/IngameRecipe.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Gameplay/StallController.h"
#include "game/Gameplay/StallDef.h"
#include "game/Main/GameSystem.h"
#include "game/Main/GameUIControl.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Tutorial/ConversationBox.h"
#include "game/Tutorial/LessonCue.h"
#include "game/Tutorial/TutorialRef.h"

namespace {
// Stages 0 to 9 can be started by name. A book entry for stage 10 is only logged by LessonMethods
// until this is raised, since the coroutines are template instances made for each number below it.
constexpr int kMostStages = 10;
}  // namespace

// The English text stays empty, so inEN must be false: ConversationOf then drops the line from an
// English run instead of saying a blank one.
LessonLine LessonLine::TH(int speaker, std::string line) {
    LessonLine l(speaker, std::move(line), "");
    l.inEN = false;
    return l;
}

LessonLine LessonLine::EN(int speaker, std::string line) {
    LessonLine l(speaker, "", std::move(line));
    l.inTH = false;
    return l;
}

// Lets the two languages differ in length and speakers: three Thai and two English lines give five
// entries, of which ConversationOf takes three or two. Lines set earlier are replaced. It works on
// a temporary step and moves it out, so it can end a chain inside a table.
LessonStep LessonStep::SayEach(const std::vector<SaidLine>& th, const std::vector<SaidLine>& en) && {
    lines.clear();
    for (const SaidLine& l : th) lines.push_back(LessonLine::TH(l.speaker, l.line));
    for (const SaidLine& l : en) lines.push_back(LessonLine::EN(l.speaker, l.line));
    return std::move(*this);
}

// The stage number is the index of the child of guideGroup that holds its guides. When there is
// none, this returns before cue and the guide lists are filled, so later code has to test cue for
// null and check each index.
void LessonFramework::Start() {
    if (fieldBlocker) fieldCol = fieldBlocker->GetComponent<eng::Collider2D>();
    selStage = GlobalSettings::stageID;
    reference = nullptr;
    if (guideGroup && selStage >= 0 && selStage < guideGroup->childCount())
        reference = guideGroup->GetChild(selStage)->gameObject()->GetComponent<TutorialRef>();
    if (!reference) {
        eng::Log("No lesson guides for stage " + std::to_string(selStage));
        return;
    }
    cue = LessonCue::Of(converBox);
    guideObj = reference->GetGuideObject();
    guideCount = static_cast<int>(guideObj.size());
    refObj = reference->refObj;
}

// The order matters to a derived lesson: OnStartTutorial runs before the colliders of the play
// group are switched off, OnLessonReady after it, so a collider opened in OnLessonReady is not
// closed again here.
void LessonFramework::StartTutorial(eng::Transform* playGroup) {
    OnStartTutorial(playGroup);
    if (playGroup)
        for (eng::Collider2D* col : playGroup->gameObject()->GetComponentsInChildren<eng::Collider2D>())
            col->SetEnabled(false);
    if (GameCustomer::instance) GameCustomer::instance->SetStop(false);
    if (reference) reference->gameObject()->SetActive(true);
    OnLessonReady();
    // For stage 3 this gives "SetTutorial3" when the language is "TH" and "SetTutorial3EN" when it
    // is "EN". The names must match those that AddLessons registers.
    std::string name = "SetTutorial" + std::to_string(GlobalSettings::stageID);
    if (GlobalSettings::lang != "TH") name += GlobalSettings::lang;
    if (StartCoroutine(name)) return;
    // A stage the stall has no lesson for (pad thai's stage 1) is played instead: nothing here
    // would ever call a customer or finish.
    eng::Log("No lesson " + name + ": playing the stage");
    if (GameSystem::instance) GameSystem::instance->GotoScene(PlayScene());
}

// Says what conver and charanum hold, so both must be filled before the call. The blocker is up
// exactly as long as the box talks.
eng::Routine LessonFramework::PlayConver() {
    // A line said while paused speaks of the paused screen.
    if (PauseUp()) {
        // Clears aside as well, so Update goes on placing the box during the pause instead of
        // returning early. The box is moved at once, before the line starts, not a frame later.
        StepAside(false);
        KeepBoxOff(PauseShows());
    }
    if (blocker) blocker->SetActive(true);
    if (converBox) converBox->TakeTapsFrom(blocker);
    if (converBox) co_await converBox->PlayConver(conver, charanum);
    if (blocker) blocker->SetActive(false);
}

// Null for an index out of range, which lets -1 in a step stand for no guide.
eng::GameObject* LessonFramework::Guide(int index) const {
    if (index < 0 || index >= static_cast<int>(guideObj.size())) return nullptr;
    return guideObj[static_cast<size_t>(index)];
}

// Makes one guide the current one. An unknown index changes nothing, so the guide before it stays
// up. The old guide goes off before the new one comes on, so naming the same guide twice in a row
// still leaves it showing.
void LessonFramework::SetGuideActive(int index) {
    eng::GameObject* guide = Guide(index);
    if (!guide) {
        eng::Log("No guide " + std::to_string(index));
        return;
    }
    if (blocker) blocker->SetActive(false);
    if (fieldBlocker) fieldBlocker->SetActive(true);
    if (targetGuide) targetGuide->SetActive(false);
    if (cue) cue->Hide();
    guide->SetActive(true);
    targetGuide = guide;
    // The guide marks its place; a hand comes only with the wait for the player's move (the
    // cue's), so a hand shown while a line still waits for the step is not taken for the way on.
    if (auto* ref = guide->GetComponent<TutorialRef>())
        for (auto& pointer : ref->refObj) {
            // The pointers are hidden only when there is a cue to stand in for them. Without one
            // they stay, moved onto the screen.
            LessonCue::KeepOnScreen(pointer.get());
            if (cue && pointer) pointer->SetActive(false);
        }
    // KeepBoxOff sees this move on its next run, because the box is no longer where it left it,
    // and takes the new place as home.
    if (converBox)
        if (auto* ref = guide->GetComponent<TutorialRef>()) converBox->SetPos(ref->GetRefPos());
}

// The guide is put away through its TutorialRef and targetGuide still points at it, so a
// WaitForProceed that follows knows which guide to open again.
void LessonFramework::SetHideGuide() {
    if (fieldBlocker) fieldBlocker->SetActive(false);
    if (targetGuide)
        if (auto* ref = targetGuide->GetComponent<TutorialRef>()) ref->SetRefActive(false);
    if (converBox) converBox->SetShow(false);
}

// Unlike SetHideGuide this switches the guide object itself off. CueOnGuide then finds it inactive
// and shows no hand while the lesson waits for the game.
void LessonFramework::CallCustomer(int slot, std::vector<int> menu) {
    if (converBox) converBox->SetShow(false);
    CreateFixRequest(slot, menu);
    if (cue) cue->Hide();
    if (targetGuide) targetGuide->SetActive(false);
    if (fieldBlocker) fieldBlocker->SetActive(false);
}

void LessonFramework::CreateFixRequest(int slot, const std::vector<int>& menu) {
    if (stall) {
        stall->CreateFixRequest(slot, menu);
        return;
    }
    eng::Log("No customer for place " + std::to_string(slot) + ": the stall sends none");
}

// Ends when Proceed clears isWaiting, whichever listener called it. With no current guide it still
// waits, but sets up no listener of its own.
eng::Routine LessonFramework::WaitForProceed() {
    if (targetGuide) {
        // One listener per guide, however often it is waited on; a guide hidden before has had
        // its collider switched off, and a wait on a collider that is off would never end.
        auto* listener = targetGuide->GetComponent<InteractListener>();
        if (!listener) listener = targetGuide->AddComponent<InteractListener>();
        // This handler stays on the guide after the wait. A later press then only clears a flag
        // that is already clear, unless another wait is running, which is why WaitForAction
        // switches the guide's collider off.
        listener->onMouseDown = [this](InteractListener* self) { Proceed(self); };
        if (auto* ref = targetGuide->GetComponent<TutorialRef>())
            if (eng::Collider2D* col = ref->Collider()) col->SetEnabled(true);
    }
    ShowCue(targetGuide, nullptr);
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = false;
    isWaiting = true;
    while (isWaiting) co_await eng::EndOfFrame();
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = true;
    if (cue) cue->Hide();
}

// The first argument is where the hand ends and the second where it starts, the reverse of
// LessonCue::Drag. Without a start the cue is a tap. A target that is missing or inactive hides
// the cue, so no hand points at something out of sight.
void LessonFramework::ShowCue(eng::GameObject* on, eng::GameObject* from) {
    if (!cue) return;
    if (!on || !on->activeInHierarchy()) {
        cue->Hide();
        return;
    }
    // A guide's own pointers are already hidden by SetGuideActive: the cue's hand stands for them.
    if (from) cue->Drag(from, on);
    else cue->Tap(on);
}

void LessonFramework::Proceed(InteractListener*) {
    // A press on the pause panel reaches the world beneath it too: it is no step of the lesson.
    if (PauseUp()) return;
    // The waiting coroutine sees this at its next end of frame, so two presses within one frame
    // count as one.
    isWaiting = false;
}

// Any missing link, such as a scene without a GameplayComponent, counts as not paused.
bool LessonFramework::PauseUp() const {
    GameplayComponent* play = GameplayComponent::main.get();
    return play && play->ui && play->ui->blockBG && play->ui->blockBG->activeInHierarchy();
}

namespace {

// An object counts as under itself, and a null object is under nothing.
bool Under(const eng::GameObject* go, const eng::GameObject* root) {
    for (const eng::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// r cut to the masks it is drawn inside; false when nothing of it is left.
bool Unmasked(const eng::GameObject& go, eng::Rect& r) {
    // Starts at the parent, so a mask on the object itself does not cut it. Nested masks are
    // applied one after another, each to what the last one left.
    for (const eng::Transform* t = go.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject()->GetComponent<eng::RectMask2D>()) continue;
        const eng::Rect m = eng::RectOf(t->gameObject())->screenRect();
        const float x0 = std::max(r.x, m.x), y0 = std::max(r.y, m.y);
        const float x1 = std::min(r.x + r.w, m.x + m.w), y1 = std::min(r.y + r.h, m.y + m.h);
        // A rect from x 0 to 100 in a mask from 60 to 200 is cut to 60 to 100. One that ends
        // exactly at 60 only touches the mask and counts as gone.
        if (x1 <= x0 || y1 <= y0) return false;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return true;
}

// The display's score, hearts and coins with a little room round them, while the display shows.
std::vector<eng::Rect> CountersShown(GameUIControl* ui) {
    std::vector<eng::Rect> out;
    if (!ui || !ui->selfCanvas || ui->selfCanvas->alpha < 0.5f) return out;
    // The margin grows with the screen: 18 pixels on each side at a height of 1080.
    const float room = static_cast<float>(eng::Screen::height()) / 60;
    for (eng::Text* t : {ui->scoreTxt, ui->heartTxt, ui->moneyTxt}) {
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        // The rect of the text's parent is kept clear, not just that of the text. A text without a
        // parent stands for itself.
        eng::Transform* row = t->transform().parent() ? t->transform().parent() : &t->transform();
        const eng::Rect r = eng::RectOf(row->gameObject())->screenRect();
        out.push_back({r.x - room, r.y - room, r.w + 2 * room, r.h + 2 * room});
    }
    return out;
}

eng::Rect ScreenRectOfSprite(const eng::SpriteRenderer& sr) {
    const eng::Vec2 size = sr.DrawSize();
    const eng::Vec3 s = sr.transform().lossyScale(), p = sr.transform().position();
    // Mirrored sprites have a negative scale, so its size alone is used: a 2 by 1 sprite scaled by
    // (-3, 3) measures 6 by 3. Rotation is not taken into account.
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    const eng::Vec3 a = cam->WorldToScreenPoint({p.x - w / 2, p.y - h / 2, 0});
    const eng::Vec3 b = cam->WorldToScreenPoint({p.x + w / 2, p.y + h / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

// Lists the screen rects the box must not cover while the pause panel is up. It is empty when the
// game is not paused.
std::vector<eng::Rect> LessonFramework::PauseShows() const {
    std::vector<eng::Rect> out;
    if (!PauseUp()) return out;
    eng::GameObject* panel = GameplayComponent::main->ui->blockBG;
    IngameRecipe* book = panel->GetComponentInChildren<IngameRecipe>();
    eng::GameObject* page = book && book->selfCanvas ? book->selfCanvas->gameObject() : nullptr;
    // The open book stands over the whole panel.
    const bool bookOpen = page && page->activeInHierarchy() && eng::GroupAlpha(*page) > 0.01f;
    eng::GameObject* shown = bookOpen ? page : panel;
    const float screen = static_cast<float>(eng::Screen::width()) * static_cast<float>(eng::Screen::height());
    for (eng::Graphic* g : shown->GetComponentsInChildren<eng::Graphic>()) {
        eng::GameObject* go = g->gameObject();
        // A closed book can still be active and merely faded out, so while it is closed its
        // graphics are left out by their place under the page, not by whether they are active.
        if (!g->enabled() || (!bookOpen && page && Under(go, page))) continue;
        // Shades and backdrops: the words and pictures lie on them.
        if (g->color.a * eng::GroupAlpha(*go) < 0.5f) continue;
        eng::Rect r = eng::RectOf(go)->screenRect();
        // Anything over a quarter of the screen counts as a backdrop: 518400 pixels at 1920 by
        // 1080. The size is tested before masking, and Unmasked then cuts r in place, so only the
        // visible part is kept.
        if (r.w * r.h > 0.25f * screen || !Unmasked(*go, r)) continue;
        out.push_back(r);
    }
    // The display's counters stay in sight beside the panel.
    const std::vector<eng::Rect> counters = CountersShown(GameplayComponent::main->ui);
    out.insert(out.end(), counters.begin(), counters.end());
    return out;
}

// The same list for normal play: counters, customers with their bubbles, the current guide and
// both ends of the cue.
std::vector<eng::Rect> LessonFramework::PlayShows() const {
    GameplayComponent* play = GameplayComponent::main.get();
    std::vector<eng::Rect> out = CountersShown(play ? play->ui : nullptr);
    if (GameCustomer::instance)
        for (CustomerContoller* c : GameCustomer::instance->customer) {
            // Waiting for its dishes, or holding up the money it pays with.
            const bool bubble = c && c->reqBox && c->reqBox->boxBG && c->reqBox->boxBG->gameObject()->activeInHierarchy();
            // A customer with neither an order nor a bubble is skipped, body included, so the box
            // may cover it.
            if (!c || (!c->hasMenu && !bubble)) continue;
            if (eng::GameObject* body = c->customerObj.get(); body && body->activeInHierarchy())
                for (eng::SpriteRenderer* sr : body->GetComponentsInChildren<eng::SpriteRenderer>())
                    if (sr->sprite && sr->color.a > 0.5f) out.push_back(ScreenRectOfSprite(*sr));
            if (bubble) out.push_back(ScreenRectOfSprite(*c->reqBox->boxBG));
        }
    if (targetGuide && targetGuide->activeInHierarchy()) out.push_back(LessonCue::ScreenRectOf(targetGuide));
    // A ring-only mark is not Showing and adds nothing here. RunThen puts such marks on
    // targetGuide, whose rect has just been added.
    if (cue && cue->Showing()) {
        out.push_back(cue->TargetRect());
        if (cue->drag) out.push_back(cue->SourceRect());
    }
    return out;
}

// Fades the box's parent layer out or in through a CanvasGroup, added on first use, instead of
// switching objects off. Its raycasts go with it, so the unseen layer takes no presses meant for
// the pause panel.
void LessonFramework::StepAside(bool on) {
    aside = on;
    eng::Transform* layer = converBox ? converBox->transform().parent() : nullptr;
    if (!layer) return;
    auto* group = layer->gameObject()->GetComponent<eng::CanvasGroup>();
    if (!group) group = layer->gameObject()->AddComponent<eng::CanvasGroup>();
    group->alpha = on ? 0.f : 1.f;
    group->interactable = !on;
    group->blocksRaycasts = !on;
}

// Moves the box off the given rects without losing the place the lesson gave it. boxHome is that
// place and boxMovedTo the spot chosen here. A box found more than 0.01 away from boxMovedTo was
// moved by someone else, and its position becomes the new home.
void LessonFramework::KeepBoxOff(const std::vector<eng::Rect>& keep) {
    if (!converBox) return;
    eng::Transform& t = converBox->transform();
    // Moved by the lesson meanwhile: that is where it belongs now.
    if (!boxMoved || eng::Vec3::Distance(t.position(), boxMovedTo) > 0.01f) {
        boxHome = t.position();
        boxMoved = false;
    }
    // Where it stands lies over nothing: it stays, so that it does not come and go.
    const eng::Vec3 now = t.position();
    // A trial from the present spot: if the box does not move, it was clear already and nothing
    // else changes.
    converBox->PlaceClearOf(keep);
    if (eng::Vec3::Distance(t.position(), now) <= 0.01f) return;
    // The search starts again from home, so that shifts do not add up from frame to frame and
    // carry the box ever further away.
    t.SetPosition(boxHome);
    converBox->PlaceClearOf(keep);
    boxMovedTo = t.position();
    boxMoved = true;
}

void LessonFramework::Update() {
    const bool up = PauseUp();
    // Acts only when the pause state changes. A line said during the pause brings the layer back
    // through PlayConver, and doing this every frame would hide it again.
    if (up != pauseWasUp) {
        StepAside(up);
        // Back where the lesson put it once the pause panel is gone.
        if (!up && boxMoved && converBox) {
            converBox->transform().SetPosition(boxHome);
            boxMoved = false;
        }
    }
    pauseWasUp = up;
    if (up && aside) return;  // out of sight
    KeepBoxOff(up ? PauseShows() : PlayShows());
}

// Waits for a press on a real game object, borrowing its press handler for the time of the wait,
// and then runs the object's own tap. Without a listener it logs and returns at once, so the
// lesson goes on instead of hanging.
eng::Routine LessonFramework::WaitForAction(eng::GameObject* target) {
    auto* listener = target ? target->GetComponent<InteractListener>() : nullptr;
    if (!listener) {
        eng::Log("Nothing to press for the lesson");
        co_return;
    }
    if (fieldCol) fieldCol->SetEnabled(false);
    // A guide waited on earlier still has its Proceed handler, and a press on it would end this
    // wait too.
    if (targetGuide)
        if (auto* ref = targetGuide->GetComponent<TutorialRef>())
            if (eng::Collider2D* col = ref->Collider()) col->SetEnabled(false);
    listener->SetCollider(true);
    ShowCue(target, nullptr);
    // The object's own handler lives only in this local until the wait is over, so the object does
    // nothing else when pressed meanwhile.
    auto ownPress = std::move(listener->onMouseDown);
    listener->onMouseDown = [this](InteractListener* self) { Proceed(self); };
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = false;
    isWaiting = true;
    while (isWaiting) co_await eng::EndOfFrame();
    if (converBox && converBox->stepBtn) converBox->stepBtn->interactable = true;
    // Off before the tap is run, so that the release of this press reaches nothing: the
    // object acts once.
    listener->SetCollider(false);
    if (cue) cue->Hide();
    if (fieldCol) fieldCol->SetEnabled(true);
    // Its own press back, so that the object works as before once the lesson opens it again.
    listener->onMouseDown = std::move(ownPress);
    // Comes last, with the handler back and the colliders set, so whatever the tap changes on the
    // object is not undone here.
    if (listener->onTap) listener->onTap(listener);
}

// The stall's definition decides which count follows. Without one it is simply the next number, so
// stage 2 gives 3.
int LessonFramework::NextTutorialCount(int stall, int stage) {
    const StallDef* def = StallDef::Get(stall);
    return def ? def->NextLessonCount(stage) : stage + 1;
}

void LessonFramework::FinishTutorial() {
    auto* profile = PlayerData::instance.get();
    auto* scenes = GameSystem::instance.get();
    const int count = profile ? profile->GetStageTutorial() : 0;
    // A lesson at or beyond the stored count is new: with a count of 2, finishing stage 2 updates
    // the profile and goes on to play, while repeating stage 1 returns to the selection. Without a
    // profile the count is 0, so the lesson leads to play and nothing is stored.
    if (selStage >= count) {
        if (profile) profile->UpdateTutorial(NextTutorialCount(GlobalSettings::stageSel, selStage));
        if (scenes) scenes->GotoScene(PlayScene());
    } else if (scenes) {
        scenes->GotoScene("SelectScene");
    }
}

void LessonFramework::SetTestTxt() {
    ++skipCount;
    conver = {"TEST" + std::to_string(skipCount), "[WAIT]"};
    charanum = {0, 0};
}

// Takes the running scene's name, or curStage when there is no scene, and drops the ending:
// "Cafe_Tutorial" gives "Cafe". A name without that ending is returned unchanged.
std::string LessonFramework::PlayScene() const {
    std::string name = gameObject() && gameObject()->scene() ? gameObject()->scene()->name : GlobalSettings::curStage;
    const std::string tail = "_Tutorial";
    if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
        name.erase(name.size() - tail.size());
    return name;
}

// An empty book, with which RunLesson and Remake return at once. It is static because callers keep
// the reference.
const LessonBook& LessonFramework::Lessons() const {
    static const LessonBook none;
    return none;
}

// The condition is tested before the first yield, so one that already holds costs no frame. It is
// taken by value and so lives as long as the coroutine.
eng::Routine LessonFramework::WaitUntil(std::function<bool()> cond) {
    while (!cond()) co_await eng::EndOfFrame();
}

// The op is taken by value because RunOp only refers to it, and this coroutine's copy outlasts the
// wait.
eng::Routine LessonFramework::RunCarried(eng::GameObject* from, eng::GameObject* to, LessonOp op) {
    ShowCue(to, from);
    co_await RunOp(op);
}

eng::Routine LessonFramework::WaitForCode(InteractListener* item, std::string code) {
    while (!item || item->selfText != code) co_await eng::EndOfFrame();
}

eng::Routine LessonFramework::WaitForCook(CookingVessel* vessel) {
    while (!vessel || vessel->state != VesselState::Done) co_await eng::EndOfFrame();
}

// True only for a customer that was found and has no open order. When the index leads to no
// customer the answer is false, not served.
bool LessonFramework::CustomerServed(int getter) const {
    InteractListener* item = RefAs<InteractListener>(getter);
    CustomerContoller* place = item ? item->GetComponentInParent<CustomerContoller>() : nullptr;
    return place && !place->hasMenu;
}

// Counts the portions of a dish still owed, where -1 marks a place not yet filled. An order of {A,
// B, A} with status {-1, -1, 0} gives 1 for A. The loop stops at the shorter of the two lists.
int LessonFramework::AwaitedCount(int getter, const std::string& dish) const {
    InteractListener* item = RefAs<InteractListener>(getter);
    CustomerContoller* place = item ? item->GetComponentInParent<CustomerContoller>() : nullptr;
    if (!place || !place->hasMenu) return 0;
    int n = 0;
    for (size_t i = 0; i < place->reqMenu.size() && i < place->menuStatus.size(); ++i)
        if (place->menuStatus[i] == -1 && place->reqMenu[i] == dish) ++n;
    return n;
}

// Holds until the dish is handed over. When the item no longer carries it, either the customer got
// it or it was lost, and a lost dish is made again by replaying steps first to last.
eng::Routine LessonFramework::WaitForServe(InteractListener* item, std::string dish, int getter, size_t first,
                                           size_t last) {
    // An order of several dishes is still waiting for the others once this one is in.
    const int awaited = AwaitedCount(getter, dish);
    auto cueServe = [this, item, getter] {
        if (cue && item && getter >= 0 && getter < static_cast<int>(refObj.size()))
            cue->Drag(item->gameObject(), refObj[static_cast<size_t>(getter)].get());
    };
    cueServe();
    while (true) {
        if (!item) co_return;
        if (item->selfText != dish) {
            // With two portions of the same dish owed, awaited is 2. After one is served the count
            // is 1 and the wait ends, though the order is still open. If it is still 2, the dish
            // went elsewhere.
            if (CustomerServed(getter) || AwaitedCount(getter, dish) < awaited) co_return;
            ++remakes;
            eng::Log("Lesson dish lost: making it again");
            co_await Remake(first, last);
            // Remake has put the last step's guide and box back up. Both must go again before the
            // hand shows the carry.
            SetHideGuide();
            cueServe();
            continue;
        }
        co_await eng::EndOfFrame();
    }
}

// With first 3 and last 5, steps 3 and 4 are run in full and step 5 is only said: its ops are left
// out because its wait is the one that called this. A last beyond the lesson's end remakes
// nothing.
eng::Routine LessonFramework::Remake(size_t first, size_t last) {
    const LessonBook& book = Lessons();
    auto it = book.find(selStage);
    if (it == book.end() || last >= it->second.size()) co_return;
    const Lesson& steps = it->second;
    const LessonLang lang = GlobalSettings::lang == "TH" ? LessonLang::TH : LessonLang::EN;
    for (size_t i = first; i < last; ++i) {
        for (const LessonOp& op : steps[i].before) co_await RunOp(op);
        co_await SayStep(steps[i], lang);
        co_await RunThen(steps[i]);
    }
    co_await SayStep(steps[last], lang);
    // Back in the step that was waiting: its cue again.
    CueOnGuide(steps[last]);
}

// A bad index, an empty slot and an object without a collider all give null, so callers need a
// single test.
eng::Collider2D* LessonFramework::RefCollider(int r) const {
    if (r < 0 || r >= static_cast<int>(refObj.size()) || !refObj[static_cast<size_t>(r)]) return nullptr;
    return refObj[static_cast<size_t>(r)]->GetComponent<eng::Collider2D>();
}

eng::Routine LessonFramework::RunLesson(int stage, LessonLang lang) {
    const LessonBook& book = Lessons();
    auto it = book.find(stage);
    if (it == book.end()) co_return;
    // Held by reference across every wait of the lesson, so the book must outlive the coroutine
    // and stay unchanged while it runs.
    const Lesson& steps = it->second;
    for (const LessonStep& step : steps) {
        // A step for the other language is passed over whole, its ops as well as its lines.
        if (step.only != LessonLang::Both && step.only != lang) continue;
        for (const LessonOp& op : step.before) co_await RunOp(op);
        co_await SayStep(step, lang);
        co_await RunThen(step);
    }
}

// Runs the ops that follow a step's lines and gives its waits a cue. Until and Run get the step's
// cue here, while a Proceed op shows its own in WaitForProceed.
eng::Routine LessonFramework::RunThen(const LessonStep& step) {
    for (const LessonOp& op : step.then) {
        // A step that names no guide cues only through its own waits.
        const bool waits = !op.quiet && (op.kind == LessonOp::Kind::Until || op.kind == LessonOp::Kind::Run);
        if (step.guide >= 0 && waits) CueOnGuide(step);
        // Tested anew for each op, so a guide hidden by an earlier op of the same step is not
        // marked.
        const bool watched = op.watch && step.guide >= 0 && cue && targetGuide && targetGuide->activeInHierarchy();
        if (watched) cue->Mark(targetGuide);
        co_await RunOp(op);
        // What a wait showed is done with.
        if ((waits || watched) && cue) cue->Hide();
    }
    // A quiet op can still show a cue of its own, as Quiet(Carry(...)) does. The loop leaves that
    // one up, and it ends here with the step.
    if (cue) cue->Hide();
}

// A step with dragFrom shows a carry from that guide to the current one. If dragFrom names no
// existing guide, the cue falls back to a tap.
void LessonFramework::CueOnGuide(const LessonStep& step) {
    // A wait after the customer was called (the guide hidden) waits on the game, not the player.
    if (!targetGuide || !targetGuide->activeInHierarchy()) {
        if (cue) cue->Hide();
        return;
    }
    ShowCue(targetGuide, step.dragFrom >= 0 ? Guide(step.dragFrom) : nullptr);
}

// Picks one language's lines with their speakers, which are paired by position, so both lists must
// be added to together.
Conversation ConversationOf(const LessonStep& step, LessonLang lang) {
    const bool thai = lang == LessonLang::TH;
    Conversation c;
    for (const LessonLine& line : step.lines) {
        if (thai ? !line.inTH : !line.inEN) continue;
        c.lines.push_back(thai ? line.th : line.en);
        c.speakers.push_back(thai ? line.thSpeaker : line.enSpeaker);
    }
    // Returns before "[WAIT]" is added, so a step with nothing to say in this language stays empty
    // and SayStep can skip the box.
    if (c.lines.empty()) return c;
    if (step.hold) {
        c.lines.push_back("[WAIT]");
        // An English run uses waitSpeakerEN when it is set (0 or more) and otherwise shares
        // waitSpeaker with the Thai one.
        c.speakers.push_back(!thai && step.waitSpeakerEN >= 0 ? step.waitSpeakerEN : step.waitSpeaker);
    }
    const std::vector<int>& extra = thai ? step.extraTH : step.extraEN;
    // These come after the speakers of the lines, so the speaker list can be longer than the line
    // list.
    c.speakers.insert(c.speakers.end(), extra.begin(), extra.end());
    return c;
}

// The guide comes up first, since it also sets where the box stands. A step without lines just
// shows its guide and leaves conver as it was.
eng::Routine LessonFramework::SayStep(const LessonStep& step, LessonLang lang) {
    if (step.guide >= 0) SetGuideActive(step.guide);
    Conversation said = ConversationOf(step, lang);
    if (said.lines.empty()) co_return;
    conver = std::move(said.lines);
    charanum = std::move(said.speakers);
    co_await PlayConver();
}

// The op is held by reference until its wait ends, so it must live in the book or in the caller's
// frame. A Do, Until or Run without its function does nothing and the lesson moves on.
eng::Routine LessonFramework::RunOp(const LessonOp& op) {
    switch (op.kind) {
        case LessonOp::Kind::Do:
            if (op.act) op.act(*this);
            break;
        case LessonOp::Kind::Until:
            if (op.test) co_await WaitUntil([this, &op] { return op.test(*this); });
            break;
        case LessonOp::Kind::Run:
            if (op.run) co_await op.run(*this);
            break;
        case LessonOp::Kind::Proceed:
            co_await WaitForProceed();
            break;
        case LessonOp::Kind::Call:
            CallCustomer(op.slot, op.menu);
            break;
        case LessonOp::Kind::HideGuide:
            SetHideGuide();
            break;
        case LessonOp::Kind::Finish:
            FinishTutorial();
            break;
    }
}

// Unfolds at compile time into one call of add for each stage number, because every named
// coroutine needs a member function of its own and the number can only reach it as a template
// argument.
template <size_t... N>
void LessonFramework::AddLessons(eng::MethodTable& t, const LessonBook& book, std::index_sequence<N...>) {
    auto add = [&](int n, eng::Routine (LessonFramework::*th)(), eng::Routine (LessonFramework::*en)()) {
        // A stage missing from the book gets no name, so StartCoroutine fails for it and
        // StartTutorial goes to the play scene.
        if (!book.count(n)) return;
        t.Coroutine("SetTutorial" + std::to_string(n), th);
        t.Coroutine("SetTutorial" + std::to_string(n) + "EN", en);
    };
    (add(static_cast<int>(N), &LessonFramework::LessonTH<static_cast<int>(N)>,
         &LessonFramework::LessonEN<static_cast<int>(N)>),
     ...);
}

// Extends base with the names of the lessons in the book. Stages outside 0 to kMostStages - 1 are
// reported here, when the table is built, and not first when a player picks them.
eng::MethodTable LessonFramework::LessonMethods(const eng::MethodTable* base, const LessonBook& book) {
    eng::MethodTable t(base);
    AddLessons(t, book, std::make_index_sequence<kMostStages>());
    for (const auto& entry : book)
        if (entry.first < 0 || entry.first >= kMostStages)
            eng::Log("Lesson for stage " + std::to_string(entry.first) + " can't be started by name");
    return t;
}

// Holds the shared methods only, built once on top of the component's own. The lessons' names are
// added by LessonMethods.
const eng::MethodTable* LessonFramework::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(eng::Component::Methods())
                                          .Method("SetGuideActive", &LessonFramework::SetGuideActive)
                                          .Method("SetHideGuide", &LessonFramework::SetHideGuide)
                                          .Method("Proceed", &LessonFramework::Proceed)
                                          .Method("FinishTutorial", &LessonFramework::FinishTutorial)
                                          .Coroutine("PlayConver", &LessonFramework::PlayConver)
                                          .Coroutine("WaitForProceed", &LessonFramework::WaitForProceed);
    return &t;
}

namespace lesson {

LessonOp Do(std::function<void(LessonFramework&)> act) {
    LessonOp op;
    op.kind = LessonOp::Kind::Do;
    op.act = std::move(act);
    return op;
}

LessonOp Until(std::function<bool(LessonFramework&)> test) {
    LessonOp op;
    op.kind = LessonOp::Kind::Until;
    op.test = std::move(test);
    return op;
}

LessonOp Run(std::function<eng::Routine(LessonFramework&)> run) {
    LessonOp op;
    op.kind = LessonOp::Kind::Run;
    op.run = std::move(run);
    return op;
}

// Handled by WaitForProceed, which waits on whichever guide is current when the op runs, so the op
// needs no index.
LessonOp TapGuide() {
    LessonOp op;
    op.kind = LessonOp::Kind::Proceed;
    return op;
}

LessonOp Call(int slot, std::vector<int> menu) {
    LessonOp op;
    op.kind = LessonOp::Kind::Call;
    op.slot = slot;
    op.menu = std::move(menu);
    return op;
}

LessonOp Hide() {
    LessonOp op;
    op.kind = LessonOp::Kind::HideGuide;
    return op;
}

LessonOp Finish() {
    LessonOp op;
    op.kind = LessonOp::Kind::Finish;
    return op;
}

// The object is looked up when the op runs, not when the table is built, because refObj is filled
// only in Start.
LessonOp Action(int r) {
    return Run([r](LessonFramework& l) -> eng::Routine {
        eng::GameObject* target =
            r >= 0 && r < static_cast<int>(l.refObj.size()) ? l.refObj[static_cast<size_t>(r)].get() : nullptr;
        return l.WaitForAction(target);
    });
}

LessonOp HideBox() {
    return Do([](LessonFramework& l) {
        if (l.converBox) l.converBox->SetShow(false);
    });
}

LessonOp HideGuideObject(int guide) {
    return Do([guide](LessonFramework& l) {
        if (eng::GameObject* g = l.Guide(guide)) g->SetActive(false);
    });
}

LessonOp GuideCollider(int guide, bool on) {
    return Do([guide, on](LessonFramework& l) {
        if (eng::GameObject* g = l.Guide(guide))
            if (auto* ref = g->GetComponent<TutorialRef>())
                if (eng::Collider2D* col = ref->Collider()) col->SetEnabled(on);
    });
}

LessonOp SetRefCollider(int r, bool on) {
    return Do([r, on](LessonFramework& l) {
        if (eng::Collider2D* col = l.RefCollider(r)) col->SetEnabled(on);
    });
}

// Waits for a referenced collider to go on or off. Waiting for off also shows a tap cue, which
// follows the customer's money once that appears.
LessonOp UntilRef(int r, bool enabled) {
    LessonOp until = Until([r, enabled](LessonFramework& l) {
        eng::Collider2D* col = l.RefCollider(r);
        // A missing collider counts as switched off, so a wait for off ends at once on it.
        return (col && col->enabled()) == enabled;
    });
    if (enabled) return until;
    // A customer's place goes off once the customer is paid: the money it shows is tapped, so
    // the cue stands on the money while it shows. It often shows only after the wait has begun
    // (the customer eats first): the cue moves onto it then.
    Pick moneyOrPlace = [r](LessonFramework& l) -> eng::GameObject* {
        eng::GameObject* place = RefObject(r)(l);
        // The watched object may be the place's item getter, a child of the customer.
        auto* customer = place ? place->GetComponentInParent<CustomerContoller>() : nullptr;
        eng::GameObject* money = customer && customer->reqBox ? customer->reqBox->moneyGroup : nullptr;
        return money && money->activeInHierarchy() ? money : place;
    };
    LessonOp follow = Until([until, moneyOrPlace](LessonFramework& l) {
        // Moves the cue only when its target differs, so the hand's motion is not started over
        // each frame. A cue that was hidden meanwhile is left hidden.
        if (l.cue && l.cue->Showing())
            if (eng::GameObject* on = moneyOrPlace(l); on && l.cue->target.get() != on) l.cue->Tap(on);
        return until.test(l);
    });
    return TapOn(moneyOrPlace, follow);
}

// Both ends are picked when the op runs. The result is a Run op, so RunThen first puts the step's
// cue on the guide and RunCarried then replaces it with this carry.
LessonOp Carry(Pick from, Pick to, LessonOp op) {
    return Run([from, to, op](LessonFramework& l) { return l.RunCarried(from(l), to(l), op); });
}

// A carry without a start, which ShowCue turns into a tap.
LessonOp TapOn(Pick on, LessonOp op) {
    return Run([on, op](LessonFramework& l) { return l.RunCarried(nullptr, on(l), op); });
}

// Only keeps RunThen from putting the step's cue up for this op. What the op does, and a cue it
// shows itself, stay the same.
LessonOp Quiet(LessonOp op) {
    op.quiet = true;
    return op;
}

// Quiet as well, so no hand asks for a move. RunThen draws just the ring round the guide while the
// op runs.
LessonOp Watch(LessonOp op) {
    op.quiet = true;
    op.watch = true;
    return op;
}

Pick RefObject(int r) {
    return [r](LessonFramework& l) -> eng::GameObject* {
        return r >= 0 && r < static_cast<int>(l.refObj.size()) ? l.refObj[static_cast<size_t>(r)].get() : nullptr;
    };
}

// A bad index or an empty slot counts as inactive, so waiting for false passes at once on it.
LessonOp UntilActive(int r, bool active) {
    return Until([r, active](LessonFramework& l) {
        const bool on = r >= 0 && r < static_cast<int>(l.refObj.size()) && l.refObj[static_cast<size_t>(r)] &&
                        l.refObj[static_cast<size_t>(r)]->activeInHierarchy();
        return on == active;
    });
}

}  // namespace lesson

// A new member that points at an object has to join this list to be remapped in a copy. Plain
// values such as selStage need no entry.
void LessonFramework::RemapCopy(const eng::CopyMap& m) {
    m(selfCanvas, fieldBlocker, fieldCol, converBox, guideGroup, reference, blocker, guideObj, refObj, targetGuide, stall, cue);
}
