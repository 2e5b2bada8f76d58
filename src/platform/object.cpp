/*
 * Ties an object's life, looks, collision shape and timers together. The world's population does
 * the removing, sleeping and replacing, while this code runs the destroy and create handlers
 * around those calls in a fixed order. The shape for collisions derives from mask, place, scale
 * and rotation, and is cached in `worn_` even from const methods. The settings registered at the
 * end are handed down to the types that descend from `Object`.
 */
#include "platform/object.h"

#include "platform/define.h"
#include "platform/painter.h"
#include "platform/world.h"

namespace acornaut {

void Object::destroy() {
    if (state_ == State::gone || state_ == State::terrain) return;
    world_->population_.remove(*this);
    on_destroy();
}

void Object::sleep() {
    if (awake()) world_->population_.put_to_sleep(*this);
}

Object& Object::become(TypeId type) {
    on_destroy();
    Object& heir = world_->population_.replace(*this, type);
    // Carried-over fields are in place before the create handler runs, so that handler can read
    // them or set its own values over them.
    heir.take_after(*this);
    heir.on_create();
    return heir;
}

void Object::take_role(TypeId role) {
    on_destroy();
    world_->population_.retype(*this, role);
    on_create();
}

void Object::wear(TypeId type) {
    type_ = type;
    sprite = type->traits->sprite;
    mask = type->traits->mask;
    depth = type->traits->depth.value_or(0);
    visible = type->traits->visible.value_or(true);
}

const MaskShape* Object::worn_mask() const {
    const SpriteId source = mask_source();
    if (!source || source->masks.empty()) return nullptr;
    const auto masks = source->masks;
    // With several masks the wrapped frame picks one: frame 5.3 of 4 frames uses mask 1. This
    // needs a mask for each frame.
    return &masks[masks.size() == 1 ? 0 : shown_frame(source, frame)];
}

const Shape& Object::worn_shape() const {
    const MaskShape* worn = worn_mask();
    // Masks are compared by address, so a new frame forces a rebuild only if it selects another
    // mask. The returned reference points into the cache, and the next rebuild overwrites what it
    // shows.
    const bool unchanged = worn_.mask == worn && worn_.x == x && worn_.y == y && worn_.scale_x == scale_x &&
                           worn_.scale_y == scale_y && worn_.rotation == rotation;
    if (unchanged) return worn_.shape;
    const Shape shape = worn ? Shape(*worn, position(), {scale_x, scale_y}, rotation) : Shape({}, position(), {}, 0);
    worn_ = {worn, x, y, scale_x, scale_y, rotation, shape};
    return worn_.shape;
}

// Shifted shapes are built afresh and never stored, so probing many directions leaves the cached
// shape at rest intact.
Shape Object::shape(double dx, double dy) const {
    if (dx == 0 && dy == 0) return worn_shape();
    const MaskShape* worn = worn_mask();
    if (!worn) return {MaskShape{}, beside(dx, dy), {}, 0};
    return {*worn, beside(dx, dy), {scale_x, scale_y}, rotation};
}

bool Object::overlaps(const Shape& other) const { return worn_shape().overlaps(other); }

void Object::animate(SpriteId picture, double speed) {
    sprite = picture;
    frame_speed = speed;
}

void Object::animate_from_start(SpriteId picture, double speed) {
    animate(picture, speed);
    frame = 0;
}

void Object::hold_frame(double still) {
    frame = still;
    frame_speed = 0;
}

bool Object::advance_frame() {
    frame += frame_speed;
    if (!sprite || frame_speed <= 0 || below(frame, sprite->frames)) return false;
    // With 8 frames, 7.5 at speed 1 becomes 8.5 and wraps to 0.5, keeping the fraction.
    frame = wrap(frame, sprite->frames);
    return true;
}

Style Object::style() const {
    return {.tint = tint, .alpha = alpha, .scale = {scale_x, scale_y}, .rotation = rotation};
}

void Object::draw_self(const Painter& painter) const { painter.sprite(sprite, frame, position(), style()); }

void Object::start(TimerId timer, double frames) {
    if (frames <= 0) return cancel(timer);
    // A delay of 0.4 rounds to 0, which would already mean `due`, hence the minimum of 1.
    timers_.at(timer) = std::max(1, whole(frames));
    running_timers_ |= 1u << timer;
}

void Object::count_timers_down() {
    if (running_timers_ == 0) return;
    // Only counts above 0 fall, so idle timers stay at -1 and due ones at 0.
    for (int& frames : timers_) frames -= frames > due;
}

namespace {

const auto definition =
    TypeDefinition<Object>("Object", nullptr)
        .setting("speed_x", [](Object& o, std::string_view text) { o.velocity.set_x(setting_as<double>(text)); })
        .setting("speed_y", [](Object& o, std::string_view text) { o.velocity.set_y(setting_as<double>(text)); })
        .setting("speed", [](Object& o, std::string_view text) { o.velocity.set_speed(setting_as<double>(text)); })
        .setting("timer0", [](Object& o, std::string_view text) { o.start(0, setting_as<int>(text)); })
        .setting("sprite", &Object::sprite)
        .setting("frame", &Object::frame)
        .setting("frame_speed", &Object::frame_speed)
        .setting("scale_x", &Object::scale_x)
        .setting("scale_y", &Object::scale_y)
        .setting("rotation", &Object::rotation)
        .setting("alpha", &Object::alpha)
        .setting("tint", &Object::tint)
        .setting("depth", &Object::depth)
        .setting("visible", &Object::visible);

}  // namespace
}  // namespace acornaut
