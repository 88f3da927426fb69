// Customer test scene: every customer model side by side, with buttons that play one animation
// state on all of them or run their reactions.
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/CharaTest.h"
#include "game/Gameplay/CustomerResources.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

using namespace scenekit;

// The customer resources are registered ahead of the scene because its builder instantiates the
// models by path.
void RegisterScene_CharaTest() {
    RegisterCustomerResources();
    eng::Resources::AddSprite("CharaTest/Button", 150, 60, "");
    eng::World::RegisterScene("CharaTest", [](eng::Scene&) {
        AddCamera();
        eng::GameObject* root = eng::GameObject::Create("CharaTest");
        auto* test = root->AddComponent<CharaTest>();
        eng::GameObject* group = eng::GameObject::Create("Models", &root->transform());
        test->charaGroup = &group->transform();
        // Two rows of seven, in model order.
        const std::vector<std::string> models = CustomerModelPaths();
        // A path that gives no object is skipped, but its place in the grid stays empty: the
        // position comes from i, not from a count of the models made. For i = 9, col is 2 and row
        // is 1, so the model stands at x = -6.6 + 4.4 = -2.2 and y = 1.9 - 3.6 = -1.7.
        for (int i = 0; i < static_cast<int>(models.size()); ++i) {
            eng::GameObject* m = eng::Resources::Instantiate(models[static_cast<size_t>(i)], &group->transform());
            if (!m) continue;
            const int col = i % 7, row = i / 7;
            m->transform().SetLocalPosition({-6.6f + 2.2f * static_cast<float>(col), 1.9f - 3.6f * static_cast<float>(row), 0});
        }

        auto* canvas = NewCanvas("ButtonCanvas", 10);
        const struct {
            const char* label;
            const char* state;
        } anims[] = {{"Idle", "idle"},   {"Walk", "walk"},       {"Angry", "angry"},
                     {"Order", "order"}, {"Accept", "accept_order"}, {"Finish", "finish"}};
        // The steps of 160 leave a gap of 10 between buttons 150 wide. Six buttons run from -540
        // to 260, and x ends at 420, where the Emotion button goes.
        float x = -540;
        for (const auto& a : anims) {
            eng::Button* b = AddButton(std::string("Btn") + a.label, &canvas->transform(), {x, -320}, {150, 60},
                                       "CharaTest/Button", a.label);
            // The state, not the label, is what reaches ChangeAnimTo: "Accept" plays
            // "accept_order".
            b->AddBinding(test, "ChangeAnimTo", std::string(a.state));
            x += 160;
        }
        eng::Button* emo = AddButton("BtnEmotion", &canvas->transform(), {x, -320}, {150, 60}, "CharaTest/Button",
                                     "Emotion");
        emo->AddBinding(test, "TestEmotion");
    });
}
