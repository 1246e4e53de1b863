/*
 * Builds the Insert Text tool's profile on the first call, as a function-local static, and then
 * returns the same object every time. The reference therefore stays valid for the rest of the
 * program. Most texts come from ProfileTexts or SharedTexts, and a few pairs are worded for this
 * tool only.
 */
#include "ProfileTexts.h"
#include "ToolProfiles.h"

const ToolProfile& ToolProfiles::insertText()
{
    using namespace ProfileTexts;
    static const ToolProfile profile{
        .name = "Insert Text",
        .acceptedExtensions = {QStringLiteral(".bmp"), QStringLiteral(".png"),
                               QStringLiteral(".jpg"), QStringLiteral(".tif")},
        .singlePrefix = {"Single File : ", "Single File : "},
        .bulkPrefix = bulkFolder,
        .targetPrefix = {"Directory Sasaran : ", "Target Directory : "},
        .loadTexts = sharedRunTexts,
        .runTexts = sharedRunTexts,
        .checksLogo = false,
        .reportTitle = {"Masukkan Teks", "Insert Text"},
        .reportLead = {"Memasukkan teks untuk ", "Inserting text for "},
        .reportTail = doneTail,
        .reportHeading = SharedTexts::invalidHeading,
        .reportRule = {"------------------------------------  ", "---------------------------------  "},
        .temporaryPrefix = QStringLiteral("adtx-"),
        .temporaryExtension = QStringLiteral(".bmp"),
        .finalPrefix = QStringLiteral("adt-"),
        .blockedDuringRun = {QStringLiteral("mnu_exit")},
    };
    return profile;
}
