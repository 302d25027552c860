<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== 比较结果 ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>新增的图标：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>移除的图标：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>移动的图标：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>未变化的图标：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- 新增的图标 ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- 移除的图标 ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- 移动的图标 ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ 没有差异 - 两个备份完全相同！</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>文件大小超过了 %1 MiB 的限制</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>所有备份均已不存在</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: 不是有效的备份文件(缺少 &apos;icons&apos; 字典)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: 不是备份文件名(resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>无效的 ZIP 文件 %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>未找到 .json 文件：%1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>备份不是 JSON 对象</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>选择一个备份以查看详细信息。</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>选择、还原或删除备份</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>选择要还原的备份，或右键单击以查看选项。</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>按标签、分辨率或日期搜索...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>布局预览(保存的位置与当前位置)：</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>还原所选布局</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 比较所选的两个备份...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 导出备份...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>将所选备份或全部备份导出到文件夹或 ZIP 压缩包</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 导入备份...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>从其他安装导入备份文件(.json)或 ZIP 压缩包</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>标签 / 描述</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>双击以编辑标签/描述</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>未找到备份。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 还原所选项</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 与最新备份比较</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 删除所选项</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>无法加载备份文件：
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
        <translation>从所选备份文件还原图标位置：

文件：%1
分辨率：%2
图标：%3
标签：%4
时间戳：%5

确定要继续吗？</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>确认还原</translation>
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
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>确定要删除此备份吗？

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>无法删除备份文件。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>已成功删除备份。</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>无法保存标签：%1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>请选择要比较的备份。</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>未找到最新备份</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>相同的备份</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>你选择的是最新备份，没有可比较的内容。</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>请先选择一个备份。</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>备份数量不足</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>只有一个备份，没有可比较的对象。</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>无法比较备份</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>没有备份</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>没有可导出的备份文件。</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>全部备份(%1 个文件)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>仅所选备份(%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>导出备份</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>要导出哪些内容？</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP 压缩包(.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>文件夹(复制 .json 文件)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>导出格式</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>选择导出格式：</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>保存 ZIP 压缩包</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP 压缩包 (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>无法创建 ZIP 压缩包：
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>已将 %1 个备份导出到：
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>部分导出</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>已导出 %1 个文件。错误：
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>导入备份</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>备份文件 (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>导入完成。

✓ 已导入：%1
⏭ 已跳过(已存在)：%2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>错误：
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>导入结果</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>比较结果</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>正在比较备份：</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ 关闭</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>将移动 %n 个图标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n 个图标已在原位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n 个图标不在桌面上</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>文件或目录不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>文件大小超过了 %1 MiB 的限制</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>文本为 UTF-16 或 UTF-32 编码；备份必须为 UTF-8 编码</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>执行备份</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>还原指定的备份或最新备份</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>不显示图形界面运行</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[静默]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>正在开始静默备份...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>命令行静默备份</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>错误：未找到可用于还原最新备份的备份文件。</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>正在开始静默还原：%1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>设置和日志：%1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>启动时将窗口隐藏在系统托盘中</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>与 --backup 一起使用：备份的描述</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>还原描述为 TAG 的最新备份</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>用于还原时：显示将执行的操作，不做任何更改</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>列出备份（最新的在前）：文件、描述、分辨率、图标</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>与 --list 一起使用：输出一个 JSON 数组</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>错误：没有描述为 &apos;%1&apos; 的备份。</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>还原试运行：%1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>自适应缩放：X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>移动 %1 → %2  %3</translation>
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
            <numerusform>%n 个待移动，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n 个已在原位，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n 个缺失；未做任何更改。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>找不到桌面视图窗口。</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ 已成功隐藏桌面图标。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>桌面图标已隐藏</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>隐藏桌面图标时出错：%1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ 已成功显示桌面图标。</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>桌面图标已显示</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>显示桌面图标时出错：%1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>找不到桌面窗口。</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>切换桌面图标可见性时出错：%1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>桌面图标已处于显示状态。</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>桌面图标已处于隐藏状态。</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>未知显示器</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ 处理显示器变更时出错：%1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ 显示器已变更：%1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ 未响应显示器变更：另一个操作仍在运行。</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ 此显示器配置(%1)下没有保存的备份。</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ 未还原此显示器配置的布局 &apos;%1&apos;：桌面图标已隐藏。</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>显示器已变更</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ 布局 &apos;%1&apos; 与此显示器配置匹配。</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>已有在此显示器配置下保存的布局：%1
单击此处可预览并还原该布局。</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>正在还原在此显示器配置下保存的布局：%1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>显示器变更前</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ 已将原显示器配置的布局保存为 &apos;%1&apos;。</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n 个显示器：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>未找到要删除的备份文件。</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ 已成功删除 %n 个备份文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ 无法删除 %n 个备份文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>已跳过自动清理：max_count 已禁用(0)。</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>已跳过清理：当前数量(%n)未超过限制(%1)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>需要清理：当前数量(%1)超过限制(%2)。正在删除最早的 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  已删除最早的备份：%1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  无法删除：%1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>清理完成。共删除 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>找不到桌面 ListView 控件。请确保桌面图标处于显示状态。</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ 保存出错：名为 &apos;%1&apos; 的备份已存在。</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>显示器分辨率：%1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>找到 %n 个图标。正在开始扫描...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ 保存出错(I/O)：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ 已将 %n 个图标保存到备份文件 &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (描述：%1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ 保存出错：%1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ 错误：未找到备份文件。</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>正在尝试从备份还原：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>保存时的分辨率(来自文件名)：%1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ 读取备份文件出错(I/O)：%1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ 错误：备份文件格式无效：%1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ 错误：备份结构无效(缺少 &apos;icons&apos; 字典)。</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>正在还原布局(保存于：%1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  描述：%1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ 警告：分辨率不匹配！</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ 已启用自适应缩放：X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ 还原出错：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ 已还原 %n 个图标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ 已跳过 %n 个图标(在桌面上未找到)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>已为打乱图标禁用重绘...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>找到 %n 个图标。正在开始随机排列...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ 打乱图标时出错：%1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ 已打乱 %n 个图标的位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ 外壳程序重启后已重新找到桌面。</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ 读取桌面出错：%1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ 移动图标出错：%1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>无可用预览</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ 严重错误：%1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>正在强制刷新桌面...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>已成功发送桌面刷新信号。</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>警告：无法发送桌面刷新信号：%1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>打乱图标前正在执行必需的快速备份...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [打乱前备份] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>打乱前备份</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ 打乱前备份失败。正在中止打乱操作。</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>打乱前备份已成功完成。正在开始打乱...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 布局锁定已将 %n 个图标移回原位：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>已将 %n 个新图标放到第一个空位：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>无法启动应用程序：
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>严重错误</translation>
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
        <translation>应用程序已启动并最小化到系统托盘。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>已启用自动隐藏：图标将在 %1后隐藏。</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>已禁用自动隐藏。</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>自动隐藏间隔已设置为 %1。</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>自定义(%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>自定义自动隐藏间隔</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>隐藏桌面图标的等待时间：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>桌面图标已隐藏</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>%1后自动隐藏</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ %1后自动隐藏</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ 自动隐藏已就绪(%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>桌面图标将在 %1后隐藏。</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>自动隐藏：正在隐藏图标前创建备份...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>自动隐藏备份</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>自动隐藏：正在隐藏桌面图标。</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>快速保存当前布局</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>显示/隐藏桌面图标</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>打开“设置”菜单</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>打开在线用户手册</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>提示：将鼠标悬停在按钮上，可在工具提示中查看更多快捷键。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>一款简单而强大的工具，用于保存和还原 Windows 桌面图标的位置。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>开发：</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>在 Ko-fi 上支持</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>快速保存(托盘)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>还原最新备份</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>显示桌面图标</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>隐藏桌面图标</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ 自动隐藏计时器</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>打乱桌面图标(随机)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>在创建必需的备份后，随机排列所有桌面图标的位置。</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ 桌面图标可见性</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>切换所有桌面图标的可见性 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>显示图标</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>隐藏图标</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>删除所有备份...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 导出备份...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>将备份导出到文件夹或 ZIP 压缩包</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 导入备份...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>导入备份文件(.json)或 ZIP 压缩包</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>退出时自动保存</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>启动时自动还原</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>还原时启用自适应缩放</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>启动时最小化到托盘</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>关闭时最小化到托盘(&apos;X&apos; 按钮)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ 自动备份清理限制</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>已禁用(全部保留)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>保留最近 5 个</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>保留最近 10 个</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>保留最近 25 个</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>保留最近 50 个</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ 自动隐藏桌面图标</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>启用自动隐藏计时器</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>隐藏等待时间...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>自动隐藏前备份</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>隐藏前通知(1 分钟 / 10 秒)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 主题</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>使用系统设置</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>在线用户手册</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>统计仪表板</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>在 Ko-fi 上支持...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>打开“设置”菜单</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>禁用自动隐藏</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>保存标签：</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>可选：输入描述性的标签/描述...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>选择一个配置文件以自动填写标签字段</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 保存快速备份</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>使用上方的标签，将当前桌面图标位置保存到新文件。

快捷键：Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ 还原最新备份</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>从找到的最新备份文件还原图标位置。</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>打开一个窗口，选择要还原或删除的备份文件。

快捷键：Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ 显示/隐藏图标</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>显示或隐藏所有桌面图标。

快捷键：Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>活动日志：</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>当前分辨率：%1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>快速备份(快捷键)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>开发 / 编程</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公室</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>笔记本电脑</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>扩展坞 / 外接显示器</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>整洁桌面</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>更新前</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>重启前</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— 配置文件 —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>正在更新桌面图标可见性...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>桌面图标可见性已更新。</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ 无法显示/隐藏桌面图标。</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>正在尝试显示桌面图标...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>桌面图标现已显示。</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ 无法显示桌面图标。</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>正在尝试隐藏桌面图标...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>桌面图标现已隐藏。</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ 无法隐藏桌面图标。</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>备份列表已更新(已删除项目)。</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>备份列表已更新。</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>备份列表已更新(已导入)。</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>正在浏览器中打开在线用户手册...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ 无法打开手册网址</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>无法打开在线手册。

请手动访问：
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>有新版本可用！(%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 有新版本可用：%1(当前版本：%2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>自动清理限制已设置为：%n 个备份(0 = 禁用)。</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>主题已更改为：%1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>应用程序已最小化到托盘。单击或双击可恢复窗口。</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>已跳过自动保存：不到 %1 秒前刚执行过快速保存。</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>已启用退出时自动保存。正在执行静默备份...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>正在自动保存图标布局…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>自动保存日志</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>快速备份</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>正在开始新的带时间戳的备份...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (标签：%1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>未找到可还原的备份文件！</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ 还原失败：未找到备份文件。</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ 未开始还原 &apos;%1&apos;: 另一个操作仍在运行。</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>正在开始从备份 &apos;%1&apos; 还原...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>正在还原...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>确认打乱</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>确定要随机排列所有桌面图标的位置吗？

**系统将先创建一个必需的备份**。

是否继续？</translation>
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
        <translation>正在开始打乱桌面图标(随机排列)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>正在打乱图标...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>操作已成功完成</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>操作已成功完成！(%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1成功！</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>操作失败(%1)。请查看日志了解详细信息。</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ 警告：显示器元数据缺失或不完整。</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ 警告：保存时(%n 台显示器)与当前(%1 台显示器)不一致。</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>显示器不匹配警告</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>此布局保存时连接了 %1 台显示器，但当前连接了 %2 台显示器。

图标位置已还原，但可能不准确。</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ 警告：屏幕分辨率与保存的布局不匹配。</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>分辨率不匹配警告</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>一台或多台显示器的屏幕分辨率与保存的布局不匹配。

图标位置已还原，但可能不准确。</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>未找到要删除的备份文件。</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>未找到备份</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>没有可删除的备份文件。</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>警告：删除所有备份</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>确定要永久删除所有桌面图标备份文件吗？

此操作无法撤消！</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>正在开始删除所有备份文件...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>已成功删除所有备份文件。</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>部分文件无法删除。请查看活动日志了解详细信息。</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>不适用(旧格式)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>确认还原 — 实时预览</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>将移动</translation>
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
        <translation>布局预览(保存的位置与当前位置)：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ 还原</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 显示器变更时还原布局</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>登录时自动启动</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino 将在登录时启动到托盘(%1)。</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino 将不再在登录时启动。</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ 无法更改自动启动项 %1：%2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>自动启动错误</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>将删除 %n 个备份文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>一款简单而强大的工具，用于保存和还原桌面图标的位置，此处运行于 %1。</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 布局已锁定：被其他程序移动的图标将被移回原位。</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>布局已解锁：图标会停留在被移动到的位置。</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 锁定布局</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>新图标放置位置</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>桌面默认放置的位置</translation>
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
        <translation>程序的一部分缺失：%1</translation>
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
        <translation>开发</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>统计仪表板</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>备份总数</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>还原次数</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>保存次数</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>磁盘占用</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>平均图标数</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>每月备份数</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>常用分辨率</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>移动最多的图标</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>移动 %1 次</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>数据不足(至少需要 2 个备份)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>首次备份</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>最近一次备份</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>打乱次数</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>最常用的标签</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>版本文件大于 %1 KiB。</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>检查已取消。</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>服务器返回状态 %1 %2。</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>服务器在 %n 秒内未响应。</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>版本文件不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>已安装版本：</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>无法解析版本号。</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>你使用的是最新版本。</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>你使用的是预发布版本。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>无法检查更新：</translation>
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
        <translation>↕ 将移动</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ 不在桌面上</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>无可用预览</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>已在原位，不会移动</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>将移动  (橙色 = 当前位置，红色 = 目标位置)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>在备份中，但不在桌面上</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>选择要比较的备份</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>选择第二个备份文件：</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
