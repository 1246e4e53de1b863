/*
 * Defines the rotate tool's profile as a function-local static. The static is built on the first
 * call, and every later call returns a reference to that same object. The profile mixes shared
 * text tables with the tool's own two-language report texts and accepts the extensions of
 * bmpAndJpg(). Temporary output is named "rotx-" with ".jpg", and final output takes the prefix
 * "rot-". This is the profile frm_Pusing hands to PictureToolWindow.
 */
#include "ProfileTexts.h"
#include "ToolProfiles.h"

const ToolProfile& ToolProfiles::rotate()
{
    using namespace ProfileTexts;
    static const ToolProfile profile{
        .name = "Rotate",
        .acceptedExtensions = bmpAndJpg(),
        .singlePrefix = singleFile,
        .bulkPrefix = bulkFolder,
        .targetPrefix = targetDirectory,
        .loadTexts = {.titleFile = titleInvalidFile,
                      .titleFolder = titleInvalidFolder,
                      .noFile = SharedTexts::noPictureFile,
                      .noBulkFolder = sourceFolder,
                      .noTarget = targetFolder,
                      .titleLogo = none,
                      .noLogo = none},
        .runTexts = sharedRunTexts,
        .checksLogo = false,
        .reportTitle = {"Ubah Posisi Gambar", "Rotate Picture"},
        .reportLead = {"Ubah Posisi ", "Rotate "},
        .reportTail = {" fail Gambar SELESAI.", " Picture file(s) DONE."},
        .reportHeading = longHeading,
        .reportRule = longRule,
        .temporaryPrefix = QStringLiteral("rotx-"),
        .temporaryExtension = QStringLiteral(".jpg"),
        .finalPrefix = QStringLiteral("rot-"),
        .blockedDuringRun = {},
    };
    return profile;
}
