#pragma once

#include "Command.h"

// lumaro rename: the Rename File in Bulk window's job, run through the
// window: its listing, its names, its renames that never replace a file.
class RenameCommand : public Command {
public:
    QString name() const override { return QStringLiteral("rename"); }
    BilingualText summary() const override
    {
        return { "memberi setiap fail dalam direktori awalan dan pembilang",
            "give every file of a folder a prefix and a counter" };
    }
    BilingualText synopsis() const override;
    BilingualText description() const override;
    QList<OptionSpec> options() const override;
    void take(const ParsedArguments& arguments) override;
    // Each rename is whole or not done; Ctrl+C may end it between two.
    bool stopsOnSignal() const override { return false; }
    int execute(const QString& language, Console& console) override;

private:
    QString m_folder;
    QString m_prefix;
    bool m_dryRun = false;
    bool m_stopOnError = false;
};
