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

// The language panel: asks on the very first run, applies a later choice.
class LanguageSetup : public eng::Cloneable<LanguageSetup> {
public:
    eng::CanvasGroup* selfCanvas = nullptr;
    eng::Text* headerTxt = nullptr;
    std::vector<eng::Image*> toggleImg;        // [0] Thai, [1] English
    std::vector<eng::SpritePtr> toggleSprite;  // [0] not chosen, [1] chosen
    eng::Text* selTxt = nullptr;
    eng::Image* langImg = nullptr;
    std::vector<eng::SpritePtr> langIcon;  // [0] Thai, [1] English
    std::string selLang = "TH";
    std::string chooseLang = "TH";

    void ChooseLanguage(int id);
    void SelectLanguage();
    void SetShow(bool isShow);
    void PlayButtonSound();

    void Awake() override;
    const eng::MethodTable* Methods() const override;

private:
    void SetToggle(size_t chosen);
    void SetIcon(size_t i);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
