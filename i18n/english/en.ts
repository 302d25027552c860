<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>BackupComparator</name>
        <message numerus="yes">
            <source>Icon(s) Added: %n</source>
            <translation>
                <numerusform>Icon Added: %n</numerusform>
                <numerusform>Icons Added: %n</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Icon(s) Removed: %n</source>
            <translation>
                <numerusform>Icon Removed: %n</numerusform>
                <numerusform>Icons Removed: %n</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Icon(s) Moved: %n</source>
            <translation>
                <numerusform>Icon Moved: %n</numerusform>
                <numerusform>Icons Moved: %n</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Icon(s) Unchanged: %n</source>
            <translation>
                <numerusform>Icon Unchanged: %n</numerusform>
                <numerusform>Icons Unchanged: %n</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupManagerWindow</name>
        <message numerus="yes">
            <source>%n icon(s) will be moved</source>
            <translation>
                <numerusform>%n icon will be moved</numerusform>
                <numerusform>%n icons will be moved</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n icon(s) already in place</source>
            <translation>
                <numerusform>%n icon already in place</numerusform>
                <numerusform>%n icons already in place</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n icon(s) not on desktop</source>
            <translation>
                <numerusform>%n icon not on desktop</numerusform>
                <numerusform>%n icons not on desktop</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CLI</name>
        <message numerus="yes">
            <source>%n to move, </source>
            <translation>
                <numerusform>%n to move, </numerusform>
                <numerusform>%n to move, </numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n already in place, </source>
            <translation>
                <numerusform>%n already in place, </numerusform>
                <numerusform>%n already in place, </numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n missing; nothing was changed.</source>
            <translation>
                <numerusform>%n missing; nothing was changed.</numerusform>
                <numerusform>%n missing; nothing was changed.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DisplayConfiguration</name>
        <message numerus="yes">
            <source>%n screen(s): %1</source>
            <translation>
                <numerusform>%n screen: %1</numerusform>
                <numerusform>%n screens: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>IconLayoutManager</name>
        <message numerus="yes">
            <source>✓ Successfully deleted %n backup file(s).</source>
            <translation>
                <numerusform>✓ Successfully deleted %n backup file.</numerusform>
                <numerusform>✓ Successfully deleted %n backup files.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>✗ Failed to delete %n backup file(s).</source>
            <translation>
                <numerusform>✗ Failed to delete %n backup file.</numerusform>
                <numerusform>✗ Failed to delete %n backup files.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
            <translation>
                <numerusform>Cleanup skipped: Current count (%n) is within the limit (%1).</numerusform>
                <numerusform>Cleanup skipped: Current count (%n) is within the limit (%1).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
            <translation>
                <numerusform>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file.</numerusform>
                <numerusform>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest files.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Cleanup complete. Total deleted: %n file(s).</source>
            <translation>
                <numerusform>Cleanup complete. Total deleted: %n file.</numerusform>
                <numerusform>Cleanup complete. Total deleted: %n files.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Found %n icon(s). Starting scan...</source>
            <translation>
                <numerusform>Found %n icon. Starting scan...</numerusform>
                <numerusform>Found %n icons. Starting scan...</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>✓ Saved %n icon(s) to backup file '%1'</source>
            <translation>
                <numerusform>✓ Saved %n icon to backup file '%1'</numerusform>
                <numerusform>✓ Saved %n icons to backup file '%1'</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>✓ Restored %n icon(s)</source>
            <translation>
                <numerusform>✓ Restored %n icon</numerusform>
                <numerusform>✓ Restored %n icons</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
            <translation>
                <numerusform>⚠ Skipped %n icon (not found on desktop)</numerusform>
                <numerusform>⚠ Skipped %n icons (not found on desktop)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Found %n icon(s). Starting random positioning...</source>
            <translation>
                <numerusform>Found %n icon. Starting random positioning...</numerusform>
                <numerusform>Found %n icons. Starting random positioning...</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>✓ Scrambled positions for %n icon(s).</source>
            <translation>
                <numerusform>✓ Scrambled positions for %n icon.</numerusform>
                <numerusform>✓ Scrambled positions for %n icons.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LayoutLock</name>
        <message numerus="yes">
            <source>🔒 Layout lock put back %n icon(s): %1</source>
            <translation>
                <numerusform>🔒 Layout lock put back %n icon: %1</numerusform>
                <numerusform>🔒 Layout lock put back %n icons: %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Placed %n new icon(s) in the first free cell: %1</source>
            <translation>
                <numerusform>Placed %n new icon in the first free cell: %1</numerusform>
                <numerusform>Placed %n new icons in the first free cell: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <comment>duration</comment>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n second(s)</source>
            <comment>duration</comment>
            <translation>
                <numerusform>%n second</numerusform>
                <numerusform>%n seconds</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
            <translation>
                <numerusform>⚠ Warning: Saved (%n monitor) vs Current (%1 monitor(s)).</numerusform>
                <numerusform>⚠ Warning: Saved (%n monitors) vs Current (%1 monitor(s)).</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n backup file(s) will be deleted.</source>
            <translation>
                <numerusform>%n backup file will be deleted.</numerusform>
                <numerusform>%n backup files will be deleted.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
            <translation>
                <numerusform>Automatic cleanup limit set to: %n backup (0 = Disabled).</numerusform>
                <numerusform>Automatic cleanup limit set to: %n backups (0 = Disabled).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>UpdateDialog</name>
        <message numerus="yes">
            <source>No answer from the server within %n second(s).</source>
            <translation>
                <numerusform>No answer from the server within %n second.</numerusform>
                <numerusform>No answer from the server within %n seconds.</numerusform>
            </translation>
        </message>
    </context>
</TS>
