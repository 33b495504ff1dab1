#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "display/timing.h"

namespace display {

/// The art is missing, damaged, or lacks something that the code asks for by name.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Which cells of a picture are painted, one cell per stage unit.
struct Mask {
    int width = 0;
    /// The cell indexes, row after row, at which clear turns to painted and back; starts clear.
    std::vector<int> edges;

    bool painted(int column, int row) const;
};

struct Picture {
    std::string texture;  ///< Empty for an outline that is only tested against.
    Rect box;
    Mask mask;
    bool opaque = false;

    bool covers(Point point) const;
};

struct TextStyle {
    std::string font;
    double size = 16;
    std::uint32_t colour = 0;  ///< 0xRRGGBB
    double anchor = 0;         ///< The share of the line that lies left of the clip's origin.
    std::string initialText;
    int editableLength = 0;  ///< How many characters the player may type; 0 for a plain field.
};

struct Pose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

/// Key-framed movement on top of a clip's own placement.
struct Motion {
    struct Key {
        int frame = 1;
        Pose pose;
        Ease ease = Ease::Smooth;  ///< Of the way to this key.
    };

    std::vector<Key> keys;
    /// The axes that the keys were written in. Pictures are baked as placed, so a prop at a third of
    /// its size or upside down still has to move along its own axes.
    Matrix axes;

    Pose poseAt(double frame) const;
    Matrix matrixAt(double frame) const;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

enum class Playback { Resting, Once, Loop };

/// The unchanging description that clips are made from: one node of a baked scene.
struct Symbol {
    // Its place in its parent.
    std::string name;
    std::vector<FrameRange> presence;  ///< Empty: on every frame.
    Point position;
    Motion motion;
    bool hidden = false;
    std::string scene;  ///< If set, everything below comes from that scene's symbol instead.

    // Its timeline.
    int frames = 0;  ///< 0: it has none, and its children follow the enclosing one.
    std::map<std::string, int> labels;
    Playback playback = Playback::Resting;
    int frameRate = kFrameRate;

    // How it meets the pointer.
    std::optional<Rect> hitArea;
    bool solid = false;
    bool inert = false;
    bool button = false;

    // What it shows.
    std::optional<Rect> window;
    std::optional<Picture> picture;
    std::optional<TextStyle> text;
    std::vector<Symbol> children;

    bool presentOn(int frame) const;
};

/// Where symbols come from.
class Library {
public:
    virtual ~Library() = default;
    /// A scene by its name, such as "kelvorn/f7". Throws ArtError.
    virtual std::shared_ptr<const Symbol> scene(const std::string& name) = 0;
};

}  // namespace display
