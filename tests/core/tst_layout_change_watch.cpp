// The notices that make the layout lock read the desktop: a folder's new or
// renamed entries and a watched file replaced by a rename, again and again,
// each burst as one signal.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/lock/layout_change_watch.h"

using tavrino::LayoutChangeSources;
using tavrino::LayoutChangeWatch;

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// As the desktops and the stand-in write their files: a new file renamed over the old.
void replace(const QString& path, const QByteArray& content)
{
    write(path + QStringLiteral(".new"), content);
    QVERIFY(QFile::remove(path) || !QFile::exists(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
}

} // namespace

class TestLayoutChangeWatch : public QObject {
    Q_OBJECT

private slots:
    void a_new_entry_of_a_folder()
    {
        QTemporaryDir folder;
        LayoutChangeWatch watch(LayoutChangeSources{{folder.path()}, false}, 20);
        QVERIFY(watch.watching());
        QSignalSpy changed(&watch, &LayoutChangeWatch::changed);
        write(folder.filePath(QStringLiteral("New Shortcut.desktop")), "x");
        QVERIFY(changed.wait(5000));
        // A burst of five comes out as one signal.
        for (int i = 0; i < 5; ++i)
            replace(folder.filePath(QStringLiteral("layout.rc")), QByteArray::number(i));
        QTRY_COMPARE(changed.count(), 2);
        QTest::qWait(100);
        QCOMPARE(changed.count(), 2);
    }

    void a_file_replaced_again_and_again()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("simulated_desktop.json"));
        write(file, "{}");
        LayoutChangeWatch watch(LayoutChangeSources{{file}, false}, 20);
        QSignalSpy changed(&watch, &LayoutChangeWatch::changed);
        for (int round = 1; round <= 3; ++round) {
            replace(file, QByteArray::number(round));
            QTRY_COMPARE(changed.count(), round);
            QTest::qWait(50);  // the next round is a burst of its own
        }
    }

    void nothing_to_watch()
    {
        LayoutChangeWatch none(LayoutChangeSources{}, 20);
        QVERIFY(!none.watching());
        LayoutChangeWatch missing(LayoutChangeSources{{QStringLiteral("/nonexistent/tavrino-test")}, false}, 20);
        QVERIFY(!missing.watching());
    }
};

QTEST_GUILESS_MAIN(TestLayoutChangeWatch)
#include "tst_layout_change_watch.moc"
