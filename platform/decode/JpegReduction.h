#pragma once

#include <QSize>

// The power-of-two reduction (1, 2, 4 or 8) a JPEG of `natural` size can be
// decoded at and still cover what it is fitted to inside `box`.
int jpegReductionFor(QSize natural, QSize box);
