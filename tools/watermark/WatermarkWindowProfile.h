#pragma once

#include "Language.h"

#include <QStringList>

// What the two watermark windows word or place differently, as data.
struct WatermarkWindowProfile {
    BilingualText caption; // the window caption set on activation
    BilingualText outsideCaption; // pointer over the window outside the preview
    BilingualText pointerLead; // pointer over the preview: lead + X + ", " + Y
    const char* markCommandDesign; // mnu_txtwtr before the first activation
    BilingualText markCommand; // mnu_txtwtr
    QStringList levels; // the transparency levels offered, in menu order
    QString activationLevel; // the level every activation sets
    double levelLabelTop; // twips
};
