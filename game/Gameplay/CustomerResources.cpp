/*
 * Registers the customer figures, their animators, the reaction effects and the order bubble
 * pictures, and assembles the scene objects for a row of customer places. Two tables drive the
 * figures: a model's index in kModels is the id that BuildModel hands to CustomerAnim, and the
 * state names in kStates serve both as picture names and as animator states. Pictures have to be
 * registered before anything loads them, so RegisterCustomerResources adds them ahead of the
 * controllers, and BuildCustomerArea calls it before it builds the bubbles. Templates are
 * registered as callbacks that fill in a given root object through BuildModel or BuildEmotion.
 */
#include "game/Gameplay/CustomerResources.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/input.h"
#include "engine/core/particles.h"
#include "engine/core/render.h"
#include "engine/core/resources.h"
#include "game/Gameplay/CustomerAnim.h"
#include "game/Gameplay/CustomerContoller.h"
#include "game/Gameplay/GameCustomer.h"
#include "game/Gameplay/InteractListener.h"
#include "game/Gameplay/RequestBoxControl.h"
#include "game/Main/PictureLooks.h"
#include "game/Utility/TimehandlerUI.h"

namespace {

// The name is the part after "Customer/" in both the template path and the picture paths. The
// nation is only text for the placeholder picture, so several models may share one.
struct ModelInfo {
    const char* name;
    const char* nation;
    bool isMale;
};

// In model-number order (GameCustomer::modelName).
const ModelInfo kModels[] = {
    {"India_0", "India", true},      {"India_1", "India", false},     {"Korea_0", "Korea", false},
    {"Malaysia_0", "Malaysia", false}, {"Spain_0", "Spain", true},    {"USA_0", "USA", true},
    {"USA_1", "USA", false},         {"USA_2", "USA", true},          {"Vietnam_0", "Vietnam", false},
    {"China_0", "China", true},      {"Japan_0", "Japan", false},     {"Private_0", "Private", true},
    {"Private_1", "Private", false}, {"Thai_0", "Thai", false},
};

// The name is used twice, as the last part of the picture path and as the animator state, so
// renaming one here also means changing the transitions in MakeController.
struct StateInfo {
    const char* name;
    const char* suffix;  // added to the nationality on the placeholder
    float duration;
    bool loop;
};

const StateInfo kStates[] = {
    {"idle", "", 1.0f, true},           {"walk", " walk", 0.5f, true},    {"angry", " angry", 1.0f, true},
    {"order", " order", 0.5f, false},   {"accept_order", " :)", 0.8f, false}, {"finish", " bye", 0.3f, false},
};

// The order bubble: the patience bar at its left, three dish slots stepping down to the right
// (an order of two closes them in to one level row), the money where the middle dish was.
const eng::Vec2 kBubbleSize{3.5f, 1.6f};
constexpr float kBubbleY = 2.0f;  // above the place
// Every dish picture the same size, whatever its file; three side by side fill the bubble right
// of its patience bar without touching each other or the edge.
const eng::Vec2 kDishSize{1.0f, 0.77f};
// Centres lie 1.04 apart, so dishes 1.0 wide keep a gap of 0.04. The last one ends at 1.23 + 0.5 =
// 1.73, just inside the bubble's half width of 1.75. Widening kDishSize or moving a slot has to
// keep both margins.
const eng::Vec3 kSlotPos[] = {{-0.85f, 0.25f, 0}, {0.19f, 0, 0}, {1.23f, -0.25f, 0}};
constexpr float kMoneySize = 1.1f;
const eng::Vec3 kMoneyPos{0.19f, 0, 0};
const eng::Vec2 kFigureSize{1.5f, 2.4f};
constexpr float kHeadY = 0.75f;  // above the figure's centre

// Builds the state machine of one model. The parameter names are repeated as plain strings in the
// conditions below, so both spellings have to agree.
eng::AnimatorControllerPtr MakeController(const ModelInfo& m) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = std::string("Customer/") + m.name;
    c->AddBool("isWalk").AddBool("isAngry").AddTrigger("order").AddTrigger("accept").AddTrigger("finish");
    for (const StateInfo& s : kStates) {
        eng::AnimatorState st;
        st.name = s.name;
        st.duration = s.duration;
        st.loop = s.loop;
        // There is one picture per state, so the duration sets no frame rate. It is the length of
        // the pass that the exit transitions wait for, such as 0.5 for "order".
        st.frames = {eng::Resources::LoadSprite(std::string("Customer/") + m.name + "/" + s.name)};
        c->AddState(std::move(st));
    }
    c->defaultState = "idle";
    using C = eng::AnimatorCondition;
    // Accepting and finishing may cut in on whatever state is playing, so they start from any
    // state instead of being listed state by state.
    c->AddAnyStateTransition("accept_order", {C::IsSet("accept")});
    c->AddAnyStateTransition("finish", {C::IsSet("finish")});
    // Walking starts directly only from these three states. From "accept_order" the figure first
    // plays its 0.8 pass, returns to "idle" and walks from there.
    for (const char* from : {"idle", "angry", "order"}) c->AddTransition(from, "walk", {C::IsSet("isWalk")});
    // The bool states finish their pass before they leave, so a state played by hand shows.
    c->AddExitTransition("walk", "idle", 1, {C::IsClear("isWalk")});
    // An order can start from calm or angry waiting but not from "walk", so a customer still
    // walking has to reach "idle" first.
    c->AddTransition("idle", "order", {C::IsSet("order")});
    c->AddTransition("angry", "order", {C::IsSet("order")});
    c->AddTransition("idle", "angry", {C::IsSet("isAngry")});
    c->AddExitTransition("angry", "idle", 1, {C::IsClear("isAngry")});
    c->AddExitTransition("order", "idle");
    c->AddExitTransition("accept_order", "idle");
    // The conditional exit is added ahead of the plain one below, which would also match while
    // isWalk is set. A leaving customer goes straight on to "walk" without a stop in "idle".
    c->AddExitTransition("finish", "walk", 1, {C::IsSet("isWalk")});
    c->AddExitTransition("finish", "idle");
    return c;
}

