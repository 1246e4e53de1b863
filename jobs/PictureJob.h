#pragma once

#include "JobSettings.h"
#include "RunState.h"

#include <functional>
#include <memory>

class DecodeAhead;
class PictureToolHost;
class RuntimeError;
struct ToolProfile;

// The one batch engine of the four picture tools: the job settings and their
// commands, Load Picture, the run over the listing with its failure prompts,
// and the report. What differs per tool comes from its profile and its host.
class PictureJob {
public:
    PictureJob(const ToolProfile& profile, PictureToolHost& host);
    ~PictureJob();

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

    // Worker threads that decode the next pictures of a run ahead of it
    // (0: every picture is decoded when its turn comes). Set for the whole
    // program; by default as many as the machine has cores for, at most two.
    static void setDecodeWorkers(int workers);
    static int decodeWorkers();
    // The most pictures asked for ahead of the current one; the memory
    // budget decides how many of them are decoded at once and waiting.
    static constexpr int kPicturesAhead = 6;

private:
    bool passesChecks(JobStep step);
    void failOutsideLoop(const RuntimeError& failure);
    bool askToContinue(const RuntimeError& failure);
    // The one write sequence of every picture tool: compose, temporary
    // bitmap, the tool's post-processing, re-encode, final file.
    void writeOutput(const QString& source);
    // Asks the workers for the next accepted pictures of the listing.
    void decodeAhead();

    const ToolProfile& m_profile;
    PictureToolHost& m_host;
    std::unique_ptr<DecodeAhead> m_ahead; // during a run

};
