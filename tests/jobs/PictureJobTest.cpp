/*
 * Drives PictureJob through a TestTool host over real pictures and text files in a temporary
 * folder, answering its dialogs from a queue filled in advance. Each test checks the report text,
 * the files left in the target folder, the host's record lists and the job settings left after
 * each step. The job needs this call order: choose the source (a bulk folder or a single file) and
 * a target folder, call LoadPreviewPicture, then call RunPictureJob. Dialog answers are consumed
 * in the order the dialogs appear, so each test queues them in that same order before the call
 * that shows them. A failure inside the run asks a Yes/No question: Yes skips that file and No
 * ends the run with no report.
 */
#include "BusyPointer.h"
#include "FailingSink.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "TestTool.h"
#include "ToolProfiles.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// FreeImage reads the file's signature, so this checks the real encoding rather than the
// extension; encodeName gives the local 8-bit path that the C API takes.
FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

QString reportLine(const QString& report, int line)
{
    return report.split(QStringLiteral("\r\n")).value(line);
}

// Members are constructed in declaration order, so dialogs exists before tool is built and
// outlives it. Each test gets a fresh temporary folder with empty src and out subfolders.
class PictureJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = dir.filePath(QStringLiteral("src"));
        target = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(source);
        QDir().mkpath(target);
    }

    // The name and the encoding are chosen separately, so a test can pair a JPEG with an
    // upper-case extension such as "Beach Day.JPG".
    void picture(const QString& name, const char* format, QSize size = QSize(40, 30))
    {
        writeImage(source + QLatin1Char('/') + name, solidImage(size.width(), size.height(), Qt::darkCyan),
                   format);
    }

    // Each choose call takes the next queued folder answer, so the source answer must be queued
    // before the target answer.
    void chooseBulk(const QString& folder)
    {
        dialogs->folder(folder);
        tool.job.chooseBulkFolder();
        dialogs->folder(target);
        tool.job.chooseTargetFolder();
    }

    // Runs the job and returns the report text (the last message).
    QString runAndReport()
    {
        // This queues the answer for the report box that ends a successful run.
        dialogs->ok();
        tool.job.RunPictureJob();
        // The title "Insert Text" comes from the insertText profile the tool was built with.
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Insert Text"));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
        return dialogs->last().text;
    }

    // Only files are listed, not folders, and they are sorted ignoring case, so "adt-a.b.jpg"
    // comes before "adt-Beach Day.jpg".
    QStringList targetFiles() const { return QDir(target).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase); }

    ScopedDialogs dialogs;
    QTemporaryDir dir;
    QString source, target;
    TestTool tool{ToolProfiles::insertText()};
};

TEST_F(PictureJobTest, BulkRunSortsOutRefusedNamesAndWritesTheRest)
{
    // Four files are listed and two are refused, yet the header counts 4: refused names are
    // counted, and only failed files are left out.
    picture(QStringLiteral("a.jpg"), "jpg");
    picture(QStringLiteral("b.bmp"), "bmp");
    writeText(source + QStringLiteral("/c.doc"), "doc");
    writeText(source + QStringLiteral("/notes.txt"), "text");
    chooseBulk(source);
    EXPECT_EQ(tool.lblfile->text(), QStringLiteral("Bulk File Directory : ") + source + QLatin1Char('/'));
    EXPECT_EQ(tool.lbltarget->text(), QStringLiteral("Target Directory : ") + target + QLatin1Char('/'));

    tool.job.LoadPreviewPicture();
    EXPECT_EQ(tool.job.run.currentFileName, QStringLiteral("a.jpg"));
    EXPECT_TRUE(tool.Picture1->hasPicture());
    const QString report = runAndReport();

    EXPECT_EQ(reportLine(report, 0), QStringLiteral("Inserting text for 4 file(s) DONE."));
    // The listing reaches c.doc before notes.txt, so this report lists the last refused name
    // first.
    EXPECT_EQ(reportLine(report, 5), QStringLiteral("notes.txt ; c.doc ; "));
    EXPECT_EQ(reportLine(report, 7), QStringLiteral("Total invalid file(s) : 2"));
    // Each output gets the "adt-" prefix, and the format checks show each one is re-encoded in its
    // source's own format.
    EXPECT_EQ(targetFiles(), (QStringList{QStringLiteral("adt-a.jpg"), QStringLiteral("adt-b.bmp")}));
    EXPECT_EQ(formatOf(target + QStringLiteral("/adt-a.jpg")), FIF_JPEG);
    EXPECT_EQ(formatOf(target + QStringLiteral("/adt-b.bmp")), FIF_BMP);
    // The run starts with the file Load Picture showed.
    EXPECT_EQ(tool.processed.value(0), source + QStringLiteral("/a.jpg"));

    // What a run empties and keeps.
    EXPECT_TRUE(tool.job.settings.bulkFolder.isEmpty());
    // The source choice is cleared while the target folder and the mode are kept, which is why
    // later tests only choose a bulk folder again before the next run.
    EXPECT_TRUE(tool.job.settings.singleFilePath.isEmpty());
    EXPECT_EQ(tool.job.settings.targetFolder, target);
    EXPECT_EQ(tool.job.settings.mode, JobMode::Bulk);
    EXPECT_EQ(tool.clearedAfterRun, 1);
    EXPECT_FALSE(tool.Picture1->isVisibleTo(&tool));
    EXPECT_FALSE(tool.Picture1->hasPicture());
    EXPECT_FALSE(BusyPointer::isBusy());
    // There are two off/on pairs, one for the preview load and one for the run, and the commands
    // end up on.
    EXPECT_EQ(tool.commandStates, (QStringList{"off", "on", "off", "on"}));
}

