#pragma once

#include "Command.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class CommandLineDialogs;

// lumaro gif: what the Animated GIF window does with folders listed one
// after the other and Create GIF: the pictures of each folder (".bmp" and
// ".jpg"), in listing order, each shown once as the window's preview shows
// it so a picture that cannot be read is left out and named, then joined by
// the multi-frame writer into one endlessly looping GIF.
class GifCommand : public Command {
public:
    QString name() const override { return QStringLiteral("gif"); }
    BilingualText summary() const override
    {
        return { "menggabungkan gambar beberapa direktori menjadi satu GIF animasi",
            "join the pictures of folders into one animated GIF" };
    }
    BilingualText synopsis() const override;
    BilingualText description() const override;
    QList<OptionSpec> options() const override;
    void take(const ParsedArguments& arguments) override;
    int execute(const QString& language, Console& console) override;

private:
    // The frames of the folders and their delays; false when the job stops.
    bool listFrames(CommandLineDialogs& dialogs, const QString& language, Console& console);

    QStringList m_folders; // as the folder box would show them
    QString m_delay;
    QString m_output;
    bool m_stopOnError = false;
    QStringList m_frames;
    std::vector<int32_t> m_delays;
};
