#pragma once

#include "Failure.h"

// A failure of a system call: our sentence in both languages, then a colon
// and the system's own text for the error.
Failure systemFailure(int error, const QString& bm, const QString& eng,
                      const QString& source = QString());

// The failure number that stands for an errno value (disk full, permission
// denied, file not found, ...).
long failureNumberFor(int error);
