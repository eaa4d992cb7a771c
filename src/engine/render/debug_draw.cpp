/*
 * Collects coloured line segments in a world system and turns them into thin quads facing the eye
 * for each view that asks. Submitting leaves the list as it is, so several cameras can show the
 * same lines; expired ones go at the start of a step.
 */
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/plain_materials.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Lines : System {
    struct Line {
        Vec3 from, to;
        Color color;
        double end;
    };

    void Step(Phase phase) override {
        // The comparison is strict, so a line of 0 seconds lasts until the unscaled clock has
        // moved past the moment it was added.
        if (phase == Phase::Begin)
            std::erase_if(all, [](const Line& line) { return line.end < Time::UnscaledNow(); });
    }

    std::vector<Line> all;
};

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    World::Get<Lines>().all.push_back({from, to, color, Time::UnscaledNow() + seconds});
}

void DebugDraw::WireBox(const Bounds& box, Color color, float seconds) {
    // Each axis has four parallel edges, one for each pair of signs on the other two axes, which
    // makes 12 lines.
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Vec3 from, to;
            from[(axis + 1) % 3] = to[(axis + 1) % 3] = corner.x;
            from[(axis + 2) % 3] = to[(axis + 2) % 3] = corner.y;
            from[axis] = -1;
            to[axis] = 1;
            Line(box.center + from * box.extents, box.center + to * box.extents, color, seconds);
        }
    }
}

void DebugDraw::Submit(DrawList& list) {
    const View& view = list.GetView();
    list.BeginQuads(plain_materials::Line(), view.eye);
    for (const Lines::Line& line : World::Get<Lines>().all) {
        const Vec3 middle = (line.from + line.to) * 0.5f;
        // Perpendicular to both the line and the sight to its middle, so the quad shows its full
        // width. It is zero for a line without length or one pointing straight at the eye, and
        // normalizing that would give no number.
        const Vec3 across = glm::cross(line.to - line.from, middle - view.eye);
        if (across == Vec3()) continue;
        list.AddQuad(middle, line.to - middle, glm::normalize(across) * view.PixelSizeAt(middle), line.color);
    }
}

}  // namespace engine
