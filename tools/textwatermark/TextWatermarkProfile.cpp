/*
 * Builds the text watermark tool's profile on the first call as a function-local static and
 * returns that same object every time. Unlike the rotate profile, it takes its load titles from
 * the shared texts and its report lead and tail from the watermark and done texts. Temporary files
 * are named "adwt-" with ".jpg", and final ones take the prefix "awtx-".
 */
#include "ProfileTexts.h"
#include "ToolProfiles.h"

const ToolProfile& ToolProfiles::textWatermark()
{
    using namespace ProfileTexts;
    static const ToolProfile profile{
        .name = "Text Watermark",
        .acceptedExtensions = bmpAndJpg(),
        .singlePrefix = singleFile,
        .bulkPrefix = bulkFolder,
        .targetPrefix = targetDirectory,
        .loadTexts = {.titleFile = SharedTexts::titleNoPictureFile,
                      .titleFolder = SharedTexts::titleNoFolder,
                      .noFile = SharedTexts::noPictureFile,
                      .noBulkFolder = sourceFolder,
                      .noTarget = targetFolder,
                      .titleLogo = none,
                      .noLogo = none},
        .runTexts = sharedRunTexts,
        .checksLogo = false,
        .reportTitle = {"Teks Watermark", "Text Watermark"},
        .reportLead = watermarkLead,
        .reportTail = doneTail,
        .reportHeading = longHeading,
        .reportRule = longRule,
        .temporaryPrefix = QStringLiteral("adwt-"),
        .temporaryExtension = QStringLiteral(".jpg"),
        .finalPrefix = QStringLiteral("awtx-"),
        .blockedDuringRun = {},
    };
    return profile;
}
