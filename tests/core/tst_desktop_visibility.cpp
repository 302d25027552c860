/*
 * Drives the desktop icon visibility manager against an emulated shell, so no real desktop is
 * touched. A test builds a desktop, lets the manager hide, show, toggle or query, and then
 * compares up to four things: the returned value, the messages given to the callback, the lines in
 * the application log and the calls that reached the shell. The callback messages gather in one
 * list that is emptied before each test function and each data row. Faults and vanished windows
 * are switched on after the manager is built, so it starts with working window handles.
 */
#include <QtTest>

#include "core/engine/desktop_visibility.h"
#include "support/instrumented_shell.h"
#include "support/recording_log.h"

using namespace tavrino;
using platform::DesktopLayout;

namespace {

// Builds a desktop without icons of its own. The layout decides which window holds the desktop
// view, and the flag is the visibility the shell starts with.
platform::DesktopModel desktop_with(DesktopLayout layout, bool visible = true)
{
    platform::DesktopModel desktop;
    desktop.layout = layout;
    desktop.icons_visible = visible;
    return desktop;
}

} // namespace

class TestDesktopVisibility : public QObject {
    Q_OBJECT

    QStringList messages_;
    // The returned callback appends to messages_ through the captured this pointer, so messages
    // from several calls pile up until a test clears the list.
    DesktopVisibilityManager::LogCallback log()
    {
        return [this](const QString& message) { messages_ << message; };
    }

private slots:
    void init() { messages_.clear(); }

    void hide_show_and_toggle()
    {
        test::InstrumentedShell shell(desktop_with(DesktopLayout::Progman));
        test::ScopedRecordingLog app_log;
        DesktopVisibilityManager manager(shell);
        QCOMPARE(manager.get_current_visibility_state(), std::optional<bool>(true));

        // Asking for the state that already holds counts as success. It tells the caller, but
        // sends no window command and writes nothing to the application log.
        QVERIFY(manager.show_icons(log()));
        QCOMPARE(messages_, QStringList{"ℹ Desktop icons are already visible."});
        QVERIFY(app_log.lines().isEmpty());

        messages_.clear();
        QVERIFY(manager.hide_icons(log()));
        QCOMPARE(messages_, QStringList{"✓ Desktop icons hidden successfully."});
        QCOMPARE(app_log.lines(), QStringList{"Desktop icons hidden"});
        QCOMPARE(manager.get_current_visibility_state(), std::optional<bool>(false));
        QVERIFY(!shell.desktop().icons_visible);  // kept with the desktop for the next run

        messages_.clear();
        QVERIFY(manager.hide_icons(log()));
        QCOMPARE(messages_, QStringList{"ℹ Desktop icons are already hidden."});

        messages_.clear();
        // The icons are hidden at this point, so the first toggle shows them and the second hides
        // them again.
        QVERIFY(manager.toggle_icon_visibility(log()));
        QVERIFY(manager.toggle_icon_visibility(log()));
        QCOMPARE(messages_, (QStringList{"✓ Desktop icons shown successfully.", "✓ Desktop icons hidden successfully."}));
        // This third toggle shows the icons. With the one effective hide above that makes four
        // ShowWindow calls, the four compared at the end; the repeated show and hide added none.
        QVERIFY(manager.toggle_icon_visibility());  // without a callback the log lines still come
        QCOMPARE(app_log.lines().last(), QStringLiteral("Desktop icons shown"));
        QCOMPARE(manager.get_current_visibility_state(), std::optional<bool>(true));
        // The shell would accept other commands too (SW_MINIMIZE, SW_SHOWNA...): these are the ones that do it.
        QCOMPARE(shell.calls(), (std::vector<std::string>{"ShowWindow(SHELLDLL_DefView, SW_HIDE)",
                                                          "ShowWindow(SHELLDLL_DefView, SW_SHOW)",
                                                          "ShowWindow(SHELLDLL_DefView, SW_HIDE)",
                                                          "ShowWindow(SHELLDLL_DefView, SW_SHOW)"}));
    }

    void desktop_view_outside_the_program_manager()
    {
        test::InstrumentedShell shell(desktop_with(DesktopLayout::WorkerW));
        DesktopVisibilityManager manager(shell);
        // With the view under a WorkerW window the manager does not find it, and a view that is
        // not found is reported as not visible, although this desktop was built with visible
        // icons. Hiding then succeeds with nothing to do, while showing fails because it needs the
        // window.
        QCOMPARE(manager.get_current_visibility_state(), std::optional<bool>(false));
        QVERIFY(manager.hide_icons(log()));
        QVERIFY(!manager.show_icons(log()));
        QCOMPARE(messages_, (QStringList{"ℹ Desktop icons are already hidden.",
                                         "✗ Unable to locate the desktop view window."}));
    }

