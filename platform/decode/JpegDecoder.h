#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jerror.h>
#include <jpeglib.h>

#include <optional>
#include <vector>

// One JPEG decode through libjpeg, from bytes in memory or from an open file:
// header first, then the pixels at a DCT scale. Errors and warnings alike
// (truncated or corrupt data) end it with a failure that names the file and
// quotes libjpeg; nothing half-decoded is handed out.
class JpegDecoder {
public:
    // Decodes bytes in memory.
    JpegDecoder(const QByteArray& bytes, const QString& path);
    // Decodes an open file: `head`, the bytes already read from it, then the
    // rest as it goes, so the file is never held whole.
    JpegDecoder(int descriptor, const QByteArray& head, const QString& path);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the markers up to the first scan.
    std::optional<Failure> readHeader();
    QSize size() const;
    // What a decode at 1/reduction holds at its peak, the file excluded: the
    // whole-picture coefficient buffer of a file with several scans
    // (progressive ones), the decoded picture and libjpeg's row buffers.
    qint64 memoryNeeded(int reduction) const;

    // Decodes at 1/reduction (1, 2, 4 or 8) into an RGB32 picture of the size
    // libjpeg gives (it rounds up). The picture and libjpeg's own buffers may
    // take memoryLimit bytes together, and reading stops after maxScans scans.
    std::optional<Failure> decode(int reduction, qint64 memoryLimit, int maxScans, QImage& picture);

private:
    struct ErrorManager {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
        bool tooManyScans;
    };
    struct ScanLimit {
        jpeg_progress_mgr pub;
        int maxScans;
    };
    struct FileSource {
        jpeg_source_mgr pub;
        int descriptor;
        std::vector<JOCTET> buffer;
        int readError; // errno of a failed read
    };

    [[noreturn]] static void failWithMessage(j_common_ptr info);
    static void onMessage(j_common_ptr info, int level);
    static void checkScans(j_common_ptr info);
    static void startFile(j_decompress_ptr info);
    static boolean fillFromFile(j_decompress_ptr info);
    static void skipInFile(j_decompress_ptr info, long count);
    static void endFile(j_decompress_ptr info);
    bool isCmyk() const;
    Failure failure() const;

    const QByteArray m_bytes; // all of them, or the file's head
    const QString m_path;
    FileSource m_file {};
    bool m_fromFile = false;
    jpeg_decompress_struct m_info {};
    ErrorManager m_error {};
    ScanLimit m_scanLimit {};
    bool m_multiScan = false;
    std::vector<JSAMPLE> m_cmykRow;
};
