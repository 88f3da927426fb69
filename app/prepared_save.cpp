// Writes a data folder as a player's would look who has made a character, bought the khanom
// chin stall at the Floating Market and the noodle stall at Khaosan Road and cleared the first
// five khanom chin stages, so that a window check can open the game past its first-run screens.
// With "all", every stall is bought, each at a place of its own, to reach any stall's lessons.
//   stallsave FOLDER [LANG] [all]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/datafolder.h"
#include "engine/core/prefs.h"
#include "game/Main/PlayerForm.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [LANG] [all]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string lang = argc > 2 ? argv[2] : "EN";
    const bool everyStall = argc > 3 && std::string(argv[3]) == "all";
    eng::DataFolder::Set(folder);

    PlayerForm form;
    form.udid = "-";
    form.playerID = "0";
    form.name = "Somchai";
    form.coin = 5000;
    form.baseTutorial = 2;
    form.stageInfo.emplace();
    for (int stall = 0; stall < 10; ++stall) form.stageInfo->push_back(FreshStageInfo(stall));
    StageInfo& kanomjeen = *(*form.stageInfo)[0];
    kanomjeen.placeID = 0;
    kanomjeen.unlockNum = 0;
    kanomjeen.tutorialCount = 1;
    for (int stage = 0; stage < 5; ++stage) {
        (*kanomjeen.clearStars)[static_cast<size_t>(stage)] = 3;
        (*kanomjeen.stageScore)[static_cast<size_t>(stage)] = 2000;
    }
    StageInfo& noodle = *(*form.stageInfo)[9];
    noodle.placeID = 1;
    noodle.unlockNum = 1;
    if (everyStall) {
        for (int stall = 1; stall < 9; ++stall) {
            StageInfo& s = *(*form.stageInfo)[static_cast<size_t>(stall)];
            s.placeID = stall + 1;
            s.unlockNum = stall + 1;
        }
    }

    const std::vector<uint8_t> bytes = SerializePlayerForm(form);
    if (!eng::DataFolder::WriteFileAtomic(folder / "Kaloma.klx", bytes)) return 1;

    eng::Prefs& prefs = eng::Prefs::Get();
    prefs.Open(folder / "prefs.txt");
    const bool ok = prefs.SetString("Lang", lang) && prefs.SetString("userKey", "-");
    eng::DiskWriter::Get().Flush();
    return ok ? 0 : 1;
}
