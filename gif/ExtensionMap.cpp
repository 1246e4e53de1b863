/*
 * Keeps encoder file patterns in a hash keyed by their case-folded text. AddExtensionKeys splits a
 * separated list and stores each piece under one index, and ExtensionExists folds its key the same
 * way before looking it up.
 */
#include "ExtensionMap.h"

namespace {
QString folded(const QString& key) { return key.toCaseFolded(); }
} // namespace

void ExtensionMap::AddExtensionKeys(const QString& list, const QString& separator, int index)
{
    // With no separator the whole list is a single pattern, kept only if something is left after
    // trimming.
    if (separator.isEmpty()) {
        if (const QString last = list.trimmed(); !last.isEmpty())
            m_indexes.insert(folded(last), index);
        return;
    }
    qsizetype start = 0;
    for (qsizetype found = list.indexOf(separator, start, Qt::CaseSensitive); found >= 0;
         found = list.indexOf(separator, start, Qt::CaseSensitive)) {
        // Pieces before a separator are not trimmed, so "*.A ;*.B" stores "*.a " with its trailing
        // space.
        m_indexes.insert(folded(list.mid(start, found - start)), index);
        start = found + separator.size();
    }
    if (const QString last = list.mid(start).trimmed(); !last.isEmpty())
        m_indexes.insert(folded(last), index);
}

int ExtensionMap::ExtensionExists(const QString& key) const
{
    // Any key that was never added gives -1.
    return m_indexes.value(folded(key), -1);
}
