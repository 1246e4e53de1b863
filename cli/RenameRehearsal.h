#pragma once

#include "frm_RenBulk.h"

#include <functional>

// The Rename window going through a rename without touching a file: every
// check is the window's own, and each rename it would do is handed to
// `planned` instead.
class RenameRehearsal : public frm_RenBulk {
    Q_OBJECT

public:
    RenameRehearsal(
        MainWindowFace& main, std::function<void(const QString& from, const QString& to)> planned);

protected:
    MaybeFailure renameFile(const QString& from, const QString& to) override;

private:
    std::function<void(const QString&, const QString&)> m_planned;
};
