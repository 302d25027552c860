#pragma once
// Tavrino's options, read in two passes: the language options early in
// start-up, then every option once the language is installed.
#include <QString>
#include <QStringList>
#include <optional>

#include "app/option_parser.h"

namespace tavrino {

struct CommandLineOptions {
    bool backup = false;
    std::optional<QString> restore;
    bool silent = false;
    bool minimized = false;  // start with the window hidden in the tray
    std::optional<QString> lang;
    bool choose_lang = false;
    // For scripts: list the backups (as JSON), restore by tag, show what a
    // restore would do, describe a backup.
    bool list = false;
    bool json = false;
    bool dry_run = false;
    std::optional<QString> restore_tag;
    std::optional<QString> tag;

    // --silent, --backup, --restore with a non-empty value, --restore-tag or --list.
    bool is_headless() const
    {
        return silent || backup || (restore && !restore->isEmpty()) || restore_tag || list;
    }
};

struct CommandLineResult {
    enum class Action { Run, PrintHelp, Fail };
    Action action = Action::Run;
    CommandLineOptions options;
    QString text;  // the help for PrintHelp, usage and error for Fail
};

// The program's name in the usage line: the file name it was started by,
// without the ".exe" Windows adds (`tavrino.exe` shows as "tavrino").
QString program_name_for_usage(const QString& argv0);

// First pass: --lang and --choose-lang only, without -h.
CommandLineResult parse_language_options(const QString& program, const QStringList& arguments);
// Second pass: every option, with help texts in the installed language.
CommandLineResult parse_command_line(const QString& program, const QStringList& arguments);

} // namespace tavrino
