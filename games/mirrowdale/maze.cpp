// The maze, and the sanctum's door that it opens.
#include "display/hit_test.h"
#include "display/stage.h"
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr const char* kMazeScene = "f16";
/// One frame's step, for each frame of the direction control: up, right, down, left.
constexpr std::array<Point, 4> kSteps{{{0, -5}, {5, 0}, {0, 5}, {-5, 0}}};
constexpr int kMarkerLit = 2;
constexpr double kDimmed = 0.45;

// The board's parts.
constexpr const char* kMarker = "mc";
constexpr const char* kMarkerShape = "hit";  ///< The marker's, which meets the walls.
constexpr const char* kDirection = "a_mc";   ///< One frame for each of the steps.
constexpr const char* kMove = "btn";
constexpr const char* kSkip = "skipBtn";
constexpr const char* kWalls = "lineway.hit";
constexpr const char* kWayOut = "lineway.lasts";
constexpr const char* kGate = "maz";
constexpr const char* kGateOpens = "a2";

/// The room's hotspot, which holds the maze door and the key door's mirror.
const std::string kMazeHotspot = "mv26";
/// The maze door's own way through, once it has opened.
constexpr const char* kThroughDoor = "door";

/// The same parts, as paths from the clip that holds `clip`.
std::vector<LookedUp> inside(const std::string& clip, std::vector<LookedUp> parts) {
    for (LookedUp& part : parts) part.path = clip + "." + part.path;
    return parts;
}

}  // namespace

/// One visit to the maze. The marker moves while `btn` is held; after any release, the direction
/// control has to be turned before it moves again.
class Maze {
public:
    Maze(Game& game, Clip& board, Flag& done) : game_(game), board_(board), done_(done) {
        board[kMarker].gotoAndStop(kMarkerLit);
        board[kDirection].arm(Event::Click, [this] { rotfun(); });
        board[kMove].arm(Event::Down, [this] { mcfun(); });
        board[kSkip].arm(Event::Click, [this] { finish(); });
        board.on(Event::Up, [this] { mcfunr(); });
    }

    /// What it looks up in the board, and the frames that it sends those parts to.
    static const std::vector<LookedUp>& parts() {
        static const std::vector<LookedUp> all{
            {.path = kMarker, .frames = {kMarkerLit}},
            {.path = std::string(kMarker) + "." + kMarkerShape},
            {.path = kDirection, .frames = {static_cast<int>(kSteps.size())}},
            {.path = kMove},
            {.path = kSkip},
            {.path = kWalls},
            {.path = kWayOut},
            {.path = kGate, .frames = {kGateOpens}},
        };
        return all;
    }

    /// A release.
    void mcfunr() {
        block(true);
        board_.cancel(moving_);
    }

private:
    void block(bool blocked) {
        mz = blocked;
        board_[kMove].alpha = blocked ? kDimmed : 1;
    }

    /// Turns the direction clockwise.
    void rotfun() {
        block(false);
        Clip& control = board_[kDirection];
        control.gotoAndStop(control.currentFrame() % control.totalFrames() + 1);
    }

    /// The move button goes down. Its release counts wherever the finger has slid to.
    void mcfun() {
        if (mz) return;
        moving_ = board_.everyFrame([this] { mcenter(); });
        game_.stage().pointer().hold(board_, [this] {
            game_.stage().pointer().letGo();
            mcfunr();
        });
    }

    /// One step, unless a wall is in the way.
    void mcenter() {
        Clip& marker = board_[kMarker];
        const Point before = marker.position;
        marker.position = before + kSteps.at(board_[kDirection].currentFrame() - 1);
        if (display::shapesOverlap(marker[kMarkerShape], board_[kWalls])) {
            marker.position = before;
        } else if (display::shapesOverlap(marker[kMarkerShape], board_[kWayOut])) {
            finish();
        }
    }

    void finish() {
        board_.cancel(moving_);
        board_[kMarker].visible = false;
        board_[kMove].disarm();
        board_[kSkip].disarm();

        Clip& maz = board_[kGate];
        if (!done_) {
            maz.setScript(maz.totalFrames(),
                          [this] { board_.after(500ms, [this] { game_.gotoAndStop("f3"); }); });
        }
        done_.set();
        maz.after(300ms, [&maz] { maz.gotoAndPlay(kGateOpens); });
    }

    Game& game_;
    Clip& board_;
    Flag& done_;
    bool mz = false;  ///< The hold block: the move button does nothing.
    display::Timer moving_{};
};

/// The room's hotspot leads to the maze until that has opened the door, and then to the key door behind it.
void Quarn1::addMaze(Scene& room) {
    static constexpr SceneClip kBoard{kMazeScene, "board"};
    description.sceneClips.push_back(kBoard);
    const Action start = [this] {
        maze_ = &scene().attach<Maze>(*this, scene()[kBoard.path], s.maze_hitted);
    };
    const Content keyDoor =
        toolTarget(s.key1_hitted).followedBy(prize(Box, s.obj26Num, [this] { stopAdBreaks(); }));
    description.scenes.push_back(
        {.label = kMazeScene,
         .down = room.label,
         .content = Content().run(start).looksUp(inside(kBoard.path, Maze::parts()))});
    description.scenes.push_back(
        {.label = "f5", .down = room.label, .content = Content().child("kdoor", keyDoor)});

    room.content.mirror(kMazeHotspot + ".mirror", keyDoor)
        .child(kMazeHotspot + ".mazedoor", mazeDoor())
        .run([this] {
            if (s.obj26Num) return;
            scene()[kMazeHotspot].arm(Event::Click,
                                      [this] { stepTo(s.mazedoor_hitted ? "f5" : kMazeScene); });
        })
        .looksUp({{.path = kMazeHotspot}});
}

Content Quarn1::mazeDoor() {
    Content door;
    door.at("a1").skipIf(s.mazedoor_hitted, "a3").playIf(s.maze_hitted, "a2");
    door.passing("a2").sets(s.mazedoor_hitted);
    return door.animation("a2", "a3")
        .run([this](Game&, Clip& clip) {
            if (s.door_hitted) return;
            clip[kThroughDoor].arm(Event::Click, [this] {
                s.door_hitted.set();
                stepTo("f5");
            });
        })
        .looksUp({{.path = kThroughDoor}});
}

/// The end of an item's drag is a release like any other.
void Quarn1::blockMaze() {
    if (currentLabel() == kMazeScene) maze_->mcfunr();
}

}  // namespace mirrowdale
