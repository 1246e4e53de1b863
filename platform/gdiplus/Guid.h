#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace gdiplus {

// A 16-byte identifier, kept as its text form reads: Data1-Data2-Data3-
// then eight bytes.
struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4 {};

    bool isNull() const { return *this == Guid(); }
    friend bool operator==(const Guid& a, const Guid& b) = default;

    // "{292266FC-AC40-47BF-8CFC-A85B89A655DE}": braces required, hex digits
    // in either case. Anything else gives the null identifier.
    static Guid fromString(const QString& text);
    // The same form, upper-case.
    QString toString() const;
};

} // namespace gdiplus
