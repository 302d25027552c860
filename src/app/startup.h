#pragma once

namespace tavrino {

// The program from start to exit status: application object, settings, log,
// style sheet, command line, then one headless operation or the GUI.
int run_application(int argc, char** argv);

} // namespace tavrino
