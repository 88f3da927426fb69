#pragma once
// Resources by path: sprites, audio clips and object templates.
//
// A manifest lists every path the game loads. Where no file exists under the assets folder the
// sprite is a placeholder made from its path (the back end draws a coloured shape with a label),
// so the game is complete as shipped and real pictures can be dropped in later under the same paths.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/render.h"

namespace eng {

using TemplateBuilder = std::function<void(GameObject& root)>;

struct Resources {
    // Manifest entries. A sprite entry may give its pixel size and a label for its placeholder:
    // no label means the last part of the path, an empty one means none.
    static void AddSprite(const std::string& path, float width = 100, float height = 100,
                          std::optional<std::string> label = std::nullopt);
    // The placeholder look of a path, before or after its sprite is added; a label given here
    // replaces the sprite's (the game's words for what the picture shows).
    static void SetLook(const std::string& path, PlaceholderLook look, std::optional<std::string> label = std::nullopt);
    static void AddClip(const std::string& path, float seconds = 0.5f);
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static void SetAssetsFolder(std::filesystem::path folder);  // where real files may lie
    static const std::filesystem::path& assetsFolder();

    // One sprite by path; nullptr (no log: callers test for it) when the manifest has none.
    static SpritePtr LoadSprite(const std::string& path);
    // Every sprite whose path lies directly under folder ("Loading/0" holds "Loading/0/a" ...),
    // in natural order of names, so "10" follows "9".
    static std::vector<SpritePtr> LoadAllSprites(const std::string& folder);
    static AudioClipPtr LoadClip(const std::string& path);
    static std::vector<AudioClipPtr> LoadAllClips(const std::string& folder);
    static bool HasTemplate(const std::string& path);
    static std::vector<std::string> TemplatePaths();
    // Builds a template under parent; nullptr and a log line when there is none.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

    static std::vector<std::string> AllSpritePaths();
    static void Clear();  // tests
};

}  // namespace eng
