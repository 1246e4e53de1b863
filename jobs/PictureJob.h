#pragma once

#include "JobSettings.h"
#include "RunState.h"

#include <functional>

class PictureToolHost;
class RuntimeError;
struct ToolProfile;

// The one batch engine of the four picture tools: the job settings and their
// commands, Load Picture, the run over the listing with its failure prompts,
// and the report. What differs per tool comes from its profile and its host.
class PictureJob {
public:
    PictureJob(const ToolProfile& profile, PictureToolHost& host);

    // Menu commands.
    void chooseSingleFile();
    void chooseBulkFolder();
    void chooseTargetFolder();
    void LoadPreviewPicture();
    void RunPictureJob();

    JobSettings settings;
    RunState run;
    // Runs before each file of a run with its place in the listing (from 1),
    // the listing's size and the file's name; none by default. A RuntimeError
    // it throws is met like a failure of that file.
    std::function<void(int number, int total, const QString& name)> beforeEachFile;
    const ToolProfile& profile() const { return m_profile; }

private:
    bool passesChecks(JobStep step);
    void failOutsideLoop(const RuntimeError& failure);
    bool askToContinue(const RuntimeError& failure);
    // The one write sequence of every picture tool: compose, temporary
    // bitmap, the tool's post-processing, re-encode, final file.
    void writeOutput(const QString& source);

    const ToolProfile& m_profile;
    PictureToolHost& m_host;
};
