// What chests, ice chests and crates share: what they hold, and how they hand it over.
#pragma once

#include "core/hero/hero.h"

namespace acornaut {

struct Contents {
    enum class What { star, score, key, seed, fairy, diamond, life, inventory, nothing };

    What what = What::nothing;
    Kind kind = Kind::none;  ///< For the inventory.
};

/// One of the words above, or a kind's number.
void read_setting(std::string_view text, Contents& contents);

class Container : public Body {
public:
    int coins = 0;
    Contents invitem;
    int invamount = 1;
    bool opened = false;

    void on_create() override { take_save_id(); }
    void on_timer(TimerId) override;

protected:
    static constexpr TimerId icon_leaves = 0;

    /// True if the hero has just come down on it, and bounced.
    bool bounce_hero();
    /// Pays the coins and lets the contents out.
    void open();
    /// An item's icon on its way up, from so far above the ground.
    void draw_rising_icon(const Painter& painter, double from_height) const;
    /// Called with the key or seed that came out. A container is used up only when that is, so they share one memory.
    virtual void pass_memory_to(Actor& carried) { carried.save_id = save_id; }

private:
    void release_contents();
    void release_fruit();
};

/// A container that is smashed, and is gone a little later.
class Breakable : public Container {
public:
    /// Breaks in the next frame.
    bool give_way() override;
    void touch_hero(Hero& player);

    void on_room_start() override;
    void on_timer(TimerId timer) override;
    void on_draw(const Painter& painter) const override;

protected:
    virtual void shatter() = 0;
    virtual void draw_whole(const Painter& painter) const = 0;

private:
    enum Timer : TimerId { disappears = 1, breaks = 2 };
};

}  // namespace acornaut
