<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== 比較結果 ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>追加されたアイコン: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>削除されたアイコン: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>移動したアイコン: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>変更のないアイコン: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- 追加されたアイコン ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- 削除されたアイコン ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- 移動したアイコン ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ 違いはありません - バックアップは同一です!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>ファイルが上限の %1 MiB を超えています</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>どのバックアップも存在しなくなりました</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: 有効なバックアップ ファイルではありません (&apos;icons&apos; 辞書がありません)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: バックアップ ファイルの名前ではありません (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>無効な ZIP ファイル %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>.json ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>バックアップが JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>詳細を表示するバックアップを選択してください。</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>バックアップの選択、復元、削除</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>復元するバックアップを選択するか、右クリックしてオプションを表示します。</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>タグ、解像度、日付で検索...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>レイアウトのプレビュー (保存された位置と現在の位置):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>選択したレイアウトを復元</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 選択した 2 つを比較...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 バックアップのエクスポート...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>選択したバックアップまたはすべてのバックアップをフォルダーまたは ZIP アーカイブにエクスポートします</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 バックアップのインポート...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>別のインストールからバックアップ ファイル (.json) または ZIP アーカイブをインポートします</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>タグ / 説明</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>ダブルクリックしてタグ/説明を編集します</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>バックアップが見つかりません。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 選択した項目を復元</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 最新のバックアップと比較</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 選択した項目を削除</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>バックアップ ファイルを読み込めませんでした:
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
        <translation>選択したバックアップ ファイルからアイコンの位置を復元します:

ファイル: %1
解像度: %2
アイコン: %3
タグ: %4
タイムスタンプ: %5

続行してもよろしいですか?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>復元の確認</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>このバックアップを削除してもよろしいですか?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>バックアップ ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>バックアップを削除しました。</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>タグを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択されていません</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>比較するバックアップを選択してください。</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>最新のバックアップが見つかりません</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>同じバックアップ</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>最新のバックアップが選択されています。比較する対象がありません。</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>最初にバックアップを選択してください。</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>バックアップが不足しています</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>バックアップが 1 つしかありません。比較する対象がありません。</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>バックアップを比較できませんでした</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>バックアップなし</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>エクスポートするバックアップ ファイルがありません。</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>すべてのバックアップ (%1 ファイル)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>選択したバックアップのみ (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>バックアップのエクスポート</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>何をエクスポートしますか?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP アーカイブ (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>フォルダー (.json ファイルをコピー)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>エクスポート形式</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>エクスポート形式を選択してください:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP アーカイブの保存</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP アーカイブを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>エクスポートが完了しました</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 個のバックアップをエクスポートしました:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>エクスポート先フォルダーの選択</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>一部のみエクスポートされました</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 個のファイルをエクスポートしました。エラー:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>バックアップのインポート</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>バックアップ ファイル (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>インポートが完了しました。

✓ インポート済み: %1
⏭ スキップ (既に存在): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>インポートが完了しました</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>エラー:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>インポート結果</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>比較結果</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>バックアップの比較:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ 閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n 個のアイコンが移動されます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n 個のアイコンは既に配置済みです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n 個のアイコンはデスクトップにありません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>ファイルまたはディレクトリが存在しません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>ファイルが上限の %1 MiB を超えています</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>テキストが UTF-16 または UTF-32 です。バックアップは UTF-8 である必要があります</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>バックアップを実行します</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>指定したバックアップまたは最新のバックアップを復元します</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>GUI を表示せずに実行します</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[サイレント]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>サイレント バックアップを開始しています...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>サイレント CLI バックアップ</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>エラー: 最新のバックアップから復元するためのバックアップ ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>サイレント復元を開始しています: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>設定とログ: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>バックアップ: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>ウィンドウをシステム トレイに隠した状態で起動します</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>--backup と併用: バックアップの説明</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>説明が TAG である最新のバックアップを復元します</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>復元と併用: 実行内容を表示するだけで、何も変更しません</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>バックアップを新しい順に一覧表示します: ファイル、説明、解像度、アイコン</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>--list と併用: 1 つの JSON 配列を出力します</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>エラー: 説明が &apos;%1&apos; のバックアップはありません。</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>復元のドライ ラン: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>アダプティブ スケーリング: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>移動 %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>配置済み %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>欠落  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>移動予定 %n 個、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>配置済み %n 個、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>欠落 %n 個。何も変更されていません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>デスクトップ ビュー ウィンドウが見つかりません。</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ デスクトップ アイコンを非表示にしました。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>デスクトップ アイコンを非表示にしました</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>デスクトップ アイコンの非表示中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ デスクトップ アイコンを表示しました。</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>デスクトップ アイコンを表示しました</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>デスクトップ アイコンの表示中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>デスクトップ ウィンドウが見つかりません。</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>デスクトップ アイコンの表示切り替え中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>デスクトップ アイコンは既に表示されています。</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>デスクトップ アイコンは既に非表示です。</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>不明なディスプレイ</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ ディスプレイ変更の処理エラー: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ ディスプレイが変更されました: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ ディスプレイの変更に対応しませんでした: 別の操作を実行中です。</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ このディスプレイ構成 (%1) で保存されたバックアップはありません。</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ このディスプレイ構成のレイアウト &apos;%1&apos; は復元されませんでした: デスクトップ アイコンが非表示です。</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>ディスプレイの変更</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ レイアウト &apos;%1&apos; はこのディスプレイ構成と一致しています。</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>このディスプレイ構成で保存されたレイアウトがあります: %1
ここをクリックすると、プレビューして復元できます。</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>このディスプレイ構成で保存されたレイアウトを復元しています: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>ディスプレイ変更前</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ 変更前のディスプレイ構成のレイアウトを &apos;%1&apos; として保存しました。</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n 台のディスプレイ: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>削除するバックアップ ファイルが見つかりません。</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n 個のバックアップ ファイルを削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n 個のバックアップ ファイルを削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>自動クリーンアップをスキップしました: max_count が無効 (0) です。</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>クリーンアップをスキップしました: 現在の数 (%n) は上限 (%1) 以内です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>クリーンアップが必要です: 現在の数 (%1) が上限 (%2) を超えています。最も古いファイルを %n 個削除します。</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  最も古いバックアップを削除しました: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  削除できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>クリーンアップが完了しました。削除されたファイルの合計: %n 個。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>デスクトップの ListView コントロールが見つかりません。デスクトップ アイコンが表示されていることを確認してください。</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ 保存エラー: &apos;%1&apos; という名前のバックアップは既に存在します。</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>モニターの解像度: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n 個のアイコンが見つかりました。スキャンを開始しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ 保存エラー (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n 個のアイコンをバックアップ ファイル &apos;%1&apos; に保存しました</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (説明: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ 保存エラー: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ エラー: バックアップ ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>バックアップから復元しています: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>保存時の解像度 (ファイル名から): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ バックアップ ファイルの読み取りエラー (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ エラー: バックアップ ファイルの形式が無効です: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ エラー: バックアップの構造が無効です (&apos;icons&apos; 辞書がありません)。</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>レイアウトを復元しています (保存日時: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  説明: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ 警告: 解像度が一致しません!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ アダプティブ スケーリングが有効です: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ 復元エラー: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n 個のアイコンを復元しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n 個のアイコンをスキップしました (デスクトップに見つかりません)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>シャッフルのため再描画を無効にしました...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n 個のアイコンが見つかりました。ランダム配置を開始しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ アイコンのシャッフル中にエラーが発生しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ %n 個のアイコンの位置をシャッフルしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ シェルの再起動後、デスクトップを再検出しました。</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ デスクトップの読み取りエラー: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ アイコンの移動エラー: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>プレビューはありません</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ 重大なエラー: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>デスクトップを強制的に更新しています...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>デスクトップの更新シグナルを送信しました。</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>警告: デスクトップの更新シグナルを送信できませんでした: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>シャッフルの前に必須のクイック バックアップを実行しています...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [シャッフル前のバックアップ] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>シャッフル前のバックアップ</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ シャッフル前のバックアップに失敗しました。シャッフル操作を中止します。</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>シャッフル前のバックアップが完了しました。シャッフルを開始しています...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 レイアウト ロックにより %n 個のアイコンを元の位置に戻しました: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n 個の新しいアイコンを最初の空きセルに配置しました: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>アプリケーションを起動できませんでした:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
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
        <translation>アプリケーションはシステム トレイに最小化された状態で起動しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>自動非表示が有効です: %1 後にアイコンが非表示になります。</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>自動非表示が無効です。</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>自動非表示の間隔を %1 に設定しました。</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>カスタム (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>自動非表示のカスタム間隔</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>デスクトップ アイコンを非表示にするまでの時間:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>デスクトップ アイコンは非表示です</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>%1 後に自動非表示</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ %1 後に自動非表示</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ 自動非表示が待機中 (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>自動非表示</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>%1 後にデスクトップ アイコンが非表示になります。</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>自動非表示: アイコンを非表示にする前にバックアップを作成しています...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>自動非表示前のバックアップ</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>自動非表示: デスクトップ アイコンを非表示にします。</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>現在のレイアウトをクイック保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>デスクトップ アイコンの表示/非表示</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>[設定] メニューを開く</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>オンライン ユーザー マニュアルを開く</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボード ショートカット</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>ヒント: ボタンにマウス ポインターを合わせると、ツールヒントにその他のショートカットが表示されます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Windows のデスクトップ アイコンの位置を保存・復元する、シンプルで強力なツールです。</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>開発:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Ko-fi で支援する</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>クイック保存</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>クイック保存 (トレイ)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>最新のバックアップを復元</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>デスクトップ アイコンを表示</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>デスクトップ アイコンを非表示</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ 自動非表示タイマー</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>デスクトップ アイコンをシャッフル (ランダム)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>必須のバックアップを作成した後、すべてのデスクトップ アイコンの位置をランダムに並べ替えます。</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ デスクトップ アイコンの表示</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>すべてのデスクトップ アイコンの表示/非表示を切り替えます (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>アイコンを表示</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>アイコンを非表示</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>すべてのバックアップを削除...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 バックアップのエクスポート...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>バックアップをフォルダーまたは ZIP アーカイブにエクスポートします</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 バックアップのインポート...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>バックアップ ファイル (.json) または ZIP アーカイブをインポートします</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>終了時に自動保存</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>起動時に自動復元</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>起動時に更新プログラムを確認</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>復元時にアダプティブ スケーリングを有効にする</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>トレイに最小化して起動</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>閉じるときにトレイに最小化 (&apos;X&apos; ボタン)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ バックアップの自動クリーンアップの上限</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>無効 (すべて保持)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>最新の 5 個を保持</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>最新の 10 個を保持</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>最新の 25 個を保持</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>最新の 50 個を保持</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ デスクトップ アイコンの自動非表示</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>自動非表示タイマーを有効にする</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>非表示までの時間...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>自動非表示の前にバックアップ</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>非表示の前に通知 (1 分前 / 10 秒前)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 テーマ</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>システム設定を使用</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>オンライン ユーザー マニュアル</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>統計ダッシュボード</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>更新プログラムの確認...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Ko-fi で支援する...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>[設定] メニューを開く</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>自動非表示を無効にする</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>保存するタグ:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>省略可能: わかりやすいタグ/説明を入力してください...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>プロファイルを選択してタグ欄に自動入力します</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 クイック バックアップを保存</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>上のタグを使用して、現在のデスクトップ アイコンの位置を新しいファイルに保存します。

ショートカット: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ 最新のバックアップを復元</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>見つかった最新のバックアップ ファイルからアイコンの位置を復元します。</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>復元または削除するバックアップ ファイルを選択するウィンドウを開きます。

ショートカット: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ アイコンの表示/非表示</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>すべてのデスクトップ アイコンを表示または非表示にします。

ショートカット: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>アクティビティ ログ:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>現在の解像度: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>ログのクリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>クイック バックアップ (ショートカット)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>開発 / コーディング</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>ノート PC</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>ドッキング / 外部モニター</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>すっきりしたデスクトップ</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>更新前</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>再起動前</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— プロファイル —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>デスクトップ アイコンの表示状態を更新しています...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>デスクトップ アイコンの表示状態を更新しました。</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ デスクトップ アイコンの表示/非表示を切り替えられませんでした。</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>デスクトップ アイコンを表示しています...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>デスクトップ アイコンが表示されました。</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ デスクトップ アイコンを表示できませんでした。</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>デスクトップ アイコンを非表示にしています...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>デスクトップ アイコンが非表示になりました。</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ デスクトップ アイコンを非表示にできませんでした。</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>バックアップの一覧を更新しました (項目を削除)。</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>バックアップの一覧を更新しました。</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>バックアップの一覧を更新しました (インポート)。</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>ブラウザーでオンライン ユーザー マニュアルを開いています...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ マニュアルの URL を開けませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>オンライン マニュアルを開けませんでした。

次の URL に直接アクセスしてください:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>新しいバージョンを利用できます! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 新しいバージョンを利用できます: %1 (現在: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>自動クリーンアップの上限を設定しました: %n 個のバックアップ (0 = 無効)。</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>テーマを変更しました: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>アプリケーションをトレイに最小化しました。クリックまたはダブルクリックすると元に戻ります。</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>自動保存をスキップしました: %1 秒以内にクイック保存が実行されています。</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>終了時の自動保存が有効です。サイレント バックアップを実行しています...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>アイコンのレイアウトを自動保存しています…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>自動保存ログ</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>クイック バックアップ</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>タイムスタンプ付きの新しいバックアップを開始しています...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (タグ: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>保存しています...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>復元するバックアップ ファイルが見つかりません!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ 復元に失敗しました: バックアップ ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ &apos;%1&apos; の復元を開始できませんでした: 別の操作を実行中です。</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>バックアップ &apos;%1&apos; からの復元を開始しています...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>復元しています...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>シャッフルの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>すべてのデスクトップ アイコンの位置をランダムに並べ替えてもよろしいですか?

**最初に必須のバックアップが作成されます**。

続行しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>デスクトップ アイコンのシャッフル (ランダム配置) を開始しています...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>アイコンをシャッフルしています...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>操作が正常に完了しました</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>操作が正常に完了しました! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 が完了しました!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>操作に失敗しました (%1)。詳細はログを確認してください。</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ 警告: ディスプレイのメタデータがないか、不完全です。</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ 警告: 保存時 (モニター %n 台) と現在 (モニター %1 台) が異なります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>モニター不一致の警告</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>このレイアウトはモニター %1 台の環境で保存されましたが、現在接続されているモニターは %2 台です。

アイコンの位置は復元されましたが、正確でない可能性があります。</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ 警告: 画面の解像度が保存されたレイアウトと一致しません。</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>解像度不一致の警告</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>1 台以上のモニターの画面解像度が、保存されたレイアウトと一致しません。

アイコンの位置は復元されましたが、正確でない可能性があります。</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>削除するバックアップ ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>バックアップが見つかりません</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>削除するバックアップ ファイルがありません。</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>警告: すべてのバックアップの削除</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>デスクトップ アイコンのバックアップ ファイルをすべて完全に削除してもよろしいですか?

この操作は元に戻せません!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>すべてのバックアップ ファイルの削除を開始しています...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>すべてのバックアップ ファイルを削除しました。</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>一部のファイルを削除できませんでした。詳細はアクティビティ ログを確認してください。</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>該当なし (旧形式)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>復元の確認 — ライブ プレビュー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>移動します</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>配置済み</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>デスクトップにありません</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>レイアウトのプレビュー (保存された位置と現在の位置):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ 復元</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 ディスプレイ変更時にレイアウトを復元</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>ログイン時に自動的に起動</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino はログイン時にトレイで起動します (%1)。</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino はログイン時に起動しなくなりました。</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ 自動起動エントリ %1 を変更できませんでした: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>自動起動エラー</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n 個のバックアップ ファイルが削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>デスクトップ アイコンの位置を保存・復元する、シンプルで強力なツールです。ここでは %1 上で動作しています。</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 レイアウトをロックしました: 他の要因で移動されたアイコンは元の位置に戻されます。</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>レイアウトのロックを解除しました: アイコンは移動された位置に留まります。</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 レイアウトをロック</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>新しいアイコンの配置</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>デスクトップが配置する場所</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>左上の空きセル</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>右下の空きセル</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>プログラムの一部が見つかりません: %1</translation>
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
        <translation>バージョン</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>統計ダッシュボード</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>バックアップの総数</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>ディスク使用量</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>平均アイコン数</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>月別のバックアップ数</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>よく使われる解像度</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>よく移動されたアイコン</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1 回移動</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>データが不足しています (2 個以上のバックアップが必要です)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>最初のバックアップ</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>最後のバックアップ</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>最も使われたタグ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>バージョン ファイルが %1 KiB を超えています。</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>確認はキャンセルされました。</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>サーバーがステータス %1 %2 を返しました。</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>%n 秒以内にサーバーから応答がありませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>バージョン ファイルが UTF-8 テキストではありません。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新プログラムの確認</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>インストールされているバージョン:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認しています...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>更新プログラムのダウンロード</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>バージョン番号を解析できませんでした。</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>新しいバージョンを利用できます!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>プレリリース版を使用しています。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>更新プログラムを確認できませんでした:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ 配置済み</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ 移動します</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ デスクトップにありません</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>プレビューはありません</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>配置済みのため移動しません</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>移動します  (オレンジ = 現在、赤 = 移動先)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>バックアップにはあるが、デスクトップにはありません</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>比較対象のバックアップの選択</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>2 つ目のバックアップ ファイルを選択してください:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
