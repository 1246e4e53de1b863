#pragma once

#include <QImage>
#include <QSize>

#include <FreeImage.h>

#include <memory>

struct FreeImageUnload {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
// A FreeImage bitmap that is unloaded on every path.
using FreeImageBitmap = std::unique_ptr<FIBITMAP, FreeImageUnload>;

// Copies a FreeImage bitmap into a QImage at 32 bits a pixel (ARGB32 when it
// has alpha, RGB32 when not), converting other pixel types first. Every size
// and pointer FreeImage returns is checked before the copy: a bitmap that is
// not `expected` pixels large, or that FreeImage cannot convert, gives a null
// image.
QImage imageFromFreeImage(FIBITMAP* bitmap, QSize expected);
