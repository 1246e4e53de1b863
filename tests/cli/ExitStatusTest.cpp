// What "lumaro" prints and returns: the window's report on standard output
// in both languages, the failure lines and validation notices on standard
// error, the exit statuses, the usage errors and the help.
#include "CliFolders.h"
#include "LumaroProcess.h"
#include "ReportText.h"
#include "ToolProfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test gets fresh folders and a temporary home. text() runs the text subcommand on the bulk
// source with the fixed text Hi and the out folder as target.
class CliTest : public ::testing::Test {
protected:
    QString src(const QString& name) const { return folders.src + QLatin1Char('/') + name; }
    // Extra arguments go after the job's own, so options such as --lang or --stop-on-error join
    // the same command line.
    LumaroResult text(QStringList more = {})
    {
        return runLumaro(QStringList { QStringLiteral("text"), QStringLiteral("--bulk"),
                             folders.src, QStringLiteral("--target"), folders.out,
                             QStringLiteral("--text"), QStringLiteral("Hi") }
                + more,
            folders.home());
    }

    CliFolders folders;
};

TEST_F(CliTest, TheReportIsTheWindowsReportInEitherLanguage)
{
    // One picture and one text file. The expected report is built by ReportText from the count 2,
    // the name notes.txt and the count 1.
    writePhoto(src(QStringLiteral("a.jpg")), QSize(40, 30), "jpg");
    writeText(src(QStringLiteral("notes.txt")), "text");
    // The same job is run once in each language. Standard output must equal ReportText's text plus
    // one newline, and its first line ends in CRLF.
    for (const char* language : { "eng", "bm" }) {
        SCOPED_TRACE(language);
        const LumaroResult result = text({ QStringLiteral("--lang"), QLatin1String(language) });
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, QString());
        const QString report = ReportText(ToolProfiles::insertText(), QLatin1String(language), 2,
            QStringLiteral("notes.txt ; "), 1);
        EXPECT_EQ(result.out, report + QLatin1Char('\n'));
        EXPECT_TRUE(result.out.startsWith(
            QLatin1String(*language == 'b' ? "Memasukkan teks untuk 2 file(s) SELESAI.\r\n"
                                           : "Inserting text for 2 file(s) DONE.\r\n")));
    }
    // Both runs write the same name, so after the loop the target holds just one file, with the
    // adt- prefix.
    EXPECT_EQ(filesIn(folders.out), QStringList { QStringLiteral("adt-a.jpg") });
}

