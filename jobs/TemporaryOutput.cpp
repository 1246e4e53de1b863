/*
 * Owns one temporary bitmap file; write() saves it and marks it written, and the destructor
 * deletes a written file.
 */
#include "TemporaryOutput.h"

#include "DeviceBitmap.h"
#include "FileOps.h"
#include "RuntimeError.h"
#include "SavePicture.h"

TemporaryOutput::TemporaryOutput(QString path)
    : m_path(std::move(path))
{
}

TemporaryOutput::~TemporaryOutput()
{
    if (m_written)
        FileOps::deleteFile(m_path); // nothing more to do when this fails on the way out
}

void TemporaryOutput::write(const DeviceBitmap& bitmap)
{
    raise(SavePicture(bitmap, m_path));
    m_written = true;
    m_size = bitmap.size();
}

void TemporaryOutput::remove()
{
    if (!m_written)
        return;
    // Cleared before deleting, so the destructor does not try again after a failed delete.
    m_written = false;
    raise(FileOps::deleteFile(m_path));
}
