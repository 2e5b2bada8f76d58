#pragma once

#include "core/panel.h"

namespace acornaut {

/// What the shop and the trader share: a panel that slides up over the frozen world, strikes at most one deal, and
/// slides away. A tap beside it, or any key that it has no use for, closes it.
class Stall : public Panel {
public:
    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_keys(const Keyboard& keys) override;
    void on_step() override;
    void on_use() override;
    void on_draw(const Painter& painter) const override;

protected:
    enum class Stage { sliding_in, open, sliding_out };
    static constexpr KeySet confirm_keys{Key::space, Key::enter};

    virtual KeySet own_keys() const { return confirm_keys; }
    /// `at` is measured from the panel's centre.
    virtual void tap(Point at) = 0;
    virtual void press(const Keyboard& keys) = 0;
    /// The world is running again.
    virtual void settle_deal() = 0;
    /// The painter measures from the panel's centre.
    virtual void draw_wares(const Painter& painter) const = 0;
    /// The painter measures from the view's corner. Not while the panel slides out.
    virtual void draw_heading(const Painter& painter) const = 0;

    Stage stage() const { return index; }
    bool takes_presses() const { return index != Stage::sliding_out && !deal_struck(); }
    bool deal_struck() const { return deal_age_.has_value(); }
    /// Frames since the deal was struck; 0 before.
    int deal_age() const { return deal_age_.value_or(0); }
    /// Rings the till. So many frames later the panel closes and the deal is settled. Until `stays_open_for` frames
    /// have passed, nothing else closes it; after that a key or a tap beside it may close it early.
    void strike_deal(int frames, int stays_open_for);
    /// `from` is measured from the panel's centre.
    void hand_over(Kind kind, int amount, Point from) const;

    static void draw_amount(const Painter& painter, int amount, Point top_right);

private:
    /// The lock runs out before the deal when both are due in the same frame, so that the deal may close the panel.
    enum Timer : TimerId { freezes, stays_open, deal_settles };

    void place_in_view();
    void read_taps();

    Stage index = Stage::sliding_in;
    double offset = 0;  ///< How far it has risen.
    std::optional<int> deal_age_;
};

}  // namespace acornaut
