// The splash picture kept between starts: read back when nothing it shows has
// changed, painted anew when something has or the kept file is damaged.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "core/settings/config.h"
#include "ui/about/splash_canvas_cache.h"
#include "ui/about/splash_screen.h"

using namespace tavrino;

namespace {

// Six by four gives 24 pixels. The unequal sides mean that swapped width and height would show up
// in the tests.
constexpr QSize SIZE(6, 4);
// Bytes in front of the pixels of a kept file. With 4 bytes a pixel the whole file is 24 + 6 * 4 *
// 4 = 120 bytes long.
constexpr qint64 HEADER = 24;

// Uses the premultiplied format that the splash test compares in, so a picture read back can be
// compared with == and needs no conversion.
QImage filled(QColor colour)
{
    QImage image(SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The pattern decides what counts as a kept picture; notes.raw, put in the same directory by a
// test below, does not match.
QStringList kept_files(const QString& directory)
{
    return QDir(directory).entryList({QStringLiteral("splash-*.raw")}, QDir::Files);
}

} // namespace

class TestSplashScreen : public QObject {
    Q_OBJECT

private slots:
    void a_kept_picture_is_read_instead_of_painted()
    {
        QTemporaryDir directory;
        int painted = 0;
        // The half-transparent colour makes the round trip cover the alpha channel too, which an
        // opaque one would leave untested.
        const auto render = [&] { ++painted; return filled(QColor(10, 20, 30, 128)); };
        const QImage first = cached_canvas(directory.path(), "k1", SIZE, render);
        const QImage second = cached_canvas(directory.path(), "k1", SIZE, render);
        // One painting for two calls shows that the second picture came from the file.
        QCOMPARE(painted, 1);
        QCOMPARE(second, first);
        QCOMPARE(QFileInfo(canvas_cache_file(directory.path(), "k1")).size(), HEADER + 6 * 4 * 4);
    }

    void a_damaged_file_is_painted_anew_data()
    {
        QTest::addColumn<QByteArray>("damage");  // what the kept file is turned into
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("cut");
        QTest::newRow("other magic") << QByteArray("x");
        QTest::newRow("other size") << QByteArray("size");
        QTest::newRow("one byte more") << QByteArray("long");
    }

    void a_damaged_file_is_painted_anew()
    {
        QFETCH(QByteArray, damage);
        QTemporaryDir directory;
        // Asks the cache for the path, so the test damages the very file that the next call with
        // this key looks up.
        const QString path = canvas_cache_file(directory.path(), "k");
        cached_canvas(directory.path(), "k", SIZE, [] { return filled(Qt::red); });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (damage == "cut")
            bytes.chop(1);
        else if (damage == "x")
            bytes[0] = 'X';
        else if (damage == "size")
            bytes[16] = 7;  // seven pixels wide, with the same number of bytes
        else if (damage == "long")
            bytes.append('\0');
        else
            bytes.clear();
        // The old content has to go before writing, or the shortened and emptied variants would
        // keep their old tail.
        file.resize(0);
        file.write(bytes);
        file.close();

        int painted = 0;
        const QImage image = cached_canvas(directory.path(), "k", SIZE, [&] { ++painted; return filled(Qt::blue); });
        QCOMPARE(painted, 1);
        // Blue can only come from the new painting, since the damaged file held red.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
        // Written anew: the next start reads it.
        const QImage again = cached_canvas(directory.path(), "k", SIZE, [&] { ++painted; return filled(Qt::green); });
        // Still 1: the green painter did not run. Pixel (5, 3) is the last of the 6 by 4 picture,
        // so the check reaches the end of the data.
        QCOMPARE(painted, 1);
        QCOMPARE(again.pixelColor(5, 3), QColor(Qt::blue));
    }

    void another_key_replaces_the_kept_picture()
    {
        QTemporaryDir directory;
        cached_canvas(directory.path(), "old", SIZE, [] { return filled(Qt::red); });
        QFile unrelated(directory.filePath(QStringLiteral("notes.raw")));
        QVERIFY(unrelated.open(QIODevice::WriteOnly));
        unrelated.close();
        cached_canvas(directory.path(), "new", SIZE, [] { return filled(Qt::blue); });
        // Comparing the full list proves both halves: the file for "old" is gone and the one for
        // "new" is there.
        QCOMPARE(kept_files(directory.path()), QStringList{QFileInfo(canvas_cache_file(directory.path(), "new")).fileName()});
        QVERIFY(unrelated.exists());
    }

    void without_a_usable_directory_the_picture_is_painted()
    {
        QTemporaryDir directory;
        // A regular file stands where a parent directory would be needed, so no directory can be
        // created below it.
        const QString blocked = directory.filePath(QStringLiteral("a-file"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const QString& place : {QString(), blocked + QStringLiteral("/cache")}) {
            int painted = 0;
            const auto render = [&] { ++painted; return filled(Qt::red); };
            cached_canvas(place, "k", SIZE, render);
            QCOMPARE(cached_canvas(place, "k", SIZE, render).pixelColor(0, 0), QColor(Qt::red));
            // Both calls painted, so nothing was kept in between, and the caller still got its
            // picture each time.
            QCOMPARE(painted, 2);
        }
    }

    void the_splash_from_the_kept_file_shows_the_painted_card()
    {
        QTemporaryDir directory;
        const QImage painted = SplashScreen::_build_canvas(resource_path(QStringLiteral("icon.png")));
        const QImage first = SplashScreen(directory.path()).pixmap().toImage();
        QCOMPARE(kept_files(directory.path()).size(), 1);
        const QImage second = SplashScreen(directory.path()).pixmap().toImage();
        // QImage's == also compares the pixel format, and a pixmap may hand back another one,
        // hence the conversion first.
        QCOMPARE(first.convertToFormat(QImage::Format_ARGB32_Premultiplied), painted);
        QCOMPARE(second.convertToFormat(QImage::Format_ARGB32_Premultiplied), painted);
    }

    void the_card_is_painted_anew_in_another_language()
    {
        const QString icon = resource_path(QStringLiteral("icon.png"));
        const QByteArray english = SplashScreen::canvas_key(icon);
        QTranslator german;
        QVERIFY(german.load(resource_path(QStringLiteral("i18n/de_DE.qm"))));
        QCoreApplication::installTranslator(&german);
        const QByteArray in_german = SplashScreen::canvas_key(icon);
        // Removed before the last key is taken: that one must equal the first, which shows that
        // the key follows the active language and nothing left over from the calls before.
        QCoreApplication::removeTranslator(&german);
        QVERIFY(in_german != english);
        QCOMPARE(SplashScreen::canvas_key(icon), english);
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splash_screen.moc"
