/*
 * Reads an argument list against a table of options and builds the usage, help and error texts
 * from the same table. parse() walks the arguments once and asks match() which option each name
 * stands for. It stops at the first error or request for help, so later arguments go unread.
 * Parsing changes nothing in the parser, so one object can read several lists.
 */
#include "app/option_parser.h"

#include <QRegularExpression>
#include <algorithm>

namespace tavrino {
namespace {

const QString kHelpName = QStringLiteral("help");

bool looks_like_negative_number(const QString& argument)
{
    // Accepts "-5", "-0.5" and "-.5", but not "-5." or "-1e3".
    static const QRegularExpression number(QStringLiteral("\\A-(\\d+|\\d*\\.\\d+)\\z"));
    return number.match(argument).hasMatch();
}

// Whether `argument` would be read as an option rather than as a value.
bool is_option_like(const QString& argument)
{
    // A lone "-" and negative numbers count as values, so they may follow an option that takes
    // one.
    return argument.size() > 1 && argument.startsWith(u'-') && !looks_like_negative_number(argument);
}

QString invocation(const OptionSpec& option)
{
    return option.value_name.isEmpty() ? QStringLiteral("--") + option.name
                                       : QStringLiteral("--%1 %2").arg(option.name, option.value_name);
}

} // namespace

OptionParser::OptionParser(QString program, QString description, std::vector<OptionSpec> options, bool with_help)
    : program_(std::move(program)), description_(std::move(description)), options_(std::move(options)),
      with_help_(with_help)
{
}

const OptionSpec* OptionParser::match(const QString& name, QString* ambiguous) const
{
    // Static because match() returns a pointer to it, which must outlive the call. Its empty value
    // name makes it a flag.
    static const OptionSpec help{kHelpName, {}, {}};
    std::vector<const OptionSpec*> candidates;
    if (with_help_)
        candidates.push_back(&help);
    for (const OptionSpec& option : options_)
        candidates.push_back(&option);

    std::vector<const OptionSpec*> prefixed;
    for (const OptionSpec* option : candidates) {
        // An exact name wins at once, even over longer names already gathered, so the order of the
        // table does not matter.
        if (option->name == name)
            return option;
        if (option->name.startsWith(name))
            prefixed.push_back(option);
    }
    if (prefixed.size() == 1)
        return prefixed.front();
    // "--rest" keeps meaning --restore beside --restore-tag: among options
    // that all begin with one of them, that one is meant.
    for (const OptionSpec* shortest : prefixed) {
        if (std::all_of(prefixed.begin(), prefixed.end(),
                        [&](const OptionSpec* option) { return option->name.startsWith(shortest->name); }))
            return shortest;
    }
    // Reached when no candidate begins all the others: with "alpha" and "alps" in the table,
    // "--alp" is refused and both are named.
    if (prefixed.size() > 1) {
        QStringList names;
        for (const OptionSpec* option : prefixed)
            names << QStringLiteral("--") + option->name;
        *ambiguous = QStringLiteral("ambiguous option: --%1 could match %2").arg(name, names.join(QStringLiteral(", ")));
    }
    // Null with `ambiguous` left untouched means that the name is unknown.
    return nullptr;
}

ParsedOptions OptionParser::parse(const QStringList& arguments) const
{
    ParsedOptions parsed;
    // Flags and values read before the failure stay in the result, so a caller must look at the
    // status first.
    const auto fail = [&](const QString& error) {
        parsed.status = ParsedOptions::Status::Error;
        parsed.error = error;
        return parsed;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;  // everything after it is positional, and nothing positional is known
        if (with_help_ && argument == QLatin1String("-h")) {
            parsed.status = ParsedOptions::Status::Help;
            return parsed;
        }
        if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2)
            continue;

        // Splits at the first equals sign: "--restore=a=b" has it at index 9, so the name is the 7
        // characters "restore" and the value is "a=b". Without one, the length -1 takes the whole
        // rest.
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        QString ambiguous;
        const OptionSpec* option = match(name, &ambiguous);
        if (!ambiguous.isEmpty())
            return fail(ambiguous);
        // Only the unknown option itself is passed over; the argument after it is examined in its
        // own right.
        if (!option)
            continue;

        const QString shown = QStringLiteral("--") + option->name;
        if (option->name == kHelpName && with_help_) {
            parsed.status = ParsedOptions::Status::Help;
            return parsed;
        }
        if (option->value_name.isEmpty()) {
            // Even an empty value, as in "--backup=", is an error for a flag.
            if (equals >= 0)
                return fail(QStringLiteral("argument %1: ignored explicit argument '%2'").arg(shown, argument.mid(equals + 1)));
            if (!parsed.flags.contains(option->name))
                parsed.flags << option->name;
            continue;
        }
        // The form with "=" takes any text, including an empty value or one that begins with a
        // dash.
        if (equals >= 0) {
            parsed.values.insert(option->name, argument.mid(equals + 1));
        } else if (i + 1 < arguments.size() && !is_option_like(arguments[i + 1])) {
            // Stepping `i` here consumes the value, so the loop does not examine it again.
            parsed.values.insert(option->name, arguments[++i]);
        } else {
            return fail(QStringLiteral("argument %1: expected one argument").arg(shown));
        }
    }
    return parsed;
}

QString OptionParser::usage() const
{
    QStringList parts;
    if (with_help_)
        parts << QStringLiteral("[-h]");
    for (const OptionSpec& option : options_)
        if (option.in_usage)
            parts << QLatin1Char('[') + invocation(option) + QLatin1Char(']');
    return QStringLiteral("usage: %1 %2").arg(program_, parts.join(u' '));
}

QString OptionParser::help_text() const
{
    std::vector<std::pair<QString, QString>> rows;
    if (with_help_)
        rows.emplace_back(QStringLiteral("-h, --help"), QStringLiteral("show this help message and exit"));
    for (const OptionSpec& option : options_)
        rows.emplace_back(invocation(option), option.help);
    // The longest left column sets the width for all rows: if that is "-h, --help" with 10
    // characters, the help texts start 12 characters after the indent.
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());

    QString text = usage() + QStringLiteral("\n\n") + description_ + QStringLiteral("\n\noptions:\n");
    for (const auto& [left, help] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width + 2) + help + QLatin1Char('\n');
    return text;
}

QString OptionParser::error_text(const QString& error) const
{
    // Both texts go in with one arg() call, so a "%1" the user typed inside the error is not
    // replaced.
    return usage() + QLatin1Char('\n') + QStringLiteral("%1: error: %2\n").arg(program_, error);
}

} // namespace tavrino