TEST_F(PictureJobTest, NamesExtensionsAndOverwriting)
{
    // "a.b.jpg" keeps its inner dot, "Beach Day.JPG" keeps its space but gets a lower-case
    // extension, and README has no dot at all and is refused.
    picture(QStringLiteral("a.b.jpg"), "jpg");
    picture(QStringLiteral("Beach Day.JPG"), "jpg");
    writeText(source + QStringLiteral("/README"), "no dot");
    // The second round writes over the first round's outputs; the target list stays the same, with
    // no extra copies. The folder must be chosen again each round because a run clears it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        chooseBulk(source);
        tool.job.LoadPreviewPicture();
        const QString report = runAndReport();
        EXPECT_EQ(reportLine(report, 0), QStringLiteral("Inserting text for 3 file(s) DONE."));
        EXPECT_EQ(reportLine(report, 5), QStringLiteral("README ; "));
        EXPECT_EQ(targetFiles(),
                  (QStringList{QStringLiteral("adt-a.b.jpg"), QStringLiteral("adt-Beach Day.jpg")}));
    }
}

TEST_F(PictureJobTest, TargetEqualToSourceLeavesTheSourcesUntouched)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    picture(QStringLiteral("b.bmp"), "bmp");
    const QByteArray a = readBytes(source + QStringLiteral("/a.jpg"));
    // Two answers are queued, one for the bulk folder and one for the target, and both name the
    // source folder.
    dialogs->folder(source).folder(source);
    tool.job.chooseBulkFolder();
    tool.job.chooseTargetFolder();
    tool.job.LoadPreviewPicture();
    const QString report = runAndReport();
    // Outputs written into the folder during the run are never listed.
    EXPECT_EQ(reportLine(report, 0), QStringLiteral("Inserting text for 2 file(s) DONE."));
    EXPECT_EQ(readBytes(source + QStringLiteral("/a.jpg")), a);
    // This uses a case-sensitive sort, which is harmless here because every name is lower case.
    EXPECT_EQ(QDir(source).entryList(QDir::Files, QDir::Name),
              (QStringList{"a.jpg", "adt-a.jpg", "adt-b.bmp", "b.bmp"}));
}