// Returns the renderer so that callers can keep it, as the bubble does for its background, frame
// and timer parts.
eng::SpriteRenderer* AddSprite(eng::GameObject* go, const std::string& path, int order = 0) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Resources::LoadSprite(path);
    r->sortingOrder = order;
    return r;
}

// The id must be a valid index into kModels. The body is drawn at order 1 and the face parts at 2,
// so the face stays on top.
void BuildModel(eng::GameObject& root, int id, const eng::AnimatorControllerPtr& controller) {
    const ModelInfo& m = kModels[id];
    AddSprite(&root, std::string("Customer/") + m.name + "/idle", 1);
    root.AddComponent<eng::Animator>(controller);
    eng::GameObject* head = eng::GameObject::Create("Head", &root.transform());
    head->transform().SetLocalPosition({0, kHeadY, -0.1f});
    AddSprite(eng::GameObject::Create("Eyes", &head->transform()), "Customer/Face/Eyes", 2);
    eng::GameObject* mouth = eng::GameObject::Create("Mouth", &head->transform());
    mouth->transform().SetLocalPosition({0, -0.2f, 0});
    AddSprite(mouth, "Customer/Face/Mouth", 2);
    // The head sits at 0.75 and the hair 0.3 above it, so the hair's centre is at 1.05. With a
    // height of 0.3 it ends at 1.2, level with the top of the 2.4 high figure.
    eng::GameObject* hair = eng::GameObject::Create("Hair", &head->transform());
    hair->transform().SetLocalPosition({0, 0.3f, 0});
    AddSprite(hair, "Customer/Face/Hair", 2);
    auto* anim = root.AddComponent<CustomerAnim>();
    anim->headGroup = &head->transform();
    anim->ignoreObj = 1;  // the hair is no face prop
    anim->selfID = id;
    anim->isMale = m.isMale;
}

// A picture with one puff of particles. The continuous rate is zero, so the burst of six at time 0
// is the only source, and with looping off it isn't repeated.
void BuildEmotion(eng::GameObject& root, const std::string& spritePath, bool happy) {
    AddSprite(&root, spritePath, 5);
    auto* ps = root.AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 6}};
    ps->startLifetimeMultiplier = 0.8f;
    ps->startSpeed = {0.5f, 1.0f};
    ps->startSize = {0.1f, 0.2f};
    ps->startColor = happy ? eng::Color{1, 0.4f, 0.6f, 1} : eng::Color{0.4f, 0.4f, 0.5f, 1};
    ps->sortingOrder = 5;
}

}  // namespace

