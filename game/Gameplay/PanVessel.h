#pragma once
// The frying pan of the bowl-and-pan stalls, over the shared vessel: its content picture follows
// the cooking pictures of the dish (raw frames, done, burnt), it is lifted and put back with its
// countdown held meanwhile, and emptied when a plate or the bin takes it. RadnaPan and OmletPan
// add what they take from their bowl.
#include <string>
#include <vector>

#include "engine/core/render.h"
#include "game/Gameplay/CookingVessel.h"

class PanVessel : public CookingVessel {
public:
    eng::SpriteRenderer* selfSprite = nullptr;  // scene: the pan's content picture
    std::vector<eng::SpritePtr> spriteSet;      // the current dish's cooking pictures
    int rawFrames = 3;                          // raw entries; then the done one, then the burnt one
    bool isAnim = false;                        // a base is being laid

    PanVessel();

    void InitPan();
    void PickPan(InteractListener* thisPan);
    // A drop on the pan, or the carried pan let go: each pan decides.
    virtual void PanMouseUp(InteractListener* item) = 0;
    void StartCook(int cookTime, const std::string& itemName, std::vector<eng::SpritePtr> cookSprite);
    void ClearPan(InteractListener* thisPan);
    bool CheckPickable() const { return state != VesselState::Empty; }

    void Start() override;
    const eng::MethodTable* Methods() const override;

protected:
    // The carried pan put back in its place: cooking or burning goes on by state.
    void ReleasePan();
    // Refuses the carried item: its own release takes it home.
    static void Refuse(InteractListener* carried);
    // Entry i of the cooking pictures; a folder with fewer pictures leaves the picture as it is.
    void ShowEntry(int i);
    void Show(const eng::SpritePtr& sprite);

private:
    void HookFrames();

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