TEST_F(PictureJobTest, EmptyFolderAndRunWithoutLoadPicture)
{
    chooseBulk(source);
    // A run before any Load Picture finds no current file.
    EXPECT_EQ(reportLine(runAndReport(), 0), QStringLiteral("Inserting text for 0 file(s) DONE."));

    // The first run cleared the bulk folder, so it is chosen again before the load step can pass
    // validation.
    chooseBulk(source);
    dialogs->ok();
    tool.job.LoadPreviewPicture();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please ensure the directory contains image file!"));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
    const QString report = runAndReport();
    EXPECT_EQ(reportLine(report, 0), QStringLiteral("Inserting text for 0 file(s) DONE."));
    // With nothing refused, the refused-names line reads "None".
    EXPECT_EQ(reportLine(report, 5), QStringLiteral("None"));
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(PictureJobTest, SingleModeCountsOneAndAMissingFileIsTheEmptyNotice)
{
    picture(QStringLiteral("Photo.JPG"), "jpg");
    // The file answer is taken by chooseSingleFile and the folder answer by chooseTargetFolder.
    dialogs->file(source + QStringLiteral("/Photo.JPG")).folder(target);
    tool.job.chooseSingleFile();
    EXPECT_EQ(dialogs->calls()[0].title, QStringLiteral("Select File"));
    // calls()[0] is the file dialog, the first dialog shown.
    EXPECT_EQ(dialogs->calls()[0].filters.size(), 3);
    EXPECT_EQ(tool.lblfile->text(), QStringLiteral("Single File : ") + source + QStringLiteral("/Photo.JPG"));
    tool.job.chooseTargetFolder();
    tool.job.LoadPreviewPicture();
    EXPECT_EQ(reportLine(runAndReport(), 0), QStringLiteral("Inserting text for 1 file(s) DONE."));
    // Single mode gets the same naming rule: the prefix is added and the extension becomes lower
    // case.
    EXPECT_EQ(targetFiles(), QStringList{QStringLiteral("adt-Photo.jpg")});

    // The target folder kept from the previous run lets validation pass, so the missing file
    // reaches the listing and gives the same notice as an empty folder.
    dialogs->file(source + QStringLiteral("/gone.jpg"));
    tool.job.chooseSingleFile();
    dialogs->ok();
    tool.job.LoadPreviewPicture();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please ensure the directory contains image file!"));
}

TEST_F(PictureJobTest, FailureInsideTheLoopAnsweredYesSkipsTheFile)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    // This file has a picture's name but no picture inside, so it is accepted by name and then
    // fails to decode.
    writeText(source + QStringLiteral("/b.jpg"), "corrupt"); // not a picture
    picture(QStringLiteral("c.bmp"), "bmp");
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    // Yes answers the question about b.jpg and OK answers the report.
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    // The report is the last dialog, so the question about b.jpg is the one just before it.
    const auto& question = dialogs->calls()[dialogs->calls().size() - 2];
    EXPECT_EQ(question.title, QStringLiteral("Error"));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(question.text.contains(source + QStringLiteral("/b.jpg")));
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("\nContinue?")));
    // Three files are listed and one failed, so the count is 2.
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Inserting text for 2 file(s) DONE."));
    EXPECT_EQ(targetFiles(), (QStringList{QStringLiteral("adt-a.jpg"), QStringLiteral("adt-c.bmp")}));
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(PictureJobTest, FailureAnsweredNoStopsWithoutReportAndKeepsTheJob)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    writeText(source + QStringLiteral("/b.jpg"), "corrupt");
    picture(QStringLiteral("c.bmp"), "bmp");
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    // Only No is queued, because answering No means no report is shown.
    dialogs->no();
    tool.job.RunPictureJob();
    EXPECT_EQ(dialogs->last().buttons, MessageButtons::YesNo); // no report after it
    // The settings are kept and nothing is cleared, so the same job can be run again; a.jpg's
    // output, written before the failure, stays in the target.
    EXPECT_EQ(tool.job.settings.bulkFolder, source);
    EXPECT_EQ(tool.clearedAfterRun, 0);
    EXPECT_EQ(targetFiles(), QStringList{QStringLiteral("adt-a.jpg")});
    EXPECT_FALSE(BusyPointer::isBusy());
    EXPECT_TRUE(tool.commandsOn);
}

// Every accepted picture's work is finished exactly once, before the
// question about it, whether it was written, could not be decoded or could
// not be written; refused names never start any.
TEST_F(PictureJobTest, EveryAcceptedPictureIsFinishedOnEveryPath)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    writeText(source + QStringLiteral("/b.jpg"), "corrupt");
    picture(QStringLiteral("c.bmp"), "bmp");
    writeText(source + QStringLiteral("/notes.txt"), "text");
    QDir(target).mkdir(QStringLiteral("adt-c.bmp")); // the final name is taken by a folder
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    QStringList finishedAtQuestions;
    // record re-arms itself, so it fires at every later dialog and not just the first; it refers
    // to itself through the by-reference capture.
    std::function<void()> record = [&] {
        finishedAtQuestions << tool.finished.join(QLatin1Char(','));
        dialogs->during(record); // and at the next dialog
    };
    // The first Yes answers b.jpg's decode failure, the second answers c.bmp's write failure, and
    // OK answers the report.
    dialogs->during(record).yes().yes().ok();
    tool.job.RunPictureJob();
    const QString a = source + QStringLiteral("/a.jpg"), b = source + QStringLiteral("/b.jpg"),
                  c = source + QStringLiteral("/c.bmp");
    EXPECT_EQ(tool.finished, (QStringList{a, b, c}));
    const QString ab = a + QLatin1Char(',') + b;
    const QString abc = ab + QLatin1Char(',') + c;
    EXPECT_EQ(finishedAtQuestions, (QStringList{ab, abc, abc})); // the two questions, the report
    dialogs->clear(); // the recorder armed for a dialog that never comes
    // Only a.jpg reached outputWritten, because c.bmp was finished without a final file.
    EXPECT_EQ(tool.processed, QStringList{a});

    // Answered No: the failed picture is finished too, and the run stops.
    tool.finished.clear();
    // The target is kept from the first run, so only the bulk folder is chosen again.
    dialogs->folder(source);
    tool.job.chooseBulkFolder();
    tool.job.LoadPreviewPicture();
    dialogs->no();
    tool.job.RunPictureJob();
    // After No, c.bmp is never started, so it is never finished.
    EXPECT_EQ(tool.finished, (QStringList{a, b}));
}

