#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"

namespace eng {
class Button;
class Image;
class InputField;
}

// The creation screen: gender, then name, then on to the customisation scene.
class CharacterSetup : public eng::Cloneable<CharacterSetup> {
public:
    std::vector<eng::GameObject*> selectGroup;  // [0] gender step, [1] name step
    std::vector<eng::Button*> genderBtn;        // [0] male, [1] female
    std::vector<eng::Image*> genderIcon;
    std::vector<eng::SpritePtr> iconSprite;  // male chosen, male not, female chosen, female not
    eng::Button* confirmGenderBtn = nullptr;
    std::vector<eng::GameObject*> charaModel;  // by gender
    eng::InputField* playerName = nullptr;
    eng::Button* startBtn = nullptr;
    std::string tempPlayerName = "";
    int nowGender = -1;

    // Longest name, in UTF-16 units.
    static constexpr int kNameLimit = 20;

    void ChooseGender(int genderID);
    void ConfirmGender();
    void OnNameChange();
    void EnterCustomize();

    // A name the field may not keep: a backslash, a control or line-breaking character, or
    // bytes that are not UTF-8.
    static bool IsRefusedName(const std::string& name);
    // The longest start of name within maxUnits UTF-16 units that ends between two whole
    // characters: never inside a surrogate pair, never between a letter and its marks.
    static std::string CutName(const std::string& name, int maxUnits);
    static int Utf16Length(const std::string& name);

    void Start() override;
    const eng::MethodTable* Methods() const override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
