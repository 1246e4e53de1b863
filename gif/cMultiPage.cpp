#include "cMultiPage.h"

#include "EncoderParameters.h"
#include "GdipImage.h"
#include "HostPath.h"
#include "cBitmap.h"
#include "cGDIP.h"

#include <QFile>

#include <memory>
#include <sys/stat.h>

QString cMultiPage::GetFileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(HostPath::separator(), dot) >= 0)
        return QString();
    return path.mid(dot + 1);
}

bool cMultiPage::PathExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool cMultiPage::SaveMultipageGif(const QStringList& sFilenames, const std::vector<int32_t>& lDelays,
                                  const QString& sTargetFilename, cGDIP& gdip, int32_t lLoopCount)
{
    const QString target = sTargetFilename;
    if (IsArrayEmpty(sFilenames))
        return false;

    const int32_t encoder = gdip.ExtensionExists(QStringLiteral("*.") + GetFileExtension(target));
    if (encoder == -1)
        return false;
    const gdiplus::Guid encoderId = gdip.GetEncoderClsid(encoder);
    int32_t saveFlag = 0;
    gdiplus::EncoderParameter parameter;
    parameter.id = gdiplus::saveFlagParameter();
    parameter.valueCount = 1;
    parameter.valueType = gdiplus::ValueTypeLong;
    parameter.value = &saveFlag;
    const gdiplus::EncoderParameterBlock parameters {1, &parameter};

    // Frame 0 holds the file open until the flush; every other picture is
    // released as soon as the file has it, so memory does not grow with the
    // number of pictures.
    std::vector<int32_t> delays = lDelays;
    delays.resize(size_t(sFilenames.size()), 0); // a path without a delay shows for 0
    cBitmap first;
    first.gdip = &gdip;
    bool allWritten = true;
    for (qsizetype i = 0; i < sFilenames.size(); ++i) {
        if (i == 0) {
            if (first.LoadFromFile(sFilenames[0]) != gdiplus::Success)
                continue; // reported; the appends and the flush fail on the empty frame 0
            // The target is replaced only by the flush, so an earlier file
            // survives any failure before it.
            saveFlag = gdiplus::SaveFlag::MultiFrame;
            first.SetPropertyItemArray(gdiplus::PropertyTag::FrameDelay, lDelays);
            first.SetPropertyItem(gdiplus::PropertyTag::LoopCount, gdiplus::PropertyType::Short,
                                  lLoopCount);
            if (first.SaveToFile(target, encoderId, &parameters) != gdiplus::Success) {
                allWritten = false;
                break;
            }
            continue;
        }
        cBitmap frame;
        frame.gdip = &gdip;
        if (frame.LoadFromFile(sFilenames[i]) != gdiplus::Success)
            continue; // skipped with its delay; already reported
        // Each frame carries its own delay, so a skipped path takes its delay along.
        frame.SetPropertyItemArray(gdiplus::PropertyTag::FrameDelay, {delays[size_t(i)]});
        saveFlag = gdiplus::SaveFlag::FrameDimensionTime;
        if (first.SaveAddImage(frame.Handle(), parameters) != gdiplus::Success) {
            allWritten = false;
            break;
        }
    }
    saveFlag = gdiplus::SaveFlag::Flush;
    const bool flushed = first.SaveAdd(parameters) == gdiplus::Success;
    // A library's success is not yet the file: it must stand under its name.
    return flushed && allWritten && PathExists(target);
}
