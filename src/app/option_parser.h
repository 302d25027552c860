#pragma once
// A small long-option parser: "--name value" or "--name=value", any
// unambiguous leading part of a name, unknown arguments ignored. Written here
// because QCommandLineParser neither accepts prefixes nor ignores unknown
// options, and the command line must do both.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavrino {

struct OptionSpec {
    QString name;       // long name without dashes, e.g. "restore"
    QString value_name; // empty for a flag, e.g. "FILENAME"
    QString help;
    // Options meant for launchers (the autostart entry) are listed in the
    // help but kept out of the short usage line.
    bool in_usage = true;
};

struct ParsedOptions {
    enum class Status { Ok, Help, Error };
    Status status = Status::Ok;
    QString error;                 // for Status::Error
    QHash<QString, QString> values;  // options with a value, by name (last one wins)
    QStringList flags;             // flags given, by name

    bool has_flag(const QString& name) const { return flags.contains(name); }
    bool has_value(const QString& name) const { return values.contains(name); }
    QString value(const QString& name) const { return values.value(name); }
};

class OptionParser {
public:
    OptionParser(QString program, QString description, std::vector<OptionSpec> options, bool with_help);

    // `arguments` excludes the program name.
    ParsedOptions parse(const QStringList& arguments) const;

    QString usage() const;      // "usage: tavrino [-h] [--backup] ..."
    QString help_text() const;  // usage, description and the option list
    QString error_text(const QString& error) const;  // usage and "tavrino: error: ..."

private:
    // The option a "--name" argument stands for; null when unknown. Sets
    // `ambiguous` when several options begin with the same text.
    const OptionSpec* match(const QString& name, QString* ambiguous) const;

    QString program_;
    QString description_;
    std::vector<OptionSpec> options_;
    bool with_help_;
};

} // namespace tavrino
