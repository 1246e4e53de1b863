#include "QtDialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the font dialog the moment it is shown: notes what it shows, then
// either keeps it or picks another family.
void answerFontDialog(QString* shownFamily, const QString& pickFamily)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *shownFamily = dialog->currentFont().family();
        if (!pickFamily.isEmpty()) {
            QFont other = dialog->currentFont();
            other.setFamily(pickFamily);
            dialog->setCurrentFont(other);
        }
        dialog->accept();
    });
}

// A font the system draws with a substitute ("Times New Roman" with a
// metric-compatible family) opens selected, and OK keeps its name.
TEST(FontDialogTest, ASubstitutedFontOpensSelectedAndKeepsItsName)
{
    const QString substitute = QFontInfo(QFont(QStringLiteral("Times New Roman"))).family();
    QtDialogs dialogs;
    QString shown;
    FontChoice font{QStringLiteral("Times New Roman"), 14, false, false};
    answerFontDialog(&shown, QString());
    ASSERT_TRUE(dialogs.chooseFont(nullptr, font));
    EXPECT_EQ(shown, substitute);
    EXPECT_EQ(font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(font.size, 14);

    // Choosing another family does change it.
    const QString other = QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family();
    ASSERT_NE(other, substitute);
    answerFontDialog(&shown, other);
    ASSERT_TRUE(dialogs.chooseFont(nullptr, font));
    EXPECT_EQ(font.name, other);
}

} // namespace