// A picture that cannot be decoded, anywhere in the folder: its line names
// it, the job goes on, the report counts the rest, the status is 1, and
// nothing but finished results is left in the target.
TEST_F(CliTest, AFailedFileIsNamedAndTheJobGoesOn)
{
    // written is the expected target listing; report says whether standard output begins with the
    // summary for 2 files.
    struct Case {
        const char* name;
        const char* corrupt; // the picture that is no picture
        QStringList options;
        QStringList written;
        bool report;
    };
    // Three files with one bad one: the summary still counts 2. With --stop-on-error the job stops
    // at b.jpg, so only a.jpg is written and there is no summary.
    const Case cases[] = {
        { "middle", "b.jpg", {}, { "adt-a.jpg", "adt-c.bmp" }, true },
        // Load Picture meets it first; the run meets it again: one line.
        { "first", "a.jpg", {}, { "adt-b.jpg", "adt-c.bmp" }, true },
        { "stop_on_error", "b.jpg", { "--stop-on-error" }, { "adt-a.jpg" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders are rebuilt for each case, so no output or corrupt file from one case
        // reaches the next.
        QDir(folders.src).removeRecursively();
        QDir(folders.out).removeRecursively();
        QDir().mkpath(folders.src);
        QDir().mkpath(folders.out);
        for (const char* name : { "a.jpg", "b.jpg" })
            writePhoto(src(QLatin1String(name)), QSize(40, 30), "jpg");
        writePhoto(src(QStringLiteral("c.bmp")), QSize(40, 30), "bmp");
        // The corrupt text overwrites one of the pictures written just above, keeping its picture
        // extension.
        writeText(src(QLatin1String(c.corrupt)), "corrupt");

        const LumaroResult result = text(c.options);
        EXPECT_EQ(result.status, 1);
        // Exactly one error line wherever the bad file sits. It starts with Error: and contains
        // the file's full path.
        ASSERT_EQ(result.errLines().size(), 1) << result.err.toStdString();
        EXPECT_TRUE(result.errLines().first().startsWith(QStringLiteral("Error: ")));
        EXPECT_TRUE(result.err.contains(src(QLatin1String(c.corrupt)))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("is not a picture Lumaro can read")))
            << result.err.toStdString();
        EXPECT_EQ(
            result.out.startsWith(QStringLiteral("Inserting text for 2 file(s) DONE.")), c.report)
            << result.out.toStdString();
        EXPECT_EQ(filesIn(folders.out), c.written);
    }
}

// A folder named like the first output makes that write fail. The job goes on with b.jpg and
// reports 1 file done. filesIn lists files only, so the blocking folder is not in the listing.
TEST_F(CliTest, AFinalFileThatCannotBeWrittenLeavesNothingBehind)
{
    writePhoto(src(QStringLiteral("a.jpg")), QSize(40, 30), "jpg");
    writePhoto(src(QStringLiteral("b.jpg")), QSize(40, 30), "jpg");
    QDir(folders.out).mkdir(QStringLiteral("adt-a.jpg")); // the name is a folder's
    const LumaroResult result = text();
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.errLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(folders.out + QStringLiteral("/adt-a.jpg")))
        << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Inserting text for 1 file(s) DONE.")));
    // No temporary bitmap, no ".part" file.
    EXPECT_EQ(filesIn(folders.out), QStringList { QStringLiteral("adt-b.jpg") });
}

// What the window would refuse before any work: its own notice on standard
// error, status 2, nothing written.
TEST_F(CliTest, ValidationNoticesEndWithStatusTwo)
{
    writePhoto(src(QStringLiteral("a.jpg")), QSize(40, 30), "jpg");
    // empty is a new folder with no pictures; badLogo is a text file with a picture name.
    const QString empty = folders.folder(QStringLiteral("empty"));
    const QString badLogo = folders.path(QStringLiteral("bad.png"));
    writeText(badLogo, "not a picture");
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        QString err;
    };
    // Each case expects the exact notice prefixed with Lumaro: and status 2, except the last,
    // which has status 1 and only has to start with Error: .
    const Case cases[] = {
        { "no_target", { "text", "--bulk", folders.src, "--text", "x" }, 2,
            "Lumaro: Invalid Path: Please specify Target Directory!\n" },
        { "no_target_malay", { "text", "--bulk", folders.src, "--text", "x", "--lang", "bm" }, 2,
            "Lumaro: Direktori Tidak Sah: Sila nyatakan Direktori Sasaran\n" },
        { "no_logo", { "logo", "--bulk", folders.src, "--target", folders.out }, 2,
            "Lumaro: Invalid File: Please specify LOGO file!\n" },
        { "empty_folder", { "rotate", "--bulk", empty, "--target", folders.out, "--cw" }, 2,
            "Lumaro: Please ensure the directory contains image file!\n" },
        // Not a notice but a failure: the click loads the logo, which
        // every picture would fail in the same way.
        { "logo_not_a_picture",
            { "logo", "--bulk", folders.src, "--target", folders.out, "--logo", badLogo }, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LumaroResult result = runLumaro(c.arguments, folders.home());
        EXPECT_EQ(result.status, c.status);
        // An empty expected text means only the Error: prefix is checked.
        if (!c.err.isEmpty())
            EXPECT_EQ(result.err, c.err);
        else
            EXPECT_TRUE(result.err.startsWith(QStringLiteral("Error: ")))
                << result.err.toStdString();
        // Whether refused or failing, nothing reaches standard output and the target stays empty.
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(filesIn(folders.out), QStringList());
    }
}

