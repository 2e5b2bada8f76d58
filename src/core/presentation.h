// Music, fades and picture quality.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// Replaces the music, fading it in, and records it as the track that a save brings back.
void Music(Game& game, SoundId track, double milliseconds);
void fade_music(Game& game, double gain, double milliseconds);
void stop_music(Game& game);

/// The black veil over the view. A room that places one opens from black.
class fade_in final : public Actor {
public:
    enum class Action {
        lighten,  ///< Down to `number`.
        leave,    ///< To black, and then to `level` if that is a room.
        black_out,
        darken,  ///< Up to `number`.
    };

    Action action = Action::lighten;
    double time = 1;    ///< Seconds for going to black; a third longer for the other two.
    double number = 0;  ///< The opacity at which it rests.
    std::optional<Room> level;

    void on_step() override;
    void on_draw(const Painter& painter) const override;
};

/// Draws on the screen as the HUD does: hidden by the veil as it goes to black or comes from it, but not by the
/// dimness that a room rests at, so that the HUD fades with the picture and stays clear in a dim room.
Painter hud_painter(const Painter& painter, const Game& game);

/// Sets the room's veil going, if it has one. Without a time it keeps its pace.
void fade(Game& game, fade_in::Action action, std::optional<double> time = {});
/// Fades picture and music, then `leave_room`. In a room without a veil it cuts at once.
void Fade_level(Game& game, double seconds, Room room);
/// Forgets the room, adds its enemies and fruit to the world's totals, and goes. Refused to a dead hero.
void leave_room(Game& game, Room destination);
Room room_after(Room room);

/// Applies a quality and stores it in the save file.
void Graphics_set(Game& game, Graphics level);
/// Steps on from high to low to med.
void Graphics_change(Game& game);

/// "Prologue" or "Level 3", from a room's name.
std::string Name_level_string(std::string_view room_name);

}  // namespace acornaut
