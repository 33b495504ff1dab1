// What has to hold for each of the six games, and for all of them together.
#include <random>

#include "tests/support/play_test.h"
#include "tools/replay/steps.h"

namespace {

// One game and what the tests expect of it. `slot` is the number by which it is opened, `record`
// its save's name without `.json`, `keys` the size of that save in a new game after a hint and a
// video, and `page` the name of its video page.
struct Title {
    int slot;
    std::string folder;
    std::string record;
    std::size_t keys;
    std::string page;

    /// Its walkthrough from the play page on.
    replay::Route route() const {
        const std::string file = PROJECT_SOURCE_DIR "/games/" + folder + "/walkthrough.play";
        replay::Route steps = replay::parseRoute(replay::readFile(file), file);
        // The first step is left out because the tests reach the game themselves, by opening its
        // slot or by going on from the game before.
        steps.erase(steps.begin());
        return steps;
    }
};

// The order matters: `EveryGameIsPlayedTwiceInOneProcess` goes from one game to the next with
// `nxt_level` and checks that it arrives at the slot listed here.
const std::vector<Title> kTitles{
    {1, "kelvorn", "dkpjnknr", 134, "Kelvorn"},    {2, "mirrowdale", "Mirrowdale", 146, "Mirrowdale"},
    {3, "kelvorn3", "Kelvorn3", 138, "Kelvorn-3"}, {4, "kelvorn2", "Kelvorn2", 52, "Kelvorn-2"},
    {5, "pashkel", "Pashkel", 112, "Pashkel"},     {6, "brastovine", "brastovine", 129, "Brastovine"},
};

// GoogleTest finds this by the type's namespace. It also names the test instances, so the folders
// must be unique and hold only characters allowed in a test name.
void PrintTo(const Title& title, std::ostream* stream) { *stream << title.folder; }

/// Gives about one value in six another of the same type.
void scramble(Json& value, std::mt19937& random) {
    if (value.is_structured()) {
        // After its children, a container still draws a number of its own below, but none of the
        // changes applies to it.
        for (Json& each : value) scramble(each, random);
    }
    if (random() % 6 != 0) return;
    if (value.is_boolean()) value = !value.get<bool>();
    // Swaps 0 and 1, which may serve as a flag; a larger number becomes one from 0 to 44, by
    // chance perhaps the same.
    if (value.is_number_integer())
        value = value <= 1 ? 1 - value.get<int>() : static_cast<int>(random() % 45);
    if (value == "true" || value == "false") value = value == "true" ? "false" : "true";
}

class EachGame : public PlayTest, public testing::WithParamInterface<Title> {
protected:
    /// The records that saves along the walkthrough leave.
    std::vector<Json> savesAlongTheWay(std::size_t count) {
        const replay::Route route = GetParam().route();
        std::vector<Json> saves;
        player.open(GetParam().slot);
        for (std::size_t step = 0; saves.size() < count; ++step) {
            replay::play(player, route.at(step));
            // Spreads the saves evenly and leaves out the end: with 120 steps and a count of 12,
            // they follow the steps with index 9, 18, 27 and so on up to 110. The route needs at
            // least `count` steps, or `route.at` throws before enough saves are collected.
            if (step >= (saves.size() + 1) * route.size() / (count + 1)) saves.push_back(save());
        }
        return saves;
    }

