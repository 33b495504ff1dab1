/*
 * Drives the whole app as a player would, through the pointer and a clock that moves only when
 * told to. Each pointer event and each frame waited ends in moment(), which notes the record name
 * and calls onMoment, so a caller can step in anywhere. Taps, drags and opening a game are built
 * from those small moves, and check first that the clip is shown and can be reached. What is not
 * as expected is thrown as a Failure.
 */
#include "tools/replay/player.h"

#include <set>

#include "display/hit_test.h"

namespace replay {

using namespace std::chrono_literals;

namespace {

// Measured on the stage's clock, not in real time.
constexpr display::Time kPatience = 60s;
constexpr int kFramesOfTravel = 4;
constexpr int kFramesOfAiming = 6;
constexpr int kMostScrolls = 12;

bool hasPicture(const Clip& clip) {
    return clip.symbol().picture ||
           std::ranges::any_of(clip.children(), [](const auto& child) { return hasPicture(*child); });
}

}  // namespace

Player::Player(display::Library& art, platform::Files& files, GameMaker games)
    : art_(art), files_(files), games_(std::move(games)) {
    restart();
}

void Player::restart() {
    // The old app goes first, since it was given the device that the next line replaces. The files
    // stay, so records outlive the restart.
    app_.reset();
    device_ = std::make_unique<platform::headless::HeadlessDevice>(files_);
    app_ = std::make_unique<app::App>(art_, device_->device(), games_());
}

engine::Game& Player::game() const {
    if (!engineGame()) throw Failure("expected a game, found none hosted");
    return *engineGame();
}

Clip& Player::clip(const std::string& name) const {
    if (Clip* found = find(name)) return *found;
    throw Failure("expected a clip " + name + ", found none");
}

Clip& Player::shownClip(const std::string& name) const {
    Clip& found = clip(name);
    if (!isShown(found)) throw Failure("expected " + name + " on screen, found it hidden");
    return found;
}

bool Player::sees(const std::string& name) const {
    const Clip* found = find(name);
    return found && isShown(*found);
}

bool Player::idle() const {
    // A hosted game that takes no taps for its children counts as busy even when nothing is
    // scheduled.
    return !stage().scheduler().busy() && !stage().pointer().settling() &&
           (!hostedGame() || hostedGame()->mouseChildren);
}

std::string Player::storedRecord() const { return files_.read(recordName_ + ".json").value_or(""); }

void Player::requireInventoryInOrder() const {
    if (!game().hand.free()) throw Failure("expected icons to take a press, found the selection locked");
    std::set<std::pair<double, double>> places;
    for (engine::Item item = 1; item <= game().description.total; ++item) {
        const Clip& icon = game().inventory.icon(item);
        // An icon parked left of the stage, faded out or without a picture counts as absent, even
        // if it is marked visible.
        const bool inStrip =
            icon.visible && icon.opacity() > 0 && hasPicture(icon) && display::bounds(icon).x >= 0;
        const bool held = game().inventory.holds(item);
        // Places are noted for held items only, so two held icons on the same spot fail while the
        // others may share one.
        if (inStrip != held || (held && !places.emplace(icon.position.x, icon.position.y).second)) {
            throw Failure("item " + std::to_string(item) +
                          (held ? " is held but has no icon" : " has an icon but is not held"));
        }
    }
}

void Player::moment() {
    // Kept once the game is gone, so that storedRecord() can still find its record.
    if (engineGame()) recordName_ = engineGame()->state.recordName;
    if (onMoment) onMoment();
}

void Player::wait(display::Time time) {
    const display::Time end = stage().now() + time;
    while (stage().now() < end) {
        // The last step is cut short to end on time: a wait of one and a half frames makes two
        // steps and two moments.
        stage().advanceTo(std::min(end, stage().now() + display::kFrameTime));
        moment();
    }
}

void Player::waitUntil(const std::function<bool()>& done, const std::string& expected) {
    // The condition is tested before the first frame, so one that already holds takes no time.
    for (const display::Time end = stage().now() + kPatience; !done(); nextFrame()) {
        if (stage().now() >= end) throw Failure("expected " + expected + ", found it not so after 60 s");
    }
}

void Player::settle() {
    waitUntil([this] { return idle(); }, "the game to be idle");
}

void Player::moveTo(Point point) {
    stage().movePointer(point);
    moment();
}

void Player::press() {
    engine::runHook(onButton, true);
    stage().pressPointer();
    moment();
}

void Player::release() {
    engine::runHook(onButton, false);
    stage().releasePointer();
    stage().leavePointer();  // As a finger does when it lifts.
    moment();
}

void Player::press(Clip& clip) {
    const std::optional<Point> point = reachablePoint(stage().root(), clip);
    if (!point)
        throw Failure("expected to reach " + clip.path() + ", found " +
                      whoTakesThePress(stage().root(), clip));
    // Only clips that listen have to fit a finger; a picture may be pressed at any size.
    if (clip.listens()) requireFingerSized(clip);
    moveTo(*point);
    press();
}

void Player::tap(const std::string& name) {
    press(shownClip(name));
    // Keeps the pointer down for a frame, so that press and release do not fall on the same one.
    nextFrame();
    release();
    settle();
}

void Player::pressItem(engine::Item item) {
    if (!game().inventory.holds(item))
        throw Failure("expected item " + std::to_string(item) + " to be held, found it not");
    Clip& icon = game().inventory.icon(item);
    // Scrolls until the middle of the icon lies in its visible part. After twelve taps it gives
    // up, and the checks below tell what is wrong.
    for (int scrolls = 0; game().description.scroller && scrolls < kMostScrolls; ++scrolls) {
        const Point middle = display::tapBounds(icon).centre();
        if (display::shownBounds(icon).contains(middle)) break;
        // y grows downwards, so an icon in the lower half of the stage needs Up_Arr to bring it
        // into view.
        tap(middle.y > display::kStageRect.centre().y ? "pannals.Up_Arr" : "pannals.Down_Arr");
    }
    if (!isShown(icon))
        throw Failure("expected the icon of item " + std::to_string(item) + ", found it hidden");
    press(icon);
}

void Player::drag(engine::Item item, const std::string& name) {
    const Point to = display::bounds(shownClip(name)).centre();
    pressItem(item);
    // Where the press landed, which need not be the middle of the icon.
    const Point from = stage().pointer().position();
    for (int frame = 1; frame <= kFramesOfTravel; ++frame) {
        nextFrame();
        // Goes a quarter, a half and three quarters of the way, then exactly onto the target.
        moveTo(from + (to - from) * (1.0 * frame / kFramesOfTravel));
    }
    wait(kFramesOfAiming * display::kFrameTime);
    // Unlike tap(), this does not settle; whoever needs the outcome of the drop has to wait for
    // it.
    release();
}

void Player::open(int slot) {
    const std::string tile = "lmc.m" + std::to_string(slot);
    settle();
    // Each page on the way is passed only if it is showing, so this works from a cold start as
    // well as from the menu.
    if (sees("rate_later")) tap("rate_later");
    if (hostedGame()) throw Failure("expected a cold start or the menu, found a game hosted");
    if (sees("play_btn")) tap("play_btn");
    if (sees("next_btns")) tap("next_btns");
    // Turns the page once at most; if the tile is still not showing, shownClip() throws.
    if (!sees(tile)) tap(sees("lmc.n2") ? "lmc.n2" : "lmc.n1");

    // Not tap(), which would wait for the game to be idle: an ad may come up first and has to be
    // closed before that.
    press(shownClip(tile));
    release();
    const auto adTakesTaps = [this] {
        return hostedGame() && sees("ad_close") && !stage().pointer().settling();
    };
    waitUntil([&] { return idle() || adTakesTaps(); }, "the loading screen to end");
    if (!hostedGame()) throw Failure("expected slot " + std::to_string(slot) + " to open a game, found none");
    if (sees("ad_close")) tap("ad_close");
}

void Player::resume() {
    tap("loadbtn");
    // Still before the first scene after the tap, so nothing was continued.
    if (game().currentFrame() < launcher::kFirstSceneFrame) throw Failure("no continue is offered");
    requireInventoryInOrder();
}

}  // namespace replay
