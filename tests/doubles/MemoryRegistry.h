#pragma once

#include "RegistryTree.h"

#include <QStringList>

// A registry for tests: filled with the values a test needs, and recording
// which keys were asked for.
class MemoryRegistry : public RegistryTree {
public:
    long openKey(Key parent, const QString& subKey, uint32_t access, Key& opened) override
    {
        m_requested.append(subKey);
        return RegistryTree::openKey(parent, subKey, access, opened);
    }

    // Every key path asked for with openKey, found or not, in order.
    const QStringList& requestedKeys() const { return m_requested; }

private:
    QStringList m_requested;
};
