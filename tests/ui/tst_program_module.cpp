// Modules loaded on first use: found beside the program, or a clear failure.
#include <QCoreApplication>
#include <QtTest>

#include "core/os/program_module.h"
#include "ui/update/version_download.h"

using namespace tavrino;

// Checks both outcomes of resolve_program_module(): the known pair of module and function resolves
// with no error text, and a wrong name gives a false result with a reason. Qt Test runs the slot
// ending in _data first, then the slot of the same name once for each row, so a new failure case
// needs just a row.
class TestProgramModule : public QObject {
    Q_OBJECT

private slots:
    void the_download_module_is_found()
    {
        QString error;
        QVERIFY(resolve_program_module(QString::fromLatin1(VERSION_DOWNLOAD_MODULE), VERSION_DOWNLOAD_FUNCTION, &error));
        QVERIFY(error.isEmpty());
    }

    void a_missing_module_or_function_is_a_failure_with_a_reason_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("function");
        QTest::newRow("no such module") << "tavrino_no_such_module" << QByteArray("f");
        QTest::newRow("no such function") << QString::fromLatin1(VERSION_DOWNLOAD_MODULE)
                                          << QByteArray("tavrino_no_such_function");
    }

    void a_missing_module_or_function_is_a_failure_with_a_reason()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, function);
        QString error;
        QVERIFY(!resolve_program_module(module, function.constData(), &error));
        // The reason has to name the part that was wrong. With the real module that is the
        // function, as in tavrino_no_such_function; otherwise it is the module.
        QVERIFY2(error.contains(QString::fromLatin1(module == QLatin1String(VERSION_DOWNLOAD_MODULE) ? function
                                                                                                   : module.toLatin1())),
                 qPrintable(error));
        // Asked again, the same answer: a failed load is not cached as a success.
        QVERIFY(!resolve_program_module(module, function.constData(), nullptr));
    }
};

QTEST_GUILESS_MAIN(TestProgramModule)
#include "tst_program_module.moc"
