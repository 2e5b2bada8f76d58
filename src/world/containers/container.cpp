/*
 * Turns a level's text into contents and hands them over when a container is opened. The coins are
 * paid and the reward let out at once, but an inventory item is given only when its icon has
 * finished rising. A Breakable first waits one frame after a hit, then calls its subclass's
 * shatter, which is where open is called, and is destroyed 20 frames later. The opened flag stops
 * further hits during a visit, and remember carries the result over to the next one.
 */
#include "world/containers/container.h"

#include "core/console/console.h"
#include "core/effects/effects.h"
#include "items/services.h"
#include "world/carried/pickup.h"

namespace acornaut {

class Diamond;
class Fairy;
class Oneup;
class Starman;
class score_apple;
class score_cherry;
class score_melon;

namespace {
using What = Contents::What;
constexpr int icon_frames = 15;
}  // namespace

void read_setting(std::string_view text, Contents& contents) {
    constexpr std::string_view words[]{"star", "score", "key", "seed", "fairy", "diamond", "life"};
    // Digits alone name a kind for the inventory, so "311" gives What::inventory with kind 311.
    if (text.find_first_not_of("0123456789") == std::string_view::npos) {
        contents = {What::inventory, setting_as<Kind>(text)};
    } else {
        // The position of the word is cast straight to What, so the list must keep the order of
        // that enum: "key" is entry 2, as is What::key.
        contents = {static_cast<What>(setting_among(text, words))};
    }
}

bool Container::bounce_hero() {
    Hero& player = hero();
    // Nothing is changed unless he really lands. When he does, he is lifted one pixel clear of the
    // top before the bounce, which is weaker in water.
    if (!player.lands_on(*this, 2)) return false;
    player.move_to({player.x, y - box().height() - 1});
    player.bounce(player.water ? -2 : -5);
    return true;
}

void Container::open() {
    opened = true;
    play(Sound::sound_bump, looks().real(0.6, 1.2));
    if (coins > 0) Coins(game(), position(), coins);
    release_contents();
    // A key or seed has not been used yet when it comes out, so it is left to carry the memory
    // itself. An empty container without coins is not remembered either, but a single coin is
    // enough.
    const bool used_up = invitem.what != What::nothing && invitem.what != What::key && invitem.what != What::seed;
    if (used_up || coins > 0) remember();
}

void Container::release_contents() {
    const Mode mode = global().mode;
    switch (invitem.what) {
        case What::nothing: break;
        case What::inventory:
            play(Sound::sound_item);
            // The item is not given here. The timer covers the 15 frames of the rising icon, and
            // on_timer gives it at the end.
            start(icon_leaves, icon_frames);
            break;
        case What::score: release_fruit(); break;
        case What::key: pass_memory_to(create<pickup>(beside(0, -20))); break;
        case What::seed: pass_memory_to(create<pick_seed>(beside(0, -20))); break;
        case What::fairy: create(type_of<Fairy>(), beside(0, -10)); break;
        case What::star:
            if (mode == Mode::normal) create(type_of<Starman>(), beside(0, -20));
            break;
        case What::diamond:
            if (mode == Mode::normal) create(type_of<Diamond>(), beside(0, -15));
            break;
        case What::life:
            if (mode != Mode::yolo) create(type_of<Oneup>(), beside(0, -20));
            break;
    }
}

void Container::release_fruit() {
    // The fruit is counted as it comes out, whether or not the hero then picks it up.
    ++controller().fruitcount;
    create(random().pick({type_of<score_apple>(), type_of<score_melon>(), type_of<score_cherry>()}), beside(0, -10));
}

void Container::on_timer(TimerId) {
    const Point above_lid = beside(-12, -55);
    give_item(game(), invitem.kind, invamount, above_lid, above_lid);
}

void Container::draw_rising_icon(const Painter& painter, double from_height) const {
    if (!running(icon_leaves)) return;
    // With 5 of the 15 frames left the icon has risen 10, so a from_height of 40 draws it 50 above
    // the ground.
    const int risen = icon_frames - frames_left(icon_leaves);
    painter.sprite(icon_of(invitem.kind), 0, beside(-12, -from_height - risen));
}

bool Breakable::give_way() {
    // Between the hit and the break opened is still false, so the running timer has to block a
    // second hit.
    if (opened || running(breaks)) return false;
    start(breaks, 1);
    return true;
}

void Breakable::touch_hero(Hero& player) {
    if (opened || running(breaks)) return;
    // A hero on fire breaks it by touch alone, while one who lands on it is bounced as well.
    if (bounce_hero() || player.special == Special::fire) give_way();
}

void Breakable::on_room_start() {
    if (remembered()) destroy();
}

void Breakable::on_timer(TimerId timer) {
    if (timer == breaks) {
        shatter();
        // These 20 frames must outlast the 15 of the icon that open may have started, or the
        // container would be gone before it gave its item.
        start(disappears, 20);
    } else if (timer == disappears) {
        destroy();
    } else {
        // The base handler gives the item whatever timer it is called for, so both timers of this
        // class must be sorted out before it.
        Container::on_timer(timer);
    }
}

void Breakable::on_draw(const Painter& painter) const {
    if (!opened) draw_whole(painter);
    draw_rising_icon(painter, 23);
}

namespace {
const auto container_definition = define<Container, Body>("Container")
                                      .depth(20)
                                      .setting("coins", &Container::coins)
                                      .setting("invitem", &Container::invitem)
                                      .setting("invamount", &Container::invamount);
const auto breakable_definition = define<Breakable, Container>("Breakable").touches<Hero>(&Breakable::touch_hero);
}  // namespace

}  // namespace acornaut
