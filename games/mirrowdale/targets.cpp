/*
 * Each helper builds one stock target as a Content value. The two item helpers differ only in
 * frame and reward and both end in `offering`, while the lock goes through `tiles` and `dialLock`
 * instead.
 */
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr int kTakenLook = 2;

}  // namespace

Content offering(const Frame& frame, Reward reward) {
    // For item 7, `lying` gives `mv7` as the clip but names `obj7` in `beside`, so `obj7` goes to
    // frame 2; with `beside` empty the clip itself does.
    const std::string picture = reward.beside.empty() ? reward.clip : reward.beside.front();
    return Content()
        .at(frame)
        .reward(reward)
        .show([picture, taken = reward.taken](Game&, Clip& clip) {
            if (taken.any()) clip[picture].gotoAndStop(kTakenLook);
        })
        .looksUp({{.path = picture, .frames = {kTakenLook}}});
}

Content lying(Item item, Flag& taken) {
    const std::string id = std::to_string(item);
    return offering(1, {.clip = "mv" + id, .item = item, .taken = taken, .beside = {"obj" + id}});
}

Content prize(Item item, Flag& taken, Action also) {
    return offering("a3", object(item, taken, std::move(also)));
}

Content tileLock(std::vector<int> answer, Condition clue, Flag& solved, Action also) {
    const Opening opening{
        .clue = std::move(clue), .sets = solved, .also = std::move(also), .after = 500ms, .plays = "a2"};
    return Content().dialLock(solved, tiles(std::move(answer), opening), "a3");
}

}  // namespace mirrowdale
