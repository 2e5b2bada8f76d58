/*
 * Records drawing calls as closures and plays them back later, in the same order, on any canvas.
 * The constructor runs the drawing function once against a Recorder, then moves the strokes into a
 * constant shared list, which copies of a snapshot have in common.
 */
#include "platform/snapshot.h"

namespace acornaut {

class Snapshot::Recorder final : public Canvas {
public:
    Strokes strokes;

    void clear(Colour colour) override {
        strokes.emplace_back([=](Canvas& canvas) { canvas.clear(colour); });
    }
    void sprite(SpriteId sprite, int frame, Point origin, const Style& style) override {
        strokes.emplace_back([=](Canvas& canvas) { canvas.sprite(sprite, frame, origin, style); });
    }
    void sprite_part(SpriteId sprite, int frame, PixelArea part, Point origin, const Style& style) override {
        strokes.emplace_back([=](Canvas& canvas) { canvas.sprite_part(sprite, frame, part, origin, style); });
    }
    void text(Font font, std::span<const Glyph> glyphs, bool outlined, const Style& style) override {
        // A span does not own its glyphs, and they may be gone by the time of the replay, so the
        // closure keeps a vector of its own. The vertices below need the same.
        strokes.emplace_back([=, kept = std::vector(glyphs.begin(), glyphs.end())](Canvas& canvas) {
            canvas.text(font, kept, outlined, style);
        });
    }
    void triangles(std::span<const Vertex> vertices, bool additive) override {
        strokes.emplace_back([=, kept = std::vector(vertices.begin(), vertices.end())](Canvas& canvas) {
            canvas.triangles(kept, additive);
        });
    }
};

Snapshot::Snapshot(const std::function<void(Canvas&)>& draw) {
    Recorder recorder;
    draw(recorder);
    strokes_ = std::make_shared<const Strokes>(std::move(recorder.strokes));
}

// A default-constructed snapshot replays nothing. One whose drawing made no strokes does the same,
// yet still converts to true, since its list exists.
void Snapshot::replay(Canvas& canvas) const {
    if (!strokes_) return;
    for (const auto& stroke : *strokes_) stroke(canvas);
}

}  // namespace acornaut
