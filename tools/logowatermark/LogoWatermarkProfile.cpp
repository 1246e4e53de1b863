/*
 * Returns the fixed settings of the logo watermark tool: the picture extensions it accepts, the
 * texts its load and run checks show, its report wording, and the prefixes and extension of its
 * temporary and final files. The profile is a function-local static, so every caller gets a
 * reference to the same object, built on the first call. Setting checksLogo is what makes the logo
 * texts apply to this tool.
 */
#include "ProfileTexts.h"
#include "ToolProfiles.h"

const ToolProfile& ToolProfiles::logoWatermark()
{
    using namespace ProfileTexts;
    // Built once, on the first call, with initialisation that is safe across threads; the
    // reference stays valid for the life of the program.
    static const ToolProfile profile{
        .name = "Logo Watermark",
        .acceptedExtensions = bmpAndJpg(),
        .singlePrefix = singleFile,
        .bulkPrefix = bulkFolder,
        .targetPrefix = targetDirectory,
        .loadTexts = {.titleFile = titleInvalidFile,
                      .titleFolder = titleInvalidFolder,
                      .noFile = SharedTexts::noPictureFile,
                      .noBulkFolder = sourceFolder,
                      .noTarget = targetFolder,
                      .titleLogo = titleInvalidFile,
                      .noLogo = {"Sila nyatkan fail LOGO!", "Please specify LOGO file!"}},
        .runTexts = {.titleFile = SharedTexts::titleNoPictureFile,
                     .titleFolder = SharedTexts::titleNoFolder,
                     .noFile = SharedTexts::noPictureFile,
                     .noBulkFolder = SharedTexts::noBulkFolder,
                     .noTarget = SharedTexts::noTargetFolder,
                     .titleLogo = SharedTexts::titleNoPictureFile,
                     .noLogo = {"Sila nyatakan fail LOGO!", "Please specify LOGO file!"}},
        .checksLogo = true,
        .reportTitle = {"LOGO Watermark", "LOGO Watermark"},
        .reportLead = watermarkLead,
        .reportTail = doneTail,
        .reportHeading = longHeading,
        .reportRule = longRule,
        .temporaryPrefix = QStringLiteral("adwl-"),
        .temporaryExtension = QStringLiteral(".jpg"),
        .finalPrefix = QStringLiteral("awlo-"),
        .blockedDuringRun = {},
    };
    return profile;
}
