/*
 * Registers the sound clips with the resource system and loads the music in number order.
 * RegisterSoundResources has to run before SoundController::Awake and LoadMusicClips, since both
 * ask for clips under the paths it adds.
 */
#include "game/Utility/SoundResources.h"

#include <string>

#include "engine/core/resources.h"
#include "game/Utility/SoundController.h"

namespace {
// The position here is the number SetBGM takes, because LoadMusicClips keeps this order.
const char* const kMusic[] = {"Sound/BGM/0_Title", "Sound/BGM/1_Map",    "Sound/BGM/2_Stall",
                              "Sound/BGM/3_Pause", "Sound/BGM/4_Trophy", "Sound/BGM/5_Character"};

// 7 becomes "07"; without the zero, a listing sorted as text would put 10 before 2.
std::string TwoDigits(std::size_t i) { return (i < 10 ? "0" : "") + std::to_string(i); }
}  // namespace

void RegisterSoundResources() {
    const auto& keys = SoundController::EffectKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) eng::Resources::AddClip("Sound/SE/" + TwoDigits(i) + "_" + keys[i], 0.5f);
    // Unhappy voices: female 0-4, male 5 and 6 (the male forms of reactions 0 and 2).
    for (int i = 0; i < 7; ++i) eng::Resources::AddClip("Sound/VFX/1/" + std::to_string(i), 0.8f);
    for (int i = 0; i < 2; ++i) eng::Resources::AddClip("Sound/VFX/2/" + std::to_string(i), 0.8f);
    for (const char* m : kMusic) eng::Resources::AddClip(m, 60.f);
}

std::vector<eng::AudioClipPtr> LoadMusicClips() {
    std::vector<eng::AudioClipPtr> out;
    for (const char* m : kMusic) out.push_back(eng::Resources::LoadClip(m));
    return out;
}
