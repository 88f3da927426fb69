#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/render.h"
#include "engine/core/routine.h"

class InteractListener;

// The three serving plates, each built in three layers filled once: the rice, the egg from a
// done pan, a dipping paste. The code reads "Dish|" + rice + "|" + egg + "|" + paste, "-" for an
// empty layer. The rice comes before any egg but the egg soup, which goes on a plate without
// rice; the paste goes on at any time.
class OmletDish : public eng::Cloneable<OmletDish> {
public:
    static constexpr const char* kEmpty = "Dish|-|-|-";

    eng::Transform* dishGroup = nullptr;     // scene: children 0 to 2 are the plates
    std::vector<eng::SpritePtr> dishSprite;  // scene: [0] out of use, [1] in use
    int dishCount = 3;
    std::vector<eng::SpriteRenderer*> allDish;
    bool isBlockDrag = false;
    float scaleSpeed = 0.1f;
    std::vector<std::string> animItems;

    void SetDish(int num);
    void PlaceDish(InteractListener* dishSel);
    void SelectDish(InteractListener* dishSel);
    void ClearDish(InteractListener* dishSel);
    void SetBlockDrag(bool isBlock) { isBlockDrag = isBlock; }
    eng::Routine AddAnim(eng::GameObject* plate);

    // The plate text ("Rice|-|-") a carried code makes of a plate text, with the layer it fills;
    // empty, with the refusal logged, when the plate does not take it.
    struct Layered {
        std::string text;
        int layer = -1;
        std::string layerText;
    };
    static Layered AddLayer(const std::string& plateCode, const std::string& carried);

    void Start() override;

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
