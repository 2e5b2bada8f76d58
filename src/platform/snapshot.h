#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace acornaut {

/// A frozen picture of the game, for panels to stand on. It keeps the strokes rather than the pixels, so it needs no
/// screen to be taken and stays sharp when the window changes. Copies are cheap.
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(const std::function<void(Canvas&)>& draw);

    explicit operator bool() const { return strokes_ != nullptr; }
    void replay(Canvas& canvas) const;

private:
    class Recorder;
    using Strokes = std::vector<std::function<void(Canvas&)>>;

    std::shared_ptr<const Strokes> strokes_;
};

}  // namespace acornaut
