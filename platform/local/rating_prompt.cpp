/*
 * Counts launches in a stored record and puts up a dialog with three choices once the set number
 * is reached. create() has to come before the delayed count runs, since the threshold and the
 * texts come from its prompt. Each choice closes the dialog, rewrites the record and emits its
 * event.
 */
#include "platform/local/rating_prompt.h"

#include "platform/storage.h"

namespace platform::local {

using namespace std::chrono_literals;

namespace {

constexpr const char* kRecord = "rating";
/// Counting waits for the disk, which the first frame should not.
constexpr auto kCountDelay = 500ms;

}  // namespace

void RatingPrompt::reportLaunch() {
    layer_.after(kCountDelay, [this] { countLaunch(); });
}

void RatingPrompt::showRatingsPageNow() {
    device_.browser.open(store_ + "/store/apps/details?id=" + prompt_.appId);
}

void RatingPrompt::countLaunch() {
    Json& stored = device_.storage.open(kRecord).data;
    if (stored["answered"] == true) return;
    const Json& before = stored["launches"];
    // A missing count starts at 1. With a threshold of 5, a stored 900 is cut to 5 and makes 6,
    // which still asks.
    const int launches =
        1 + (before.is_number_integer() ? std::clamp(before.get<int>(), 0, prompt_.launches) : 0);
    // Saved before asking, so a dialog left unanswered, or a missing network, brings the question
    // back at the next launch.
    remember(launches, false);
    if (launches < prompt_.launches) return;
    if (online()) ask();
    events.emit(online() ? Event::Shown : Event::NoNetwork);
}

void RatingPrompt::ask() {
    display::Clip& dialog = showCover("platform/rating");
    dialog["title"].text = prompt_.title;
    dialog["message"].text = prompt_.message;
    const auto offer = [&](const char* button, const std::string& caption, Event choice) {
        dialog[button]["caption"].text = caption;
        dialog[button].arm(display::Event::Click, [this, &dialog, choice] {
            closeCover(dialog);
            remember(0, choice != Event::Later);
            if (choice == Event::Rated) showRatingsPageNow();
            events.emit(choice);
        });
    };
    offer("rate_now", prompt_.rateText, Event::Rated);
    offer("rate_later", prompt_.laterText, Event::Later);
    offer("rate_never", prompt_.neverText, Event::Never);
}

void RatingPrompt::remember(int launches, bool answered) {
    Record& record = device_.storage.open(kRecord);
    record.data = {{"launches", launches}, {"answered", answered}};
    record.flush();
}

}  // namespace platform::local
