/*
 * Creates each child window on first request and keeps it in m_windows, so while the opener lives
 * each WindowId has at most one window. open() goes through window(), which reuses a stored window
 * or builds one with create(), then brings it forward. closeAll() unloads only the windows already
 * made, and the destructor deletes every stored one.
 */
#include "AppWindowOpener.h"

#include "ChildWindow.h"
#include "frm_Addtext.h"
#include "frm_AnimGif.h"
#include "frm_Pusing.h"
#include "frm_WaterLogo.h"
#include "frm_Watertext.h"
#include "frmAbout.h"
#include "frm_RenBulk.h"

AppWindowOpener::AppWindowOpener(MainWindowFace& main)
    : m_main(main)
{
}

AppWindowOpener::~AppWindowOpener()
{
    // The opener owns each window that create() made, so each is deleted here.
    for (auto& [id, window] : m_windows)
        delete window;
}

ChildWindow* AppWindowOpener::create(WindowId id)
{
    switch (id) {
    case WindowId::Addtext:
        return new frm_Addtext(m_main);
    case WindowId::Watertext:
        return new frm_Watertext(m_main);
    case WindowId::WaterLogo:
        return new frm_WaterLogo(m_main);
    case WindowId::Pusing:
        return new frm_Pusing(m_main);
    case WindowId::AnimGif:
        return new frm_AnimGif(m_main);
    case WindowId::RenBulk:
        return new frm_RenBulk(m_main);
    case WindowId::About:
        return new frmAbout(m_main);
    }
    // An id outside the switch gives nullptr.
    return nullptr;
}

ChildWindow* AppWindowOpener::existing(WindowId id) const
{
    const auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second;
}

ChildWindow* AppWindowOpener::window(WindowId id)
{
    // existing() looks up without inserting, so repeated open() calls reach the same window
    // instead of building a second one.
    if (ChildWindow* known = existing(id))
        return known;
    ChildWindow* made = create(id);
    m_windows[id] = made;
    return made;
}

void AppWindowOpener::open(WindowId id)
{
    ChildWindow* target = window(id);
    target->show();
    target->raise();
    target->activateWindow();
}

void AppWindowOpener::closeAll()
{
    // Uses existing() rather than window(), so a window never opened is not created just to be
    // unloaded.
    for (WindowId id : {WindowId::AnimGif, WindowId::Pusing, WindowId::RenBulk, WindowId::About,
                        WindowId::Addtext, WindowId::Watertext, WindowId::WaterLogo})
        if (ChildWindow* target = existing(id))
            target->unload();
}