TEST_F(PictureJobTest, UnwritableTargetAsksToContinueNamingTheFile)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    QDir(target).removeRecursively(); // gone after it was chosen
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    const auto& question = dialogs->calls()[dialogs->calls().size() - 2];
    // The question names a path under the vanished target; the name adtx-a.bmp differs from the
    // final adt-a.jpg.
    EXPECT_TRUE(question.text.contains(target + QStringLiteral("/adtx-a.bmp"))) << question.text.toStdString();
    // The only file failed, so the count is 0.
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Inserting text for 0 file(s) DONE."));
}

TEST_F(PictureJobTest, FailedReencodeLeavesNoTemporaryAndIsNotCounted)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    picture(QStringLiteral("b.jpg"), "jpg");
    chooseBulk(source);
    // This hook runs from composePicture, before the output is written. Blocking a.jpg's final
    // name with a folder makes only that file fail when its final file is put in place.
    tool.beforeWrite = [this](const QString& path) {
        if (path.endsWith(QLatin1String("a.jpg")))
            QDir(target).mkdir(QStringLiteral("adt-a.jpg")); // the final name is taken by a folder
    };
    tool.job.LoadPreviewPicture();
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    EXPECT_TRUE(dialogs->calls()[dialogs->calls().size() - 2].text.contains(QStringLiteral("adt-a.jpg")));
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Inserting text for 1 file(s) DONE."));
    // The folder at adt-a.jpg is not a file, so the list shows no partial or temporary output for
    // a.jpg.
    EXPECT_EQ(targetFiles(), QStringList{QStringLiteral("adt-b.jpg")});
}

TEST_F(PictureJobTest, FailureAfterTheTemporaryFileWasWrittenRemovesIt)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    chooseBulk(source);
    // postProcess passes the temporary file's path here, and the exception is then handled like
    // any other failure of that picture.
    tool.afterTemporary = [](const QString& path) {
        throw RuntimeError(QStringLiteral("Cannot finish ") + path);
    };
    tool.job.LoadPreviewPicture();
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    // An empty target shows the temporary file was removed after the throw.
    EXPECT_TRUE(targetFiles().isEmpty());
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Inserting text for 0 file(s) DONE."));
}

// A full disk while the final file of b.jpg is written: the user reads why,
// in the window's language, b's earlier final file stays, and b is not counted.
TEST_F(PictureJobTest, AFullDiskAtTheFinalFileIsAFailureNotAnOutput)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    picture(QStringLiteral("b.jpg"), "jpg");
    // A final file from an earlier run sits under b.jpg's output name.
    writeText(target + QStringLiteral("/adt-b.jpg"), "earlier result");
    tool.lang = QStringLiteral("bm");
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    // The disk fills up halfway through b's final file.
    const FailingSink::Scope full(QStringLiteral("adt-b.jpg.part"), 300);
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    const auto& question = dialogs->calls()[dialogs->calls().size() - 2];
    // The question gives the final name, not the .part name, and uses the bm wording because lang
    // is bm.
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("Tidak dapat menulis ") + target
                                         + QStringLiteral("/adt-b.jpg: No space left on device")))
        << question.text.toStdString();
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Memasukkan teks untuk 1 file(s) SELESAI."));
    // The earlier content is intact, so the final file was not replaced by the partial write.
    EXPECT_EQ(readBytes(target + QStringLiteral("/adt-b.jpg")), QByteArray("earlier result"));
    EXPECT_EQ(targetFiles(), (QStringList{QStringLiteral("adt-a.jpg"), QStringLiteral("adt-b.jpg")}));
}

