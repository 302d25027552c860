/*
 * Drives the emulated shell through Win32-like calls and, with it, the platform code that finds
 * the desktop list view and reads its icons. Each test builds its own shell, usually from a
 * DesktopModel, looks up the window handles and then sends messages or opens a ListViewSession.
 * Counters for open process handles, live memory blocks and memory violations show whether
 * everything taken was given back. Several shells attached to one desktop file act as separate
 * programs that see each other's changes.
 */
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <QtTest>

#include "platform/desktop_listview_locator.h"
#include "platform/listview_session.h"
#include "platform/shell_error.h"
#include "platform/utf16_text.h"
#include "support/instrumented_shell.h"
#include "platform/win32_constants.h"

using namespace tavrino::platform;
namespace test = tavrino::test;
namespace win32 = tavrino::win32;

namespace {

// Sets only the icons; layout and visibility keep the defaults of the model, under which the list
// view can be found.
DesktopModel desktop_with(std::initializer_list<DesktopIcon> icons)
{
    DesktopModel desktop;
    desktop.icons = icons;
    return desktop;
}

} // namespace

class TestEmulatedShell : public QObject {
    Q_OBJECT

private slots:
    void locates_the_list_view_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("found");
        // The layout travels through the data table as an int and is cast back in the test.
        QTest::newRow("under Progman") << int(DesktopLayout::Progman) << true;
        QTest::newRow("under a WorkerW") << int(DesktopLayout::WorkerW) << true;
        QTest::newRow("no desktop") << int(DesktopLayout::None) << false;
    }

    void locates_the_list_view()
    {
        QFETCH(int, layout);
        QFETCH(bool, found);
        DesktopModel desktop;
        desktop.layout = DesktopLayout(layout);
        test::InstrumentedShell shell(desktop);
        const WindowHandle list = find_desktop_listview(shell);
        // Without a desktop the search must give 0 and not throw, and the shell's own handle,
        // compared next, must be 0 as well.
        QCOMPARE(list != 0, found);
        QCOMPARE(list, shell.listview_handle());
        QCOMPARE(find_desktop_view(shell), shell.desktop_view_handle());
    }

    // In this layout Progman exists, but the view is not its child. A lookup through Progman alone
    // comes back empty, and the view is reached only by going through the top-level windows.
    void workerw_layout_needs_the_enumeration()
    {
        DesktopModel desktop;
        desktop.layout = DesktopLayout::WorkerW;
        test::InstrumentedShell shell(desktop);
        const WindowHandle progman = shell.find_window(u"Progman");
        QVERIFY(progman != 0);
        QCOMPARE(shell.find_window_ex(progman, 0, u"SHELLDLL_DefView"), WindowHandle(0));
        int visited = 0;
        // The comma expression counts the window and then returns true, which keeps the
        // enumeration going.
        shell.enum_windows([&](WindowHandle) { return ++visited, true; });
        QVERIFY(visited >= 3);
    }

    void reads_items_through_the_remote_buffer()
    {
        // The long name is read first on purpose: it fills the buffer that the short name then
        // reuses.
        const std::u16string long_name(200, u'L');
        test::InstrumentedShell shell(desktop_with({{long_name, -40, 12}, {u"Short", 7, 8}, {u"日本", 1, 2}}));
        {
            // The session holds one process handle and one remote block until it is destroyed. The
            // inner scope ends it before the counters are checked again.
            ListViewSession session(shell, find_desktop_listview(shell));
            QCOMPARE(session.item_count(), 3);
            QVERIFY(session.item_position(0) == (ItemPoint{-40, 12}));
            QCOMPARE(session.item_text(0), long_name);
            // The shorter name is read without the leftovers of the longer one.
            QCOMPARE(session.item_text(1), std::u16string(u"Short"));
            QCOMPARE(session.item_text(2), std::u16string(u"日本"));
            QCOMPARE(shell.open_process_handles(), 1);
            QCOMPARE(shell.live_blocks(), 1);
        }
        QCOMPARE(shell.open_process_handles(), 0);
        QCOMPARE(shell.live_blocks(), 0);
        QCOMPARE(shell.memory_violations(), 0);
        const auto journal = shell.journal();
        // The order matters: freeing the block needs the process handle, so the handle is closed
        // last.
        QCOMPARE(journal, (std::vector<std::string>{"free", "close process"}));
    }

    void text_is_cut_to_the_capacity()
    {
        test::InstrumentedShell shell(desktop_with({{u"abcdefgh", 0, 0}}));
        const WindowHandle list = find_desktop_listview(shell);
        // This test takes the handle and block itself, without a session, to choose the capacity
        // and the address of the text. It must therefore release both at the end.
        const ProcessHandle process = shell.open_process(win32::PROCESS_ALL_ACCESS, false, shell.shell_process_id());
        const RemoteAddress block = shell.virtual_alloc_ex(process, 0, 4096, win32::MEM_COMMIT, win32::PAGE_READWRITE);
        QVERIFY(block != 0);
        QVERIFY(block > 0xFFFFFFFFull);  // a real 64-bit address: truncation would show

        // The record goes to the start of the block and the text to offset 256, so that they do
        // not overlap. The capacity of 5 includes the final nul.
        const auto record = encode_text_request(0, block + 256, 5);
        QVERIFY(shell.write_process_memory(process, block, record.data(), record.size()));
        // Returns the number of characters copied without the nul: 5 - 1 = 4 of the eight.
        QCOMPARE(shell.send_message(list, win32::LVM_GETITEMTEXTW, 0, std::intptr_t(block)), std::intptr_t(4));
        // Twelve bytes are six code units: the four letters, the nul and one more, so decoding has
        // to stop at the nul and not at the end of the array.
        std::uint8_t text[12] = {};
        QVERIFY(shell.read_process_memory(process, block + 256, text, sizeof text));
        QCOMPARE(decode_utf16le_until_nul(text, sizeof text), std::u16string(u"abcd"));

        // A text area outside the block is refused, not written.
        const auto stray = encode_text_request(0, block + 4096 - 2, 512);
        // The record itself lies inside the block, so this write succeeds. Only the text area it
        // names, starting 2 bytes before the end, runs out of the block.
        QVERIFY(shell.write_process_memory(process, block, stray.data(), stray.size()));
        QCOMPARE(shell.send_message(list, win32::LVM_GETITEMTEXTW, 0, std::intptr_t(block)), std::intptr_t(0));
        QCOMPARE(shell.memory_violations(), 1);

        // MEM_RELEASE frees a whole allocation and requires a size of 0.
        QVERIFY(shell.virtual_free_ex(process, block, 0, win32::MEM_RELEASE));
        QVERIFY(shell.close_handle(process));
    }

    void memory_access_is_bounds_checked()
    {
        test::InstrumentedShell shell;
        const ProcessHandle process = shell.open_process(win32::PROCESS_ALL_ACCESS, false, shell.shell_process_id());
        const RemoteAddress block = shell.virtual_alloc_ex(process, 0, 4096, win32::MEM_COMMIT, win32::PAGE_READWRITE);
        // The first byte starts as 1, so the check for zeros proves that the read filled the array
        // and that new memory is zeroed.
        std::uint8_t bytes[16] = {1};
        // 4080 + 16 = 4096 ends exactly at the end of the block; from 4081 the same read would
        // need one byte more and is refused as a whole.
        QVERIFY(shell.read_process_memory(process, block + 4080, bytes, 16));
        QVERIFY(std::all_of(std::begin(bytes), std::end(bytes), [](std::uint8_t b) { return b == 0; }));
        QVERIFY(!shell.read_process_memory(process, block + 4081, bytes, 16));
        QCOMPARE(shell.get_last_error(), win32::ERROR_PARTIAL_COPY);
        // One byte before the block is out of bounds too.
        QVERIFY(!shell.write_process_memory(process, block - 1, bytes, 1));
        // A handle that was never given out fails with its own error, distinct from a bad address.
        QVERIFY(!shell.read_process_memory(process + 4, block, bytes, 1));
        QCOMPARE(shell.get_last_error(), win32::ERROR_INVALID_HANDLE);
        // Only the start address of a block can be released. The refused call leaves the block
        // alive, so the next one succeeds.
        QVERIFY(!shell.virtual_free_ex(process, block + 8, 0, win32::MEM_RELEASE));
        QVERIFY(shell.virtual_free_ex(process, block, 0, win32::MEM_RELEASE));
        QVERIFY(!shell.read_process_memory(process, block, bytes, 1));  // freed
        QVERIFY(shell.close_handle(process));
        // A handle closes once; the second attempt reports failure.
        QVERIFY(!shell.close_handle(process));
    }

    void session_failures_release_what_was_taken_data()
    {
        QTest::addColumn<bool>("deny_open");
        QTest::addColumn<bool>("fail_allocation");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<quint32>("error");
        // Each row breaks a different step of opening a session and expects the Win32 code of that
        // step in the ShellError.
        QTest::newRow("open refused") << true << false << false << win32::ERROR_ACCESS_DENIED;
        QTest::newRow("allocation fails") << false << true << false << win32::ERROR_NOT_ENOUGH_MEMORY;
        QTest::newRow("shell restarted") << false << false << true << win32::ERROR_INVALID_WINDOW_HANDLE;
    }

    void session_failures_release_what_was_taken()
    {
        QFETCH(bool, deny_open);
        QFETCH(bool, fail_allocation);
        QFETCH(bool, restart);
        QFETCH(quint32, error);
        test::InstrumentedShell shell(desktop_with({{u"A", 1, 1}}));
        // The handle is looked up before the fault is set, so in the restart row it belongs to a
        // window that is gone.
        const WindowHandle list = find_desktop_listview(shell);
        test::ShellFaults faults;
        faults.deny_open_process = deny_open;
        faults.fail_allocation = fail_allocation;
        shell.set_faults(faults);
        if (restart)
            shell.restart_shell();
        try {
            // When a constructor throws, the destructor of that object does not run. The counters
            // below therefore show that a session which fails halfway, as with a handle open but
            // no memory, cleans up by itself.
            ListViewSession session(shell, list);
            QFAIL("the session should not open");
        } catch (const ShellError& failure) {
            QCOMPARE(failure.code(), error);
            QVERIFY(!std::string(failure.what()).empty());
        }
        QCOMPARE(shell.open_process_handles(), 0);
        QCOMPARE(shell.live_blocks(), 0);
    }

    void read_failure_mid_session_releases()
    {
        test::InstrumentedShell shell(desktop_with({{u"A", 1, 1}, {u"B", 2, 2}}));
        test::ShellFaults faults;
        // The first three reads succeed and the fourth, the name of B, fails.
        faults.reads_before_failure = 3;  // position and name of A, position of B
        shell.set_faults(faults);
        {
            ListViewSession session(shell, find_desktop_listview(shell));
            session.item_position(0);
            session.item_text(0);
            session.item_position(1);
            QVERIFY_THROWS_EXCEPTION(ShellError, session.item_text(1));
            QCOMPARE(shell.live_blocks(), 1);  // the owner decides when to release
        }
        QCOMPARE(shell.live_blocks(), 0);
        QCOMPARE(shell.open_process_handles(), 0);
    }

    void set_position_decodes_the_packing()
    {
        test::InstrumentedShell shell(desktop_with({{u"A", 0, 0}}));
        const WindowHandle list = find_desktop_listview(shell);
        // The message carries x in the low and y in the high 16 bits: -10 is 0xFFF6 and 20 is
        // 0x0014, together 0x0014FFF6. Reading x back without its sign would give 65526.
        shell.send_message(list, win32::LVM_SETITEMPOSITION, 0, pack_item_position(-10, 20));
        QCOMPARE(shell.desktop().icons[0].x, -10);
        QCOMPARE(shell.desktop().icons[0].y, 20);
    }

    void desktop_persists_between_runs()
    {
        QTemporaryDir directory;
        const std::string path = directory.filePath(QStringLiteral("desk.json")).toStdString();
        // The second name ends in half a surrogate pair, which has no UTF-8 form. It checks that
        // the file keeps names by their UTF-16 units.
        const DesktopModel fallback = desktop_with({{u"Recycle Bin", 20, 2}, {u"Ré\xD800", 30, 40}});
        {
            test::InstrumentedShell first;
            std::string error;
            // The file does not exist yet, so the shell starts from the fallback and writes it
            // out; the observer below, with an empty fallback, already finds the icons there.
            QVERIFY2(first.attach_storage(path, fallback, &error), error.c_str());
            const WindowHandle list = find_desktop_listview(first);
            // While redrawing is off, moves stay inside this shell. Turning it on again is what
            // brings them to the file.
            first.send_message(list, win32::WM_SETREDRAW, 0, 0);
            first.send_message(list, win32::LVM_SETITEMPOSITION, 0, pack_item_position(500, 600));
            test::InstrumentedShell observer;
            QVERIFY(observer.attach_storage(path, {}, &error));
            QCOMPARE(observer.desktop().icons[0].x, 20);  // not painted yet
            first.send_message(list, win32::WM_SETREDRAW, 1, 0);
        }
        test::InstrumentedShell second;
        std::string error;
        // The fallback is empty, so the icons can only come from the file.
        QVERIFY(second.attach_storage(path, {}, &error));
        const DesktopModel loaded = second.desktop();
        QCOMPARE(loaded.icons.size(), std::size_t(2));
        QCOMPARE(loaded.icons[0].x, 500);
        QCOMPARE(loaded.icons[0].y, 600);
        QVERIFY(loaded.icons[1].name == std::u16string(u"Ré\xD800"));  // unpaired surrogate kept

        // Another program changes the file: the running shell picks it up.
        DesktopModel edited = loaded;
        edited.icons[1].x = 77;
        QVERIFY(save_desktop_file(path, edited, &error));
        const auto written = std::filesystem::last_write_time(path);
        // Moves the write time a second ahead, so that the edit cannot share a time stamp with the
        // save before it when both fall within the resolution of the file system clock.
        std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
        QCOMPARE(second.send_message(find_desktop_listview(second), win32::LVM_GETITEMCOUNT, 0, 0), std::intptr_t(2));
        QCOMPARE(second.desktop().icons[1].x, 77);
    }

    void a_restart_in_another_program_is_seen_and_the_list_view_found_again()
    {
        QTemporaryDir directory;
        const std::string path = directory.filePath(QStringLiteral("desk.json")).toStdString();
        test::InstrumentedShell running;  // the program
        test::InstrumentedShell tool;     // another process sharing the desktop file
        std::string error;
        // The first shell creates the file and the second loads it, so both start with the same
        // desktop and window handles.
        QVERIFY2(running.attach_storage(path, desktop_with({{u"A", 1, 2}}), &error), error.c_str());
        QVERIFY(tool.attach_storage(path, {}, &error));
        const WindowHandle held = find_desktop_listview(running);
        QCOMPARE(running.get_class_name(held), std::u16string(u"SysListView32"));
        // While the window lives, the held handle is kept and nothing counts as found again.
        QCOMPARE(refresh_desktop_listview(running, held).found_again, false);

        tool.restart_shell();
        // As above, a later write time makes the restart visible even right after the first save.
        const auto written = std::filesystem::last_write_time(path);
        std::filesystem::last_write_time(path, written + std::chrono::seconds(1));

        QVERIFY(running.get_class_name(held).empty());  // the old window is gone
        QCOMPARE(running.get_last_error(), std::uint32_t(win32::ERROR_INVALID_WINDOW_HANDLE));
        const ListViewLookup lookup = refresh_desktop_listview(running, held);
        QVERIFY(lookup.found_again);
        QVERIFY(lookup.handle != held);
        // Both programs must agree on the new handle, since it comes from the shared file.
        QCOMPARE(lookup.handle, tool.listview_handle());
        ListViewSession session(running, lookup.handle);  // the new shell process opens
        QCOMPARE(session.item_count(), 1);

        // A later start of the program reads the restarted shell from the file.
        test::InstrumentedShell later;
        QVERIFY(later.attach_storage(path, {}, &error));
        QCOMPARE(later.listview_handle(), tool.listview_handle());
    }

    void refresh_keeps_the_held_handle_without_a_desktop()
    {
        test::InstrumentedShell shell;
        const WindowHandle held = find_desktop_listview(shell);
        // With no list view left to find, the lookup returns the held handle unchanged and not 0;
        // found_again tells the caller that nothing new was found.
        shell.set_layout(DesktopLayout::None);  // the shell is gone and has not come back
        const ListViewLookup lookup = refresh_desktop_listview(shell, held);
        QCOMPARE(lookup.handle, held);
        QVERIFY(!lookup.found_again);
        QVERIFY(shell.get_class_name(0).empty());
    }

    void desktop_file_entries_are_checked_data()
    {
        QTest::addColumn<QByteArray>("icon");  // one entry of "icons"
        QTest::addColumn<QString>("error");    // empty: the file loads
        // Both ends of the range are still valid, which pins the limits exactly.
        QTest::newRow("int32 limits") << QByteArray(R"({"name": "A", "x": -2147483648, "y": 2147483647})") << "";
        // A whole number, but far outside the range; the message shows the value that was read.
        QTest::newRow("huge float") << QByteArray(R"({"name": "A", "x": 1e10, "y": 0})")
                                    << "icon 0: x is 10000000000.0, not a whole number from -2147483648 to 2147483647";
        QTest::newRow("fraction") << QByteArray(R"({"name": "A", "x": 0, "y": 1.5})")
                                  << "icon 0: y is 1.5, not a whole number from -2147483648 to 2147483647";
        // This is -2^32, whose low 32 bits are all zero: a plain narrowing would load it as 0
        // without a sign of trouble.
        QTest::newRow("below int32") << QByteArray(R"({"name": "A", "x": -4294967296, "y": 0})")
                                     << "icon 0: x is -4294967296, not a whole number from -2147483648 to 2147483647";
        // One past the largest value; narrowed to 32 bits it would wrap round to -2147483648.
        QTest::newRow("above int32") << QByteArray(R"({"name": "A", "x": 0, "y": 2147483648})")
                                     << "icon 0: y is 2147483648, not a whole number from -2147483648 to 2147483647";
        // One past the largest code unit; cut to 16 bits it would become 0.
        QTest::newRow("code unit past 16 bits") << QByteArray(R"({"name_utf16": [65, 65536], "x": 0, "y": 0})")
                                                << "icon 0: a UTF-16 code unit is 65536, not a whole number from 0 to 65535";
    }

    void desktop_file_entries_are_checked()
    {
        QFETCH(QByteArray, icon);
        QFETCH(QString, error);
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("desk.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Everything around the entry is valid, so an error can only come from the icon.
        file.write(R"({"layout": "progman", "icons_visible": true, "icons": [)" + icon + "]}");
        // Closing flushes the text to disk before the loader opens the file by its path.
        file.close();
        std::string message;
        const auto desktop = load_desktop_file(path.toStdString(), &message);
        if (error.isEmpty()) {
            QVERIFY2(desktop, message.c_str());
            // Only the row with the int32 limits loads, so its values are written out here.
            // Another valid row would need columns of its own for them.
            QCOMPARE(desktop->icons[0].x, INT32_MIN);
            QCOMPARE(desktop->icons[0].y, INT32_MAX);
        } else {
            QVERIFY(!desktop);
            // The message begins with the path of the file, then names the entry by its index and
            // the field.
            QCOMPARE(QString::fromStdString(message), path + QStringLiteral(": ") + error);
        }
    }

    void visibility_follows_show_window()
    {
        test::InstrumentedShell shell;
        const WindowHandle view = find_desktop_view(shell);
        const WindowHandle list = find_desktop_listview(shell);
        QVERIFY(shell.is_window_visible(list));
        // The call goes to the view, the parent of the list, and the model's icons_visible flag
        // has to follow it both ways.
        shell.show_window(view, win32::SW_HIDE);
        QVERIFY(!shell.is_window_visible(view));
        QVERIFY(!shell.is_window_visible(list));  // hidden with its parent
        QVERIFY(!shell.desktop().icons_visible);
        shell.show_window(view, win32::SW_SHOW);
        QVERIFY(shell.is_window_visible(list));
    }

    // Mutex names are shared between shells, as between processes. Creating an existing one still
    // gives a valid handle, so only the last error tells the two cases apart.
    void named_mutex_reports_an_existing_one()
    {
        test::InstrumentedShell first, second;
        const MutexHandle held = first.create_mutex(false, u"Global\\Test_Mutex");
        QVERIFY(held != 0);
        QCOMPARE(first.get_last_error(), win32::ERROR_SUCCESS);
        const MutexHandle again = second.create_mutex(false, u"Global\\Test_Mutex");
        QVERIFY(again != 0);
        QCOMPARE(second.get_last_error(), win32::ERROR_ALREADY_EXISTS);
        QVERIFY(second.close_handle(again));
        QVERIFY(first.close_handle(held));
        // Both handles are closed by now, so the name is free and this creation counts as the
        // first again.
        second.create_mutex(false, u"Global\\Test_Mutex");
        QCOMPARE(second.get_last_error(), win32::ERROR_SUCCESS);
    }

    void virtual_screen_metrics()
    {
        // The rectangle is x, y, width and height: with a second screen to the left it runs from
        // -1280 to -1280 + 3200 = 1920. The negative start must come through with its sign.
        test::InstrumentedShell shell({}, ScreenRect{-1280, 0, 3200, 1080});
        QCOMPARE(shell.get_system_metrics(win32::SM_XVIRTUALSCREEN), -1280);
        QCOMPARE(shell.get_system_metrics(win32::SM_YVIRTUALSCREEN), 0);
        QCOMPARE(shell.get_system_metrics(win32::SM_CXVIRTUALSCREEN), 3200);
        QCOMPARE(shell.get_system_metrics(win32::SM_CYVIRTUALSCREEN), 1080);
    }
};

// The desktop is emulated, so no window system and only a core application are needed.
QTEST_GUILESS_MAIN(TestEmulatedShell)
#include "tst_emulated_shell.moc"
