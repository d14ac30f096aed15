#pragma once
// Assets are shared, loaded-once things that scene data refers to by file: data assets (tuning
// records such as a backpack's capacity), pictures, sound clips and templates.
#include <string>

namespace isles {

class Fields;

class Asset {
public:
    virtual ~Asset() = default;
    virtual const char* typeName() const = 0;
    // Describes the asset's authored fields; data assets override it.
    virtual void describe(Fields&) {}

    // The file the asset came from, relative to the assets folder ("data/Backpack.json").
    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

// Data assets: small authored records in JSON files with a "type" naming the class.
#define ISLES_ASSET(T)                                               \
public:                                                              \
    static constexpr const char* kTypeName = #T;                     \
    const char* typeName() const override { return kTypeName; }      \
                                                                     \
private:

// A picture (an icon, a UI image, a sprite). The renderer keeps the pixels; the game only passes
// sprites around and compares them.
class Sprite : public Asset {
    ISLES_ASSET(Sprite)
public:
    std::string name;  // file stem, "Wood" for "icons/Wood.png"
    int width = 0;
    int height = 0;
};

} // namespace isles
