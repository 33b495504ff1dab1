/*
 * Moves one shared clip through every flight. Lifting parks whatever flew before and shows the new
 * item; the legs then run one by one, the end of each tween starting the next. The copy holds the
 * input lock from the first leg until it is parked.
 */
#include "engine/flights.h"

#include "display/stage.h"
#include "engine/game.h"

namespace engine {
namespace {

constexpr double kParkedX = 1500;

}  // namespace

Clip& Flights::called() const { return game_[chrome::kDragCopy]; }

void Flights::lift(Item item) {
    // Parking first ends an earlier flight and resets scale and glow; it leaves alpha alone, so
    // that is set below.
    park();
    Clip& copy = called();
    copy.gotoAndStop(item);
    copy.alpha = 1;
    copy.position = game_.stage().pointer().position();
}

void Flights::pickUp(Item item) {
    const Handling& handling = game_.description.handling;
    const auto special = handling.specialFlights.find(item);
    lift(item);
    // Set after the lift, whose parking clears the glow.
    called().glow = handling.glows;
    fly(special == handling.specialFlights.end() ? handling.flight : special->second, {});
}

void Flights::popUp(Item item, const PopUp& how, Action then) {
    if (how.sounds) game_.playSound("Button");
    lift(item);
    called().position = how.at;
    called().glow = how.glows;
    fly(how.legs, std::move(then));
}

void Flights::flyBack(Point to) {
    fly({{.duration = game_.description.handling.returnFlight, .to = to, .ease = Ease::SineIn}}, {});
}

// Legs A and B run as fly(A, B), fly(B), fly(), and the empty call is the landing. A flight
// without legs lands at once.
void Flights::fly(Flight legs, Action then) {
    if (legs.empty()) {
        park();
        game_.inventory.funloop();
        game_.inventory.showIcons();
        // Last, so that the action finds the strip laid out and may start another flight.
        runHook(then);
        return;
    }
    flying_ = true;
    // Repeated for each leg, but an owner is listed once, so the single release in park is enough.
    game_.DisabledFunc(called());
    const Leg leg = legs.front();
    legs.erase(legs.begin());
    called().tween({.duration = leg.duration,
                    .to = leg.to,
                    .scale = leg.scale,
                    .alpha = leg.alpha,
                    .ease = leg.ease,
                    .then = [this, rest = std::move(legs), then = std::move(then)] { fly(rest, then); }});
}

void Flights::park() {
    Clip& copy = called();
    flying_ = false;
    game_.EnabledFunc(copy);
    copy.stopTween();
    copy.position.x = kParkedX;
    copy.scale = 1;
    copy.glow = false;
}

}  // namespace engine
