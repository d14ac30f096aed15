/*
 * Turns asset paths into cached objects, choosing the kind by file extension and, for JSON, by
 * whether there is a "root" key. A load that succeeds ends in cache_; one that fails leaves its
 * messages in failed_, so a broken file is not read again but repeats its messages to later
 * callers. Templates and data assets are filled through ObjectBuilder, which calls load in turn
 * for the assets they name.
 */
#include "platform/data/AssetLibrary.h"

#include <filesystem>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonText.h"
#include "platform/data/ObjectBuilder.h"
#include "platform/data/Prefab.h"
#include "platform/data/ReadFile.h"
#include "platform/scene/Scene.h"

namespace isles {

namespace fs = std::filesystem;

AssetLibrary::AssetLibrary(std::string root, const ComponentRegistry& registry)
    : root_(std::move(root)), registry_(registry) {}

AssetLibrary::~AssetLibrary() = default;

std::string AssetLibrary::absolute(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return (fs::path(root_) / path).string();
}

namespace {

// Width and height from a PNG header; false when the file is not a PNG.
bool pngSize(const std::string& bytes, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 8 of chunk length and name, then 4 each
    // for width and height.
    if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0) return false;
    // Reads a big-endian 32-bit number, so 00 00 02 00 gives 512. Without the unsigned casts a
    // byte of 0x80 or more would be sign-extended and spoil the higher bits.
    auto be = [&](std::size_t at) {
        return int((unsigned char)bytes[at]) << 24 | int((unsigned char)bytes[at + 1]) << 16 |
               int((unsigned char)bytes[at + 2]) << 8 | int((unsigned char)bytes[at + 3]);
    };
    w = be(16);
    h = be(20);
    return true;
}

} // namespace

Asset* AssetLibrary::load(const std::string& path, std::vector<std::string>& errors) {
    // A null entry stands for a template whose check is still running further up the call stack.
    if (auto it = cache_.find(path); it != cache_.end()) {
        if (!it->second) errors.push_back("\"" + path + "\" refers to itself");
        return it->second.get();
    }
    if (auto it = failed_.find(path); it != failed_.end()) {
        errors.insert(errors.end(), it->second.begin(), it->second.end());
        return nullptr;
    }
    // Kept apart from errors, which may already hold the caller's messages about other assets;
    // failed_ must store just the ones for this path.
    std::vector<std::string> mine;
    auto fail = [&](const std::string& msg) {
        mine.push_back(msg);
        failed_[path] = mine;
        errors.insert(errors.end(), mine.begin(), mine.end());
        return nullptr;
    };
    const std::string abs = absolute(path);
    const std::string ext = fs::path(path).extension().string();
    // Pictures and JSON are read here; other files (sounds) only checked, for their users read them.
    std::string bytes;
    if (!(ext == ".png" || ext == ".json" ? readFile(abs, bytes) : canReadFile(abs)))
        return fail("asset \"" + path + "\" not found (looked at " + abs + ")");

    std::unique_ptr<Asset> asset;
    if (ext == ".png") {
        auto s = std::make_unique<Sprite>();
        if (!pngSize(bytes, s->width, s->height)) return fail(path + ": not a PNG picture");
        s->name = fs::path(path).stem().string();
        asset = std::move(s);
    } else if (ext == ".json") {
        auto file = std::make_unique<JsonDocument>();
        if (std::string error; !parseJsonText(bytes, *file, error)) return fail(path + ": " + error);
        const JsonDocument& j = *file;
        if (!j.IsObject()) return fail(path + ": expected a JSON object");
        if (const JsonValue* root = jsonFind(j, "root")) {
            auto p = std::make_unique<Prefab>();
            // The root value lies inside the document, so the prefab takes over the document as
            // well to keep the pointer valid.
            p->rootValue_ = root;
            p->file_ = std::move(file);
            p->library_ = this;
            p->setPath(path);
            cache_[path] = nullptr;  // marks "loading" so a template that contains itself is caught
            // Check the template once by building it aside; references out of it stay unchecked.
            Scene scratch("check");
            scratch.beginCreation();
            ObjectBuilder b(scratch, *this, mine, false);
            b.build(*root, nullptr, nullptr, path);
            b.resolve();
            // The marker has to go before either outcome is stored; left behind, it would make
            // later loads report a self-reference instead of the real messages.
            cache_.erase(path);
            if (!mine.empty()) {
                failed_[path] = mine;
                errors.insert(errors.end(), mine.begin(), mine.end());
                return nullptr;
            }
            asset = std::move(p);
        } else {
            const JsonValue* t = jsonFind(j, "type");
            if (!t || !t->IsString()) return fail(path + ": a data asset needs a \"type\"");
            asset = registry_.createAsset(jsonString(*t));
            if (!asset) return fail(path + ": unknown data asset type \"" + std::string(jsonString(*t)) + "\"");
            Scene scratch("asset");
            // The scene is there because the builder needs one; readFields creates no objects in
            // it. Messages read like "data/Backpack.json: field slots: expected an int, got true".
            ObjectBuilder b(scratch, *this, mine);
            b.readFields(j, path + ": field ", [](void* a, Fields& f) { static_cast<Asset*>(a)->describe(f); }, asset.get(),
                         {"type"});
            if (!mine.empty()) {
                failed_[path] = mine;
                errors.insert(errors.end(), mine.begin(), mine.end());
                return nullptr;
            }
        }
    } else {
        auto f = std::make_unique<FileAsset>();
        f->absolutePath = abs;
        asset = std::move(f);
    }
    asset->setPath(path);
    // Taken before the move, which leaves asset empty. The library keeps ownership and callers get
    // a plain pointer.
    Asset* raw = asset.get();
    cache_[path] = std::move(asset);
    return raw;
}

} // namespace isles
