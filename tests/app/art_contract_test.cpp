// Every scene, frame and child that code names exists in the baked art, so that a renamed clip or a
// redrawn animation fails here and not in play.
#include "tests/support/art_contract.h"
#include "launcher/named_clips.h"
#include "launcher/named_frames.h"
#include "tests/support/play_test.h"

namespace {

// The parameter is the number of a game, which the test hands to player.open.
class ArtContractOfEachGame : public PlayTest, public testing::WithParamInterface<int> {};

// The game is opened first, so that the description and the symbol checked are those of a game
// that really runs. The contract gathers its findings instead of stopping at the first, and a
// failure therefore prints the whole list of wrong names.
TEST_P(ArtContractOfEachGame, NamesOnlyWhatTheArtHas) {
    player.open(GetParam());
    const engine::Game& game = player.game();
    ArtContract contract(bakedArt());
    contract.checkGame(game.description, game.symbol());
    EXPECT_THAT(contract.problems(), testing::IsEmpty());
}

// testing::Range leaves out its end, so this runs games 1 to 6.
INSTANTIATE_TEST_SUITE_P(Six, ArtContractOfEachGame, testing::Range(1, 7));

// Tests the checker itself with names that are wrong on purpose. The clip loadbtn and its frame
// exist and must pass in silence, play_btn exists but lacks the label, and no_such_clip does not
// exist. ElementsAre wants exactly two problems in this order, so a false alarm about loadbtn
// fails the test as surely as a missed fault.
TEST(ArtContract, HoldsWhatAPuzzleLooksUpByItselfToTheArt) {
    const auto timeline = bakedArt().scene("kelvorn/game");
    const engine::Content content = engine::Content()
                                        .at(launcher::kPlayPageFrame)
                                        .looksUp({
                                            {.path = "loadbtn", .frames = {launcher::kContinueOffered}},
                                            {.path = "play_btn", .frames = {"no_such_label"}},
                                            {.path = "no_such_clip"},
                                        });
    ArtContract contract(bakedArt());
    contract.checkContent(content, {timeline.get()}, "the play page");
    EXPECT_THAT(contract.problems(),
                testing::ElementsAre(testing::HasSubstr("play_btn has no frame 'no_such_label'"),
                                     testing::HasSubstr("has no child 'no_such_clip' on frame 2")));
}

TEST(ArtContract, LauncherNamesOnlyClipsAndFramesThatItsArtHas) {
    ArtContract contract(bakedArt());
    const auto timeline = bakedArt().scene("launcher/launcher");
    for (const std::string path : launcher::kLauncherClips)
        contract.checkChild({timeline.get()}, path, "the launcher", /*anyFrame=*/true);
    // Slots count from 1 here, and the bound is the size of the game list, so slot 0 gets no menu
    // entry looked up.
    for (int slot = 1; slot < static_cast<int>(app::games().size()); ++slot)
        contract.checkChild({timeline.get()}, launcher::menuEntry(slot), "the launcher", /*anyFrame=*/true);
    // The labels are looked up on the symbol that was found, so they can be checked only if the
    // holder exists.
    if (const auto holder =
            contract.checkChild({timeline.get()}, launcher::kAdBreakHolder, "the launcher", true)) {
        for (const char* label : {launcher::kAdBreakShown, launcher::kAdBreakOver})
            contract.checkFrame(*holder->symbol, label, "'" + std::string(launcher::kAdBreakHolder) + "'");
    }
    for (const launcher::NamedFrame& named : launcher::kNamedFrames) {
        const std::string path = named.clip;
        // An empty clip name stands for the launcher's own timeline, which needs no lookup among
        // the children.
        const auto clip =
            path.empty() ? ArtContract::Place{timeline.get()}
                         : contract.checkChild({timeline.get()}, path, "the launcher", /*anyFrame=*/true);
        if (clip)
            contract.checkFrame(*clip->symbol, named.number, "'" + (path.empty() ? "launcher" : path) + "'");
    }
    EXPECT_THAT(contract.problems(), testing::IsEmpty());
}

TEST(ArtContract, KeyboardHasEveryKeyThatItsCodeNames) {
    ArtContract contract(bakedArt());
    const auto scene = bakedArt().scene(launcher::kKeyboardScene);
    const auto keys = contract.checkChild({scene.get()}, launcher::kKeys, "the keyboard", /*anyFrame=*/true);
    // An assertion that ends the test, because keys is dereferenced below.
    ASSERT_TRUE(keys);
    std::vector<std::string> names{launcher::kEraseKey, launcher::kDoneKey};
    // Builds a string of one character, since children are looked up by string.
    for (const char letter : launcher::kLetterKeys) names.emplace_back(1, letter);
    for (const std::string& name : names) contract.checkChild(*keys, name, "the keyboard's keys", true);
    EXPECT_THAT(contract.problems(), testing::IsEmpty());
}

}  // namespace
