/*
 * Turns the live UI tree into one list of coloured, textured triangles. BuildUi empties the batch,
 * walks the canvases through DrawTree, then adds the open dropdown's rows and the focus ring.
 * Nothing here sorts by depth, so what is appended later lies over what came before, and the order
 * of calls is the layering. Pictures, glyphs and frames end up in AddQuad, pies in AddRadial, and
 * both report their index range to the batch through Commit. DrawnTexts is told of labels and
 * pictures along the way.
 */
#include "platform/ui/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawnTexts.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

// The search covers the graphic's own object and its direct parent, so a button can tint a label
// one level below it but not one two levels below. The Selectable must also name this very graphic
// as its target; other graphics beside it keep their plain colour.
Color Tinted(const GameObject& o, const Graphic& g, float alpha) {
    Color c = g.color;
    // A control tints the graphic it drives by its state.
    for (const GameObject* a = &o; a; a = a->parent()) {
        if (const auto* s = a->GetComponent<Selectable>(); s && s->target() == &g) {
            c = c * s->CurrentTint();
            break;
        }
        if (a != &o) break;  // only the graphic's own object or its parent drive it
    }
    c.a *= alpha;
    return c;
}

void DrawImage(OverlayBatch& b, const Image& img, const Rect& r, Color c) {
    const Texture* tex = img.sprite.get();
    Rect rect = r;
    if (img.preserveAspect && tex && tex->height > 0 && r.height > 0) {
        const float aspect = float(tex->width) / float(tex->height);
        // Fits the picture inside the rectangle and centres it. A square texture in a 200x100
        // rectangle has aspect 1 against 2, so the width shrinks to 100 and x moves right by 50.
        if (r.width / r.height > aspect) {
            rect.width = r.height * aspect;
            rect.x = r.x + (r.width - rect.width) * 0.5f;
        } else {
            rect.height = r.width / aspect;
            rect.y = r.y + (r.height - rect.height) * 0.5f;
        }
    }
    if (img.type == ImageFill::Filled) {
        const float f = Mathf::Clamp01(img.fillAmount);
        if (f <= 0) return;
        switch (img.fillMethod) {
            case FillMethod::Horizontal:
                // The texture coordinates are cut by the same fraction as the rectangle, so a
                // partly filled bar reveals its picture instead of squeezing it.
                AddQuad(b, {rect.x, rect.y, rect.width * f, rect.height}, 0, 0, f, 1, c, tex);
                return;
            case FillMethod::Vertical:
                AddQuad(b, {rect.x, rect.y, rect.width, rect.height * f}, 0, 0, 1, f, c, tex);
                return;
            case FillMethod::Radial360:
                AddRadial(b, rect, f, c, tex);
                return;
        }
    }
    AddQuad(b, rect, 0, 0, 1, 1, c, tex);
    DrawnTexts::NotePicture(rect, c.a);
}

void DrawQuads(OverlayBatch& b, const Text& t, Font* font, const std::vector<GlyphQuad>& quads, Color c) {
    if (!font) return;
    if (!quads.empty() && DrawnTexts::recording()) {
        DrawnTexts::Note(t.text);
        Rect box = quads.front().rect;
        for (const GlyphQuad& q : quads) {
            // The far edges must be taken before box.x and box.y move, because xMax and yMax are
            // computed from them.
            const float x1 = std::max(box.xMax(), q.rect.xMax()), y1 = std::max(box.yMax(), q.rect.yMax());
            box.x = std::min(box.x, q.rect.x);
            box.y = std::min(box.y, q.rect.y);
            box.width = x1 - box.x;
            box.height = y1 - box.y;
        }
        DrawnTexts::NoteLabel(t.text, box);
    }
    for (const GlyphQuad& q : quads) AddQuad(b, q.rect, q.u0, q.v0, q.u1, q.v1, c, font->atlas().get());
}

