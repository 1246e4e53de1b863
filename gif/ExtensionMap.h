#pragma once

#include <QHash>
#include <QString>

// File-name patterns ("*.GIF") of the encoders, each mapped to its encoder's
// index; looked up without regard to case.
class ExtensionMap {
public:
    // Adds each pattern of a list such as "*.JPG;*.JPEG" under index: the
    // pieces before a separator as they stand (spaces included), the last
    // piece trimmed and only when something is left. A pattern already in the
    // map now names this index.
    void AddExtensionKeys(const QString& list, const QString& separator, int index);
    // The index of the pattern, or -1.
    int ExtensionExists(const QString& key) const;
    int size() const { return int(m_indexes.size()); }

private:
    QHash<QString, int> m_indexes; // keys case-folded
};
