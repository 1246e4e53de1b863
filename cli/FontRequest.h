#pragma once

#include <QString>

#include <optional>

// What the command line asks of a font dialog: the values given, the others
// left as the dialog shows them.
struct FontRequest {
    std::optional<QString> name;
    std::optional<double> size; // points
    std::optional<bool> bold;
    std::optional<bool> italic;

    bool isEmpty() const { return !name && !size && !bold && !italic; }
};
