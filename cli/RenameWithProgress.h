#pragma once

#include "frm_RenBulk.h"

#include <functional>

// The Rename window doing its renames, telling `progress` before each one
// which file of how many it is at.
class RenameWithProgress : public frm_RenBulk {
    Q_OBJECT

public:
    RenameWithProgress(MainWindowFace& main,
        std::function<void(int number, int total, const QString& name)> progress);

protected:
    MaybeFailure renameFile(const QString& from, const QString& to) override;

private:
    std::function<void(int, int, const QString&)> m_progress;
    int m_done = 0;
};