    /// Starts the app on this record. If that offers a continue, the game must then be playable.
    bool continuesFrom(const std::string& record) {
        // Stands for a record of another game, which must come through unchanged whatever this
        // game makes of its own.
        const std::string other = R"({"lastFrame": 4})";
        files.contents = {{GetParam().record + ".json", record}, {"another game.json", other}};
        player.restart();
        player.open(GetParam().slot);
        const bool offered = player.clip("loadbtn").currentFrame() == 2;
        if (offered) {
            player.resume();
            for (const char* arrow : {"Down_btn", "Right_btn", "Left_btn"}) {
                // Which arrows there are depends on where the save was made, so only those in
                // sight are tapped.
                if (player.sees(arrow)) player.tap(arrow);
            }
            player.background();
        }
        EXPECT_EQ(files.contents["another game.json"], other);
        return offered;
    }
};

TEST_P(EachGame, HasItsRecordAndItsWalkthroughPage) {
    play("open " + std::to_string(GetParam().slot) + "; new; tap hint; tap vid_Btn");
    EXPECT_EQ(save().size(), GetParam().keys);
    EXPECT_TRUE(files.exists(GetParam().record + ".json"));
    play("expect opened /videos/" + GetParam().page + ".html");
    // The address that the game opens must belong to a page that the site's folder really has.
    EXPECT_TRUE(std::filesystem::exists(PROJECT_SOURCE_DIR "/site/videos/" + GetParam().page + ".html"));
}

// Two rules alike in all that they test and set would be one rule written twice, as a content builder
// that added rules of its own would leave if it ran twice.
TEST_P(EachGame, DropTableHasNoRuleTwice) {
    play("open " + std::to_string(GetParam().slot) + "; new");
    const std::vector<engine::DropRule>& rules = player.game().description.rules;
    ASSERT_FALSE(rules.empty());
    const auto alike = [](const engine::DropRule& one, const engine::DropRule& other) {
        const auto stage = [](const engine::DropRule& rule) {
            // A rule without a stage compares as -1 with an empty label, so it can be held against
            // one that has a stage.
            return rule.stage ? std::pair(rule.stage->number, rule.stage->label)
                              : std::pair(-1, std::string());
        };
        return std::tie(one.items, one.scene, one.view, one.target, one.zone, one.sets) ==
                   std::tie(other.items, other.scene, other.view, other.target, other.zone, other.sets) &&
               stage(one) == stage(other);
    };
    for (std::size_t first = 0; first < rules.size(); ++first) {
        // Starting after `first` compares each pair once and no rule with itself: three rules give
        // 0-1, 0-2 and 1-2.
        for (std::size_t second = first + 1; second < rules.size(); ++second) {
            EXPECT_FALSE(alike(rules[first], rules[second]))
                << "rules " << first << " and " << second << ", on " << rules[first].scene << " "
                << rules[first].target;
        }
    }
}

TEST_P(EachGame, RecordThatIsCutShortOrOfWrongTypesOffersNoContinue) {
    const Json sound = savesAlongTheWay(1).front();
    // The undamaged record has to offer a continue, or the refusals below would prove nothing
    // about the damage.
    ASSERT_TRUE(continuesFrom(sound.dump()));
    // Half of the text lacks the closing brace of the object, so it cannot be parsed.
    EXPECT_FALSE(continuesFrom(sound.dump().substr(0, sound.dump().size() / 2)));
    for (const auto& entry : sound.items()) {
        Json damaged = sound;
        damaged[entry.key()] = Json::object();
        // An empty object is the wrong type for a key that held a value, so the continue must be
        // refused. A key that was null is the exception: the record must still be accepted with
        // the object in its place.
        EXPECT_EQ(continuesFrom(damaged.dump()), entry.value().is_null()) << entry.key();
    }
}

TEST_P(EachGame, RecordWithMissingKeysOrImpossibleValuesDoesNoHarm) {
    // Seeded with the slot, so a game meets the same damage on each run as long as its saves are
    // the same, and a failure can be repeated.
    std::mt19937 random(GetParam().slot);
    int continued = 0;
    for (const Json& sound : savesAlongTheWay(12)) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            Json damaged = sound;
            scramble(damaged, random);
            // Walks the keys of the sound record, since erasing from the one being walked would
            // upset the iteration.
            for (const auto& entry : sound.items()) {
                if (random() % 10 == 0) damaged.erase(entry.key());
            }
            // Prints the damaged record with any failure, so that the case can be tried alone.
            SCOPED_TRACE(damaged.dump());
            continued += continuesFrom(damaged.dump()) ? 1 : 0;
        }
    }
    // There are 12 saves with 10 attempts each, so more than 30 of 120 must still offer a
    // continue. Without this, a game that refused them all would pass with its play never tried.
    EXPECT_GT(continued, 30);
}

INSTANTIATE_TEST_SUITE_P(Six, EachGame, testing::ValuesIn(kTitles), testing::PrintToStringParamName());

using OneSitting = PlayTest;

// Plays the games in a row without a restart, so that anything one leaves behind would meet the
// next. Each is played, started again with `again_btn`, and played a second time from a state that
// offers no continue.
TEST_F(OneSitting, EveryGameIsPlayedTwiceInOneProcess) {
    play("open 1; new; tap hint; tap vid_Btn; expect opened /videos/Kelvorn.html");
    play(
        "offline; wait 2000; expect shown popUp; online; wait 480000; expect shown ins; expect frame nMc 3; "
        "tap hm_btn; tap hmeYesBtn; open 1");
    for (const Title& title : kTitles) {
        ASSERT_EQ(player.hostedSlot(), title.slot);
        replay::play(player, title.route());
        // The last game needs its slot opened again after `again_btn`; the others go straight on
        // to the check of `loadbtn`.
        play(title.slot == 6 ? "tap again_btn; open 6" : "tap again_btn");
        play("expect frame loadbtn 1");
        replay::play(player, title.route());
        // The last game has no next one, so its button must be hidden. For the others, the tap
        // leads to the slot that the next round asserts.
        play(title.slot == 6 ? "expect hidden nxt_level; tap again_btn" : "tap nxt_level");
    }
    play("expect shown m1");
}

}  // namespace
