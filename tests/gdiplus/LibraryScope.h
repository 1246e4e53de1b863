#pragma once

#include "GdipImage.h"
#include "Startup.h"

#include <QString>

#include <gtest/gtest.h>

// The library started for one test and stopped at its end.
class LibraryScope {
public:
    LibraryScope()
    {
        const gdiplus::StartupInput input;
        EXPECT_EQ(gdiplus::GdiplusStartup(&m_token, &input, nullptr), gdiplus::Success);
    }
    ~LibraryScope() { gdiplus::GdiplusShutdown(m_token); }
    LibraryScope(const LibraryScope&) = delete;
    LibraryScope& operator=(const LibraryScope&) = delete;

private:
    gdiplus::Token m_token = 0;
};

// An image the test owns, disposed of at its end.
class LoadedImage {
public:
    explicit LoadedImage(const QString& path)
    {
        status = gdiplus::GdipLoadImageFromFile(path, &handle);
    }
    ~LoadedImage()
    {
        if (handle)
            gdiplus::GdipDisposeImage(handle);
    }
    LoadedImage(const LoadedImage&) = delete;
    LoadedImage& operator=(const LoadedImage&) = delete;

    gdiplus::ImageHandle handle = 0;
    gdiplus::Status status = gdiplus::GenericError;
};
