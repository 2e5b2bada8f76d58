/*
 * Shows a conversation line by line, using one timer for lines that go on by themselves and one
 * for the pauses between them. Both the use key and the line timer lead to advance(), which starts
 * the pause, moves the index on or ends the box. While it lasts, each step takes the hero back if
 * he has regained control, unless the hold is unlock.
 */
#include "core/speech/dialog.h"

#include "core/console/console.h"
#include "core/contracts/carried.h"
#include "core/hero/hero.h"
#include "sprites/core/speech.h"

namespace acornaut {

dialog& say(const Actor& opener, std::vector<Line> lines, Hold hold) {
    // Going forwards lets a speaker carry over several lines: A, none, none becomes A, A, A. The
    // list needs at least one line, since line() reads it with at().
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].speaker.is_set()) lines[i].speaker = lines[i - 1].speaker;
    }
    auto& box = opener.create<dialog>(opener.position());
    box.lines = std::move(lines);
    box.hold = hold;
    return box;
}

void dialog::on_create() {
    picky = hero().pickedup;
    picky2 = hero().pickeditem;
}

void dialog::on_step() {
    Hero& player = hero();
    if (hold != Hold::unlock && player.in_control()) {
        player.take_over();
        // Written after take_over, so that he has what he carried when the box opened, whatever
        // that call does to it.
        player.pickedup = picky;
        player.pickeditem = picky2;
    }
    rot = (rot + 10) % 360;
    // During a pause the index already names the next line, whose time and pose must not begin
    // yet.
    if (running(pause_ends)) return;
    if (!running(line_ends)) start(line_ends, line().automatic);
    if (line().look && !player.dead()) player.pose(line().look, player.frame_speed);
}

void dialog::on_keys(const Keyboard& keys) {
    if (keys.pressed({Key::space, Key::enter})) on_use();
}

void dialog::on_use() {
    if (line().automatic == 0 && !running(pause_ends)) advance();
}

void dialog::on_timer(TimerId timer) {
    if (timer == line_ends) return advance();
    // Emptying the stored sprite keeps a later pause without a pose from bringing it back again.
    if (spritehero) hero().pose(std::exchange(spritehero, {}), hero().frame_speed);
}

void dialog::advance() {
    // The index counts from 1, so it equals the size on the last line, whose pause is therefore
    // not waited for.
    if (index == std::ssize(lines)) return destroy();
    // The pause belongs to the line just shown, so it is read before the index moves on.
    start(pause_ends, line().pause);
    if (line().pause > 0 && line().pauselook && !hero().dead()) {
        spritehero = hero().sprite;
        hero().pose(line().pauselook, hero().frame_speed);
    }
    ++index;
}

void dialog::on_destroy() {
    if (hold != Hold::until_end || !hero().taken_over()) return;
    hero().give_back();
    hero().pickedup = picky;
    hero().pickeditem = picky2;
}

Point dialog::box_centre() const {
    constexpr double half_width = 72;
    const Object* speaker = line().speaker.type == type() ? this : find(line().speaker);
    if (!speaker) return view().at(160, 30);
    // With the view's left edge at 0, a speaker at x 10 gets a box centred on 72, so that its half
    // width still fits.
    return {std::clamp(speaker->x, view().x + half_width, view().right() - half_width),
            std::max(speaker->box().top - 40., view().y + 22)};
}

void dialog::on_draw(const Painter& painter) const {
    if (running(pause_ends)) return;
    const Point centre = box_centre();
    const double pulse = 1 + 0.02 * sin_degrees(rot);
    painter.sprite(Sprite::dialog, 0, centre, {.alpha = 0.7, .scale = {pulse, pulse}});
    if (line().automatic == 0) painter.sprite(Sprite::s_talkbutton, controller().flicker, centre + Point{0, 19});
    painter.text(line().text, centre + Point{0, -2},
                 {.colour = colour::black, .wrap_at = row_width, .line_pitch = 11, .outlined = false});
}

namespace {
const auto definition = define<dialog, Actor>("dialog").depth(depths::dialog);
}

}  // namespace acornaut
