#pragma once
// A text label, on the HUD canvas or in the world (then it faces the camera). With richText (the
// default) the text may carry <b>, <size=N>, <color=...> and <sprite=N> tags; without, it shows
// as written.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/richtext/RichTextLayout.h"

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace isles {

class RichTextLabel final : public Component {
    ISLES_COMPONENT(RichTextLabel)
public:
    std::string text;
    float fontSize = 36;
    glm::vec4 color{1, 1, 1, 1};
    bool worldSpace = false;
    bool richText = true;
    // With autoSize a text too big for its rectangle is set smaller, down to fontSizeMin, until it
    // fits ("FULL ! 20/20" in a narrow bar, a seven-digit coin count).
    bool autoSize = false;
    float fontSizeMin = 10;
    // The pictures <sprite=N> shows, by N.
    std::vector<Sprite*> spriteSet;

    void setText(std::string t) { text = std::move(t); }

    void describe(Fields& f) override {
        f("text", text);
        f("fontSize", fontSize);
        f("color", color);
        f("worldSpace", worldSpace);
        f("richText", richText);
        f("autoSize", autoSize);
        f("fontSizeMin", fontSizeMin);
        f("spriteSet", spriteSet);
    }

private:
    friend class UiPass;
    // The UI pass's last layout of the text, kept while what it was made from stays the same.
    struct LaidOut {
        bool valid = false;
        std::string text;
        float fontSize = 0;
        glm::vec4 color{0.0f};
        bool richText = true;
        bool autoSize = false;
        glm::vec2 box{0.0f}; // in the label's own units
        std::vector<GlyphQuad> glyphs;
        std::vector<SpriteQuad> sprites;
    };
    LaidOut laidOut_;
};

} // namespace isles
