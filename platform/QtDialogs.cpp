/*
 * Wraps Qt's standard dialogs in calls that take plain values and give plain results. Each dialog
 * runs modally over the owner widget, and a cancel becomes an empty string or false. The open-file
 * and folder dialogs use Qt's own dialog, so the name-filter and case options set here take
 * effect.
 */
#include "QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>

MessageAnswer QtDialogs::message(QWidget* owner, const QString& title, const QString& text,
                                 MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default button; any result other than Yes counts as No.
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    // An OK-only box answers Ok however it was closed.
    box.exec();
    return MessageAnswer::Ok;
}

QString QtDialogs::textPrompt(QWidget* owner, const QString& title, const QString& prompt,
                              const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancel returns the empty string, the same result as accepting empty text.
    return ok ? text : QString();
}

void QtDialogs::setUpOpenDialog(QFileDialog& dialog, const QStringList& qtFilters)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Removing CaseSensitive lets "*.bmp" also match "PHOTO.BMP".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // Only one file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qtFilters);
}

QString QtDialogs::openFile(QWidget* owner, const QString& title, const QStringList& qtFilters,
                            const QString& initialPath)
{
    QFileDialog dialog(owner, title);
    setUpOpenDialog(dialog, qtFilters);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selected path is returned, with native separators.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

bool QtDialogs::chooseFont(QWidget* owner, FontChoice& font)
{
    // The dialog lists installed families only: a name the system serves
    // through a substitute ("Times New Roman" drawn with a metric-compatible
    // family) is shown as that substitute, and given back by its own name
    // when the user keeps it.
    const QString substitute = QFontInfo(QFont(font.name)).family();
    QFont initial(substitute);
    // A size of zero or less leaves the dialog at its own default size.
    if (font.size > 0)
        initial.setPointSizeF(font.size);
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, owner);
    if (!ok)
        return false;
    // The name changes only when the user picks a family other than the substitute, so a
    // substituted name such as "Times New Roman" survives being kept.
    if (chosen.family() != substitute)
        font.name = chosen.family();
    // Size and style are always overwritten, even when the stored size was zero.
    font.size = chosen.pointSizeF();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    return true;
}

QString QtDialogs::browseForFolder(QWidget* owner, const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(
        owner, title, QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return {};
    // cleanPath removes a trailing slash, duplicate separators and "." or ".." parts.
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}
