// The cove, under the stone hare.
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {
namespace {

/// The number lock's close-up, which shows only while the lock is the open spot.
constexpr std::array<SceneClip, 2> kCloseUp{{{"f3", "Clip4.mv12.view"}, {"f3", "Clip4.mv12.dd"}}};

}  // namespace

void Quarn5::addCove() {
    const Opening wheelOpens = opening(s.wheel_hitted, {s.wheelclue_hitted, s.CompleteArr[WheelLock]});
    const Content wheelLock =
        spotLock(s.wheelclue_hitted, tiles({2, 3, 2, 6}, wheelOpens)).reward(object(Blade, s.obj2Num));
    const Content room =
        Content().reward({"Clip4.object1", Wheel, s.obj1Num}).reward({"Clip4.object3", Box, s.obj3Num});

    addRoom({.label = "f3",
             .left = "f2",
             .content = room,
             .spots = {spot(NumberLock, "Clip4", numberLock()), spot(ShellNiche, "Clip4", shellNiche()),
                       spot(WheelLock, "Clip4", wheelLock)}});
    description.sceneClips.insert(description.sceneClips.end(), kCloseUp.begin(), kCloseUp.end());
}

Content Quarn5::numberLock() {
    const Opening opens = opening(s.numclue_hitted, {s.number_hitted, s.CompleteArr[TabletLock]});
    const Action finish = [this] { s.CompleteArr[NumberLock].set(s.doll2Num && s.doll3Num); };
    const Content lock = innerLock(s.number_hitted, tiles({6, 3, 5}, opens))
                             .reward({.clip = "doll2Num", .item = Doll, .taken = s.doll2Num, .also = finish})
                             .reward({.clip = "doll3Num", .item = Doll, .taken = s.doll3Num, .also = finish});
    return framing(lock).skipIf(s.CompleteArr[NumberLock], Raised).at(Raised).mirror("mirror", lock);
}

/// The finished number lock rests on its close-up's frame, where the close-up would hide the whole cove.
/// The other rooms have no such clips.
void Quarn5::hideIdleCloseUp() const {
    for (const SceneClip& part : kCloseUp) {
        if (Clip* clip = scene().find(part.path)) clip->visible = s.TopCount.value == NumberLock;
    }
}

Content Quarn5::shellNiche() {
    static constexpr SceneClip kGleam{"f3", "Clip4.mv13.object13.gleam"};
    description.sceneClips.push_back(kGleam);
    const Action endGleam = [this] { scene()[kGleam.path].stop(); };

    Content niche;
    niche.at(InRoom).skipIf(s.shell_hitted, "a3").slots(shellSlots());
    niche.at("a2").skipIf(s.shell_hitted, "a3").slots(shellSlots());
    niche.at("a3").run(releaseZoom).run([this, endGleam] {
        if (s.obj13Num) endGleam();
    });
    return niche.reward({.clip = "object13", .item = Card, .taken = s.obj13Num, .also = endGleam});
}

}  // namespace pashkel
