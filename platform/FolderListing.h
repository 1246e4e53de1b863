#pragma once

#include "Failure.h"

#include <QString>
#include <QStringList>

#include <optional>

// A snapshot of the plain, non-hidden files of a folder, taken when the
// listing begins, so files written into the folder later never show up.
// Names are ordered by their upper-case form code unit by code unit, ties
// broken by the exact name, so the order is the same on every run.
class FolderListing {
public:
    struct Entry {
        QString name; // as decoded; only good for showing when the entry failed
        MaybeFailure failure; // why the entry cannot be used
    };

    // Every plain file of the folder. A folder that does not exist lists
    // nothing; one that cannot be read sets failure().
    static FolderListing ofFolder(const QString& folder);
    // Just the file at path, or nothing when no such plain file exists.
    static FolderListing ofFile(const QString& path);
    // A listing over names given by a test.
    static FolderListing ofEntries(QList<Entry> entries);

    FolderListing() = default;

    // The next entry, or nothing once the listing is exhausted.
    std::optional<Entry> next();
    // The entry next() gives after `ahead` more calls, without taking it.
    std::optional<Entry> peek(int ahead = 0) const;
    bool atEnd() const { return m_position >= m_entries.size(); }
    int size() const { return int(m_entries.size()); }
    // How many entries next() has handed out so far.
    int taken() const { return int(m_position); }
    const MaybeFailure& failure() const { return m_failure; }

    static bool lessThan(const QString& a, const QString& b);

private:
    QList<Entry> m_entries;
    qsizetype m_position = 0;
    MaybeFailure m_failure;
};
