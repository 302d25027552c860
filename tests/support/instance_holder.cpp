// Takes the single-instance lock, says whether it got it, and keeps it until
// its standard input closes (or it is killed).
#include <QCoreApplication>
#include <cstdio>

#include "core/os/single_instance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto lock = tavrino::ensure_single_instance(nullptr, [] {});
    std::puts(lock ? "locked" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
