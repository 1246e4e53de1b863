/*
 * Keeps the keys in a map from an upper-cased full path, such as "HKCU\SOFTWARE\X", to that key's
 * values, stored under upper-cased names. openKey hands out numbered handles mapped to paths.
 * queryValue and closeKey resolve handles through pathOf, and the predefined roots act as handles
 * that are always open. setValue creates a key and, implicitly, the keys above it, because
 * keyExists looks for a path prefix.
 */
#include "RegistryTree.h"

#include <QFile>

#include <algorithm>

// Only the four predefined roots have a name; any other value is looked up as an opened handle.
QString RegistryTree::rootPath(Key root)
{
    switch (root) {
    case ClassesRoot:
        return QStringLiteral("HKCR");
    case CurrentUser:
        return QStringLiteral("HKCU");
    case LocalMachine:
        return QStringLiteral("HKLM");
    case Users:
        return QStringLiteral("HKU");
    default:
        return {};
    }
}

QString RegistryTree::pathOf(Key key) const
{
    const QString root = rootPath(key);
    if (!root.isEmpty())
        return root;
    const auto it = m_handles.find(key);
    return it == m_handles.end() ? QString() : it->second;
}

bool RegistryTree::keyExists(const QString& foldedPath) const
{
    // A key exists when it holds values or has a key below it.
    for (auto it = m_keys.lower_bound(foldedPath);
         it != m_keys.end() && it->first.startsWith(foldedPath); ++it)
        if (it->first.size() == foldedPath.size() || it->first.at(foldedPath.size()) == '\\')
            return true;
    return false;
}

long RegistryTree::openKey(Key parent, const QString& subKey, uint32_t, Key& opened)
{
    const QString parentPath = pathOf(parent);
    if (parentPath.isEmpty())
        return InvalidHandle;
    QString path = parentPath;
    // Empty parts are dropped, so "A\\B\" opens the same key as "A\B", and an empty subKey reopens
    // the parent itself.
    for (const QString& part : subKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        path += QLatin1Char('\\') + fold(part);
    if (!keyExists(path))
        return NotFound;
    // Every open gets a new handle, even for the same path, and each one must be closed.
    opened = m_nextHandle++;
    m_handles[opened] = path;
    return Success;
}

long RegistryTree::queryValue(
    Key key, const QString& valueName, uint32_t& type, QByteArray& buffer, uint32_t& size)
{
    const QString path = pathOf(key);
    if (path.isEmpty())
        return InvalidHandle;
    // Only a key that holds values matches here; a key that exists only as the parent of others
    // gives NotFound.
    const auto keyIt = m_keys.find(path);
    if (keyIt == m_keys.end())
        return NotFound;
    const auto valueIt = keyIt->second.find(fold(valueName));
    if (valueIt == keyIt->second.end())
        return NotFound;
    const Value& value = valueIt->second;
    type = value.type;
    // With a 10-byte value and size 8, size becomes 10 and MoreData is returned with the buffer
    // untouched; type is set in both cases.
    const uint32_t room = std::min<uint32_t>(size, uint32_t(buffer.size()));
    size = uint32_t(value.data.size());
    if (size > room)
        return MoreData;
    std::copy(value.data.cbegin(), value.data.cend(), buffer.begin());
    return Success;
}

long RegistryTree::closeKey(Key key)
{
    // Closing a root always succeeds; closing a handle a second time gives InvalidHandle.
    if (!rootPath(key).isEmpty())
        return Success;
    return m_handles.erase(key) == 1 ? Success : InvalidHandle;
}

void RegistryTree::setValue(Key root, const QString& keyPath, const QString& valueName,
    uint32_t type, const QByteArray& data)
{
    QString path = rootPath(root);
    for (const QString& part : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        path += QLatin1Char('\\') + fold(part);
    // A value with the same folded name replaces the old one.
    m_keys[path][fold(valueName)] = { type, data };
}

void RegistryTree::setString(
    Key root, const QString& keyPath, const QString& valueName, const QString& text)
{
    // The stored size includes the closing NUL.
    QByteArray data = QFile::encodeName(text);
    data.append('\0');
    setValue(root, keyPath, valueName, StringType, data);
}

void RegistryTree::setDword(
    Key root, const QString& keyPath, const QString& valueName, uint32_t value)
{
    QByteArray data(4, '\0');
    // Little-endian: 0x01020304 is stored as the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        data[i] = char((value >> (8 * i)) & 0xFF);
    setValue(root, keyPath, valueName, DwordType, data);
}
