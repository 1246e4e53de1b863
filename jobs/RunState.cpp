/*
 * Keeps the current entry of a run: advance() moves along the listing, splitName() derives the
 * extension and base name, and refuse() gathers refused names for the report.
 */
#include "RunState.h"

void RunState::advance()
{
    // Cleared first, so an exhausted listing leaves an empty name and no failure.
    currentFileName.clear();
    currentFailure.reset();
    if (auto entry = listing.next()) {
        currentFileName = entry->name;
        currentFailure = entry->failure;
    }
}

QString RunState::extensionOf(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

void RunState::splitName()
{
    const int dot = currentFileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        extension.clear();
        baseName = currentFileName;
    } else {
        extension = currentFileName.mid(dot).toLower();
        baseName = currentFileName.left(dot);
    }
}

void RunState::refuse()
{
    invalidFlag = true;
    ++invalidCount;
    // Prepended: refusing a.gif and then b.tif gives "b.tif ; a.gif ; ".
    invalidList = currentFileName + QStringLiteral(" ; ") + invalidList;
}

void RunState::resetInvalid()
{
    invalidList.clear();
    invalidFlag = false;
    invalidCount = 0;
}
