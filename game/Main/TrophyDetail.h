#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class CanvasGroup;
class Image;
class Text;
}

// The trophy scene's panel for one stall: name, trophies, total best score and stars.
class TrophyDetail : public eng::Cloneable<TrophyDetail> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Text* topicText = nullptr;
    eng::Text* totalScoreText = nullptr;
    eng::Text* totalStarText = nullptr;
    eng::Transform* trophyGroup = nullptr;
    std::vector<eng::Image*> trophyImg;
    int trophyCount = 4;

    // Image k shows trophy k; images beyond the pictures given stay empty.
    void SetShow(const std::string& topic, const std::vector<eng::SpritePtr>& trophy, int score, int stars);
    void SetHide();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    void CollectImages();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
