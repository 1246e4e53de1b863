/*
 * Holds the notice and report texts that several picture tool profiles share. Each is a bilingual
 * pair whose first string is the Malay wording and second the English one. The pairs are
 * constexpr, so profiles can copy them in their designated initializers. sharedRunTexts bundles
 * the missing-file and missing-folder notices from SharedTexts, and a tool uses it for both
 * loading and running.
 */
#pragma once

#include "SharedTexts.h"
#include "ToolProfile.h"

// Texts that several tool profiles word alike.
namespace ProfileTexts {

inline constexpr BilingualText sourceFolder{"Sila nyatakan Direktori Sumber!",
                                            "Please specify Source Folder!"};
inline constexpr BilingualText targetFolder{"Sila nyatakan Direktori Sasaran",
                                            "Please specify Target Folder!"};
inline constexpr BilingualText titleInvalidFile{"Lumaro: Fail Tidak Sah", "Lumaro: Invalid File"};
inline constexpr BilingualText titleInvalidFolder{"Lumaro: Direktori Tidak Sah",
                                                  "Lumaro: Invalid Folder"};
inline constexpr BilingualText none{"", ""};

// These prefixes each end with a space and a colon-space, so whatever follows them starts cleanly
// after the label.
inline constexpr BilingualText singleFile{"Fail : ", "Single File : "};
inline constexpr BilingualText bulkFolder{"Direktori Fail Pukal : ", "Bulk File Directory : "};
inline constexpr BilingualText targetDirectory{"Direktori Sasaran : ", "Target Directory : "};
// This lead ends with a space, and doneTail begins with one.
inline constexpr BilingualText watermarkLead{"Letak teks watermark untuk ",
                                             "Adding text watermark for "};
inline constexpr BilingualText doneTail{" file(s) SELESAI.", " file(s) DONE."};
inline constexpr BilingualText longHeading{"Berikut adalah format fail yang tidak sah:-",
                                           "Below are the invalid file format:-"};
// The two rules differ in length between the languages, and both end with two spaces.
inline constexpr BilingualText longRule{"-----------------------------------------  ",
                                        "---------------------------------  "};

// The run's notices as every tool shares them.
inline const ValidationTexts sharedRunTexts{
    .titleFile = SharedTexts::titleNoPictureFile,
    .titleFolder = SharedTexts::titleNoFolder,
    .noFile = SharedTexts::noPictureFile,
    .noBulkFolder = SharedTexts::noBulkFolder,
    .noTarget = SharedTexts::noTargetFolder,
    .titleLogo = none,
    .noLogo = none,
};

// Returns a new list on every call, holding lower-case extensions with their leading dots.
inline QStringList bmpAndJpg() { return {QStringLiteral(".bmp"), QStringLiteral(".jpg")}; }

} // namespace ProfileTexts
