#include "platform/sceneview/UiPass.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/camera/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/PictureCache.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace isles {

namespace {

// How much a world-space thing on this transform is scaled: 0 when shrunk away on either axis.
float sizeScale(const Transform& t) {
    const glm::vec3 s = t.lossyScale();
    return std::sqrt(std::abs(s.x * s.y));
}

Rgba toRgba(const glm::vec4& c) {
    auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace

void UiPass::draw(const Scene& scene, const Camera& camera, glm::vec2 screen) {
    for (GameObject* root : scene.roots()) drawObject(*root, camera, screen, nullptr);
}

// parentFrame: the frame of the nearest rect above the object, if any; each rect's frame is worked
// out once, from it, on the way down.
void UiPass::drawObject(GameObject& object, const Camera& camera, glm::vec2 screen, const UIFrame* parentFrame) {
    if (!object.alive() || !object.activeInHierarchy()) return;
    RichTextLabel* label = nullptr;
    const UIRect* rect = nullptr;
    const UIImage* image = nullptr;
    // One look at the components (the three types are final, so their type names them exactly).
    for (const auto& c : object.components()) {
        if (!c->alive()) continue;
        const Component& component = *c;
        const std::type_info& type = typeid(component);
        if (!label && type == typeid(RichTextLabel)) label = static_cast<RichTextLabel*>(c.get());
        else if (!rect && type == typeid(UIRect)) rect = static_cast<const UIRect*>(c.get());
        else if (!image && type == typeid(UIImage)) image = static_cast<const UIImage*>(c.get());
    }
    if (label && !label->isActiveAndEnabled()) label = nullptr;
    UIFrame frame;
    const UIFrame* below = parentFrame;
    if (rect) {
        frame = parentFrame ? childFrameOf(*rect, *parentFrame) : rootFrameOf(*rect, screen);
        below = &frame;
    }
    if (rect && rect->isActiveAndEnabled()) {
        const ScreenRect r = screenRectOf(frame);
        if (image && image->isActiveAndEnabled()) drawImage(r, *image);
        if (label && !label->worldSpace) {
            // Text lays out in the label's own units and takes the scale of its rect on screen.
            const float s = frame.scale.y;
            if (s > 0.0f) drawLabel(*label, r.min, r.size / s, s);
        }
    }
    if (label && label->worldSpace) {
        const glm::vec3 p = camera.worldToScreen(object.transform().position());
        const float scale = sizeScale(object.transform());
        if (p.z > 0.0f && scale > 0.0f) drawLabel(*label, glm::vec2(p), glm::vec2(0.0f), scale);
    }
    for (GameObject* child : object.children()) drawObject(*child, camera, screen, below);
}

void UiPass::drawImage(const ScreenRect& r, const UIImage& image) {
    UiQuad q;
    q.rect = {r.min.x, r.min.y, r.size.x, r.size.y};
    q.color = image.color;
    q.texture = pictures_.textureFor(image.sprite);
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
        q.rect.width *= fill;
        q.uv.z = fill;
        break;
    case FillMethod::Vertical:
        q.rect.height *= fill;
        q.uv.w = fill;
        break;
    case FillMethod::Radial:
        q.fill = FillMode::Radial;
        q.fillAmount = fill;
        break;
    }
    if (q.rect.width <= 0.0f || q.rect.height <= 0.0f || q.color.a <= 0.0f) return;
    world_.quads().drawUi(q);
}

bool UiPass::fontReady() {
    if (!fontTried_) {
        fontTried_ = true;
        if (font_.loadDefault()) {
            Image atlas(font_.width(), font_.height(), {255, 255, 255, 0});
            for (std::size_t i = 0; i < font_.pixels().size(); ++i) atlas.pixels[i * 4 + 3] = font_.pixels()[i];
            fontTexture_ = world_.addTexture(std::move(atlas), TextureSettings{false, true});
        }
    }
    return bool(fontTexture_);
}

void UiPass::drawLabel(RichTextLabel& label, glm::vec2 boxMin, glm::vec2 boxSize, float scale) {
    if (label.text.empty() || !fontReady()) return;
    RichTextLabel::LaidOut& cached = label.laidOut_;
    if (!cached.valid || cached.text != label.text || cached.fontSize != label.fontSize ||
        cached.color != label.color || cached.richText != label.richText || cached.autoSize != label.autoSize ||
        cached.box != boxSize) {
        LayoutParams params;
        params.fontSize = label.fontSize;
        params.color = toRgba(label.color);
        params.boxWidth = boxSize.x;
        params.boxHeight = boxSize.y;
        params.hAlign = HAlign::Center;
        params.vAlign = VAlign::Middle;
        params.richText = label.richText;
        layoutRichText(font_, label.text, params, layout_);
        // A text that does not fit its box is set again at the size that would make it fit; sizes
        // do not scale glyph metrics exactly, so a few rounds settle it.
        const float minSize = std::min(label.fontSizeMin, label.fontSize);
        for (int round = 0; label.autoSize && boxSize.x > 0 && boxSize.y > 0 && round < 4; ++round) {
            if (layout_.width <= boxSize.x && layout_.height <= boxSize.y) break;
            if (params.fontSize <= minSize) break;
            const float fit = std::min(boxSize.x / std::max(layout_.width, 1.0f), boxSize.y / std::max(layout_.height, 1.0f));
            params.fontSize = std::max(minSize, std::floor(params.fontSize * std::min(fit, 0.97f)));
            layoutRichText(font_, label.text, params, layout_);
        }
        cached.valid = true;
        cached.autoSize = label.autoSize;
        cached.text = label.text;
        cached.fontSize = label.fontSize;
        cached.color = label.color;
        cached.richText = label.richText;
        cached.box = boxSize;
        cached.glyphs.assign(layout_.glyphs.begin(), layout_.glyphs.end());
        cached.sprites.assign(layout_.sprites.begin(), layout_.sprites.end());
        ++layoutCount_;
    }
    // Layout runs y down from the box's top; the canvas runs y up from the bottom.
    const float top = boxMin.y + boxSize.y * scale;
    for (const GlyphQuad& g : cached.glyphs) {
        const Rect rect{boxMin.x + g.x0 * scale, top - g.y1 * scale, (g.x1 - g.x0) * scale, (g.y1 - g.y0) * scale};
        const glm::vec4 color = glm::vec4(g.color.r, g.color.g, g.color.b, g.color.a) / 255.0f;
        world_.quads().drawQuad(rect, {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, color, fontTexture_);
    }
    // Inline pictures from the label's set; an index the set lacks shows nothing.
    for (const SpriteQuad& q : cached.sprites) {
        if (q.sprite < 0 || std::size_t(q.sprite) >= label.spriteSet.size()) continue;
        const TextureId texture = pictures_.textureFor(label.spriteSet[std::size_t(q.sprite)]);
        if (!texture) continue;
        const Rect rect{boxMin.x + q.x0 * scale, top - q.y1 * scale, (q.x1 - q.x0) * scale, (q.y1 - q.y0) * scale};
        world_.quads().drawQuad(rect, {0, 0, 1, 1}, glm::vec4(1, 1, 1, label.color.a), texture);
    }
}

} // namespace isles
