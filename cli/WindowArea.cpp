#include "WindowArea.h"

#include "ChildWindow.h"
#include "PictureSurface.h"

#include <QCoreApplication>

namespace WindowArea {

bool fit(ChildWindow& window, QSize wanted)
{
    window.setWindowState(Qt::WindowNoState);
    window.show();
    QCoreApplication::processEvents();
    // The frame and the menu bar take what they need; a few rounds settle it.
    for (int attempt = 0; attempt < 5 && window.client().size() != wanted; ++attempt) {
        window.resize(window.size() + (wanted - window.client().size()));
        QCoreApplication::processEvents();
    }
    return window.client().size() == wanted;
}

} // namespace WindowArea
