#pragma once

// The program's command line: "lumaro SUBCOMMAND ..." runs one job without a
// window and ends; with no argument (or only the toolkit's own) the program
// opens its main window instead.
namespace CommandLine {

// Whether the arguments are the command line's (a subcommand, --help,
// --version or --lang first).
bool wants(int argc, char** argv);

// Runs it, before any application object exists; the exit status.
int run(int argc, char** argv);

} // namespace CommandLine