TEST_F(PictureJobTest, FailureOutsideTheLoopIsAPlainError)
{
    writeText(source + QStringLiteral("/a.jpg"), "corrupt");
    chooseBulk(source);
    dialogs->ok();
    tool.job.LoadPreviewPicture();
    // A decode failure during LoadPreviewPicture shows an Error box with only OK and no icon, not
    // the Yes/No question the run uses.
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->last().buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_TRUE(dialogs->last().text.contains(source + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(tool.Picture1->hasPicture());
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(PictureJobTest, UnreadableFolderAndUnusableNamesAreFailures)
{
    // A folder that cannot be listed (a link to itself fails even for root).
    const QString loop = dir.filePath(QStringLiteral("loop"));
    // The relative link target "loop" resolves to the link itself, so listing the folder fails.
    ASSERT_EQ(::symlink("loop", QFile::encodeName(loop).constData()), 0);
    chooseBulk(loop);
    dialogs->ok();
    tool.job.LoadPreviewPicture();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_TRUE(dialogs->last().text.contains(loop)) << dialogs->last().text.toStdString();

    // A name the program cannot represent is a failure inside the run.
    picture(QStringLiteral("a.jpg"), "jpg");
    // A QString cannot hold this raw byte name, so the file is created through the C library with
    // the encoded bytes.
    const QByteArray bad = QFile::encodeName(source) + "/b\xff.jpg";
    FILE* raw = std::fopen(bad.constData(), "w");
    ASSERT_NE(raw, nullptr);
    std::fclose(raw);
    chooseBulk(source);
    tool.job.LoadPreviewPicture();
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    EXPECT_TRUE(dialogs->calls()[dialogs->calls().size() - 2].text.endsWith(QStringLiteral("\nContinue?")));
    // a.jpg is written and the file with the bad name fails, so the count is 1.
    EXPECT_EQ(reportLine(dialogs->last().text, 0), QStringLiteral("Inserting text for 1 file(s) DONE."));
    ::unlink(bad.constData()); // the temporary folder's clean-up cannot name it
}

TEST_F(PictureJobTest, ValidationStopsBothStepsBeforeAnyWork)
{
    // Two notices are queued, one for each step refused while no source is chosen.
    dialogs->ok().ok();
    tool.job.LoadPreviewPicture();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please specify your picture file!"));
    tool.job.RunPictureJob();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro: Invalid Path"));
    // No command states were recorded, so validation runs before either step turns the commands
    // off.
    EXPECT_TRUE(tool.commandStates.isEmpty());
}

// The hook before each file sees every file of the run in listing order,
// refused and failing ones too; what it throws stops that file like any
// failure, through the same question.
TEST_F(PictureJobTest, BeforeEachFileSeesEveryFileAndCanFailOne)
{
    picture(QStringLiteral("a.jpg"), "jpg");
    writeText(source + QStringLiteral("/b.jpg"), "corrupt");
    writeText(source + QStringLiteral("/notes.txt"), "text");
    chooseBulk(source);
    QStringList seen;
    // number counts from 1 and total is the count of listed files.
    tool.job.beforeEachFile = [&](int number, int total, const QString& name) {
        seen << QStringLiteral("%1/%2 %3").arg(number).arg(total).arg(name);
    };
    tool.job.LoadPreviewPicture();
    dialogs->yes().ok();
    tool.job.RunPictureJob();
    EXPECT_EQ(seen, (QStringList{"1/3 a.jpg", "2/3 b.jpg", "3/3 notes.txt"}));

    tool.job.beforeEachFile = [](int number, int, const QString&) {
        if (number == 2)
            throw RuntimeError(QStringLiteral("stopped here"));
    };
    // b.jpg is replaced with a real picture and the target is emptied, so only the hook can fail b
    // and only this run's outputs are listed.
    QFile::remove(source + QStringLiteral("/b.jpg"));
    picture(QStringLiteral("b.jpg"), "jpg");
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    // The target is kept from the previous run, so only the bulk folder is chosen again.
    dialogs->folder(source);
    tool.job.chooseBulkFolder();
    tool.job.LoadPreviewPicture();
    dialogs->no();
    tool.job.RunPictureJob();
    // The question text is the thrown message followed by "\nContinue?".
    EXPECT_EQ(dialogs->last().text, QStringLiteral("stopped here\nContinue?"));
    EXPECT_EQ(targetFiles(), QStringList{QStringLiteral("adt-a.jpg")});
}

} // namespace
