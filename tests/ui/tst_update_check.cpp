// The update check against a server on 127.0.0.1: the worker's outcomes,
// the dialog's states, the silent check, and ending a check that hangs.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "support/local_http_server.h"
#include "support/screenshots.h"
#include "ui/update/silent_update_check.h"
#include "ui/update/update_check_worker.h"
#include "ui/update/version_compare.h"
#include "ui/update/update_dialog.h"

using namespace tavrino;
using tavrino::test::LocalHttpServer;

namespace {

// Short enough for a test; the program waits 10 seconds.
constexpr int TEST_TIMEOUT_MS = 400;

} // namespace

// Every test talks to a local server that init() sets up anew, so request counts start at zero and
// answers added by one test do not reach the next.
class TestUpdateCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> server_;
    // Addresses the dialog asked to open. They are collected here instead of starting a browser.
    QList<QUrl> opened_;

    // Builds the settings for one check. The path picks the server's prepared answer, and the
    // local version is what that answer is compared with.
    UpdateCheckConfig config(const QString& path, const QString& local_version = QStringLiteral("1.4.2"))
    {
        UpdateCheckConfig config;
        config.version_url = server_->url(path);
        // Names under .invalid are reserved and do not resolve, so even a stray request could not
        // reach a real host.
        config.releases_url = QUrl(QStringLiteral("https://example.invalid/releases/latest"));
        config.local_version = local_version;
        config.transfer_timeout_ms = TEST_TIMEOUT_MS;
        // Captures this test object, which must outlive whatever holds the config; the tests keep
        // their dialogs local for that.
        config.open_url = [this](const QUrl& url) { opened_.append(url); };
        return config;
    }

    template <typename T>
    static T* child(QWidget& parent, const char* name)
    {
        T* found = parent.findChild<T*>(QLatin1String(name));
        // Ends the run with the missing name; a null pointer would crash at the caller without
        // saying which widget was meant.
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    // Waits until the dialog has a result: "Check Again" comes back.
    static bool wait_for_result(UpdateDialog& dialog)
    {
        // The button is enabled after failures too, so this tells that the check is over and not
        // that it succeeded. The return value is false if 5 seconds pass first.
        return QTest::qWaitFor([&] { return child<QPushButton>(dialog, "check_again_button")->isEnabled(); }, 5000);
    }

private slots:
    // The first request of a process loads the network backends, which takes
    // far longer than the short time-out of the tests under a sanitizer.
    void initTestCase()
    {
        // Needs a server of its own, because initTestCase runs once before the first init()
        // creates server_.
        LocalHttpServer warm_up;
        warm_up.answer(QStringLiteral("/"), {200, "OK", "1.0", false});
        UpdateCheckWorker worker(warm_up.url(QStringLiteral("/")), 30000);
        worker.start();
        // Waits longer than the worker's own 30 seconds, so that a slow start ends through the
        // worker's time-out and not in the middle of a request.
        QVERIFY(QTest::qWaitFor([&] { return worker.isFinished(); }, 60000));
        QCoreApplication::processEvents();
    }

    void init()
    {
        server_ = std::make_unique<LocalHttpServer>();
        opened_.clear();
        server_->answer(QStringLiteral("/newer"), {200, "OK", "1.4.10\n", false});
        // Blanks and line ends on both sides, which have to be removed before the versions can
        // compare as equal.
        server_->answer(QStringLiteral("/same"), {200, "OK", "  1.4.2 \r\n\t ", false});
        server_->answer(QStringLiteral("/older"), {200, "OK", "1.4.1", false});
        server_->answer(QStringLiteral("/markup"), {200, "OK", "<b>1</b>", false});
        server_->answer(QStringLiteral("/beta"), {200, "OK", "1.5.0-beta", false});
        server_->answer(QStringLiteral("/hang"), {200, "OK", {}, true});
        // One byte more than the 65536 allowed.
        server_->answer(QStringLiteral("/huge"), {200, "OK", QByteArray(64 * 1024 + 1, '1'), false});
        // 65531 blanks and the 5 characters of the version make exactly 65536 bytes, the largest
        // answer still accepted.
        server_->answer(QStringLiteral("/limit"), {200, "OK", QByteArray(64 * 1024 - 5, ' ') + "2.0.0", false});
        // The byte FF does not occur in UTF-8 at any place, so this answer cannot be decoded.
        server_->answer(QStringLiteral("/latin1"), {200, "OK", "1.\xFF.2", false});
        server_->answer(QStringLiteral("/cut"), {200, "OK", "1.4.\xE9", false});  // a 3-byte sequence cut off
    }
    void cleanup() { server_.reset(); }

    // Parts are compared as numbers and not as text, hence 10 after 9 and 1.02 equal to 1.2. When
    // all shared parts are equal, the version with more parts is the newer one. Anything but ASCII
    // digits separated by single dots cannot be compared.
    void compare_versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");  // -1 older, 0 equal, 1 newer, 9 not comparable
        QTest::newRow("10 after 9") << "1.4.2" << "1.4.10" << -1;
        QTest::newRow("longer is newer") << "1.4" << "1.4.0" << -1;
        QTest::newRow("older remote") << "1.5.0" << "1.4.9" << 1;
        QTest::newRow("equal") << "2.0.1" << "2.0.1" << 0;
        QTest::newRow("leading zeros equal") << "1.02" << "1.2" << 0;
        QTest::newRow("zero version") << "0.0.0" << "0.0.1" << -1;
        // These parts do not fit in 64 bits, so a comparison that turned them into integers first
        // would fail or give a wrong order.
        QTest::newRow("beyond 64 bits") << "1.99999999999999999999" << "1.100000000000000000000" << -1;
        QTest::newRow("beyond int, same length") << "3.4294967296" << "3.4294967297" << -1;
        // 13 digits against 10 and still equal: leading zeros must be dropped before the length of
        // a part can say anything about its size.
        QTest::newRow("beyond int with zeros") << "0004294967296" << "4294967296" << 0;
        QTest::newRow("suffix") << "1.5.0-beta" << "1.5.0" << 9;
        QTest::newRow("leading v") << "v1.2" << "1.2" << 9;
        QTest::newRow("empty part") << "1..2" << "1.2" << 9;
        QTest::newRow("trailing dot") << "1.2." << "1.2" << 9;
        QTest::newRow("empty") << "" << "1.0" << 9;
        QTest::newRow("sign") << "+1.0" << "1.0" << 9;
        QTest::newRow("inner blank") << "1. 2" << "1.2" << 9;
        // These characters are digits by Unicode's rules, but only 0 to 9 are accepted.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١.٢") << "1.2" << 9;
        QTest::newRow("markup") << "<b>1</b>" << "1" << 9;
    }

    void compare_versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // The namespace is needed because the test function of the same name hides the function
        // under test.
        const std::optional<int> forward = tavrino::compare_versions(a, b);
        const std::optional<int> backward = tavrino::compare_versions(b, a);
        if (order == 9) {
            // One part that cannot be read makes the pair not comparable, whichever side it stands
            // on.
            QVERIFY(!forward && !backward);
            return;
        }
        QVERIFY(forward && backward);
        QCOMPARE(*forward, order);
        // Swapping the two versions must turn the sign round, so each row of the table also tests
        // the opposite case.
        QCOMPARE(*backward, -order);
    }

    void worker_outcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("text");  // the version, or a part of the failure text
        QTest::newRow("newer") << "/newer" << true << "1.4.10";
        QTest::newRow("blanks around") << "/same" << true << "1.4.2";
        // The worker does not judge the text; whether it is a version is decided later, by the
        // comparison.
        QTest::newRow("markup kept as text") << "/markup" << true << "<b>1</b>";
        QTest::newRow("64 KiB exactly") << "/limit" << true << "2.0.0";
        // No answer is registered for this path, and the server then replies with 404.
        QTest::newRow("404") << "/missing" << false << "404 Not Found";
        QTest::newRow("larger than 64 KiB") << "/huge" << false << "larger than 64 KiB";
        QTest::newRow("not UTF-8") << "/latin1" << false << "not UTF-8";
        QTest::newRow("UTF-8 cut off at the end") << "/cut" << false << "not UTF-8";
        // The time-out of 400 ms is reported as 1 second; a text rounded down would speak of 0
        // seconds.
        QTest::newRow("never answers") << "/hang" << false << "No answer from the server within 1 second";
    }

    void worker_outcomes()
    {
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        QFETCH(QString, text);
        UpdateCheckWorker worker(server_->url(path), TEST_TIMEOUT_MS);
        // The spies are connected before the start, so that even a very quick result is recorded.
        QSignalSpy finished(&worker, &UpdateCheckWorker::finished);
        QSignalSpy error(&worker, &UpdateCheckWorker::error);
        worker.start();
        QVERIFY(QTest::qWaitFor([&] { return worker.isFinished(); }, 5000));
        // Gives a report still waiting in this thread's event queue the chance to arrive before
        // the signals are counted.
        QCoreApplication::processEvents();
        // The rule for the worker: one report for each check, either a version or an error, not
        // both and not neither.
        QCOMPARE(finished.size() + error.size(), 1);
        if (succeeds) {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished[0][0].toString(), text);
        } else {
            QCOMPARE(error.size(), 1);
            QVERIFY2(error[0][0].toString().contains(text), qPrintable(error[0][0].toString()));
        }
    }

    void a_cancelled_check_reports_once()
    {
        // With a time-out of 60 seconds, an end within the 2 seconds allowed below can only come
        // from cancel().
        UpdateCheckWorker worker(server_->url(QStringLiteral("/hang")), 60000);
        QSignalSpy finished(&worker, &UpdateCheckWorker::finished);
        QSignalSpy error(&worker, &UpdateCheckWorker::error);
        worker.start();
        // Cancels only once the server has seen the request, so the test covers aborting one under
        // way and not one that has yet to begin.
        QVERIFY(QTest::qWaitFor([&] { return server_->requests() == 1; }, 5000));
        worker.cancel();
        QVERIFY(error.wait(2000));
        QCOMPARE(error[0][0].toString(), QStringLiteral("The check was cancelled."));
        QVERIFY(worker.wait(2000));
        QCoreApplication::processEvents();
        // Counted again after the thread has ended, because the aborted request must not add a
        // second report of its own.
        QCOMPARE(finished.size() + error.size(), 1);
    }

    void unreachable_server_reports_the_client_error()
    {
        QTcpServer closed;
        // Listening for a moment lets the system pick a free port, which after closing refuses
        // connections.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();  // nothing listens there any more
        UpdateCheckWorker worker(QUrl(QStringLiteral("http://127.0.0.1:%1/v").arg(port)), TEST_TIMEOUT_MS);
        QSignalSpy error(&worker, &UpdateCheckWorker::error);
        worker.start();
        QVERIFY(error.wait(5000));
        // Only asks for some text, since the wording is not fixed by this test.
        QVERIFY(!error[0][0].toString().isEmpty());
    }

    void dialog_outcomes_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("download_shown");
        QTest::newRow("newer") << "1.4.2" << "/newer" << "1.4.10" << "🔔 A new version is available!" << "#4CAF50" << true;
        // An installed version of 0.0.0 is lower than the published one, so the download is
        // offered.
        QTest::newRow("no version file") << "0.0.0" << "/older" << "1.4.1" << "🔔 A new version is available!"
                                         << "#4CAF50" << true;
        QTest::newRow("same") << "1.4.2" << "/same" << "1.4.2" << "✔ You are using the latest version." << "#4CAF50"
                              << false;
        QTest::newRow("pre-release") << "1.5.0" << "/older" << "1.4.1" << "You are using a pre-release version."
                                     << "#aaa" << false;
        // The published text is still shown as the latest version, though it cannot be compared
        // and no download is offered.
        QTest::newRow("beta") << "1.4.2" << "/beta" << "1.5.0-beta" << "✗ Could not parse version numbers."
                              << "#e57373" << false;
        QTest::newRow("markup") << "1.4.2" << "/markup" << "<b>1</b>" << "✗ Could not parse version numbers."
                                << "#e57373" << false;
        // Only the beginning of the message is given; the reason that follows it is checked in
        // worker_outcomes.
        QTest::newRow("404") << "1.4.2" << "/missing" << "Unknown" << "✗ Could not check for updates:\n" << "#e57373"
                             << false;
    }

    void dialog_outcomes()
    {
        QFETCH(QString, local);
        QFETCH(QString, path);
        QFETCH(QString, latest);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(bool, download_shown);
        // No start call follows: the dialog begins its check when it is constructed, so the lines
        // below already find it busy.
        UpdateDialog dialog(nullptr, config(path, local));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Check for Updates"));
        QCOMPARE(child<QLabel>(dialog, "latest_version_label")->text(), QStringLiteral("Checking..."));
        QVERIFY(!child<QPushButton>(dialog, "check_again_button")->isEnabled());
        auto* busy = child<QProgressBar>(dialog, "busy_bar");
        // Asks isHidden() and not isVisible(), because the dialog itself is not shown here and its
        // children would count as invisible in any case.
        QVERIFY(!busy->isHidden());
        QCOMPARE(busy->minimum(), 0);  // the moving busy indicator
        QCOMPARE(busy->maximum(), 0);
        QVERIFY(wait_for_result(dialog));

        auto* latest_label = child<QLabel>(dialog, "latest_version_label");
        QCOMPARE(latest_label->text(), latest);
        QCOMPARE(latest_label->textFormat(), Qt::PlainText);
        auto* status_label = child<QLabel>(dialog, "status_label");
        QTextDocument shown;
        // The status is rich text. Passing it through a document gives the characters a user
        // reads, while the colour is looked up in the markup itself.
        shown.setHtml(status_label->text());
        QVERIFY2(shown.toPlainText().startsWith(status), qPrintable(shown.toPlainText()));
        QVERIFY2(status_label->text().contains(colour), qPrintable(status_label->text()));
        QCOMPARE(child<QProgressBar>(dialog, "busy_bar")->isHidden(), true);
        QCOMPARE(!child<QPushButton>(dialog, "download_button")->isHidden(), download_shown);
        QCOMPARE(child<QLabel>(dialog, "installed_version_label")->text(), local);
    }

    void failure_text_is_shown_literally()
    {
        // Puts tags and an ampersand in the reason phrase, a text that the server chooses and the
        // dialog places inside its own markup.
        server_->answer(QStringLiteral("/angle"), {500, "<i>Broken</i> & <b>gone</b>", "x", false});
        UpdateDialog dialog(nullptr, config(QStringLiteral("/angle")));
        QVERIFY(wait_for_result(dialog));
        QTextDocument shown;
        shown.setHtml(child<QLabel>(dialog, "status_label")->text());
        // The tags must come out as characters. Unescaped, they would vanish from the plain text
        // and this ending would not match.
        QVERIFY2(shown.toPlainText().endsWith(QStringLiteral("500 <i>Broken</i> & <b>gone</b>.")),
                 qPrintable(shown.toPlainText()));

        for (const char* path : {"/angle", "/newer", "/same"}) {
            // path + 1 skips the slash, so "/angle" gives the name update_dialog_angle.
            test::save_screenshots(QStringLiteral("update_dialog_") + QLatin1String(path + 1), [&] {
                auto shown_dialog = std::make_unique<UpdateDialog>(nullptr, config(QLatin1String(path)));
                // Waits here so that the picture shows the result and not the busy state.
                wait_for_result(*shown_dialog);
                return shown_dialog;
            });
        }
    }

    void download_opens_the_release_page_and_check_again_repeats()
    {
        UpdateDialog dialog(nullptr, config(QStringLiteral("/newer")));
        QVERIFY(wait_for_result(dialog));
        child<QPushButton>(dialog, "download_button")->click();
        // Comparing the whole list also shows that one click opens the page once.
        QCOMPARE(opened_, QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/releases/latest"))});

        auto* again = child<QPushButton>(dialog, "check_again_button");
        again->click();
        // Checked without letting events run in between, so the click itself has to clear the old
        // result before the new answer can arrive.
        QCOMPARE(child<QLabel>(dialog, "latest_version_label")->text(), QStringLiteral("Checking..."));
        QVERIFY(child<QLabel>(dialog, "status_label")->text().isEmpty());
        QVERIFY(child<QPushButton>(dialog, "download_button")->isHidden());
        QVERIFY(!again->isEnabled());
        QVERIFY(wait_for_result(dialog));
        // One request from the constructor and one from the button.
        QCOMPARE(server_->requests(), 2);
        QCOMPARE(child<QLabel>(dialog, "latest_version_label")->text(), QStringLiteral("1.4.10"));
    }

    void close_accepts()
    {
        UpdateDialog dialog(nullptr, config(QStringLiteral("/same")));
        QVERIFY(wait_for_result(dialog));
        child<QPushButton>(dialog, "close_button")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Quitting during a check that hangs: the request is aborted and the
    // thread waited for, well before the transfer time-out.
    void destroying_during_a_hanging_check_ends_it_at_once_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dialog") << true;
        QTest::newRow("silent check") << false;
    }

    void destroying_during_a_hanging_check_ends_it_at_once()
    {
        QFETCH(bool, dialog);
        // Turns every warning into a failure, among them the one Qt prints when a QThread is
        // destroyed while still running.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        UpdateCheckConfig slow = config(QStringLiteral("/hang"));
        // Far above the 2 seconds allowed at the end, so waiting for the time-out cannot pass for
        // a quick stop.
        slow.transfer_timeout_ms = 60000;
        // Holds either kind of check; the virtual destructor of QObject makes one reset() below
        // fit both.
        std::unique_ptr<QObject> check;
        if (dialog) {
            check = std::make_unique<UpdateDialog>(nullptr, slow);
        } else {
            auto silent = std::make_unique<SilentUpdateCheck>(slow);
            // Unlike the dialog, the silent check has to be started by its owner.
            silent->start();
            QVERIFY(silent->is_running());
            check = std::move(silent);
        }
        // Only when the request has arrived is there a transfer to abort; destroying the object
        // earlier would test less.
        QVERIFY(QTest::qWaitFor([&] { return server_->requests() == 1; }, 5000));
        QElapsedTimer timer;
        timer.start();
        // The destructor must abort the request and wait for the thread before it returns, so the
        // time measured covers both.
        check.reset();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    // An empty third column means that no signal is expected. That holds for failures, time-outs
    // and texts that are no version as well as for equal or older ones.
    void silent_check_speaks_only_of_newer_versions_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("announced");
        QTest::newRow("newer") << "1.4.2" << "/newer" << "1.4.10";
        QTest::newRow("same") << "1.4.2" << "/same" << "";
        QTest::newRow("older") << "1.5.0" << "/older" << "";
        QTest::newRow("beta") << "1.4.2" << "/beta" << "";
        QTest::newRow("markup") << "1.4.2" << "/markup" << "";
        QTest::newRow("404") << "1.4.2" << "/missing" << "";
        QTest::newRow("time-out") << "1.4.2" << "/hang" << "";
    }

    void silent_check_speaks_only_of_newer_versions()
    {
        QFETCH(QString, local);
        QFETCH(QString, path);
        QFETCH(QString, announced);
        SilentUpdateCheck check(config(path, local));
        QSignalSpy spy(&check, &SilentUpdateCheck::new_version_available);
        check.start();
        // The 400 ms time-out from config() lets even the hanging row finish well within these 5
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return !check.is_running(); }, 5000));
        QTest::qWait(20);  // the queued result
        if (announced.isEmpty()) {
            QCOMPARE(spy.size(), 0);
        } else {
            // A newer version is announced once, with the trimmed text: the server sent "1.4.10"
            // followed by a line end.
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].toString(), announced);
        }
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
