/*
 * Checks that EditStyle's number style sets the digits-only input hint and filters typed keys,
 * that editing keys still work, and that applying the style twice is harmless. Text inserted by
 * code is not filtered.
 */
#include "EditStyle.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EditStyleTest, NumberStyleRefusesTypedNonDigitsOnly)
{
    QLineEdit box;
    EXPECT_FALSE(EditStyle::hasNumber(&box));
    EditStyle::addNumber(&box);
    EditStyle::addNumber(&box); // adding it again changes nothing
    EXPECT_TRUE(EditStyle::hasNumber(&box));
    EXPECT_TRUE(box.inputMethodHints() & Qt::ImhDigitsOnly);

    // Letters, the space, the minus and the dot are dropped, as is the é key, leaving "1234".
    QTest::keyClicks(&box, QStringLiteral("1a 2-3.4"));
    QTest::sendKeyEvent(
        QTest::Click, &box, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    EXPECT_EQ(box.text(), QStringLiteral("1234"));
    // Backspace removes 4, then Home and Delete remove 1, leaving "23".
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("23"));
    box.insert(QStringLiteral("x")); // as a paste does: not checked
    EXPECT_EQ(box.text(), QStringLiteral("x23"));
}

} // namespace
