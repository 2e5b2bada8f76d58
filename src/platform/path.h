#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace acornaut {

/// A line through points, or a curve that they pull on. Copies are cheap.
class Path {
public:
    struct Form {
        bool closed = false;
        bool smooth = false;
    };

    Path() = default;
    Path(std::vector<Point> points, Form form);

    explicit operator bool() const { return course_ != nullptr; }
    const std::vector<Point>& points() const { return course_->points; }
    void move_point(std::size_t index, Point to);

    double length() const { return course_->distances.back(); }
    /// The place that lies `position`, from 0 to 1, of the way along.
    Point at(double position) const;
    /// The path as short straight pieces, for drawing.
    const std::vector<Point>& outline() const { return course_->outline; }

private:
    struct Course {
        std::vector<Point> points;
        Form form;
        std::vector<Point> outline;
        std::vector<double> distances;  ///< From the start to each point of the outline.
    };

    std::shared_ptr<const Course> course_;
};

/// An object's progress along a path, which overrides its speeds.
struct PathRide {
    Path path;
    double speed = 1;
    double position = 0;    ///< From 0 to 1.
    bool loops = false;     ///< Starts over at the end instead of stopping.
    bool relative = false;  ///< The path's start is put where the object is, instead of where the room has it.
    Point shift;            ///< What `relative` came to.
};

}  // namespace acornaut
