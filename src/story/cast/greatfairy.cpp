/*
 * Each step picks the fairy's picture and hue by her type and gives off a sparkle, while a timer
 * that restarts itself turns her vertical speed round.
 */
#include "story/cast/greatfairy.h"

#include "sprites/core/effects.h"
#include "sprites/story/fairies.h"

namespace acornaut {

void Greatfairy::on_timer(TimerId) {
    // Ten frames one way, ten back. The vertical speed must come from elsewhere, as turning zero
    // round moves nothing.
    velocity.scale(1, -1);
    start(bobs, 10);
}

void Greatfairy::on_step() {
    // Indexed by the type's number, so the order must match the enum's.
    constexpr std::pair<SpriteId, Colour> sisters[]{
        {Sprite::s_redfairy, colour::red}, {Sprite::s_greenfairy, colour::lime}, {Sprite::s_bluefairy, colour::blue}};
    const auto& [picture, hue] = sisters[static_cast<int>(type)];
    sprite = picture;
    const ParticleLook sparkle{.sprite = Sprite::s_glow,
                               .colour = mix(colour::white, hue),
                               .size = {0.3, 0.8},
                               .life = {20, 30},
                               .alpha = room() == Room::Level_6a ? 0.4 : 1,
                               .direction = {0, 360},
                               .speed = {1, 2},
                               .gravity = 0.1};
    emit(Layer::rear, sparkle, position());
}

namespace {
const auto definition = define<Greatfairy, Actor>("Greatfairy").sprite(Sprite::s_redfairy).depth(5);
}

}  // namespace acornaut
