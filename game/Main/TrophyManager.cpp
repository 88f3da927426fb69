/*
 * Fills the trophy shelf from the player's stars and opens the detail panel for a chosen stall.
 * InitTrophy runs as a coroutine from Start, handling one stall per frame and moving the load bar.
 * It fills gameName and allSprite, which ShowInfo needs before it can show anything. Both take the
 * rank from GetTrophyRank.
 */
#include "game/Main/TrophyManager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/ui.h"
#include "game/Main/GameData.h"
#include "game/Main/LoadBlockControl.h"
#include "game/Main/PlayerData.h"
#include "game/Main/TrophyDetail.h"
#include "game/Utility/UtilityScript.h"

namespace {
// Accepts a null parent and returns null for a missing child, so lookups can be chained without
// checks between them.
eng::Transform* ChildOf(eng::Transform* parent, int i) {
    return parent && i >= 0 && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}
}  // namespace

void TrophyManager::Start() { StartCoroutine(InitTrophy()); }

int TrophyManager::GetTrophyRank(int stageID) {
    const int stars = PlayerData::instance ? PlayerData::instance->GetStageStars(stageID) : 0;
    // Ranks change at 10, 20 and 30 stars: 19 gives 1, 20 gives 2. Without player data the count
    // is 0, hence rank 0.
    if (stars < 10) return 0;
    if (stars < 20) return 1;
    if (stars < 30) return 2;
    return 3;
}

eng::Routine TrophyManager::InitTrophy() {
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(1);
    co_await eng::EndOfFrame();

    gameName = GameData::GetGameName();
    const int count = static_cast<int>(gameName.size());
    // Sized up front because the loop writes by index; allSprite instead grows by one entry per
    // stall.
    shelfTrophy.assign(gameName.size(), nullptr);
    tropyRank.assign(gameName.size(), 0);
    allSprite.clear();
    eng::Log("gameCount: " + std::to_string(count));

    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (eng::Transform* label = ChildOf(labelGroup, i))
            if (auto* text = label->gameObject()->GetComponentInChildren<eng::Text>(true))
                text->text = UtilityScript::SetThai(gameName[at]);
        allSprite.push_back(eng::Resources::LoadAllSprites(trophyPath + std::to_string(i)));
        eng::Transform* place = ChildOf(trophyGroup, i);
        eng::Transform* holder = ChildOf(place, 0);
        eng::Image* img = holder ? holder->gameObject()->GetComponent<eng::Image>() : nullptr;
        shelfTrophy[at] = img;
        tropyRank[at] = GetTrophyRank(i);
        const int rank = tropyRank[at];
        if (img) {
            // This reference is used only before the next push_back, which may move the elements
            // of allSprite.
            const auto& pics = allSprite.back();
            img->gameObject()->SetActive(rank > 0);
            // Rank 2 takes picture 1. Rank 0 has no picture and its object was hidden above.
            if (rank > 0) img->sprite = rank - 1 < static_cast<int>(pics.size()) ? pics[static_cast<size_t>(rank - 1)] : nullptr;
            if (rank == 3) {
                if (eng::GameObject* shine = eng::Resources::Instantiate(shinyObj, &img->transform())) {
                    shine->transform().SetLocalScale({1, 1, 1});
                    shine->transform().SetLocalPosition({0, 100, -100});
                    shine->SetActive(true);
                }
            }
        }
        // The divisor is fixed at 10: with ten names the last step sets 0.9.
        if (LoadBlockControl::instance) LoadBlockControl::instance->SetLoadBar(static_cast<float>(i) / 10.f);
        co_await eng::EndOfFrame();
    }
    if (LoadBlockControl::instance) LoadBlockControl::instance->SetStyle(-1);
}

void TrophyManager::ShowInfo(int id) {
    // allSprite is checked too, since it is shorter than gameName while InitTrophy is still
    // running.
    if (id < 0 || id >= static_cast<int>(gameName.size()) || id >= static_cast<int>(allSprite.size())) return;
    const int rank = GetTrophyRank(id);
    const auto& pics = allSprite[static_cast<size_t>(id)];
    auto pic = [&](int k) { return k < static_cast<int>(pics.size()) ? pics[static_cast<size_t>(k)] : nullptr; };
    std::vector<eng::SpritePtr> shown;
    // Picture 3 fills the places not earned. Rank 1 gives pictures 0, 3, 3, 3, and the last place
    // is picture 3 at every rank. A picture missing from the set becomes null, which the panel
    // shows as an empty image.
    for (int k = 0; k < 4; ++k) shown.push_back(k < rank ? pic(k) : pic(3));
    if (!trophyDetail) return;
    const int score = PlayerData::instance ? PlayerData::instance->GetStageScore(id) : 0;
    const int stars = PlayerData::instance ? PlayerData::instance->GetStageStars(id) : 0;
    trophyDetail->SetShow(UtilityScript::SetThai(gameName[static_cast<size_t>(id)]), shown, score, stars);
}

const eng::MethodTable* TrophyManager::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods())
                                          .Method("ShowInfo", &TrophyManager::ShowInfo)
                                          .Coroutine("InitTrophy", &TrophyManager::InitTrophy);
    return &t;
}

void TrophyManager::RemapCopy(const eng::CopyMap& m) {
    m(labelGroup, trophyGroup, shelfTrophy, trophyDetail);
}