void RegisterCustomerResources() {
    using R = eng::Resources;
    RegisterPictureLooks();
    // One picture for every pair of model and state, 14 x 6 = 84 in all, each 150 by 240 pixels.
    // Model and state text are joined, so "Korea" and " angry" read "Korea angry".
    for (const ModelInfo& m : kModels)
        for (const StateInfo& s : kStates)
            R::AddSprite(std::string("Customer/") + m.name + "/" + s.name, kFigureSize.x * 100, kFigureSize.y * 100,
                         std::string(m.nation) + s.suffix);
    R::AddSprite("Customer/Face/Eyes", 60, 20, "o o");
    R::AddSprite("Customer/Face/Mouth", 40, 12, "-");
    R::AddSprite("Customer/Face/Hair", 90, 30, "~~");

    for (int id = 0; id < static_cast<int>(std::size(kModels)); ++id) {
        // Made once per model and captured by the callback as a shared pointer, so all figures
        // from one template use the same controller. MakeController loads the state pictures,
        // which is why this loop follows the one that adds them.
        const eng::AnimatorControllerPtr controller = MakeController(kModels[id]);
        R::RegisterTemplate(std::string("Customer/") + kModels[id].name,
                            [id, controller](eng::GameObject& root) { BuildModel(root, id, controller); });
    }

    const char* happy[] = {"Yay!", "Love"};
    const char* unhappy[] = {"Grr", "Sad", "Huh?", "Ugh", "Cry"};
    // The happy effects end in "_b" and the unhappy ones below in "_a". Both loop bounds repeat
    // the length of their text array and have to change with it.
    for (int n = 0; n < 2; ++n) {
        const std::string name = "Emo" + std::to_string(n) + "_b";
        R::AddSprite("Emotion/Sprite/" + name, 100, 100, happy[n]);
        R::RegisterTemplate("Emotion/" + name,
                            [name](eng::GameObject& root) { BuildEmotion(root, "Emotion/Sprite/" + name, true); });
    }
    for (int n = 0; n < 5; ++n) {
        const std::string name = "Emo" + std::to_string(n) + "_a";
        R::AddSprite("Emotion/Sprite/" + name, 100, 100, unhappy[n]);
        R::RegisterTemplate("Emotion/" + name,
                            [name](eng::GameObject& root) { BuildEmotion(root, "Emotion/Sprite/" + name, false); });
    }

    // Order bubble parts.
    R::AddSprite("Customer/Bubble/BG", kBubbleSize.x * 100, kBubbleSize.y * 100, "");
    // Twelve pixels larger than the background both ways, 362 by 172 against 350 by 160. Drawn
    // behind it, the frame shows as a rim of six pixels.
    R::AddSprite("Customer/Bubble/Frame", kBubbleSize.x * 100 + 12, kBubbleSize.y * 100 + 12, "");
    R::AddSprite("Customer/Bubble/Bar", 18, 124, "");
    // Six pixels smaller than the bar both ways, which leaves three pixels of bar visible on each
    // side of a full fill.
    R::AddSprite("Customer/Bubble/Fill", 12, 118, "");
    R::AddSprite("Customer/Bubble/Correct", 60, 60, "OK");
    R::AddSprite("Customer/Bubble/Wrong", 60, 60, "X");
    R::AddSprite("Customer/Bubble/Money", kMoneySize * 100, kMoneySize * 100, "$");
    R::AddSprite("Customer/Bubble/Heart", 40, 40, "<3");
}

// Uses the same prefix and names as the template registration, so each path returned is also a
// template name.
std::vector<std::string> CustomerModelPaths() {
    std::vector<std::string> out;
    for (const ModelInfo& m : kModels) out.push_back(std::string("Customer/") + m.name);
    return out;
}

