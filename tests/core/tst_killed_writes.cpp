// Each kind of write, its process ended by a signal in the middle of writing
// (a file-size limit whose signal is not ignored): the backups stay as they
// were, and every file the write leaves is one the start-up sweep removes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/backup/backup_export.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_import.h"
#include "core/backup/backup_tag.h"
#include "core/backup/leftover_sweep.h"
#include "core/json/json_writer.h"

using namespace tavrino;

namespace {

const QString kOld = QStringLiteral("1920x1080_20240101_120000.json");
const QString kOther = QStringLiteral("1920x1080_20240102_120000.json");
const QString kNew = QStringLiteral("1920x1080_20240103_120000.json");
constexpr qint64 kLimit = 4096;  // each backup here is far larger

// A backup of 400 icons: large enough that writing it passes the limit.
QByteArray backup_text(const char* description)
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["timestamp"] = "2024-01-01T12:00:00";
    document["icon_count"] = 400;
    document["description"] = description;
    document["display_metadata"] = nlohmann::ordered_json::object();
    nlohmann::ordered_json icons = nlohmann::ordered_json::object();
    for (int i = 0; i < 400; ++i)
        icons["Icon " + std::to_string(i)] = {i * 48, i * 7};
    document["icons"] = icons;
    return QByteArray::fromStdString(write_json_document(document));
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QMap<QString, QByteArray> contents_of(const QString& directory)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo& entry : QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        contents[entry.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return contents;
}

#ifndef Q_OS_WIN
// Runs `write` in a child process that may write no file past kLimit bytes
// and is ended by the signal when it tries; the signal that ended it.
int signal_ending(const std::function<void()>& write)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const struct rlimit no_core = {0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit size;
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = static_cast<rlim_t>(kLimit);
        ::setrlimit(RLIMIT_FSIZE, &size);
        write();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
#endif

} // namespace

using Write = std::function<void(const QString& store, const QString& elsewhere)>;
Q_DECLARE_METATYPE(Write)

class TestKilledWrites : public QObject {
    Q_OBJECT

private slots:
    void only_sweepable_files_are_left_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("into_store");  // the write's files land in the store, else in `elsewhere`
        // A file still being written may have no name yet (Qt's temporary
        // files are unnamed until asked for their name, where the system allows).
        QTest::addColumn<bool>("named_while_written");
        QTest::newRow("a save") << Write([](const QString& store, const QString&) {
            write_backup_document(QDir(store).filePath(kNew), nlohmann::ordered_json::parse(backup_text("new").toStdString()),
                                  nullptr);
        }) << true << true;
        QTest::newRow("a tag edit") << Write([](const QString& store, const QString&) {
            save_backup_tag(QDir(store).filePath(kOld), QStringLiteral("a new tag"));
        }) << true << true;
        QTest::newRow("an import of a ZIP") << Write([](const QString& store, const QString& elsewhere) {
            import_backup_sources({QDir(elsewhere).filePath(QStringLiteral("../source.zip"))}, store);
        }) << true << false;
        QTest::newRow("an export to a ZIP in the store") << Write([](const QString& store, const QString&) {
            export_backups_to_zip(store, {kOld, kOther}, QDir(store).filePath(QStringLiteral("export.zip")));
        }) << true << true;
        QTest::newRow("an export to a ZIP elsewhere") << Write([](const QString& store, const QString& elsewhere) {
            export_backups_to_zip(store, {kOld, kOther}, QDir(elsewhere).filePath(QStringLiteral("export.zip")));
        }) << false << true;
        QTest::newRow("an export to a folder") << Write([](const QString& store, const QString& elsewhere) {
            export_backups_to_folder(store, {kOld, kOther}, elsewhere);
        }) << false << false;
    }

    void only_sweepable_files_are_left()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no file-size limit that ends a process");
#else
        QFETCH(Write, write);
        QFETCH(bool, into_store);
        QFETCH(bool, named_while_written);
        QTemporaryDir root;
        const QString store = root.filePath(QStringLiteral("icon_backups"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        const QString sources = root.filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(store) && QDir().mkpath(elsewhere) && QDir().mkpath(sources));
        QVERIFY(write_file(QDir(store).filePath(kOld), backup_text("old")));
        QVERIFY(write_file(QDir(store).filePath(kOther), backup_text("other")));
        // What an earlier export left elsewhere, which a new one replaces.
        QVERIFY(write_file(QDir(elsewhere).filePath(kOld), backup_text("exported earlier")));
        // The archive an import reads: backups the store does not have yet.
        QVERIFY(write_file(QDir(sources).filePath(kNew), backup_text("to import")));
        QVERIFY(export_backups_to_zip(sources, {kNew}, root.filePath(QStringLiteral("source.zip"))).success);
        const QString written = into_store ? store : elsewhere;
        const QMap<QString, QByteArray> before = contents_of(written);

        QCOMPARE(signal_ending([&] { write(store, elsewhere); }), SIGXFSZ);

        const QMap<QString, QByteArray> after = contents_of(written);
        QStringList leftovers;
        for (auto entry = after.cbegin(); entry != after.cend(); ++entry) {
            if (before.contains(entry.key())) {
                QVERIFY2(before.value(entry.key()) == entry.value(), qPrintable(entry.key() + QStringLiteral(" changed")));
                continue;
            }
            QVERIFY2(is_leftover_temporary_name(entry.key()), qPrintable(entry.key() + QStringLiteral(" is no sweepable name")));
            leftovers << entry.key();
        }
        if (named_while_written)
            QVERIFY2(!leftovers.isEmpty(), "the write left no temporary file: it was ended before it began");
        for (const QString& name : before.keys())
            QVERIFY2(after.contains(name), qPrintable(name + QStringLiteral(" vanished")));

        // The next start, an hour later, leaves exactly what was there before.
        QStringList removed = sweep_leftover_temporaries(written, QDateTime::currentDateTime().addSecs(2 * 3600));
        removed.sort();
        leftovers.sort();
        QCOMPARE(removed, leftovers);
        QCOMPARE(contents_of(written), before);
#endif
    }
};

QTEST_GUILESS_MAIN(TestKilledWrites)
#include "tst_killed_writes.moc"