// A label of the scene: laid out again only when something the layout
// depends on changed.
void DrawText(OverlayBatch& b, const Text& t, const Rect& r, float scale, Color c) {
    if (!t.layoutCache) t.layoutCache = std::make_shared<Text::LayoutCache>();
    Text::LayoutCache& cache = *t.layoutCache;
    // The glyph quads are kept in screen pixels, which is why the rectangle and the scale count
    // towards a match as well as the text itself.
    if (!cache.Matches(t, r, scale)) {
        cache.font = LayoutText(t, r, scale, cache.quads);
        cache.Remember(t, r, scale);
    }
    DrawQuads(b, t, cache.font, cache.quads, c);
}

// A label made for this draw only (the open dropdown's rows).
void DrawPassingText(OverlayBatch& b, const Text& t, const Rect& r, float scale, Color c) {
    thread_local std::vector<GlyphQuad> quads;
    // DrawQuads takes the vector by reference, so LayoutText has filled it before the drawing
    // starts, whichever argument is evaluated first.
    DrawQuads(b, t, LayoutText(t, r, scale, quads), quads, c);
}

void DrawTree(OverlayBatch& b, const GameObject& o, float alpha, float scale, bool root) {
    if (!o.activeSelf()) return;
    if (!root && o.GetComponent<Canvas>()) return;  // drawn as its own canvas
    if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= Mathf::Clamp01(g->alpha);
    // Group factors are clamped to 0..1 and can only lower alpha, so nothing further down could
    // become visible again and the whole subtree is skipped. Nested groups multiply: 0.5 inside
    // 0.5 gives 0.25.
    if (alpha <= 0.001f) return;
    if (const auto* rt = o.GetComponent<RectTransform>()) {
        const Rect r = rt->worldRect();
        for (const auto& c : o.components()) {
            if (c->isDestroying() || !c->enabled()) continue;
            if (const auto* img = dynamic_cast<const Image*>(c.get())) DrawImage(b, *img, r, Tinted(o, *img, alpha));
            else if (const auto* txt = dynamic_cast<const Text*>(c.get()))
                DrawText(b, *txt, r, scale, Tinted(o, *txt, alpha));
        }
    }
    // Children come after their parent's own graphics and so cover them. This also runs for an
    // object without a RectTransform, which draws nothing itself.
    for (const auto& child : o.children()) DrawTree(b, *child, alpha, scale, false);
}

void DrawOpenDropdown(OverlayBatch& b) {
    Dropdown* d = Dropdown::openDropdown();
    if (!d) return;
    const auto* rt = d->gameObject().GetComponent<RectTransform>();
    const float scale = rt && rt->canvas() ? rt->canvas()->scaleFactor() : 1.0f;
    Text label;
    label.fontSize = 22;
    label.alignment = TextAnchor::MiddleLeft;
    label.wrap = false;
    for (int i = 0; i < int(d->options.size()); ++i) {
        const Rect row = d->ItemRect(i);
        const bool chosen = i == d->value;
        AddQuad(b, row, 0, 0, 1, 1, chosen ? Color{0.85f, 0.9f, 1, 0.97f} : Color{0.97f, 0.97f, 0.97f, 0.97f}, nullptr);
        DrawnTexts::NotePicture(row, 0.97f);
        AddQuad(b, {row.x, row.y, row.width, 1}, 0, 0, 1, 1, {0.6f, 0.6f, 0.6f, 1}, nullptr);
        label.text = d->options[std::size_t(i)];
        label.color = {0.1f, 0.1f, 0.1f, 1};
        // The inset is 10 reference pixels on each side: at scale 1.5 the text starts 15 pixels in
        // and loses 30 of the row's width.
        DrawPassingText(b, label, {row.x + 10 * scale, row.y, row.width - 20 * scale, row.height}, scale,
                        label.color);
    }
}

}  // namespace