    void without_the_program_manager_window()
    {
        // Explorer between two states: its program manager window cannot be found.
        class VanishingProgman : public platform::EmulatedShell {
        public:
            using EmulatedShell::EmulatedShell;
            bool gone = false;
            // Returns the null handle for "Progman" alone, and only once gone is set. Lookups of
            // other names still reach the emulated shell.
            platform::WindowHandle find_window(const std::u16string& name) override
            {
                return gone && name == u"Progman" ? 0 : EmulatedShell::find_window(name);
            }
        };
        VanishingProgman shell(desktop_with(DesktopLayout::Progman));
        DesktopVisibilityManager manager(shell);
        test::ScopedRecordingLog app_log;
        // Set after construction, so the manager has already found the desktop view by the time
        // the program manager window disappears.
        shell.gone = true;

        // Toggling needs the program manager window and gives up without it. Hiding and showing
        // further down get by with the view handle alone.
        QVERIFY(!manager.toggle_icon_visibility(log()));
        QCOMPARE(messages_, QStringList{"✗ Unable to locate the desktop window."});
        QCOMPARE(app_log.lines(), QStringList{"Unable to locate the desktop window."});

        messages_.clear();
        QVERIFY(manager.hide_icons(log()));  // the view found before is still used
        QVERIFY(manager.show_icons(log()));
        QCOMPARE(messages_, (QStringList{"✓ Desktop icons hidden successfully.", "✓ Desktop icons shown successfully."}));
        // The program manager handle has been reset to null while the view handle was kept, so the
        // two are not cleared together.
        QCOMPARE(manager.hwnd_progman(), platform::WindowHandle(0));
    }

    void failures_are_reported_not_thrown_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("message");  // to the callback; empty: none
        QTest::addColumn<QString>("logged");   // start of the application-log line
        QTest::newRow("hide: ShowWindow fails") << "show_window" << "hide" << false
                                                << "✗ Error hiding desktop icons: simulated failure of show_window"
                                                << "Error hiding desktop icons: ";
        // When visibility cannot be read, the toggle goes on and hides the icons, so the call
        // still returns true. The failed test shows up in the application log alone.
        QTest::newRow("toggle: visibility test fails") << "is_window_visible" << "toggle" << true
                                                       << "✓ Desktop icons hidden successfully."
                                                       << "Error checking icon visibility: ";
        // A failed lookup keeps the handles found earlier, so the state can still be read and the
        // call succeeds. The next row shows the same for a plain query, which has no callback to
        // report to.
        QTest::newRow("show: lookup fails") << "find_window" << "show" << true << "ℹ Desktop icons are already visible."
                                            << "Error updating window handles: ";
        QTest::newRow("query: lookup fails") << "find_window" << "query" << true << "" << "Error updating window handles: ";
    }

    void failures_are_reported_not_thrown()
    {
        QFETCH(QString, call);
        QFETCH(QString, operation);
        QFETCH(bool, result);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        test::InstrumentedShell shell(desktop_with(DesktopLayout::Progman));
        DesktopVisibilityManager manager(shell);
        test::ScopedRecordingLog app_log;
        test::ShellFaults faults;
        // The manager exists before the faults are set, so its construction is not disturbed and
        // just the call under test meets the failure.
        faults.throwing_calls = {call.toStdString()};
        shell.set_faults(faults);
        bool outcome = false;
        if (operation == "hide")
            outcome = manager.hide_icons(log());
        else if (operation == "show")
            outcome = manager.show_icons(log());
        else if (operation == "toggle")
            outcome = manager.toggle_icon_visibility(log());
        else
            outcome = manager.get_current_visibility_state().value_or(false);
        // For the query an empty state was turned into false, so the expected true also proves
        // that a state was there.
        QCOMPARE(outcome, result);
        QCOMPARE(messages_, message.isEmpty() ? QStringList{} : QStringList{message});
        QVERIFY(!app_log.lines().isEmpty());
        // Just the start of the first line is compared. The failure text follows it, and a call
        // that goes on after the failure, such as the toggle, can log its own success line later.
        QVERIFY2(app_log.lines().first().startsWith(logged), qPrintable(app_log.lines().first()));
    }

    void restarted_shell_is_found_again()
    {
        test::InstrumentedShell shell(desktop_with(DesktopLayout::Progman));
        DesktopVisibilityManager manager(shell);
        // After the restart the handles found at construction are out of date. Hiding has to look
        // the view up again, and the handle it ends with must be the one the shell has now.
        shell.restart_shell();
        QVERIFY(manager.hide_icons(log()));
        QCOMPARE(manager.hwnd_shelldll(), shell.desktop_view_handle());
        QCOMPARE(messages_, QStringList{"✓ Desktop icons hidden successfully."});
    }
};

QTEST_GUILESS_MAIN(TestDesktopVisibility)
#include "tst_desktop_visibility.moc"