TEST_F(CliTest, UsageErrorsSayWhatIsWrongWithStatusTwo)
{
    writePhoto(src(QStringLiteral("a.jpg")), QSize(40, 30), "jpg");
    const QString file = src(QStringLiteral("a.jpg"));
    // The job arguments are appended after each case's own options, so the error comes from the
    // option under test, not from a missing source or target.
    const QStringList job { "--bulk", folders.src, "--target", folders.out };
    struct Case {
        const char* name;
        QStringList arguments;
        QString first; // the first line on standard error
        QString hint;
    };
    const QString textHelp = QStringLiteral("Try 'lumaro text --help'.");
    // Each case expects status 2, no standard output, and exactly two error lines: the problem,
    // then a hint naming the subcommand's help, or the program's help for an unknown subcommand.
    // With area 100x80, --at accepts X from 0 to 99 and Y from 0 to 79, so 100 is one past the
    // edge. The malay case shows that --lang bm changes both lines, even for an option given after
    // it.
    const Case cases[] = {
        { "unknown_option", QStringList { "text", "--text", "x", "--nope" } + job,
            "lumaro: unknown option '--nope'", textHelp },
        { "missing_value", { "text", "--text", "x", "--bulk" },
            "lumaro: option '--bulk' needs a value", textHelp },
        { "option_as_value", QStringList { "text", "--text", "--bold" } + job,
            "lumaro: option '--text' needs a value", textHelp },
        { "twice", QStringList { "text", "--text", "x", "--text", "y" } + job,
            "lumaro: option '--text' is given more than once", textHelp },
        { "no_text", QStringList { "text" } + job, "lumaro: option '--text' is required",
            textHelp },
        { "no_source", { "text", "--text", "x", "--target", folders.out },
            "lumaro: give '--single' or '--bulk'", textHelp },
        { "both_sources", QStringList { "text", "--text", "x", "--single", file } + job,
            "lumaro: give only one of '--single' and '--bulk'", textHelp },
        { "no_such_folder", { "text", "--text", "x", "--bulk", folders.path("nothing") },
            "lumaro: '" + folders.path("nothing") + "' is not an existing folder", textHelp },
        { "at_outside_area",
            QStringList { "text", "--text", "x", "--area", "100x80", "--at", "100,0" } + job,
            "lumaro: '--at' does not take '100,0': two whole numbers X,Y inside the preview area "
            "(0,0 to 99,79)",
            textHelp },
        { "area_form", QStringList { "text", "--text", "x", "--area", "big" } + job,
            "lumaro: '--area' does not take 'big': WIDTHxHEIGHT in pixels, from 16x16 to 8192x8192",
            textHelp },
        { "size", QStringList { "text", "--text", "x", "--size", "0" } + job,
            "lumaro: '--size' does not take '0': a size in points from 1 to 1000", textHelp },
        { "colour", QStringList { "text", "--text", "x", "--color", "purple" } + job,
            "lumaro: '--color' does not take 'purple': one of black, blue, red, yellow, green, "
            "magenta, cyan, white",
            textHelp },
        { "level", QStringList { "watermark", "--text", "x", "--level", "55" } + job,
            "lumaro: '--level' does not take '55': one of 10, 20, 30, 40, 50, 60, 70, 80, 90",
            "Try 'lumaro watermark --help'." },
        { "rotate_direction", QStringList { "rotate" } + job, "lumaro: give '--cw' or '--ccw'",
            "Try 'lumaro rotate --help'." },
        { "rotate_has_no_area", QStringList { "rotate", "--cw", "--area", "100x100" } + job,
            "lumaro: unknown option '--area'", "Try 'lumaro rotate --help'." },
        { "unknown_subcommand", { "frobnicate" }, "lumaro: unknown subcommand 'frobnicate'",
            "Try 'lumaro --help'." },
        { "language", { "--lang", "fr", "text" }, "lumaro: '--lang' does not take 'fr': bm or eng",
            "Try 'lumaro text --help'." },
        { "malay", QStringList { "text", "--lang", "bm", "--text", "x", "--nope" } + job,
            "lumaro: pilihan tidak dikenali '--nope'", "Cuba 'lumaro text --help'." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LumaroResult result = runLumaro(c.arguments, folders.home());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.errLines(), (QStringList { c.first, c.hint }));
        EXPECT_EQ(result.out, QString());
    }
    // Checked once after all cases: no usage error writes anything to the target.
    EXPECT_EQ(filesIn(folders.out), QStringList());
}

