/*
 * Bakes small scenes written on the spot and checks the clips, pictures and errors that come out.
 * The fixture's baked() writes a scene and a kit into a temporary folder, bakes them, and passes
 * the symbol through the manifest's writer and reader before a test sees it. The tests look at
 * placement and timing, at the texture chosen when a kit changes, and at the text of errors.
 */
#include <gmock/gmock.h>

#include "display/manifest.h"
#include "platform/temporary_folder.h"
#include "tools/bake/baker.h"

namespace {

using display::Point;
using display::Rect;
using display::Symbol;

class Bake : public testing::Test {
protected:
    /// The body starts on line 2 of scene.svg.
    Symbol baked(const std::string& body, const std::string& kit = "") const {
        bake::writeFile(folder.path() / "scene.svg", "<svg>\n" + body + "</svg>");
        bake::writeFile(folder.path() / "kit/props.svg", "<svg><defs>" + kit + "</defs></svg>");
        const bake::Kit files(folder.path() / "scene.svg", {folder.path() / "kit"});
        const Symbol symbol = bakeScene(files, {folder.path() / "art", folder.path() / "cache"});
        return display::readManifest(display::writeManifest(symbol));
    }

    platform::TemporaryFolder folder;
};

TEST_F(Bake, PropIsDrawnOnceAndBakedAtEachPlaceAndSize) {
    const Symbol scene = baked(R"x(
        <rect width="800" height="480"/>
        <use href="#box" data-clip="box1" data-with="lid=top" transform="translate(400 200)"/>
        <use href="#box" data-clip="mirror" data-variant="far" transform="translate(100 100) scale(.5)"/>)x",
                               R"x(
        <g id="box" data-frames="9" data-labels="a1:1 a3:9" data-with="lid=lid">
          <circle data-clip="{lid}" r="20" data-pivot="-20 0" data-keys="2: r=0; a3: r=90 x=4"/>
          <g data-repeat="n 1-2" data-step="50 0" data-clip="d{n}" data-only="near" data-on="a3-" data-hit="0 0 44 44"/>
        </g>)x");
    ASSERT_EQ(scene.children.size(), 3U);
    EXPECT_TRUE(scene.children[0].picture->opaque);
    EXPECT_TRUE(exists(folder.path() / "art" / scene.children[0].picture->texture));

    const Symbol& near = scene.children[1];
    ASSERT_EQ(near.children.size(), 3U);
    EXPECT_EQ(near.labels.at("a3"), 9);
    // The use says lid=top, which beats the prop's own lid=lid, and the second round of
    // data-repeat turns d{n} into d2.
    EXPECT_EQ(near.children[0].name + near.children[2].name, "topd2");
    EXPECT_EQ(near.children[2].position, (Point{50, 0}));
    // a3 is frame 9, so data-on="a3-" leaves the clip out on frame 8.
    EXPECT_FALSE(near.children[2].presentOn(8));

    const Symbol& far = scene.children[2];
    ASSERT_EQ(far.children.size(), 1U);
    const Symbol& lid = far.children[0];
    // The pivot's -20 is halved by the use's scale(.5), and so is x=4 in the key at a3, which
    // gives the 2 below.
    EXPECT_EQ(lid.position, (Point{-10, 0}));
    EXPECT_NEAR(lid.motion.matrixAt(9).tx, 2, 1e-9);
    const display::Picture& disc = *lid.children.at(0).picture;
    // The circle's radius becomes 10 and its centre lies 10 right of the pivot, so it spans 0 to
    // 20 by -10 to 10; the box is one unit wider on each side.
    EXPECT_EQ(disc.box, (Rect{-1, -11, 22, 22}));
    EXPECT_TRUE(disc.covers({10, 0}));
    // This point is inside the box but about 12.7 from the centre (10, 0), beyond the radius of
    // 10.
    EXPECT_FALSE(disc.covers({1, -9}));
}

TEST_F(Bake, ChangeToAKitIsNotHiddenByTheCache) {
    // Both calls share one folder, so the second bake finds the art and cache of the first while
    // the scene's text is unchanged.
    const auto texture = [&](const std::string& colour) {
        return baked(R"x(<rect width="9" height="9" fill="url(#paint)"/>)x",
                     "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>")
            .children.at(0)
            .picture->texture;
    };
    EXPECT_NE(texture("red"), texture("blue"));
}

TEST_F(Bake, FaultyAnnotationsNameFileLineAndReason) {
    for (const auto& [body, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<g data-clop='a'/>", "data-clop means nothing"},
             {"<g data-on='2'/>", "nothing around it has data-frames"},
             {"<g data-frames='2'><g data-on='3'/></g>", "no frame 3"},
             {"<g data-frames='2' data-labels='a1:3'/>", "outside the timeline"},
             {"<g data-frames='5'><g data-keys='3: x=1; 2: x=0'/></g>", "out of order"},
             {"<g data-frames='5'><g data-keys='3: q=1'/></g>", "cannot say 'q=1'"},
             {"<g data-hit='1 2 3'/>", "needs 4 numbers"},
             {"<use href='#nothing'/>", "nothing has the id"},
             {"<rect fill='url(#nothing)'/>", "nothing has the id"},
             {"<g id='a'><use href='#a'/></g>", "uses itself"},
             {"<g data-clip='{n}'/>", "nothing gives {n}"},
             {"<g></h>", "mismatch"}}) {
        const auto bakeIt = [&, &text = body] { baked(text); };
        EXPECT_THAT(bakeIt, testing::ThrowsMessage<bake::BakeError>(testing::AllOf(
                                testing::HasSubstr("scene.svg:2: "), testing::HasSubstr(reason))));
    }
}

}  // namespace
