/*
 * Writes through a PartFile: open, write all bytes, then commit with the chosen durability; the
 * first failure is returned and later steps are skipped.
 */
#include "FileWriter.h"

#include "PartFile.h"

namespace FileWriter {

MaybeFailure writeFile(const QString& path, const QByteArray& bytes, Durability durability)
{
    MaybeFailure failure;
    std::unique_ptr<PartFile> file = PartFile::open(path, failure);
    if (!file)
        return failure;
    if (auto failure = file->write(bytes.constData(), bytes.size()))
        return failure;
    return file->commit(durability == Durability::Synced ? PartFile::Durability::Synced
                                                         : PartFile::Durability::Unsynced);
}

} // namespace FileWriter
