/*
 * Checks that asset names stay inside the assets folder, first on the name functions alone and
 * then through Resources and Scenes with real files. The second test places readable files just
 * outside the folders, so a failed lookup cannot be blamed on a missing file. Each refused name
 * has to be logged and leave the running scene as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using ::testing::HasSubstr;

// Only a whole segment of "." or ".." is refused; dots within a longer segment are fine, so
// "a..b/c.d" and "..." pass. Empty segments, a leading slash and backslashes are refused too.
TEST(AssetPath, TakesOnlyPlainRelativeNames) {
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"Windows/Wins/skipLevelPanel", true},
        {"Level_1_1", true},
        {"a..b/c.d", true},
        {"...", true},
        {"", false},
        {"..", false},
        {"../secret", false},
        {"Windows/../../secret", false},
        {"Windows/..", false},
        {"./Level", false},
        {"/etc/passwd", false},
        {"//host/share", false},
        {"Windows//Panel", false},
        {"Windows/", false},
        {"..\\secret", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(IsAssetName(c.name, &why), c.accepted) << c.name;
        // The reason is filled in exactly when the name is refused, and AssetPath then answers
        // with an empty path.
        EXPECT_EQ(why.empty(), c.accepted) << c.name;
        EXPECT_EQ(AssetPath("/assets/scenes", c.name).empty(), !c.accepted) << c.name;
    }
    // The explicit length of 11 keeps the text after the NUL in the view. Taken as a C string it
    // would end at "Level", a plain name.
    EXPECT_FALSE(IsAssetName(std::string_view("Level\0/../x", 11)));
    EXPECT_EQ(AssetPath("/assets/scenes", "Chapter1/Level_1_1"), "/assets/scenes/Chapter1/Level_1_1");
}

TEST(AssetPath, TemplatesAndScenesNamedOutsideTheFolderAreNotRead) {
    // Valid files outside resources/ and scenes/, which a name with ".." or an absolute path would reach.
    coretest::TempAssets assets;
    assets.write("Outside.json", R"({"name": "Outside"})");
    assets.write("OutsideScene.json", R"({"objects": [{"name": "Outside"}]})");
    assets.scene("Start", R"({"objects": [{"name": "Survivor"}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("Start");
    e.run(1);
    // The last name enters T and then climbs two levels, which ends in the assets folder itself,
    // above resources.
    for (const std::string& name : std::vector<std::string>{"../Outside", assets.dir() + "/Outside", "T/../../Outside"}) {
        LogCapture log;
        EXPECT_EQ(Resources::Load(name), nullptr) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
        EXPECT_TRUE(log.containsError("not a name inside the assets folder")) << name;
    }
    for (const std::string& name : std::vector<std::string>{"../OutsideScene", assets.dir() + "/OutsideScene"}) {
        LogCapture log;
        EXPECT_FALSE(Scenes().SceneExists(name)) << name;
        Scenes().LoadScene(name);
        // A frame runs so that a load left pending would take effect before the scene is checked.
        e.run(1);
        EXPECT_TRUE(log.containsError("not a name inside the assets folder")) << name;
        EXPECT_NE(e.activeScene().FindRoot("Survivor"), nullptr) << name;
    }
}
