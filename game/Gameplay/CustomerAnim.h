#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Animator;
}

// On every customer model: animation parameters, the happy and unhappy reactions with their
// effects and voices; gives the model back to the spawner when the model goes away.
class CustomerAnim : public eng::Cloneable<CustomerAnim> {
public:
    eng::Transform* headGroup = nullptr;     // template data
    eng::Transform* emotionGroup = nullptr;  // template data; the head when unset
    int probsCount = 0;
    std::vector<eng::GameObject*> faceProbs;
    int ignoreObj = 0;  // template data: the head's last children that are not face props
    std::string emoPath = "Emotion/Emo";
    eng::Animator* selfAnim = nullptr;
    eng::ObjRef emoObj;
    eng::RoutineHandle emoRoutine;
    int selfID = -1;      // template data: the model number
    bool isMale = false;  // template data
    bool angryVal = false;
    bool randEmo = false;

    // Longest wait for the reaction's animation to start, and then to end.
    static constexpr float kEnterTimeout = 1.0f;
    static constexpr float kStateTimeout = 5.0f;

    void SetWalkBool(bool isWalk);
    void SetAngryBool(bool isAngry);
    void PlayOrder();
    void SetAccept(bool isCorrect);
    void Test();
    eng::Routine ShowEmotion(bool isCorrect);

    void Awake() override;
    void OnDestroy() override;
    const eng::MethodTable* Methods() const override;

private:
    void ShowFace(bool show);

public:
    void RemapCopy(const eng::CopyMap& m) override;
};