// With three places 2 apart, half is 2: the places stand at centerX - 2, centerX and centerX + 2,
// the spawn point at centerX - 10 and the exit at centerX + 10. A single place gives half = 0 and
// stands on the centre.
GameCustomer* BuildCustomerArea(eng::Transform* parent, int places, float centerX, float y, float spacing) {
    RegisterCustomerResources();
    using eng::GameObject;
    using R = eng::Resources;
    GameObject* root = GameObject::Create("CustomerArea", parent);
    auto* spawner = root->AddComponent<GameCustomer>();
    GameObject* group = GameObject::Create("Customers", &root->transform());
    spawner->customerGroup = &group->transform();
    const float half = (static_cast<float>(places) - 1) * spacing * 0.5f;
    GameObject* spawn = GameObject::Create("SpawnPoint", &root->transform());
    spawn->transform().SetPosition({centerX - half - 8, y, 0});
    GameObject* exit = GameObject::Create("ExitPoint", &root->transform());
    exit->transform().SetPosition({centerX + half + 8, y, 0});
    spawner->spawnPoint = &spawn->transform();
    spawner->exitPoint = &exit->transform();

    // Places are created in order under the group, and GameCustomer numbers its slots by walking
    // the same children, so i is also the slot number.
    for (int i = 0; i < places; ++i) {
        GameObject* place = GameObject::Create("Place" + std::to_string(i), &group->transform());
        place->transform().SetPosition({centerX - half + spacing * static_cast<float>(i), y, 0});
        auto* ctl = place->AddComponent<CustomerContoller>();
        GameObject* stand = GameObject::Create("Stand", &place->transform());
        ctl->selfModelGroup = &stand->transform();

        GameObject* getter = GameObject::Create("ItemGetter", &place->transform());
        auto* box = getter->AddComponent<eng::BoxCollider2D>();
        // The customer and the bubble above them, so the money takes the tap where it is drawn.
        const float bottom = -kFigureSize.y * 0.5f, top = kBubbleY + kMoneySize * 0.5f + 0.1f;
        // The area runs from -1.2 at the figure's feet to 2.0 + 0.55 + 0.1 = 2.65 above the money.
        // That makes it 3.85 high with its centre at 0.725, hence the offset.
        box->SetSize({1.6f, top - bottom});
        box->SetOffset({0, (top + bottom) * 0.5f});
        box->SetIsTrigger(true);
        auto* listener = getter->AddComponent<InteractListener>();
        listener->selfText = "Customer";
        ctl->itemGetter = listener;

        GameObject* bubbleObj = GameObject::Create("Bubble", &place->transform());
        bubbleObj->transform().SetLocalPosition({0, kBubbleY, -0.5f});
        auto* bubble = bubbleObj->AddComponent<RequestBoxControl>();
        GameObject* bg = GameObject::Create("BG", &bubbleObj->transform());
        bubble->boxBG = AddSprite(bg, "Customer/Bubble/BG", 3);
        GameObject* frame = GameObject::Create("Frame", &bubbleObj->transform());
        // The frame is at order 2 under the background at 3. The bar, its fill and the dishes
        // follow at 4, 5 and 6, and changing one order can hide a part.
        bubble->boxBGFrame = AddSprite(frame, "Customer/Bubble/Frame", 2);
        GameObject* bar = GameObject::Create("Bar", &bubbleObj->transform());
        bar->transform().SetLocalPosition({-kBubbleSize.x * 0.5f + 0.22f, 0, 0});
        bubble->timerBar = AddSprite(bar, "Customer/Bubble/Bar", 4);
        // A child of the bar, so it keeps its place on the bar when that is moved.
        GameObject* fill = GameObject::Create("Fill", &bar->transform());
        bubble->timerFill = AddSprite(fill, "Customer/Bubble/Fill", 5);
        GameObject* dishes = GameObject::Create("Dishes", &bubbleObj->transform());
        bubble->requestGroup = &dishes->transform();
        // The slots get their size and order here but no picture yet. The count has to match
        // kSlotPos, which is indexed by d.
        for (int d = 0; d < 3; ++d) {
            GameObject* slot = GameObject::Create("Dish" + std::to_string(d), &dishes->transform());
            slot->transform().SetLocalPosition(kSlotPos[d]);
            auto* pic = slot->AddComponent<eng::SpriteRenderer>();
            pic->sortingOrder = 6;
            pic->size = kDishSize;
        }
        // Money and heart hang on the bubble itself, not on the dish group, so they can be shown
        // while the dishes are hidden.
        GameObject* moneyObj = GameObject::Create("Money", &bubbleObj->transform());
        moneyObj->transform().SetLocalPosition(kMoneyPos);
        AddSprite(moneyObj, "Customer/Bubble/Money", 6);
        bubble->moneyGroup = moneyObj;
        GameObject* heartObj = GameObject::Create("Heart", &bubbleObj->transform());
        // Puts the heart at (1.6, 0.7), near the top right corner of the bubble.
        heartObj->transform().SetLocalPosition({kBubbleSize.x * 0.5f - 0.15f, kBubbleSize.y * 0.5f - 0.1f, 0});
        AddSprite(heartObj, "Customer/Bubble/Heart", 6);
        bubble->heartIcon = heartObj;
        bubble->correctSprite = R::LoadSprite("Customer/Bubble/Correct");
        bubble->wrongSprite = R::LoadSprite("Customer/Bubble/Wrong");
        const eng::Color white{1, 1, 1, 1};
        // The four colour lists run in parallel, with the same index meaning the same stage in
        // each. The fill goes from green through amber to red, so an added stage needs an entry in
        // all four.
        bubble->boxColor = {white, {1, 0.95f, 0.8f, 1}, {1, 0.85f, 0.85f, 1}};
        bubble->boxFrameColor = {{0.3f, 0.6f, 0.3f, 1}, {0.8f, 0.6f, 0.1f, 1}, {0.8f, 0.2f, 0.2f, 1}};
        bubble->barColor = {{0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.3f, 0.1f, 0.1f, 1}};
        bubble->barFillColor = {{0.2f, 0.8f, 0.2f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.9f, 0.15f, 0.15f, 1}};
        GameObject* timerObj = GameObject::Create("Timer", &bubbleObj->transform());
        bubble->timer = timerObj->AddComponent<TimehandlerUI>();
        ctl->reqBox = bubble;
    }
    // No menuGenerate is set here, and the spawner's SpawnCustomer does nothing while it has none.
    return spawner;
}
