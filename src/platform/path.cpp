/*
 * Works out a path once, when it is made, as an outline of straight pieces with the distance from
 * the start to each point. Finding a place is then a search among those distances and a blend
 * between two points, so equal steps of position cover equal lengths of the outline. Copies share
 * the result, which never changes; moving a point builds a new one.
 */
#include "platform/path.h"

#include <cassert>

namespace acornaut {
namespace {

constexpr int pieces_per_bend = 12;

Point halfway(Point a, Point b) { return (a + b) * 0.5; }

/// Rounds each corner with a parabola from the middle of one side to the middle of the next.
std::vector<Point> smoothed(const std::vector<Point>& points, bool closed) {
    const std::size_t count = points.size(), bends = closed ? count : count - 2;
    std::vector<Point> outline;
    for (std::size_t i = 0; i < bends; ++i) {
        const Point before = points[i], corner = points[(i + 1) % count], after = points[(i + 2) % count];
        // An open curve starts and ends on its own end points, not halfway along a side.
        const Point from = !closed && i == 0 ? before : halfway(before, corner);
        const Point to = !closed && i == bends - 1 ? after : halfway(corner, after);
        // Each bend but the first leaves out its start, where the one before it ended.
        for (int piece = i == 0 ? 0 : 1; piece <= pieces_per_bend; ++piece) {
            const double t = static_cast<double>(piece) / pieces_per_bend, rest = 1 - t;
            outline.push_back(from * (rest * rest) + corner * (2 * rest * t) + to * (t * t));
        }
    }
    return outline;
}

}  // namespace

Path::Path(std::vector<Point> points, Form form) {
    assert(points.size() >= 2);
    Course course{.points = std::move(points), .form = form};
    if (form.smooth && course.points.size() > 2) {
        course.outline = smoothed(course.points, form.closed);
    } else {
        course.outline = course.points;
        if (form.closed) course.outline.push_back(course.points.front());
    }
    course.distances.push_back(0);
    for (std::size_t i = 1; i < course.outline.size(); ++i) {
        course.distances.push_back(course.distances.back() +
                                   distance_between(course.outline[i - 1], course.outline[i]));
    }
    course_ = std::make_shared<const Course>(std::move(course));
}

void Path::move_point(std::size_t index, Point to) {
    auto moved = points();
    moved.at(index) = to;
    *this = Path(std::move(moved), course_->form);
}

Point Path::at(double position) const {
    const auto& [points, form, outline, distances] = *course_;
    const double distance = std::max(position, 0.) * length();
    // With distances 0, 10 and 30, position 0.5 is 15 along: `next` is 2 and `part` is 5 / 20. As
    // `next` is the first distance above ours, the piece before it has a length, even among
    // repeated points.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == outline.size()) return outline.back();
    const double part = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return outline[next - 1] + (outline[next] - outline[next - 1]) * part;
}

}  // namespace acornaut
