#pragma once
// Draws the UI of a scene on top of its 3D world: the canvas walk and the world-space labels.
//
// The walk goes through the hierarchy in order (parents before children, siblings in order) and
// draws each live UIRect's UIImage or RichTextLabel, so later siblings draw over earlier ones.
// Screen labels lay out in their own units inside their rect and take the rect's scale on screen;
// world-space labels are placed at their object's screen point, their text sized by the object's
// scale. A label is laid out again only when its text, font size, colour, rich-text flag or box
// changed; otherwise its last layout is drawn again (moving or scaling a label does not lay it out).
// The font is loaded the first time a label has text to show.
#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/render/Handles.h"
#include "platform/richtext/FontAtlas.h"
#include "platform/richtext/RichTextLayout.h"

namespace isles {

class Camera;
class GameObject;
class PictureCache;
class RenderWorld;
class RichTextLabel;
class Scene;
class UIImage;
class UIRect;
struct ScreenRect;
struct UIFrame;

class UiPass {
public:
    UiPass(RenderWorld& world, PictureCache& pictures) : world_(world), pictures_(pictures) {}

    // Adds this frame's UI quads to the world for a screen of the given size.
    void draw(const Scene& scene, const Camera& camera, glm::vec2 screen);

    // How many times a label was laid out, since the pass was made.
    std::size_t layoutCount() const { return layoutCount_; }

private:
    void drawObject(GameObject& object, const Camera& camera, glm::vec2 screen, const UIFrame* parentFrame);
    void drawImage(const ScreenRect& rect, const UIImage& image);
    // scale grows the text about boxMin (a world-space label's object scale, a rect's screen scale).
    void drawLabel(RichTextLabel& label, glm::vec2 boxMin, glm::vec2 boxSize, float scale);
    bool fontReady();

    RenderWorld& world_;
    PictureCache& pictures_;
    FontAtlas font_;
    TextureId fontTexture_;
    bool fontTried_ = false;
    RichTextLayout layout_; // scratch for the labels that lay out again
    std::size_t layoutCount_ = 0;
};

} // namespace isles
