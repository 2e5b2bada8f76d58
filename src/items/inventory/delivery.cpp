// The one road into the inventory: an icon flies to the HUD, or waits in a bubble until there is room for it.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "items/inventory/kinds.h"
#include "items/inventory/slots.h"
#include "items/services.h"
#include "sprites/items/icons.h"

namespace acornaut {

class item_fly final : public Actor {
public:
    void load(Kind cargo, int count) {
        kind = cargo;
        amount = count;
    }

private:
    static constexpr double speed = 15;

    void on_step() override {
        if (!target) target = aim();
        if (distance_between(home, goal()) - offset < speed) return arrive();
        offset += speed;
    }

    /// It comes along into the next room and lands at once, since the HUD it flew to is gone. A loaded game has its
    /// own inventory; the title screen has none to give.
    void on_room_start() override {
        if (global().load || room() == Room::Menu) return destroy();
        arrive();
    }

    void on_draw(const Painter& painter) const override {
        painter.sprite(icon_of(kind), 0, home + polar(direction_between(home, goal()), offset));
    }

    /// The weapon icon, or the first free item slot. With none free it still heads for the column of item slots.
    Point aim() const {
        if (is_weapon(kind)) return weapon_icon_place;
        const auto slot = item_slot_of(global(), Kind::no_item);
        return slot ? item_icon_place(*slot) : Point{item_icon_place(0).x, 0};
    }

    Point goal() const { return view().corner() + target.value_or(Point{}); }

    void arrive() {
        destroy();
        if (room() == Room::Level_1b && (kind == Kind::heart || kind == Kind::multiplyer)) {
            Message(game(), "Press '1', '2' or '3' to use items", "Press the item bubbles to use items");
        }
        if (!Item_add(game(), kind, amount)) leave_in_bubble(game(), kind, amount, hero().beside(0, -30));
    }

    Kind kind = Kind::none;
    int amount = 0;
    std::optional<Point> target;  ///< In the view, from its first step.
    double offset = 0;            ///< How far the icon has come.
};

class item_bubble final : public Actor {
public:
    Kind kind = Kind::none;
    int amount = 1;

    void rebound() {
        bounce_off<block>();
        move_out_of<block>(velocity.direction(), 12);
    }

    void offer() {
        if (!Item_check(global(), kind)) return start(refusal_shows, 30);
        create<item_fly>(position()).load(kind, amount);
        remember();
        play(Sound::sound_bubble);
        play(Sound::sound_item);
        Firework(game(), position() + to_icon_centre, colour::white, colour::white);
        destroy();
    }

private:
    static constexpr TimerId refusal_shows = 2;
    static constexpr double radius = 16;

    void on_create() override {
        take_save_id();
        velocity.aim(random().real(0, 360), 0.1);
    }

    void on_room_start() override {
        if (remembered()) destroy();
    }

    void on_step() override {
        offset = wrap(offset + 10, 360);
        turn_back_at_room_edges();
    }

    /// It drifts for as long as the room lives, and must not drift where the hero can never reach it.
    void turn_back_at_room_edges() {
        const Box next = shape(velocity.x(), velocity.y()).box();
        const bool off_side = velocity.x() < 0 ? next.left < 0 : next.right >= world().room_width();
        const bool off_end = velocity.y() < 0 ? next.top < 0 : next.bottom >= world().room_height();
        velocity.scale(off_side ? -1 : 1, off_end ? -1 : 1);
    }

    void on_draw(const Painter& painter) const override {
        const Point centre = position() + to_icon_centre;
        const double swung = radius + sin_degrees(offset);
        painter.disc(centre, swung, colour::grey, colour::white, 0.5);
        painter.circle(centre, swung, colour::black, 0.5);
        painter.sprite(icon_of(kind), 0, position());
        if (amount > 1) {
            painter.text("x" + std::to_string(amount), beside(12, 14), {.colour = colour::red, .down = Align::start});
        }
        if (running(refusal_shows)) {
            painter.text(amount > 1 ? "Weapons full" : "Items full", centre, {.colour = colour::yellow});
        }
    }

    double offset = 0;  ///< The phase of its swing.
};

void give_item(Game& game, Kind kind, int amount, Point flies_from, Point waits_at) {
    if (!Item_check(game.global, kind)) return leave_in_bubble(game, kind, amount, waits_at);
    game.create<item_fly>(flies_from).load(kind, amount);
}

void leave_in_bubble(Game& game, Kind kind, int amount, Point at) {
    item_bubble& bubble = game.create<item_bubble>(at);
    bubble.kind = kind;
    bubble.amount = amount;
}

namespace {
const auto fly_definition = define<item_fly, Actor>("item_fly").depth(depths::panel - 1).outlives_room();
const auto bubble_definition = define<item_bubble, Actor>("item_bubble")
                                   .mask(Sprite::s_iconmask)
                                   .depth(-10)
                                   .touches<block>(&item_bubble::rebound)
                                   .touches<Hero>(&item_bubble::offer)
                                   .setting("kind", &item_bubble::kind)
                                   .setting("amount", &item_bubble::amount);
}  // namespace

}  // namespace acornaut
