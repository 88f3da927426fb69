/*
 * Keeps sprites, clips, templates and placeholder looks in one store, keyed by path. The Add, Set
 * and Register calls fill it, and the Load calls hand out shared pointers into it or nullptr.
 * Looks have their own map, so a look and its sprite may arrive in either order. Instantiate looks
 * up a builder and runs it on a newly created root object.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/natural_order.h"
#include "engine/core/world.h"

namespace eng {

namespace {
struct Store {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    struct LookRow {
        PlaceholderLook look;
        std::optional<std::string> label;
    };
    // Outlives the sprite entries: AddSprite reads it again whenever a path is added anew, so the
    // look survives the replacement.
    std::map<std::string, LookRow, std::less<>> looks;
    unsigned stamp = 0;
    std::filesystem::path assets = "assets";
};
Store& R() {
    static Store s;
    return s;
}

// A stable colour per path, so a placeholder keeps its look between runs.
Color ColourOf(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    // Each channel takes one byte of the hash into 0.35 to 0.90, so no colour is near black: byte
    // 0 gives 0.35, byte 255 gives 0.90.
    auto ch = [&](int shift) { return 0.35f + static_cast<float>((h >> shift) & 0xFF) / 255.f * 0.55f; };
    return {ch(0), ch(8), ch(16), 1};
}

std::string LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Relies on the map's sorted keys: all paths with the prefix stand together from lower_bound on.
// The added slash keeps "Loading/0" from matching "Loading/01/a", and a further slash after the
// prefix marks a deeper path, which is skipped. An empty folder gives the paths without a slash.
template <class Map, class Fn>
void ForEachDirectlyUnder(const Map& m, const std::string& folder, Fn fn) {
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> names;
    for (auto it = m.lower_bound(prefix); it != m.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        if (it->first.find('/', prefix.size()) != std::string::npos) continue;
        names.push_back(it->first);
    }
    NaturalSort(names);
    // Looks each name up again without a test, so fn must not remove entries from the map.
    for (auto& n : names) fn(m.find(n)->second);
}
}  // namespace

void Resources::AddSprite(const std::string& path, float width, float height, std::optional<std::string> label) {
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->width = width;
    s->height = height;
    s->label = label ? std::move(*label) : LastPart(path);
    s->tint = ColourOf(path);
    if (auto it = R().looks.find(path); it != R().looks.end()) {
        s->look = it->second.look;
        // The look's label wins over the one passed in, even when it is empty.
        if (it->second.label) s->label = *it->second.label;
    }
    s->lookStamp = ++R().stamp;
    // Adding a path again makes a new Sprite. Holders of the old pointer keep the old one, which
    // later SetLook calls no longer reach.
    R().sprites[path] = std::move(s);
}

void Resources::SetLook(const std::string& path, PlaceholderLook look, std::optional<std::string> label) {
    if (auto it = R().sprites.find(path); it != R().sprites.end()) {
        // Changed in place, so pointers already handed out see the new look, and the new stamp
        // tells caches to redraw. These are copies because the arguments are moved into the looks
        // map at the end.
        it->second->look = look;
        if (label) it->second->label = *label;
        it->second->lookStamp = ++R().stamp;
    }
    R().looks[path] = {std::move(look), std::move(label)};
}

void Resources::AddClip(const std::string& path, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->path = path;
    // Fractions of a sample are cut off, and zero or negative seconds still give one sample.
    c->samples = std::max(1, static_cast<int>(seconds * static_cast<float>(c->frequency)));
    R().clips[path] = std::move(c);
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    R().templates[path] = std::move(builder);
}

void Resources::SetAssetsFolder(std::filesystem::path folder) { R().assets = std::move(folder); }
const std::filesystem::path& Resources::assetsFolder() { return R().assets; }

SpritePtr Resources::LoadSprite(const std::string& path) {
    auto it = R().sprites.find(path);
    return it == R().sprites.end() ? nullptr : it->second;
}

std::vector<SpritePtr> Resources::LoadAllSprites(const std::string& folder) {
    std::vector<SpritePtr> out;
    ForEachDirectlyUnder(R().sprites, folder, [&](const std::shared_ptr<Sprite>& s) { out.push_back(s); });
    return out;
}

AudioClipPtr Resources::LoadClip(const std::string& path) {
    auto it = R().clips.find(path);
    return it == R().clips.end() ? nullptr : it->second;
}

std::vector<AudioClipPtr> Resources::LoadAllClips(const std::string& folder) {
    std::vector<AudioClipPtr> out;
    ForEachDirectlyUnder(R().clips, folder, [&](const std::shared_ptr<AudioClip>& c) { out.push_back(c); });
    return out;
}

bool Resources::HasTemplate(const std::string& path) { return R().templates.count(path) > 0; }
std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> out;
    for (const auto& [path, builder] : R().templates) out.push_back(path);
    return out;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    auto it = R().templates.find(path);
    if (it == R().templates.end()) {
        Log("The Object you want to instantiate is null: " + path);
        return nullptr;
    }
    auto& w = World::Get();
    // The builder runs wholly between BeginBuild and EndBuild, on a root that already has its name
    // and parent. It may register other templates, as inserting into a std::map leaves the
    // iterator valid, but must not replace its own entry or clear the store while it runs.
    w.BeginBuild();
    GameObject* root = GameObject::Create(LastPart(path), parent);
    it->second(*root);
    w.EndBuild();
    return root;
}

std::vector<std::string> Resources::AllSpritePaths() {
    std::vector<std::string> out;
    for (auto& [k, v] : R().sprites) out.push_back(k);
    return out;
}

// Drops looks and templates as well as sprites and clips, but keeps the assets folder. Sprites and
// clips still held elsewhere live on through their shared pointers.
void Resources::Clear() {
    auto folder = R().assets;
    const unsigned stamp = R().stamp;  // cached placeholders of a cleared store must not come back
    R() = Store{};
    R().assets = folder;
    R().stamp = stamp;
}

}  // namespace eng
