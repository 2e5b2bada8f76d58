/*
 * Queues notices, shows the oldest over the game and keeps the input that answers it from reaching
 * the world. Both answer and draw get their boxes from layout_of, so a tap is tested against the
 * very buttons on show. A key or finger that the notice took stays swallowed across calls until it
 * is let go, even once the notice is gone. That is why answer must see the input of each step
 * before the world does.
 */
#include "platform/host/notice_board.h"

#include "platform/painter.h"

namespace acornaut::host {
namespace {

// In the view's pixels.
constexpr double text_room = 220, padding = 10, button_height = 18;
constexpr Colour ink = Colour::hex(0x2b1b2e), paper = Colour::hex(0xfff6e0), leaf = Colour::hex(0x389c47),
                 stone = Colour::hex(0x6d6585);

struct Button {
    std::string label;
    Box box;
    bool accepts;
};

struct Layout {
    Box panel;
    std::vector<Button> buttons;
};

Layout layout_of(const Notice& notice) {
    const double text_height =
        break_lines(Font::font1, notice.text, text_room).size() * metrics_of(Font::font1).line_height;
    const Point middle{View::width / 2, View::height / 2};
    // Three paddings: above the text, between text and buttons, and below the buttons. The panel
    // is 220 + 2 * 10 = 240 wide.
    const Point half{text_room / 2 + padding, (text_height + button_height + 3 * padding) / 2};
    Layout layout{Box::between(middle - half, middle + half)};

    const auto add_button = [&](std::string label, double offset, bool accepts) {
        const Point centre = middle + Point{offset, half.y - padding - button_height / 2};
        // Half a button: (220 - 10) / 4 = 52.5. Two buttons centred 57.5 to either side of the
        // middle thus span 5 to 110, with a gap of 10 between them and their outer edges level
        // with the text room.
        const Point reach{(text_room - padding) / 4, button_height / 2};
        layout.buttons.push_back({std::move(label), Box::between(centre - reach, centre + reach), accepts});
    };
    // A notice without an accept label asks nothing and gets a single button to dismiss it.
    if (notice.accept.empty()) {
        add_button("OK", 0, true);
    } else {
        add_button(notice.accept, -(text_room + padding) / 4, true);
        add_button(notice.decline, (text_room + padding) / 4, false);
    }
    return layout;
}

double zoom_of(const Display& display) { return display.picture_size.y / View::height; }

}  // namespace

void NoticeBoard::take(std::vector<Notice>& notices) {
    // The list is emptied after copying, or the next call would queue the same notices again.
    waiting_.insert(waiting_.end(), notices.begin(), notices.end());
    notices.clear();
}

bool NoticeBoard::answer(Input& input) {
    std::optional<bool> accepted;
    if (!waiting_.empty()) {
        const KeySet keys = input.tapped & KeySet{Key::enter, Key::escape};
        swallowed_keys_ = swallowed_keys_ | keys;
        // Enter wins if both keys are tapped in one step.
        if (!keys.empty()) accepted = keys.has_any(Key::enter);

        const Layout layout = layout_of(waiting_.front());
        for (std::size_t i = 0; i < input.fingers.size(); ++i) {
            // From window pixels to the view's, undoing the corner and zoom that draw applies.
            const Point at = (input.fingers[i].at - input.display.picture_corner) * (1 / zoom_of(input.display));
            // Taps beside the panel go on to the game.
            if (!input.fingers[i].tapped || !layout.panel.contains(at)) continue;
            // A tap on the panel is swallowed even if it misses the buttons; the notice then
            // stays.
            swallowed_fingers_[i] = true;
            for (const Button& button : layout.buttons) {
                if (button.box.contains(at)) accepted = button.accepts;
            }
        }
    }

    // Taps are removed before the set shrinks to the keys still held, so a key pressed and
    // released within one step is hidden too.
    input.tapped = input.tapped.without(swallowed_keys_);
    swallowed_keys_ = swallowed_keys_ & input.down;
    input.down = input.down.without(swallowed_keys_);
    for (std::size_t i = 0; i < input.fingers.size(); ++i) {
        // Blanks the finger and goes on swallowing it only while it was down, so the game does not
        // see its release either.
        if (swallowed_fingers_[i]) swallowed_fingers_[i] = std::exchange(input.fingers[i], {}).down;
    }

    if (!accepted) return false;
    // Read before the pop, which destroys the notice.
    const bool asked = !waiting_.front().accept.empty();
    waiting_.pop_front();
    // Dismissing a notice that asked nothing counts as no, though its OK button accepts.
    return asked && *accepted;
}

void NoticeBoard::draw(Canvas& canvas, const Display& display) const {
    if (waiting_.empty()) return;
    Random unused;
    // The negated corner shifts the drawing so that the view's origin falls on the picture's
    // corner in the window.
    const Painter painter(canvas, Point{} - display.picture_corner, display.size, unused);
    const double zoom = zoom_of(display);
    const auto plate = [&](const Box& box, Colour colour) {
        const auto fill = [&](const Box& area, Corners colours) {
            painter.rectangle(Point{area.left, area.top} * zoom, Point{area.right, area.bottom} * zoom, colours);
        };
        // One view pixel larger and drawn first, so that its rim shows as an outline.
        fill(box.grown(1), ink);
        fill(box, {blend(colour, colour::white, 0.25), colour});
    };

    const Layout layout = layout_of(waiting_.front());
    plate(layout.panel, paper);
    painter.text(waiting_.front().text, Point{View::width / 2, layout.panel.top + padding} * zoom,
                 {.colour = ink, .down = Align::start, .wrap_at = text_room, .scale = {zoom, zoom}, .outlined = false});
    for (const Button& button : layout.buttons) {
        plate(button.box, button.accepts ? leaf : stone);
        painter.text(button.label, button.box.centre() * zoom, {.scale = {zoom, zoom}});
    }
}

}  // namespace acornaut::host
