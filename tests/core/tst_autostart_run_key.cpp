// Windows' autostart value under the Run key, written and removed through the
// registry (a key of the tests' own, so the user's Run key stays untouched).
#include <QSettings>
#include <QtTest>

#include "core/os/autostart_run_key.h"

using namespace tavrino;

namespace {

// QSettings reads this text as a registry path only in NativeFormat, so each QSettings object
// below passes that format.
const QString kTestKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\TavrinoTests\\Run");

// Opens its own QSettings on each call and reads the registry directly, so the result doesn't
// depend on the functions under test. A missing value gives an invalid QVariant.
QVariant stored_value()
{
    return QSettings(kTestKey, QSettings::NativeFormat).value(QStringLiteral("Tavrino"));
}

} // namespace

class TestAutostartRunKey : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, failed ones included. It clears the whole test
    // key, "Other" included, so no test sees another's values.
    void cleanup() { QSettings(kTestKey, QSettings::NativeFormat).remove(QString()); }

    void command_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("command");
        QTest::newRow("spaces in the path") << "C:/Program Files/Tavrino/tavrino.exe"
                                            << "\"C:\\Program Files\\Tavrino\\tavrino.exe\" --minimized";
        // Backslashes must come through unchanged, neither doubled nor turned round.
        QTest::newRow("already native") << "D:\\Tools\\tavrino.exe" << "\"D:\\Tools\\tavrino.exe\" --minimized";
        QTest::newRow("non-ASCII folder") << QStringLiteral("C:/Users/J\u00fcrgen/\u65e5\u672c/tavrino.exe")
                                          << QStringLiteral("\"C:\\Users\\J\u00fcrgen\\\u65e5\u672c\\tavrino.exe\" --minimized");
    }

    void command()
    {
        QFETCH(QString, program);
        QFETCH(QString, command);
        QCOMPARE(run_key_command(program), command);
    }

    void the_users_run_key() { QCOMPARE(default_run_key(), QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run")); }

    void write_then_remove()
    {
        // Holds only on a clean key, which cleanup() leaves behind after each test.
        QVERIFY(!run_key_entry_enabled(kTestKey));
        QString error;
        QVERIFY2(write_run_key_entry(kTestKey, QStringLiteral("C:/Apps/Tavrino/tavrino.exe"), &error), qPrintable(error));
        QVERIFY(run_key_entry_enabled(kTestKey));
        // Read past the API under test: slashes become backslashes, and the quotes enclose the
        // path but not the argument.
        QCOMPARE(stored_value().toString(), QStringLiteral("\"C:\\Apps\\Tavrino\\tavrino.exe\" --minimized"));

        // Another value under the same key is never touched.
        QSettings(kTestKey, QSettings::NativeFormat).setValue(QStringLiteral("Other"), QStringLiteral("other.exe"));
        QVERIFY2(remove_run_key_entry(kTestKey, &error), qPrintable(error));
        QVERIFY(!run_key_entry_enabled(kTestKey));
        // Stricter than the check above, since a value left behind as empty text would still be
        // valid.
        QVERIFY(!stored_value().isValid());
        QCOMPARE(QSettings(kTestKey, QSettings::NativeFormat).value(QStringLiteral("Other")).toString(),
                 QStringLiteral("other.exe"));
        // Removing an absent value succeeds.
        QVERIFY(remove_run_key_entry(kTestKey, &error));
    }

    void a_value_written_elsewhere_counts()
    {
        // This text isn't what run_key_command() would build, so the entry counts as enabled by
        // its presence, not its content.
        QSettings(kTestKey, QSettings::NativeFormat).setValue(QStringLiteral("Tavrino"), QStringLiteral("x.exe"));
        QVERIFY(run_key_entry_enabled(kTestKey));
    }
};

QTEST_GUILESS_MAIN(TestAutostartRunKey)
#include "tst_autostart_run_key.moc"
