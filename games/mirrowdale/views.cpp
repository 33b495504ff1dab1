// What the examine panel shows.
#include "games/mirrowdale/quarn1.h"

namespace mirrowdale {
namespace {

/// The panel's frames. Those of the ten shells follow the tablet's.
enum View { TabletView = 2, TilePaperView = 13, StickPaperView = 14 };

Content paper(const char* clip, Flag& viewed, Flag& unfolded) {
    return Content().sets(viewed).door({.clip = clip, .opens = unfolded});
}

}  // namespace

void Quarn1::describeExamineViews() {
    // This assignment replaces the whole of `examining`, so the shells' views have to be appended
    // after it; pushed earlier, they would be lost.
    description.examining = {
        .openAt = Point{460, 240},
        .ownViewStays = false,
        .views = {{Tablet, TabletView, "view", Content().sets({s.iduse1, s.Clue1})},
                  {TilePaper, TilePaperView, "view", paper("paper1", s.iduse12, s.paper1_hitted)},
                  {StickPaper, StickPaperView, "view", paper("paper2", s.iduse13, s.paper2_hitted)},
                  {Box, kBoxView, "box", finalBox()}},
    };
    for (const Shell& shell : shells()) description.examining.views.push_back(shellView(shell));
}

ExamineView Quarn1::shellView(const Shell& shell) {
    const std::string clip = "view";
    const std::string inside = "inside";  // A broken pot's, where its shell lies.
    Content view = Content().sets(shell.viewed);
    if (shell.potBroken) {
        // Only a shell with a `potBroken` flag gets a pot, `pot4` for number 4. Its piece then
        // hangs under `inside` on "a2", with the path `view.inside`.
        view.door({.clip = "pot" + std::to_string(shell.number), .opens = *shell.potBroken});
        view.at("a2").child(inside, shellPiece(shell, clip + "." + inside));
    } else {
        view.followedBy(shellPiece(shell, clip));
    }
    // Shell 1 gets frame 3 and shell 10 frame 12, right before `TilePaperView` at 13, so a number
    // 11 would land on the tile paper's frame.
    return {shell.holder, TabletView + shell.number, clip, view};
}

Content Quarn1::finalBox() {
    Content box = Content().sets(s.iduse14);
    // The escape starts at this same frame, so the button goes just as the ending begins.
    box.passing("a2").run([this] { (*this)[description.examining.closeButton].visible = false; });
    return box.escape("a2", "a3");
}

}  // namespace mirrowdale
