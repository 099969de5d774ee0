/*
 * Loads small XML layouts from a temporary folder and checks the nodes they turn into and the
 * defects they report. A test writes its files first, then calls loadLayout and reads the result;
 * takeDefects hands over what was reported and empties the list, so each check sees only what came
 * since the last one. Two further tests work on layouts that are not written here: one loads every
 * listed layout except the styles, the other draws one to a picture.
 */
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Layouts : testing::Test {
    void write(const std::string& stem, std::string_view xml) {
        std::filesystem::create_directories(folder / "layouts");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream{folder / "layouts" / (stem + ".xml")} << xml;
        files().addRoot(folder.path());
    }

    TempFolder folder;
    TestEngine game;
};

TEST_F(Layouts, StylesRepeatsAndIncludesExpandInFileOrder) {
    write("part", R"(<layout><text name="{prefix}Title"/></layout>)");
    write("sample", R"(<layout name="root" size="400,200">
        <style name="cell" is="box" size="25%,40" word="none" mark="">
          <text name="{name}Word" text="{word}"/><image name="mark" if="{mark}"/>
        </style>
        <repeat n="3" cols="2" at="10,100%-50" step="110,-50" w="a|b|c" m="|1">
          <cell name="c{i}" word="{w}" mark="{m}" at="{i},0"/>
        </repeat>
        <include file="part" prefix="my"/>
      </layout>)");
    std::vector<std::string> names;
    // The name's extension does not matter: sample.csb finds layouts/sample.xml.
    Layout* root = loadLayout("sample.csb", [&](Node* node) { names.push_back(node->getName()); });

    // A parent is reported before its children. The list m is empty for the first cell, 1 for the
    // second and runs out for the third, so only c2 has a mark.
    EXPECT_THAT(names, ElementsAre("root", "c1", "c1Word", "c2", "c2Word", "mark", "c3", "c3Word", "myTitle"));
    // The grid starts at (10, 200 - 50). The second cell is one step of 110 to the right, plus its
    // own offset of 2, and 25% of 400 gives the width 100.
    EXPECT_EQ(root->getChildByName("c2")->getBoundingBox(), Rect(122, 150, 100, 40));
    // With two columns the third cell starts a new row: x = 10 + 3 and y = 150 - 50.
    EXPECT_EQ(root->getChildByName("c3")->getPosition(), Point(13, 100));
    EXPECT_EQ(root->findDescendant<Text>("c3Word")->getString(), "c");
    // Without a place of its own the text sits in the middle of the 400 x 200 root.
    EXPECT_EQ(root->getChildByName("myTitle")->getPosition(), Point(200, 100));
    EXPECT_THAT(takeDefects(), IsEmpty());
}

TEST_F(Layouts, ABadFileIsReportedAndStillGivesARoot) {
    const struct {
        std::string stem;
        std::string_view xml, complaint;
    } cases[] = {
        {"absent", "", "missing"},
        {"cut", "<layout><box", "damaged"},
        {"kind", "<layout><wheel/></layout>", "<wheel>"},
        {"attribute", R"(<layout><image colour="red"/></layout>)", "colour"},
        {"number", R"(<layout><box at="1,two"/></layout>)", "1,two"},
        {"paint", R"(<layout><box fill="mauve"/></layout>)", "mauve"},
        {"loop", R"(<layout><include file="loop"/><include file="loop"/></layout>)", "without end"},
        {"root", "<text/>", "not a box"},
    };
    for (const auto& [stem, xml, complaint] : cases) {
        // The case without XML writes no file, so the layout is truly absent.
        if (!xml.empty())
            write(stem, xml);
        EXPECT_EQ(loadLayout(stem + ".csb")->getContentSize(), Size(1136, 640)) << stem;
        // Exactly one complaint is allowed, even for the layout that includes itself twice.
        EXPECT_THAT(takeDefects(), ElementsAre(HasSubstr(std::string{complaint}))) << stem;
    }
}

TEST_F(Layouts, EveryLayoutLoadsWithoutDefects) {
    for (const std::string& file : files().list("layouts")) {
        if (file == "layouts/styles.xml")
            continue;
        loadLayout(file);
        // Taken inside the loop so that a defect is charged to the file that caused it.
        EXPECT_THAT(takeDefects(), IsEmpty()) << file;
    }
}

/// LAYOUT=x SHOW="a b" SHEET=file.png draws another layout, with some of its hidden nodes, for a look.
TEST_F(Layouts, Gallery) {
    // Copies the value, so the temporary path given as the fallback below need not outlive the
    // call.
    const auto option = [](const char* name, const char* fallback) {
        const char* value = std::getenv(name);
        return std::string{value ? value : fallback};
    };
    Layout* root = loadLayout(option("LAYOUT", "gallery"));
    game.scene()->addChild(root);
    for (const std::string& name : split(option("SHOW", ""), " "))
        if (Node* node = root->findDescendant(name))
            node->setVisible(true);
    Renderer renderer{1136, 640};
    renderer.drawFrame();
    EXPECT_TRUE(renderer.saveScreenshot(option("SHEET", (folder / "gallery.png").c_str())));
    EXPECT_THAT(takeDefects(), IsEmpty());
}

} // namespace
