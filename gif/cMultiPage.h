#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class cGDIP;

// Joins picture files into one animated GIF.
class cMultiPage {
public:
    // Writes sFilenames, in order, as the frames of sTargetFilename (its
    // extension picks the encoder), frame k shown for the delay of its own
    // path (hundredths of a second), looping lLoopCount times (0: endlessly;
    // the low 16 bits count). A path that does not load is skipped with its
    // delay and reported through gdip's Error event. True only when every
    // loaded picture was written and the file stands complete under its name;
    // on false nothing has changed on the disk: an earlier file of that name
    // is as it was.
    bool SaveMultipageGif(const QStringList& sFilenames, const std::vector<int32_t>& lDelays,
                          const QString& sTargetFilename, cGDIP& gdip, int32_t lLoopCount);

    // The text after the last "." of the path, unless a separator follows
    // that "."; otherwise, and without a ".", the empty text.
    static QString GetFileExtension(const QString& path);
    // False for the empty path; otherwise whether anything (file or folder)
    // stands at the path.
    static bool PathExists(const QString& path);

private:
    template <class List>
    static bool IsArrayEmpty(const List& list)
    {
        return list.empty();
    }
};
