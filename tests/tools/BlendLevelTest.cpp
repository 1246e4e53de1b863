/*
 * Checks that BlendLevel turns each percentage label into one fixed alpha value, 0% included; each
 * case is traced by its label so a failure names the level.
 */
#include "BlendLevel.h"

#include <gtest/gtest.h>

namespace {

// Pairs a level label with the alpha the test expects for it.
struct LevelCase {
    const char* level;
    int alpha;
};

// 255 x (100 - T) / 100 with halves to the even neighbour: 76.5 -> 76,
// 127.5 -> 128, 229.5 -> 230, 25.5 -> 26.
TEST(BlendLevelTest, EachLevelGivesItsConstantAlpha)
{
    const LevelCase cases[] = {
        { "10%", 230 },
        { "20%", 204 },
        { "30%", 178 },
        { "40%", 153 },
        { "50%", 128 },
        { "60%", 102 },
        { "70%", 76 },
        { "80%", 51 },
        { "90%", 26 },
        { "0%", 255 },
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(BlendLevel(QString::fromLatin1(c.level)), c.alpha);
    }
}

} // namespace
