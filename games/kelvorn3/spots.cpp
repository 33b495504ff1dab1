/*
 * Turns a room's list of spots into a scene and supplies the kinds of close-up that recur.
 * sceneOf() numbers the spots by their order and has looksOf() wrap each close-up, so that one
 * content serves both the small view in the room and the opened spot. The other functions build
 * pieces to which the room code chains further steps, so the frame on which each piece ends
 * matters.
 */
#include "games/kelvorn3/spots.h"

#include "engine/patterns.h"

namespace kelvorn3 {
namespace {

Content looksOf(const ZoomSpot& spot) {
    // In the room a spot's one child is the close-up's prop, seen from afar. It has no name, so that
    // the picture of the reward is the spot's own `sk`.
    const auto mirror = [content = spot.content](Game& game, Clip& clip) {
        content.bind(game, *clip.children().front(), /*asMirror=*/true);
    };
    const int later = static_cast<int>(spot.laterLooks.size());
    Content looks;
    // The latest look is tested first: when both of two conditions hold, the spot goes to frame 4
    // and not to 3.
    for (int n = later - 1; n >= 0; --n) looks.skipIf(spot.laterLooks[n], LaterLook + n);
    looks.show(mirror);
    for (int n = 0; n < later; ++n) looks.at(LaterLook + n).show(mirror);
    return looks.at(Opened).child("cc", spot.content);
}

}  // namespace

std::string Room::spot(int number) const {
    // The cabin's second spot, for example, is dor3.dor.m2.
    return std::string(container) + ".dor.m" + std::to_string(number);
}

Scene sceneOf(const Room& room, const std::vector<Reward>& lying, const std::vector<ZoomSpot>& spots) {
    Scene scene{.label = room.label, .closesSpots = room.closer()};
    Content things;
    for (const Reward& thing : lying) things.reward(thing);
    scene.content.child(std::string(room.container) + ".dor", things);

    for (const ZoomSpot& spot : spots) {
        const int number = static_cast<int>(scene.spots.size()) + 1;
        scene.spots.push_back({number, room.spot(number), spot.finished, looksOf(spot)});
    }
    return scene;
}

Content target(const Flag& done, const Frame& rest) { return toolTarget(done, 1, 2, rest); }

// No flag is named here, so nothing records that the cover was lifted.
Door cover(Frame behind) { return {.clip = "w1", .leadsTo = std::move(behind)}; }

Content coveredLock(std::vector<int> answer, Condition clues, Flag& solved, Action also) {
    const Opening opening{.clue = std::move(clues), .sets = solved, .also = std::move(also), .plays = 3};
    Content lock;
    // The cover is on frame 1 and the dials on 2; solving plays 3 to s1, where a solved lock
    // starts at once.
    lock.skipIf(solved, "s1").door(cover(2));
    return lock.at(2).dialLock(solved, {numbered("d", 4), {std::move(answer)}, opening}, "s1");
}

Content coveredLock(std::vector<int> answer, const std::vector<Condition>& clues, Flag& solved, Action also) {
    Content lock = coveredLock(std::move(answer), allOf(clues), solved, std::move(also));
    // It must end on s1 again, or the caller's reward would belong to the frame of the dials.
    return lock.passing(1).clueMarks(clues).passing(2).clueMarks(clues).passing("s1");
}

}  // namespace kelvorn3
