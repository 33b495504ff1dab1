// The seven rooms from left to right, each with its close-ups.
#include "games/kelvorn/quarn4.h"

namespace kelvorn {
namespace {

/// Four dials behind two doors; what follows belongs to the open lock.
Content lockBehindDoors(const std::string& number, Flag& outer, Flag& inner,
                        std::vector<std::vector<int>> answers, Condition clue, Flag& solved,
                        Action also = {}) {
    // For number "9" the door clips are open9door and open_9door. Each answer has one number for
    // each of the four dials, so a caller that passes two lists gives two answers. The door lines
    // drop their result because they change `lock` itself.
    const Opening opening{.clue = std::move(clue), .sets = solved, .also = std::move(also), .after = 200ms};
    Content lock;
    lock.at("a1").door({.clip = "open" + number + "door", .opens = outer, .leadsTo = "a2"});
    lock.at("a2").door({.clip = "open_" + number + "door", .opens = inner, .leadsTo = "a3"});
    return lock.at("a3").dialLock(solved, {numbered("d", 4), std::move(answers), opening}, "a5");
}

/// Slots behind a door; what follows belongs to the open target. Its rules are in the drop table.
Content shrine(const char* door, Flag& opened, const std::vector<Slot>& slots, Flag& full) {
    Content target;
    target.at("a1").door({.clip = door, .opens = opened, .leadsTo = "a2"});
    // These stage names must agree with the shrine rows of the drop table, which take drops at
    // "a2" and play "a3" once the slots are full. A close-up opened after that skips straight to
    // "a4".
    target.at("a2").slots(slots).skipIf(full, "a4");
    return target.animation("a3", "a4");
}

/// A target that uncovers a reward, beside which its tool lies until the reward is taken, and while
/// `toolLies` allows. Taking the reward brings the tool back.
Content toolReward(Flag& used, Reward reward, const char* tool, Condition toolLies, Action toolReturn) {
    // Copied here because `reward` is moved from below, while the condition goes on asking for the
    // flag during play.
    const Flags taken = reward.taken;
    reward.beside = {tool};
    reward.beforeFlight = std::move(toolReturn);
    // The second test covers a tool that came back before its reward was taken, through a stack's
    // pop-up. With magnet1_hitted and magnet1Num both set, the magnet is hidden at the grating
    // though round1 may still lie there.
    const Condition toolGone = [taken, toolLies] { return taken.any() || !toolLies.allows(); };
    return toolTarget(used).reward(std::move(reward)).hideIf(toolGone, tool);
}

}  // namespace

void Quarn4::addForum() {
    // The clue comes from the organ in the theatre, once all four sticks are in place.
    const Content bubbleLock =
        lockBehindDoors("9", s.open9, s.open_9, {{9, 7, 8, 9}}, s.BubbleClue, s.BubbleDone)
            .reward({"rope", Rope, s.ropeNum});
    const Content grating = toolReward(
        s.magnet1_hitted, {"round1", Round, s.round1Num}, "mg",
        [this] { return magnetOut(s.magnet1_hitted, s.magnet1Num); }, [this] { flyIn(MagnetFun()); });
    // HookstickFun() counts the uses at this spot and the cornice. Whichever comes first makes the
    // count 1 and brings the stick back; at the other it is 2 and the stick stays away.
    const Content urchins =
        toolReward(s.hookstick2_hitted, {"fish1", Fish1, s.fish1Num}, "hk", {}, [this] { HookstickFun(); });
    // The brush has no toolReward() because its return does not wait for a reward: the drop rule
    // runs BrushFun() 700ms after the drop. The row below names ArrowDone, the solving of the lock
    // that this clue is for.
    const Content slab = toolTarget(s.brush1_hitted).sets(s.ArrowClue);

    addRoom({.label = "main", .right = "f1", .content = Content().sets(s.HorseClue1)},
            {{"mv1", "f7", s.ropeNum, bubbleLock},
             {"mv2", "f8", s.round1Num, grating},
             {"mv3", "f9", s.fish1Num, urchins},
             {"mv4", "f10", s.ArrowDone, slab}});
}

void Quarn4::addShaft() {
    const Content locker = cupboard("open1door", s.open1).reward({"shovel", Shovel, s.shovelNum});
    const Content fishShrine =
        shrine("open10door", s.open10, fishSlots(), s.Fishes_hitted).reward({"anchor", Anchor, s.anchorNum});
    const Content crate = toolReward(
        s.crowbar1_hitted, {"shell3", Shell, s.shell3Num}, "cb", [this] { return crowbarOut(); },
        [this] { flyIn(CrowbarFun()); });
    // EnterFun() switches these two clips at the moment of the find; the conditions here give the
    // same picture on a later visit. The names, and the child name "box1" below, must match the
    // clip paths in the detector's code.
    const Content exit =
        Content().hideIf(unless(s.DiamondFind), "diamond").hideIf(s.DiamondFind, "seek").escape("a2", "a3");

    addRoom({.label = "f1",
             .left = "main",
             .right = "f2",
             .content = Content().sets(s.HorseClue2).child("box1", exit)},
            {{"mv5", "f11", s.shovelNum, locker},
             {"mv6", "f12", s.anchorNum, fishShrine},
             {"mv7", "f13", s.shell3Num, crate}});
}

void Quarn4::addRotunda() {
    const Content arrowLock =
        lockBehindDoors("2", s.open2, s.open_2, {{1, 3, 4, 2}, {5, 3, 4, 2}}, s.ArrowClue, s.ArrowDone)
            .reward({"stick2", Stick, s.stick2Num});
    const Content cornice = toolReward(s.hookstick1_hitted, {"magnet", Magnet, s.magnetNum}, "hk", {},
                                       [this] { HookstickFun(); });
    // Two of the three round pieces lie under magnet targets, so the hammer head cannot be had
    // before the magnet has come back from a use.
    const Content altar = shrine("open3door", s.open3, roundSlots(), s.Rounds_hitted)
                              .reward({"hammerfix", HammerHead, s.hammerfixNum});

    // round3 needs no tool. If it joins pieces already held while the magnet lies at the grating
    // or the well, its pop-up brings the magnet back.
    addRoom({.label = "f2",
             .left = "f1",
             .right = "f3",
             .content = Content().reward({"round3", Round, s.round3Num})},
            {{"mv8", "f14", s.stick2Num, arrowLock},
             {"mv9", "f15", s.magnetNum, cornice},
             {"mv10", "f16", s.hammerfixNum, altar}});
}

void Quarn4::addKelpGrove() {
    // The magnet targets do not check one another, so this one may come first. MagnetFun() then
    // passes over the unused first target, sets magnet2Num and returns MagnetBack2.
    const Content well = toolReward(
        s.magnet2_hitted, {"round2", Round, s.round2Num}, "mg",
        [this] { return magnetOut(s.magnet2_hitted, s.magnet2Num); }, [this] { flyIn(MagnetFun()); });
    const Content net = toolTarget(s.knife1_hitted).reward({"shell1", Shell, s.shell1Num});
    const Content fishLock =
        lockBehindDoors("5", s.open5, s.open_5, {{3, 2, 1, 4}, {3, 2, 5, 4}}, s.FishClue, s.FishDone)
            .reward({"crowbar", Crowbar, s.crowbarNum});
    const Content room = Content()
                             .sets(s.HorseClue3)
                             .reward({"brush1", Brush, s.brush1Num})
                             .reward({"shell4", Shell, s.shell4Num});

    addRoom({.label = "f3", .left = "f2", .right = "f4", .content = room},
            {{"mv11", "f17", s.round2Num, well},
             {"mv12", "f18", s.shell1Num, net},
             {"mv13", "f19", s.crowbarNum, fishLock}});
}

void Quarn4::addTheatre() {
    // There is no door here, so this is not a shrine. The flag that the drop table sets when the
    // fourth stick is in serves as the deed that the second part waits for.
    const Content organ =
        Content().slots(stickSlots()).followedBy(toolTarget(s.Sticks_hitted)).sets(s.BubbleClue);

    // The four seahorses and the scroll, each with a mark on the casket's foot that is lit once it is seen.
    const std::vector<Condition> seahorsesSeen{s.HorseClue1, s.HorseClue2, s.HorseClue3, s.HorseClue4,
                                               s.ScrollClue};
    const Action useUpScroll = inventory.usingUp(Scroll);
    Content seahorseLock = lockBehindDoors("8", s.open8, s.open_8, {{4, 5, 3, 4}}, allOf(seahorsesSeen),
                                           s.ScrollDone, useUpScroll);
    // The marks show at both doors, at the dials and on the open lock. There is no "a4" because
    // lockBehindDoors() goes from "a3" to "a5".
    for (const char* stage : {"a1", "a2", "a3", "a5"}) seahorseLock.passing(stage).clueMarks(seahorsesSeen);
    seahorseLock.reward({"fish4", Fish4, s.fish4Num});
    const Content crack = toolReward(
        s.magnet3_hitted, {"knife", Knife, s.knifeNum}, "mg",
        [this] { return magnetOut(s.magnet3_hitted, s.magnet3Num); }, [this] { flyIn(MagnetFun()); });

    addRoom({.label = "f4", .left = "f3", .right = "f5"}, {{"mv14", "f20", s.BubbleDone, organ},
                                                           {"mv15", "f21", s.fish4Num, seahorseLock},
                                                           {"mv16", "f22", s.knifeNum, crack}});
}

void Quarn4::addGarden() {
    const Content mosaic = toolTarget(s.brush2_hitted).sets(s.FishClue);
    const Content jar = toolTarget(s.hammer_hitted).reward({"fish2", Fish2, s.fish2Num});
    // Both crowbar targets share crowbarOut(). If the crate was opened first, the count is 2 after
    // this use, so the crowbar neither lies here nor comes back. If this is the first use, the
    // count is 1 and it does both.
    const Content coffer = toolReward(
        s.crowbar2_hitted, {"stick3", Stick, s.stick3Num}, "cb", [this] { return crowbarOut(); },
        [this] { flyIn(CrowbarFun()); });
    // Two of the shells take the knife and one the crowbar; the fourth lies loose in the kelp
    // grove. The stick won here is one of the four that the organ needs.
    const Content fountain =
        shrine("open6door", s.open6, shellSlots(), s.Shells_hitted).reward({"stick4", Stick, s.stick4Num});
    const Content room = Content()
                             .sets(s.HorseClue4)
                             .reward({"hookstick", HookStick, s.hookstickNum})
                             .reward({"machine", Detector, s.machineNum});

    addRoom({.label = "f5", .left = "f4", .right = "f6", .content = room},
            {{"mv17", "f23", s.FishDone, mosaic},
             {"mv18", "f24", s.fish2Num, jar},
             {"mv19", "f25", s.stick3Num, coffer},
             {"mv20", "f26", s.stick4Num, fountain}});
}

void Quarn4::addGrotto() {
    const Content lashing = toolTarget(s.knife2_hitted).reward({"shell2", Shell, s.shell2Num});
    const Content mound = toolTarget(s.shovel_hitted).reward({"stick1", Stick, s.stick1Num});
    const Content helmet = cupboard("open4door", s.open4).reward({"fish3", Fish3, s.fish3Num});
    const Content room = Content()
                             .reward({"hammerstick", HammerStick, s.hammerstickNum})
                             .reward({"scroll1", Scroll, s.scroll1Num});

    // The row ends here, so there is no `right`. Neighbours are named from both sides: f5 has f6
    // as its right and f6 has f5 as its left, and a room put between them changes both.
    addRoom({.label = "f6", .left = "f5", .content = room}, {{"mv21", "f27", s.shell2Num, lashing},
                                                             {"mv22", "f28", s.stick1Num, mound},
                                                             {"mv23", "f29", s.fish3Num, helmet}});
}

}  // namespace kelvorn
