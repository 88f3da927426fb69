#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Text;
}
class CustomSlot;
class PlayerModelControl;

// The customisation screen: hair style and colour, skin, clothes and apron, saved to the profile.
class PlayerCustomizer : public eng::Cloneable<PlayerCustomizer> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Transform* characterPoint = nullptr;
    eng::Ref<PlayerModelControl> playerModel;
    std::string modelPath = "MC/";
    std::string characterPath = "";
    int categoryNum = 4;
    eng::Transform* categoryGroup = nullptr;  // child i is tab i; its first child holds the label
    std::vector<eng::Image*> categoryBox;
    std::vector<eng::Text*> categoryText;
    std::vector<eng::SpritePtr> focusBox;            // [0] selected tab, [1] the others
    std::vector<eng::Transform*> customGroup;        // rows: hair, skin, clothes, apron
    std::string baseSlot;                            // template path of a slot (CustomSlot on its root)
    std::vector<CustomSlot*> hairSlot;
    int hairNum = 5;
    int nowHair = 0;
    eng::GameObject* hairColorGroup = nullptr;
    std::vector<eng::Button*> hairColorSel;
    int hairColNum = 4;
    int nowHairCol = 0;
    std::vector<CustomSlot*> skinSlot;
    int skinNum = 5;
    int nowSkin = 0;
    std::vector<CustomSlot*> clothSlot;
    int clothNum = 5;
    int nowCloth = 0;
    std::vector<CustomSlot*> apronSlot;
    int apronNum = 5;
    int nowApron = 0;
    bool hasChanges = false;
    std::vector<int> styleHistory;  // hair, hair colour, skin, clothes, apron
    eng::CanvasGroup* saveCanvas = nullptr;
    std::vector<eng::SpritePtr> iconSprite;

    void SetCategory(int selSeq);
    void SetHairStyleTo(int id);
    void SetHairColorTo(int id);
    void SetSkinTo(int id);
    void SetClothTo(int id);
    void SetApronTo(int id);
    void ApplyCustom(bool isSave);
    void CheckRevert();
    void RevertCustom();
    void CheckApply();
    void GotoMap();

    void Start() override;
    const eng::MethodTable* Methods() const override;

private:
    eng::Routine InitCustomize();
    std::function<void()> Later(void (PlayerCustomizer::*fn)());
    void EnableSave();
    void LoadStep();
    eng::SpritePtr Icon(int index) const;
    static void SetSlotsFocus(const std::vector<CustomSlot*>& slots, int id);
    int loadSteps = 0;
    int loaded = 0;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
