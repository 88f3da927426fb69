/*
 * Declares the loading screen's state and controls. Other code reaches it through a static
 * instance, picks a display style by number, and supplies the bar percentage, text, width and
 * character parts to show.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class CanvasGroup;
class Image;
class Text;
}
class PlayerModelControlUI;

// The loading screen: hidden (-1), saving screen (0), loading bar (1), stall loading screen (2).
class LoadBlockControl : public eng::Cloneable<LoadBlockControl> {
public:
    // Being static inline, this is one reference shared by all source files that include the
    // header, with no separate definition needed.
    static inline eng::Ref<LoadBlockControl> instance;

    eng::CanvasGroup* selfCanvas = nullptr;
    eng::GameObject* loadBar = nullptr;
    eng::Image* loadFill = nullptr;
    std::vector<eng::CanvasGroup*> loadStyle;
    int styleCount = 0;
    std::vector<eng::Text*> loadText;
    int loadTextCount = 3;
    eng::Transform* characterPoint = nullptr;
    PlayerModelControlUI* charaModel = nullptr;
    std::vector<PlayerModelControlUI*> allModel;  // [0] male, [1] female; built at creation
    std::vector<eng::Image*> foodPhoto;
    eng::Text* hintText = nullptr;
    std::vector<int> randHint;
    // Starts at -1, the hidden state, so a new object does not claim a visible style before
    // SetStyle is called.
    int blockStyle = -1;

    void SetStyle(int id);
    void SetLoadBar(float percentage);
    void SetLoadText(const std::string& txt);
    void SetLoadSize(float width);
    void SetChara(int gender);
    void UpdateLoadChara(int skinID, int hairID, int hairColorID, int clothID, int apronID);

    void Awake() override;
    const eng::MethodTable* Methods() const override;

private:
    void SetShowLoadBar(bool isShow);
    void SetShow(bool isShow);
    void SetHint();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
