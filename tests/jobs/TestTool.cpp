/*
 * Implements the PictureToolHost callbacks that PictureJob calls, recording what the job reports
 * in public lists for the tests to inspect. It also calls optional hooks at chosen points so a
 * test can make a picture fail.
 */
#include "TestTool.h"

#include "BusyPointer.h"
#include "Dialogs.h"
#include "FitPictureToPreview.h"
#include "Services.h"
#include "StdPicture.h"
#include "TemporaryOutput.h"

#include <gtest/gtest.h>

// The header declares the widgets before job, so the widgets exist when job is constructed with
// this object as its host. They are parented to this widget, so Qt deletes them with it.
TestTool::TestTool(const ToolProfile& profile)
    : Picture1(new PictureSurface(QStringLiteral("Picture1"), this))
    , lblfile(new QLabel(this))
    , lbltarget(new QLabel(this))
    , job(profile, *this)
{
    // This size is the preview area that prepareLoadStep gives Picture1 and the box that decodeBox
    // returns.
    resize(1280, 900);
}

QString TestTool::selectFolder()
{
    return Services::dialogs().browseForFolder(this, QStringLiteral("Select Directory"));
}

void TestTool::prepareLoadStep()
{
    Picture1->setAutoRedraw(true);
    Picture1->show();
    Picture1->setGeometry(0, 0, width(), height());
}

void TestTool::showFirstPicture(const QString& path)
{
    FitPictureToPreview(*Picture1, LoadPicture(path, Picture1->size()));
}

const DeviceBitmap& TestTool::composePicture(const QString& path, const StdPicture& picture,
                                             RunState&)
{
    // Each picture is composed while the job has turned the commands off and the busy pointer is
    // showing.
    EXPECT_FALSE(commandsOn) << "job commands must be off during the run";
    EXPECT_TRUE(BusyPointer::isBusy());
    // The source path is kept so that outputWritten can record which source produced the final
    // file.
    m_current = path;
    prepareLoadStep();
    FitPictureToPreview(*Picture1, picture);
    if (beforeWrite)
        beforeWrite(path);
    return Picture1->image();
}

void TestTool::postProcess(TemporaryOutput& temporary)
{
    if (afterTemporary)
        afterTemporary(temporary.path());
}

// This is called only when a final file was written, so processed lists only successful sources.
void TestTool::outputWritten(const QString& finalPath)
{
    processed << m_current;
    written << finalPath;
}

void TestTool::setJobCommandsEnabled(bool enabled, bool)
{
    commandsOn = enabled;
    commandStates << (enabled ? QStringLiteral("on") : QStringLiteral("off"));
}
