// The command line: any arguments give help, an error or a set of options,
// never a crash; an option given in full, with its value, always comes back.
#include <QString>
#include <QStringList>

#include "app/command_line.h"
#include "fuzz_input.h"

using namespace tavrino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments are separated by NUL bytes, as in a process's argument vector.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    for (const QByteArray& argument : bytes.split('\0'))
        arguments << QString::fromUtf8(argument);

    const CommandLineResult language = parse_language_options(QStringLiteral("tavrino"), arguments);
    const CommandLineResult full = parse_command_line(QStringLiteral("tavrino"), arguments);
    fuzz::check(language.action != CommandLineResult::Action::PrintHelp, "help in the language pass");
    if (full.action != CommandLineResult::Action::Run)
        fuzz::check(!full.text.isEmpty(), "help or an error without text");

    // A known value appended in full is always the one that counts (unless
    // a "--" before it made everything after it positional).
    QStringList with_restore = arguments;
    with_restore << QStringLiteral("--restore=latest.json");
    const CommandLineResult appended = parse_command_line(QStringLiteral("tavrino"), with_restore);
    if (appended.action == CommandLineResult::Action::Run && !arguments.contains(QStringLiteral("--")))
        fuzz::check(appended.options.restore == QStringLiteral("latest.json"), "the last --restore does not win");
    return 0;
}
