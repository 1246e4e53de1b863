/*
 * Encodes with both screen resolutions, live or pinned, then writes through FileWriter without
 * syncing the bytes to the disk.
 */
#include "SavePicture.h"

#include "FileWriter.h"
#include "Screen.h"
#include "WindowsBitmap.h"

MaybeFailure SavePicture(const DeviceBitmap& bitmap, const QString& path)
{
    return FileWriter::writeFile(path, WindowsBitmap::encode24(bitmap, Screen::dpiX(), Screen::dpiY()),
                                 FileWriter::Durability::Unsynced);
}
