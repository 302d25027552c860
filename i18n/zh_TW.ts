<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== 比較結果 ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>新增的圖示：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>移除的圖示：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>移動的圖示：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>未變更的圖示：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- 新增的圖示 ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- 移除的圖示 ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- 移動的圖示 ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ 沒有差異 - 兩個備份完全相同！</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>檔案大小超過 %1 MiB 的上限</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>所有備份皆已不存在</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: 不是有效的備份檔案(缺少 &apos;icons&apos; 字典)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: 不是備份檔案名稱(resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>無效的 ZIP 檔案 %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>找不到 .json 檔案：%1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>備份不是 JSON 物件</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>選取備份以檢視詳細資料。</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>選取、還原或刪除備份</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>選取要還原的備份，或按一下滑鼠右鍵以檢視選項。</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>依標籤、解析度或日期搜尋...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>配置預覽(儲存的位置與目前位置)：</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>還原選取的配置</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 比較選取的兩個備份...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 匯出備份...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>將選取的備份或所有備份匯出至資料夾或 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 匯入備份...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>從其他安裝匯入備份檔案(.json)或 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>標籤 / 描述</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>按兩下以編輯標籤/描述</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>找不到備份。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 還原選取項目</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 與最新備份比較</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 刪除選取項目</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>無法載入備份檔案：
%1</translation>
    </message>
    <message>
        <source>Restore icon positions from the selected backup file:

File: %1
Resolution: %2
Icons: %3
Tag: %4
Timestamp: %5

Are you sure you want to proceed?</source>
        <translation>從選取的備份檔案還原圖示位置：

檔案：%1
解析度：%2
圖示：%3
標籤：%4
時間戳記：%5

確定要繼續嗎？</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>確認還原</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>確定要刪除此備份嗎？

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>無法刪除備份檔案。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>已成功刪除備份。</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>無法儲存標籤：%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未選取</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>請選取要比較的備份。</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>找不到最新備份</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>相同的備份</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>您選取的是最新備份，沒有可比較的內容。</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>請先選取備份。</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>備份數量不足</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>只有一個備份，沒有可比較的對象。</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>無法比較備份</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>沒有備份</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>沒有可匯出的備份檔案。</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>所有備份(%1 個檔案)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>僅選取的備份(%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>匯出備份</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>您要匯出哪些內容？</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP 壓縮檔(.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>資料夾(複製 .json 檔案)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>匯出格式</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>選擇匯出格式：</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>儲存 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP 壓縮檔 (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>無法建立 ZIP 壓縮檔：
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>已將 %1 個備份匯出至：
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>選取目的地資料夾</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>部分匯出</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>已匯出 %1 個檔案。錯誤：
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>匯入備份</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>備份檔案 (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>匯入完成。

✓ 已匯入：%1
⏭ 已略過(已存在)：%2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>匯入成功</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>錯誤：
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>匯入結果</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>比較結果</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>正在比較備份：</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ 關閉</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>將移動 %n 個圖示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n 個圖示已在原位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n 個圖示不在桌面上</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此檔案或目錄</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>檔案大小超過 %1 MiB 的上限</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>文字為 UTF-16 或 UTF-32 編碼；備份必須為 UTF-8 編碼</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>執行備份</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>還原指定的備份或最新備份</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>不顯示圖形介面執行</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[靜默]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>正在開始靜默備份...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>命令列靜默備份</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>錯誤：找不到可用於還原最新備份的備份檔案。</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>正在開始靜默還原：%1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>設定和記錄：%1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>備份：%1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>啟動時將視窗隱藏在系統匣中</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>與 --backup 搭配使用：備份的描述</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>還原描述為 TAG 的最新備份</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>用於還原時：顯示將執行的動作，不做任何變更</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>列出備份（最新的在前）：檔案、描述、解析度、圖示</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>與 --list 搭配使用：輸出一個 JSON 陣列</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>錯誤：沒有描述為 &apos;%1&apos; 的備份。</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>還原試執行：%1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>自適應縮放：X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>移動 %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>已在原位 %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>缺失  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n 個待移動，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n 個已在原位，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n 個缺失；未做任何變更。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>找不到桌面檢視視窗。</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ 已成功隱藏桌面圖示。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>桌面圖示已隱藏</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>隱藏桌面圖示時發生錯誤：%1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ 已成功顯示桌面圖示。</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>桌面圖示已顯示</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>顯示桌面圖示時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>找不到桌面視窗。</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>切換桌面圖示顯示狀態時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>桌面圖示已是顯示狀態。</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>桌面圖示已是隱藏狀態。</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>未知的顯示器</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ 處理顯示器變更時發生錯誤：%1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ 顯示器已變更：%1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ 未回應顯示器變更：另一項作業仍在執行中。</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ 此組顯示器(%1)沒有已儲存的備份。</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ 未還原此組顯示器的配置 &apos;%1&apos;：桌面圖示已隱藏。</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>顯示器已變更</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ 配置 &apos;%1&apos; 符合此組顯示器。</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>已有在此組顯示器上儲存的配置：%1
按一下這裡即可預覽並還原該配置。</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>正在還原在此組顯示器上儲存的配置：%1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>顯示器變更前</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ 已將原顯示器的配置儲存為 &apos;%1&apos;。</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n 個顯示器：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>找不到要刪除的備份檔案。</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ 已成功刪除 %n 個備份檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ 無法刪除 %n 個備份檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>已略過自動清理：max_count 已停用(0)。</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>已略過清理：目前數量(%n)未超過上限(%1)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>需要清理：目前數量(%1)超過上限(%2)。正在刪除最舊的 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  已刪除最舊的備份：%1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  無法刪除：%1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>清理完成。共刪除 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>找不到桌面 ListView 控制項。請確認桌面圖示為顯示狀態。</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ 儲存錯誤：名為 &apos;%1&apos; 的備份已存在。</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>顯示器解析度：%1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>找到 %n 個圖示。正在開始掃描...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ 儲存錯誤(I/O)：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ 已將 %n 個圖示儲存至備份檔案 &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (描述：%1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ 儲存錯誤：%1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ 錯誤：找不到備份檔案。</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>正在嘗試從備份還原：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>儲存時的解析度(取自檔案名稱)：%1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ 讀取備份檔案時發生錯誤(I/O)：%1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ 錯誤：備份檔案格式無效：%1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ 錯誤：備份結構無效(缺少 &apos;icons&apos; 字典)。</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>正在還原配置(儲存於：%1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  描述：%1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ 警告：解析度不符！</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ 已啟用自適應縮放：X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ 還原錯誤：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ 已還原 %n 個圖示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ 已略過 %n 個圖示(在桌面上找不到)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>已為打亂圖示停用重繪...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>找到 %n 個圖示。正在開始隨機排列...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ 打亂圖示時發生錯誤：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ 已打亂 %n 個圖示的位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ 殼層重新啟動後已重新找到桌面。</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ 讀取桌面時發生錯誤：%1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ 移動圖示時發生錯誤：%1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>沒有可用的預覽</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ 嚴重錯誤：%1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>正在強制重新整理桌面...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>已成功傳送桌面重新整理訊號。</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>警告：無法傳送桌面重新整理訊號：%1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>打亂圖示前正在執行必要的快速備份...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [打亂前備份] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>打亂前備份</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ 打亂前備份失敗。正在中止打亂作業。</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>打亂前備份已成功完成。正在開始打亂...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 配置鎖定已將 %n 個圖示移回原位：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>已將 %n 個新圖示放到第一個空位：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>無法啟動應用程式：
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message>
        <source>Application started minimized to system tray.</source>
        <translation>應用程式已啟動並最小化至系統匣。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>已啟用自動隱藏：圖示將在 %1後隱藏。</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>已停用自動隱藏。</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>自動隱藏間隔已設為 %1。</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>自訂(%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>自訂自動隱藏間隔</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>隱藏桌面圖示前的等待時間：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>桌面圖示已隱藏</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>%1後自動隱藏</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ %1後自動隱藏</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ 自動隱藏已就緒(%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>自動隱藏</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>桌面圖示將在 %1後隱藏。</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>自動隱藏：正在隱藏圖示前建立備份...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>自動隱藏備份</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>自動隱藏：正在隱藏桌面圖示。</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>快速儲存目前配置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>顯示/隱藏桌面圖示</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>開啟 [設定] 選單</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>開啟線上使用者手冊</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>提示：將滑鼠指標停留在按鈕上，即可在工具提示中查看更多快速鍵。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>一款簡單而強大的工具，可儲存及還原 Windows 桌面圖示的位置。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>開發：</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>在 Ko-fi 上贊助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速儲存</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>快速儲存(系統匣)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>還原最新備份</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>顯示桌面圖示</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>隱藏桌面圖示</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ 自動隱藏計時器</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>打亂桌面圖示(隨機)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>在建立必要的備份後，隨機排列所有桌面圖示的位置。</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ 桌面圖示顯示狀態</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>切換所有桌面圖示的顯示狀態 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>顯示圖示</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>隱藏圖示</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>移除所有備份...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 匯出備份...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>將備份匯出至資料夾或 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 匯入備份...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>匯入備份檔案(.json)或 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>結束時自動儲存</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>啟動時自動還原</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>啟動時檢查更新</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>還原時啟用自適應縮放</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>啟動時最小化至系統匣</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>關閉時最小化至系統匣(&apos;X&apos; 按鈕)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ 自動清理備份上限</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>已停用(全部保留)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>保留最近 5 個</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>保留最近 10 個</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>保留最近 25 個</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>保留最近 50 個</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ 自動隱藏桌面圖示</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>啟用自動隱藏計時器</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>隱藏等待時間...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分鐘</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>自動隱藏前備份</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>隱藏前通知(1 分鐘 / 10 秒)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 佈景主題</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>使用系統設定</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>線上使用者手冊</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>統計儀表板</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>在 Ko-fi 上贊助...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>開啟 [設定] 選單</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>停用自動隱藏</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>儲存標籤：</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>選用：輸入描述性的標籤/描述...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>選取設定檔以自動填入標籤欄位</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 儲存快速備份</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>使用上方的標籤，將目前的桌面圖示位置儲存至新檔案。

快速鍵：Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ 還原最新備份</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>從找到的最新備份檔案還原圖示位置。</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>開啟視窗以選取要還原或刪除的備份檔案。

快速鍵：Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ 顯示/隱藏圖示</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>顯示或隱藏所有桌面圖示。

快速鍵：Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>活動記錄：</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>目前解析度：%1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除記錄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>快速備份(快速鍵)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>開發 / 程式設計</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>住家</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公室</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>筆記型電腦</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>擴充座 / 外接顯示器</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>整潔桌面</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>更新前</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>重新開機前</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— 設定檔 —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>正在更新桌面圖示顯示狀態...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>桌面圖示顯示狀態已更新。</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ 無法顯示/隱藏桌面圖示。</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>正在嘗試顯示桌面圖示...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>桌面圖示現已顯示。</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ 無法顯示桌面圖示。</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>正在嘗試隱藏桌面圖示...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>桌面圖示現已隱藏。</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ 無法隱藏桌面圖示。</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>備份清單已更新(已刪除項目)。</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>備份清單已更新。</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>備份清單已更新(已匯入)。</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>正在瀏覽器中開啟線上使用者手冊...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ 無法開啟手冊網址</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>無法開啟線上手冊。

請手動前往：
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>有新版本可用！(%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 有新版本可用：%1(目前版本：%2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>自動清理上限已設為：%n 個備份(0 = 停用)。</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>佈景主題已變更為：%1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>應用程式已最小化至系統匣。按一下或按兩下即可還原視窗。</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>已略過自動儲存：不到 %1 秒前才執行過快速儲存。</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>已啟用結束時自動儲存。正在執行靜默備份...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>正在自動儲存圖示配置…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>自動儲存記錄</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>快速備份</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>正在開始新的附時間戳記備份...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (標籤：%1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在儲存...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>找不到可還原的備份檔案！</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ 還原失敗：找不到備份檔案。</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ 未開始還原 &apos;%1&apos;: 另一項作業仍在執行中。</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>正在開始從備份 &apos;%1&apos; 還原...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>正在還原...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>確認打亂</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>確定要隨機排列所有桌面圖示的位置嗎？

**系統會先建立必要的備份**。

是否要繼續？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>正在開始打亂桌面圖示(隨機排列)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>正在打亂圖示...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>作業已成功完成</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>作業已成功完成！(%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1成功！</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>作業失敗</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>作業失敗(%1)。請查看記錄以了解詳細資料。</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ 警告：顯示器中繼資料遺失或不完整。</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ 警告：儲存時(%n 台顯示器)與目前(%1 台顯示器)不一致。</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>顯示器不符警告</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>此配置儲存時連接了 %1 台顯示器，但目前連接了 %2 台顯示器。

圖示位置已還原，但可能不準確。</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ 警告：螢幕解析度與儲存的配置不符。</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>解析度不符警告</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>一台或多台顯示器的螢幕解析度與儲存的配置不符。

圖示位置已還原，但可能不準確。</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>找不到要刪除的備份檔案。</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>找不到備份</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>沒有可刪除的備份檔案。</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>警告：刪除所有備份</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>確定要永久刪除所有桌面圖示備份檔案嗎？

此動作無法復原！</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>正在開始刪除所有備份檔案...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>已成功刪除所有備份檔案。</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>部分檔案無法刪除。請查看活動記錄以了解詳細資料。</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>不適用(舊格式)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>確認還原 — 即時預覽</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>將移動</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>已在原位</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>不在桌面上</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>配置預覽(儲存的位置與目前位置)：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ 還原</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 顯示器變更時還原配置</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>登入時自動啟動</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino 將在登入時啟動至系統匣(%1)。</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino 將不再於登入時啟動。</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ 無法變更自動啟動項目 %1：%2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>自動啟動錯誤</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>將刪除 %n 個備份檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>一款簡單而強大的工具，可儲存及還原桌面圖示的位置，此處執行於 %1。</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 配置已鎖定：被其他程式移動的圖示將移回原位。</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>配置已解除鎖定：圖示會停留在被移動到的位置。</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 鎖定配置</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>新圖示放置位置</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>桌面預設放置的位置</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>左上角空位</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>右下角空位</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>程式的一部分遺失：%1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>VERSION</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>開發</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>統計儀表板</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>備份總數</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>還原次數</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>儲存次數</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>磁碟使用量</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>平均圖示數</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>每月備份數</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>常用解析度</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>最常移動的圖示</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>移動 %1 次</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>資料不足(至少需要 2 個備份)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>第一次備份</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>最近一次備份</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>打亂次數</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>最常用的標籤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>版本檔案大於 %1 KiB。</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>檢查已取消。</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>伺服器傳回狀態 %1 %2。</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>伺服器在 %n 秒內未回應。</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>版本檔案不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>已安裝版本：</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>無法剖析版本號碼。</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>您使用的是最新版本。</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>您使用的是發行前版本。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>無法檢查更新：</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ 已在原位</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ 將移動</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ 不在桌面上</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>沒有可用的預覽</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>已在原位，不會移動</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>將移動  (橘色 = 目前位置，紅色 = 目標位置)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>在備份中，但不在桌面上</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>選取要比較的備份</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>選取第二個備份檔案：</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
