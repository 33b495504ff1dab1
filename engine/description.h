#pragma once

#include "engine/drop_rule.h"

// All in which one game differs from another, apart from its pictures and its special puzzles.
namespace engine {

/// One leg of a flight of the drag copy.
struct Leg {
    Time duration{};
    std::optional<Point> to;
    std::optional<double> scale;
    std::optional<double> alpha;
    Ease ease = Ease::Out;
};
using Flight = std::vector<Leg>;

/// How items are taken, pressed and dragged.
struct Handling {
    Event take = Event::Click;
    Event takePiece = Event::Click;
    bool pickUpSound = true;
    bool glows = false;  ///< In the pick-up flight.
    Flight flight;
    std::map<Item, Flight> specialFlights;

    bool pressSound = false;
    bool hidesPointer = false;
    /// A stack's count drops at the press and is given back by a miss; otherwise it drops at the drop.
    bool takesPieceAtPress = false;
    Time returnFlight{};
    Time missDebounce{};

    std::string target = "box1";  ///< The usual name of a close-up's content.
    std::string zone = "mchit";   ///< The usual name of a drop zone.
};

/// One icon for several like pieces.
struct Stack {
    Item item = 0;
    Count* counter = nullptr;
    /// Shows that a further piece has joined; the count has been raised. See Flights::popUp.
    Action furtherPiece;
    /// The first piece has brought the icon, or the last has taken it away.
    std::function<void(bool held)> changed;
    /// If given, the icon stays in the strip, even with a count of 0, until a placed piece makes this hold.
    Condition allPlaced;
};

/// The strip's content moves by `step` while its y lies between the bounds.
struct Scroller {
    double step = 0;
    double upperBound = 0;
    double lowerBound = 0;
};

struct ExamineView {
    Item item = 0;
    Frame view = 2;    ///< The panel's frame or, without a panel, a scene's label.
    std::string clip;  ///< The panel's child, on that frame, that has the content. Empty: none has.
    Content content;
    Condition when;
    /// While it holds, the item's icon has its revealed look, frame 2; otherwise frame 1. Not given: the
    /// view never changes the icon. See Inventory::showLooks.
    Condition revealed;
};

struct Examining {
    std::string panel = "panel";  ///< Empty: the views are scenes of the game.
    std::string closeButton = "panel.btn";
    std::optional<Point> openAt;  ///< Unless the panel stays where it is drawn.
    /// An item pressed while its own view shows is not dragged. While another's shows, it always is.
    bool ownViewStays = true;
    std::vector<ExamineView> views;
    /// Runs as a view is closed, with its frame.
    std::function<void(int view)> closing;
};

/// A part of a room that opens in place. See Zoom.
struct Spot {
    int number = 0;
    std::string clip;  ///< Its path from the scene.
    Condition finished;
    Content content;  ///< Of the spot itself: its look in the room on frame 1, then its close-up.
    Frame opensAt = 2;
};

struct Scene {
    std::string label;
    /// Where each arrow leads; one that leads nowhere, or back to this scene, is hidden.
    std::string left, right, up, down;
    Content content;
    std::vector<Spot> spots;
    /// The path, from the scene, of its own button that closes a spot, in place of the game's Down_btn.
    std::string closesSpots;
    bool continuePoint = true;
};

/// A close-up that is a scene of its own, and the hotspot of its room that leads there. If the hotspot
/// holds a clip `mirror`, that mirrors the content.
struct CloseUp {
    std::string hotspot;
    std::string label;
    Condition finished;
    std::optional<Content> content;  ///< Of the scene's clip `clip`; empty: the game's usual one.
    std::string clip;
};

struct Navigation {
    Time step{};             ///< From an arrow or a hotspot to the new scene.
    bool stepLocks = false;  ///< Input is locked during that step.
    Time zoomStep{};         ///< From a tap to a spot's opening or closing, with input locked.
};

struct Hooks {
    /// On the first scene after a new game or a continue, before the strip is laid out: the place to
    /// settle whatever a save caught half done.
    Action settle;
    /// The game's own fields and clips are to be as a new game has them.
    Action reset;
    /// An item has entered the held list, or a piece its stack.
    std::function<void(Item)> pickedUp;
    std::function<void(Item)> dragStarted;
    /// However it ended, and before its outcome.
    std::function<void(Item)> dragEnded;
    /// A spot has opened or closed, or a room with spots has been entered.
    Action zoomChanged;
};

/// A clip that the game's own code looks up in one of its scenes, apart from its contents, and the label that
/// it sends the clip to, if any. Listed in `Description::sceneClips`, so that a test holds them to the art.
struct SceneClip {
    const char* scene;
    const char* path;
    const char* label = nullptr;
};

struct Description {
    int total = 0;  ///< The number of item ids.
    Handling handling;
    std::vector<Stack> stacks;
    std::optional<Scroller> scroller;
    Examining examining;
    Navigation navigation;
    bool pauses = false;  ///< It has a pause button.
    std::vector<Scene> scenes;
    std::vector<DropRule> rules;
    std::vector<SceneClip> sceneClips;
    /// Clips that the game's own code finds on its timeline, beyond what the engine finds there (see
    /// engine/chrome.h): their paths from the timeline, and the frames that code sends them to. Listed so
    /// that a test holds them to the art.
    std::vector<LookedUp> timelineClips;
    Hooks hooks;
    /// Holds once the escape has begun. A continue then ends at the end page: the ending's own clip goes
    /// straight to its last frame, and a game whose ending is not shown again goes there after its first
    /// scene.
    Condition escaped;
};

}  // namespace engine
