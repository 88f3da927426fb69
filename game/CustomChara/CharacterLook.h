#pragma once
// The look shared by the character pictures: part pictures chosen by skin, hair style, hair
// colour, cloth and apron numbers. Part is the kind of picture a part is drawn with (an
// interface image on the loading screen, a sprite renderer on the customisation model).
#include <string>
#include <vector>

#include "engine/core/object.h"

template <class Part>
class CharacterLook : public eng::Component {
public:
    std::vector<Part*> allSkin;
    std::string skinPath;
    int skinPart = 15;
    std::vector<Part*> allHair;
    std::string hairPath;
    int hairPart = 2;
    std::vector<Part*> allCloth;
    std::string clothPath;
    int clothPart = 8;
    Part* apron = nullptr;
    std::string apronPath;
    int curSkin = 0, curHairStyle = 0, curHairColor = 0, curCloth = 0, curApron = 0;

    // Each setter does nothing for the number now shown; numbers are written without leading zeros.
    void SetSkinTo(int id) {
        if (id == curSkin) return;
        LoadParts(allSkin, skinPart, skinPath + std::to_string(id) + "/");
        curSkin = id;
    }
    void SetHairStyleTo(int id) {
        if (id == curHairStyle) return;
        LoadParts(allHair, hairPart, hairPath + std::to_string(id) + "/c" + std::to_string(curHairColor));
        curHairStyle = id;
    }
    void SetHairColorTo(int id) {
        if (id == curHairColor) return;
        LoadParts(allHair, hairPart, hairPath + std::to_string(curHairStyle) + "/c" + std::to_string(id));
        curHairColor = id;
    }
    void SetClothTo(int id) {
        if (id == curCloth) return;
        LoadParts(allCloth, clothPart, clothPath + std::to_string(id) + "/");
        curCloth = id;
    }
    void SetApronTo(int id) {
        if (id == curApron) return;
        ShowPart(apron, apronPath + std::to_string(id));
        curApron = id;
    }

    // The part counts come from the scene's lists at the first frame.
    void Start() override {
        skinPart = static_cast<int>(allSkin.size());
        hairPart = static_cast<int>(allHair.size());
        clothPart = static_cast<int>(allCloth.size());
    }

protected:
    // A path that names no picture leaves the part empty.
    virtual void ShowPart(Part* part, const std::string& path) = 0;

private:
    void LoadParts(const std::vector<Part*>& parts, int count, const std::string& prefix) {
        for (int k = 0; k < count && k < static_cast<int>(parts.size()); ++k)
            ShowPart(parts[static_cast<size_t>(k)], prefix + std::to_string(k));
    }

public:
    void RemapCopy(const eng::CopyMap& m) override {
        m(allSkin, allHair, allCloth, apron);
    }
};
