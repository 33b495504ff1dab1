// The few forms that nearly every zoom spot and examine view takes.
#include "games/kelvorn2/quarn3.h"

namespace kelvorn2 {

/// One content drives both the spot's look in the room and its close-up.
Spot Quarn3::zoomSpot(spot::Number number, const Content& content) const {
    return {.number = number,
            .clip = pathOf(number),
            .finished = s.finished(number),
            .content = Content().at(1).mirror("mirror", content).at(2).child(kCloseUp, content)};
}

/// Waits at "a1" for an item that it uses up, and rests at "a3".
Content Quarn3::target(deed::Number used) const { return toolTarget(s.done(used)); }

/// The same for a tool with two uses. Input stays locked right up to the use check: a spot closed a
/// frame before it would leave the tool out of sight for good.
Content Quarn3::twoUseTarget(deed::Number used) {
    const Item tool = toolFor(used);
    Content content;
    content.at("a1").skipIf(s.done(used), "a3");
    content.passing("a2").run([this, tool](Game&, Clip& clip) {
        DisabledFunc(clip);
        s.taken(tool).clear();
    });
    return content.at("a3").releasesInput().run([this, tool] { useCheck(tool); });
}

/// Offers each item as the clip object<id>, on the stage that the content has come to.
Content Quarn3::rewards(Content content, const std::vector<Item>& items, const Action& allTaken) const {
    const Action check = [this, items, allTaken] {
        if (std::ranges::all_of(items, [this](Item item) { return bool(s.taken(item)); })) allTaken();
    };
    for (const Item item : items) {
        content.reward(object(item, s.taken(item), check));
    }
    return content;
}

/// A spot that is finished once all its rewards are taken.
Spot Quarn3::giving(spot::Number number, Content content, const std::vector<Item>& items) const {
    return zoomSpot(number, rewards(std::move(content), items, finish(number)));
}

Action Quarn3::finish(spot::Number number) const {
    return [this, number] { s.finished(number).set(); };
}

}  // namespace kelvorn2
