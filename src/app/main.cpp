/*
 * Hands the arguments to run_application, whose return value becomes the process's exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return tavrino::run_application(argc, argv);
}
