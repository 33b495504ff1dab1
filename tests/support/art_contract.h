#pragma once

#include "engine/game.h"

/// Holds what code names in the art to the baked manifests, without playing: every scene, frame and child
/// path that a game's description and its contents name has to exist where they name it.
class ArtContract {
public:
    explicit ArtContract(display::Library& art) : art_(art) {}

    /// A symbol and the frame of the timeline that its children follow.
    struct Place {
        const display::Symbol* symbol = nullptr;
        int frame = 1;
    };

    /// Checks a game's description against `timeline`, the symbol of its own timeline.
    void checkGame(const engine::Description& description, const display::Symbol& timeline);
    /// Checks the names of a content bound to `place`, or of its mirror there; `where` says which clip that
    /// is in a problem.
    void checkContent(const engine::Content& content, Place place, const std::string& where,
                      bool asMirror = false);
    /// `frame` is a label or a number of the symbol's timeline; notes a problem if not.
    std::optional<int> checkFrame(const display::Symbol& symbol, const display::Frame& frame,
                                  const std::string& where);
    /// The child at `path` while `from` is on its frame, or with `anyFrame`, on any frame of each timeline on
    /// the way; notes a problem if there is none.
    std::optional<Place> checkChild(Place from, const std::string& path, const std::string& where,
                                    bool anyFrame = false);

    /// One line for each name that the art lacks.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    const display::Symbol& resolved(const display::Symbol& symbol);
    std::optional<Place> child(Place from, std::string_view name, bool anyFrame);
    /// What the engine finds by name in every game's timeline.
    void checkChrome(const engine::Description& description, Place game);
    void checkRule(const engine::DropRule& rule, const engine::Handling& handling, std::optional<Place> panel,
                   const std::map<std::string, Place>& scenes);

    display::Library& art_;
    std::vector<std::shared_ptr<const display::Symbol>> scenes_;  ///< Keeps what `resolved` hands out.
    const display::Symbol* timeline_ = nullptr;
    std::vector<std::string> problems_;
};
