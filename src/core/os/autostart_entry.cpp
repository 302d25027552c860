/*
 * Builds, writes, checks and removes the desktop entry that starts the program at login. The text
 * is made from the inside out: the program path is quoted as an Exec argument, then escaped as a
 * string value, then put into the template. The check reads an existing file line by line and
 * looks only for the two keys that switch an entry off.
 */
#include "core/os/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/os/file_locations.h"

namespace tavrino {
namespace {

// The escapes of a desktop entry's string values, undone before Exec is split.
QString escaped_string_value(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// One Exec argument in double quotes, where ", `, $ and \ take a backslash;
// % starts a field code, so a literal one is doubled.
QString quoted_exec_argument(const QString& argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        out += c;
        // A path containing 100% is written as 100%%.
        if (c == u'%')
            out += u'%';
    }
    return out + u'"';
}

bool is_false(const QString& value)
{
    return value.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

bool is_true(const QString& value)
{
    return value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// An absolute XDG directory wins, even when the home is unknown. The empty result is what
// write_autostart_entry reports as a missing home directory.
QString autostart_entry_path_for(const QString& xdg_config_home, const QString& home)
{
    QString config_home;
    if (QDir::isAbsolutePath(xdg_config_home))
        config_home = xdg_config_home;
    else if (QDir::isAbsolutePath(home))
        config_home = home + QStringLiteral("/.config");
    else
        return {};
    return QDir::cleanPath(config_home + QStringLiteral("/autostart/tavrino.desktop"));
}

QString autostart_entry_path()
{
    return autostart_entry_path_for(qEnvironmentVariable("XDG_CONFIG_HOME"), home_directory());
}

QString autostart_exec_value(const QString& program)
{
    // Quoting comes before escaping because a reader undoes them in the opposite order. The path
    // /a$b becomes "/a\$b" when quoted and "/a\\$b" in the file.
    return escaped_string_value(quoted_exec_argument(program) + u' ' + QLatin1String(MINIMIZED_OPTION));
}

QByteArray autostart_entry_text(const QString& program, const QString& icon)
{
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a program path containing %2 would have the icon path put into it.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tavrino\n"
                                        "Comment=Keeps the desktop icon layouts, from the system tray\n"
                                        "Exec=%1\n"
                                        "Icon=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(autostart_exec_value(program), escaped_string_value(icon));
    return text.toUtf8();
}

bool autostart_entry_enabled(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Reads at most 1 MiB (1048576 bytes), which bounds the work on an unexpectedly large file.
    const QString text = decoder(file.read(1 << 20));
    bool in_main_group = false;
    for (const QString& raw_line : text.split(u'\n')) {
        const QString line = raw_line.trimmed();
        if (line.startsWith(u'[')) {
            // Another group header clears the flag, so keys in later groups do not count.
            in_main_group = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!in_main_group || equals < 0)
            continue;
        // A commented line such as #Hidden=true yields the key #Hidden, which matches neither
        // name.
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1);
        if ((key == QLatin1String("Hidden") && is_true(value))
            || (key == QLatin1String("X-GNOME-Autostart-enabled") && is_false(value)))
            return false;
    }
    // Absence of both keys means enabled, so even an empty file counts.
    return true;
}

bool write_autostart_entry(const QString& path, const QString& program, const QString& icon, QString* error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no home directory is known");
        return false;
    }
    // The directory must exist first, since QSaveFile creates its temporary file beside the
    // target.
    if (!make_private_directory(QFileInfo(path).absolutePath(), error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The result is not tested here: QSaveFile remembers a write error and commit() then fails.
    // The old entry stays in place until commit() renames the finished file over it.
    file.write(autostart_entry_text(program, icon));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool remove_autostart_entry(const QString& path, QString* error)
{
    QFile file(path);
    // exists() follows links, so a link whose target is gone looks absent; the extra test lets it
    // be removed too. remove() deletes the link, not its target.
    if (!QFileInfo(path).isSymLink() && !file.exists())
        return true;
    if (!file.remove()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tavrino