// Standard output on a full disk: the job still does its work, but the lost
// report makes the status 1 and is named on standard error, in the job's
// language; help and version likewise.
TEST_F(CliTest, AReportThatCannotBeWrittenIsAFailure)
{
    // Standard output goes to /dev/full, where every write fails with no space left on the device,
    // while the picture is still written.
    writePhoto(src(QStringLiteral("a.jpg")), QSize(40, 30), "jpg");
    const QStringList job { QStringLiteral("text"), QStringLiteral("--bulk"), folders.src,
        QStringLiteral("--target"), folders.out, QStringLiteral("--text"), QStringLiteral("Hi") };
    struct Case {
        QStringList arguments;
        const char* line;
    };
    // The failure line follows the job's language. Help and version are given no --lang, so they
    // use English.
    const Case cases[] = {
        { job, "lumaro: the report could not be written to standard output: No space left on device" },
        { job + QStringList { QStringLiteral("--lang"), QStringLiteral("bm") },
            "lumaro: laporan tidak dapat ditulis ke output standard: No space left on device" },
        { { QStringLiteral("--help") },
            "lumaro: the report could not be written to standard output: No space left on device" },
        { { QStringLiteral("--version") },
            "lumaro: the report could not be written to standard output: No space left on device" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The third argument sets where the process's standard output goes.
        const LumaroResult result
            = runLumaro(c.arguments, folders.home(), QStringLiteral("/dev/full"));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errLines(), QStringList { QLatin1String(c.line) });
    }
    // After all four runs only the job's output exists; help and version write nothing to the
    // target.
    EXPECT_EQ(filesIn(folders.out), QStringList { QStringLiteral("adt-a.jpg") });
}

// Help goes to standard output with status 0: English by default, Malay with --lang bm. Rotate's
// help says it has no area options, the program's help lists each subcommand, and --version prints
// the name and number.
TEST_F(CliTest, HelpInBothLanguagesAndTheVersion)
{
    const LumaroResult english = runLumaro({ "text", "--help" }, folders.home());
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.err, QString());
    EXPECT_TRUE(english.out.startsWith(
        QStringLiteral("Usage: lumaro text (--single FILE | --bulk FOLDER)")))
        << english.out.toStdString();
    for (const char* option :
        { "--at X,Y", "--area WxH", "--color NAME", "--stop-on-error", "--lang bm|eng" })
        EXPECT_TRUE(english.out.contains(QLatin1String(option))) << option;

    const LumaroResult malay = runLumaro({ "text", "--help", "--lang", "bm" }, folders.home());
    EXPECT_EQ(malay.status, 0);
    EXPECT_TRUE(malay.out.startsWith(
        QStringLiteral("Penggunaan: lumaro text (--single FAIL | --bulk DIREKTORI)")))
        << malay.out.toStdString();
    EXPECT_TRUE(malay.out.contains(QStringLiteral("Status keluar: 0")));

    const LumaroResult rotate = runLumaro({ "rotate", "--help" }, folders.home());
    EXPECT_FALSE(rotate.out.contains(QStringLiteral("--area WxH")));
    // simplified collapses line breaks and runs of spaces, so the phrase matches even where the
    // help text wraps it.
    EXPECT_TRUE(rotate.out.simplified().contains(QStringLiteral("there is no --area and no --at")));

    const LumaroResult program = runLumaro({ "--help" }, folders.home());
    EXPECT_EQ(program.status, 0);
    // Each subcommand must follow a newline and two spaces and be followed by a space, as an entry
    // of the subcommand list.
    for (const char* name : { "text", "watermark", "logo", "rotate", "gif", "rename" })
        EXPECT_TRUE(
            program.out.contains(QStringLiteral("\n  ") + QLatin1String(name) + QLatin1Char(' ')))
            << name;

    const LumaroResult version = runLumaro({ "--version" }, folders.home());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("lumaro 1.1\n"));
}

} // namespace