void AddQuad(OverlayBatch& b, const Rect& r, float u0, float v0, float u1, float v1, Color c, const Texture* texture) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    // Indices count from the start of the whole batch: with 8 vertices already present, this
    // quad's triangles are 8, 9, 10 and 8, 10, 11.
    const auto base = std::uint32_t(b.vertices.size());
    const auto first = std::uint32_t(b.indices.size());
    b.vertices.push_back({r.x, r.y, u0, v0, c.r, c.g, c.b, c.a});
    b.vertices.push_back({r.xMax(), r.y, u1, v0, c.r, c.g, c.b, c.a});
    b.vertices.push_back({r.xMax(), r.yMax(), u1, v1, c.r, c.g, c.b, c.a});
    b.vertices.push_back({r.x, r.yMax(), u0, v1, c.r, c.g, c.b, c.a});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) b.indices.push_back(base + i);
    b.Commit(texture, first);
}

void AddRadial(OverlayBatch& b, const Rect& r, float fraction, Color c, const Texture* texture) {
    // A quarter turn gets 12 slices and a very small one still gets 2, which also keeps the
    // division by steps valid.
    const int steps = Mathf::Max(2, int(48 * fraction));
    const auto centre = std::uint32_t(b.vertices.size());
    const auto first = std::uint32_t(b.indices.size());
    const Vector2 mid = r.center();
    b.vertices.push_back({mid.x, mid.y, 0.5f, 0.5f, c.r, c.g, c.b, c.a});
    for (int i = 0; i <= steps; ++i) {
        const float a = Mathf::PI * 0.5f - 2 * Mathf::PI * fraction * float(i) / float(steps);
        // Project the direction onto the rect's edge so the pie fills corners.
        const float dx = std::cos(a), dy = std::sin(a);
        // The larger of the two is at least about 0.707, so this never divides by zero. At 45
        // degrees k is about 1.414 and the point lands on the corner, u = v = 1.
        const float k = 1.0f / Mathf::Max(Mathf::Abs(dx), Mathf::Abs(dy));
        const float u = 0.5f + 0.5f * dx * k, v = 0.5f + 0.5f * dy * k;
        b.vertices.push_back({r.x + r.width * u, r.y + r.height * v, u, v, c.r, c.g, c.b, c.a});
    }
    for (int i = 0; i < steps; ++i) {
        b.indices.push_back(centre);
        b.indices.push_back(centre + 1 + std::uint32_t(i));
        b.indices.push_back(centre + 2 + std::uint32_t(i));
    }
    b.Commit(texture, first);
}

// Over everything, so a control under the keyboard's focus is plain to see
// on any backdrop: a bright frame with a dark edge inside it.
void DrawFocusRing(OverlayBatch& b) {
    Rect r;
    if (!FocusNavigator::RingRect(r)) return;
    constexpr float w = 4;
    constexpr Color kRing{1.0f, 0.82f, 0.2f, 1}, kEdge{0.05f, 0.05f, 0.08f, 0.9f};
    auto frame = [&](const Rect& f, float t, Color c) {
        AddQuad(b, {f.x, f.y, f.width, t}, 0, 0, 1, 1, c, nullptr);
        AddQuad(b, {f.x, f.yMax() - t, f.width, t}, 0, 0, 1, 1, c, nullptr);
        // The side bars stop short of the top and bottom ones, so no corner is blended twice with
        // the translucent edge colour.
        AddQuad(b, {f.x, f.y + t, t, f.height - 2 * t}, 0, 0, 1, 1, c, nullptr);
        AddQuad(b, {f.xMax() - t, f.y + t, t, f.height - 2 * t}, 0, 0, 1, 1, c, nullptr);
    };
    frame(r, w, kRing);
    frame({r.x + w, r.y + w, r.width - 2 * w, r.height - 2 * w}, 1.5f, kEdge);
}

void BuildUi(OverlayBatch& batch) {
    batch.Clear();
    DrawnTexts::FrameStarted();
    thread_local std::vector<Canvas*> canvases;
    Canvas::GetCanvasesInDrawOrder(canvases);
    for (const Canvas* c : canvases) DrawTree(batch, c->gameObject(), 1.0f, c->scaleFactor(), true);
    DrawOpenDropdown(batch);
    DrawFocusRing(batch);
}

}  // namespace bc
