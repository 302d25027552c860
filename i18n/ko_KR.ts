<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== 비교 결과 ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>추가된 아이콘: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>제거된 아이콘: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>이동된 아이콘: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>변경되지 않은 아이콘: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- 추가된 아이콘 ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- 제거된 아이콘 ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- 이동된 아이콘 ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ 차이 없음 - 두 백업이 동일합니다!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>파일 크기가 제한인 %1 MiB를 초과합니다</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>백업이 더 이상 하나도 존재하지 않습니다</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: 올바른 백업 파일이 아닙니다(&apos;icons&apos; 사전이 없음)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: 백업 파일 이름 형식이 아닙니다(resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>잘못된 ZIP 파일 %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>.json 파일을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>백업이 JSON 개체가 아닙니다</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>자세한 정보를 보려면 백업을 선택하세요.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>백업 선택, 복원 또는 삭제</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>복원할 백업을 선택하거나 마우스 오른쪽 단추를 클릭하여 옵션을 확인하세요.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>태그, 해상도 또는 날짜로 검색...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>레이아웃 미리 보기(저장된 위치와 현재 위치):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>선택한 레이아웃 복원</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 선택한 두 백업 비교...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 백업 내보내기...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>선택한 백업 또는 모든 백업을 폴더나 ZIP 압축 파일로 내보냅니다</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 백업 가져오기...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>다른 설치 환경의 백업 파일(.json) 또는 ZIP 압축 파일을 가져옵니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>태그 / 설명</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>두 번 클릭하여 태그/설명을 편집합니다</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>백업이 없습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 선택 항목 복원</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 최신 백업과 비교</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ 선택 항목 삭제</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>백업 파일을 불러오지 못했습니다:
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
        <translation>선택한 백업 파일에서 아이콘 위치를 복원합니다:

파일: %1
해상도: %2
아이콘: %3
태그: %4
타임스탬프: %5

계속하시겠습니까?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>복원 확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>이 백업을 삭제하시겠습니까?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>백업 파일을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>백업을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>태그를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 항목 없음</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>비교할 백업을 선택하세요.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>최신 백업을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>동일한 백업</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>최신 백업을 선택했습니다. 비교할 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>먼저 백업을 선택하세요.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>백업이 부족합니다</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>백업이 하나뿐입니다. 비교할 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>백업을 비교하지 못했습니다</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>최신</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>백업 없음</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>내보낼 백업 파일이 없습니다.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>모든 백업(파일 %1개)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>선택한 백업만(%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>백업 내보내기</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>무엇을 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP 압축 파일(.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>폴더(.json 파일 복사)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>내보내기 형식</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>내보내기 형식을 선택하세요:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP 압축 파일 저장</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP 압축 파일 (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP 압축 파일을 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>백업 %1개를 다음 위치로 내보냈습니다:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>일부만 내보냄</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>파일 %1개를 내보냈습니다. 오류:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>백업 가져오기</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>백업 파일 (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>가져오기가 완료되었습니다.

✓ 가져옴: %1
⏭ 건너뜀(이미 있음): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>가져오기 완료</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>오류:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>가져오기 결과</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>비교 결과</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>백업 비교:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ 닫기</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>아이콘 %n개가 이동됩니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>아이콘 %n개가 이미 제자리에 있습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>아이콘 %n개가 바탕 화면에 없습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>해당 파일 또는 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>파일 크기가 제한인 %1 MiB를 초과합니다</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>텍스트가 UTF-16 또는 UTF-32입니다. 백업은 UTF-8이어야 합니다</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>백업을 수행합니다</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>특정 백업 또는 최신 백업을 복원합니다</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>GUI를 표시하지 않고 실행합니다</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[자동 모드]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>자동 모드 백업을 시작하는 중...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>CLI 자동 모드 백업</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>오류: 최신 백업 복원에 사용할 백업 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>자동 모드 복원을 시작하는 중: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>설정 및 로그: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>백업: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>창을 시스템 트레이에 숨긴 상태로 시작합니다</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>--backup 사용 시: 백업 설명</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>설명이 TAG인 최신 백업을 복원합니다</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>복원 시: 수행할 작업을 출력하고 아무것도 변경하지 않습니다</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>백업을 최신순으로 나열합니다: 파일, 설명, 해상도, 아이콘</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>--list 사용 시: JSON 배열 하나를 출력합니다</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>오류: 설명이 &apos;%1&apos;인 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>복원 모의 실행: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>적응형 배율 조정: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>이동 %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>제자리 %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>없음  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>이동 예정 %n개, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>이미 제자리 %n개, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>바탕 화면에 없음 %n개. 아무것도 변경되지 않았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>바탕 화면 보기 창을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ 바탕 화면 아이콘을 숨겼습니다.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>바탕 화면 아이콘 숨김</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>바탕 화면 아이콘을 숨기는 중 오류 발생: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ 바탕 화면 아이콘을 표시했습니다.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>바탕 화면 아이콘 표시됨</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>바탕 화면 아이콘을 표시하는 중 오류 발생: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>바탕 화면 창을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>바탕 화면 아이콘 표시 전환 중 오류 발생: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>바탕 화면 아이콘이 이미 표시되어 있습니다.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>바탕 화면 아이콘이 이미 숨겨져 있습니다.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>알 수 없는 디스플레이</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ 디스플레이 변경 처리 오류: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ 디스플레이 변경됨: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ 디스플레이 변경에 대응하지 않음: 다른 작업이 아직 실행 중입니다.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ 이 디스플레이 구성(%1)에서 저장된 백업이 없습니다.</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ 이 디스플레이 구성의 레이아웃 &apos;%1&apos;을(를) 복원하지 않음: 바탕 화면 아이콘이 숨겨져 있습니다.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>디스플레이 변경됨</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ 레이아웃 &apos;%1&apos;이(가) 이 디스플레이 구성과 일치합니다.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>이 디스플레이 구성에서 저장된 레이아웃이 있습니다: %1
미리 보고 복원하려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>이 디스플레이 구성에서 저장된 레이아웃을 복원하는 중: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>디스플레이 변경 전</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ 이전 디스플레이 구성의 레이아웃을 &apos;%1&apos;(으)로 저장했습니다.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>디스플레이 %n개: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>삭제할 백업 파일을 찾을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ 백업 파일 %n개를 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ 백업 파일 %n개를 삭제하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>자동 정리를 건너뜀: max_count가 사용 안 함(0)으로 설정되어 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>정리를 건너뜀: 현재 개수(%n)가 제한(%1) 이내입니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>정리 필요: 현재 개수(%1)가 제한(%2)을 초과합니다. 가장 오래된 파일 %n개를 삭제합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  가장 오래된 백업을 삭제함: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  삭제하지 못함: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>정리가 완료되었습니다. 삭제된 파일 합계: %n개.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>바탕 화면 ListView 컨트롤을 찾을 수 없습니다. 바탕 화면 아이콘이 표시되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ 저장 오류: &apos;%1&apos; 이름의 백업이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>모니터 해상도: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>아이콘 %n개를 찾았습니다. 검색을 시작하는 중...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ 저장 오류(I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ 아이콘 %n개를 백업 파일 &apos;%1&apos;에 저장했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (설명: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ 저장 오류: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ 오류: 백업 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>백업에서 복원하는 중: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>저장된 해상도(파일 이름 기준): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ 백업 파일 읽기 오류(I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ 오류: 잘못된 백업 파일 형식: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ 오류: 잘못된 백업 구조(&apos;icons&apos; 사전이 없음).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>레이아웃 복원 중(저장 시각: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  설명: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ 경고: 해상도가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ 적응형 배율 조정 사용: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ 복원 오류: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ 아이콘 %n개를 복원했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ 아이콘 %n개를 건너뜀(바탕 화면에서 찾을 수 없음)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>섞기를 위해 다시 그리기를 사용하지 않도록 설정했습니다...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>아이콘 %n개를 찾았습니다. 무작위 배치를 시작하는 중...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ 아이콘 섞기 오류: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ 아이콘 %n개의 위치를 섞었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ 셸이 다시 시작된 후 바탕 화면을 다시 찾았습니다.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ 바탕 화면 읽기 오류: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ 아이콘 이동 오류: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>미리 보기를 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ 심각한 오류: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>바탕 화면을 강제로 새로 고치는 중...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>바탕 화면 새로 고침 신호를 보냈습니다.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>경고: 바탕 화면 새로 고침 신호를 보내지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>섞기 전에 필수 빠른 백업을 수행하는 중...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [섞기 전 백업] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>섞기 전 백업</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ 섞기 전 백업에 실패했습니다. 섞기 작업을 중단합니다.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>섞기 전 백업을 완료했습니다. 섞기를 시작하는 중...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 레이아웃 잠금이 아이콘 %n개를 원래 위치로 되돌렸습니다: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>새 아이콘 %n개를 첫 번째 빈 칸에 배치했습니다: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>응용 프로그램을 시작하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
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
        <translation>응용 프로그램이 시스템 트레이로 최소화된 상태로 시작되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>자동 숨기기 사용: %1 후에 아이콘이 숨겨집니다.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>자동 숨기기를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>자동 숨기기 간격을 %1(으)로 설정했습니다.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>사용자 지정(%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>사용자 지정 자동 숨기기 간격</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>바탕 화면 아이콘을 숨길 때까지의 시간:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>바탕 화면 아이콘이 숨겨져 있습니다</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>%1 후 자동 숨기기</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ %1 후 자동 숨기기</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ 자동 숨기기 대기 중(%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>%1 후에 바탕 화면 아이콘이 숨겨집니다.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>자동 숨기기: 아이콘을 숨기기 전에 백업을 만드는 중...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>자동 숨기기 백업</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>자동 숨기기: 지금 바탕 화면 아이콘을 숨깁니다.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>현재 레이아웃 빠른 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>바탕 화면 아이콘 표시/숨기기</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>설정 메뉴 열기</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>온라인 사용 설명서 열기</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>응용 프로그램 끝내기</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>팁: 단추 위에 마우스 포인터를 올려 놓으면 도구 설명에서 추가 바로 가기 키를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Windows 바탕 화면 아이콘 위치를 저장하고 복원하는 간단하면서도 강력한 도구입니다.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>개발:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Ko-fi에서 후원하기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>빠른 저장</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>빠른 저장(트레이)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>최신 백업 복원</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>바탕 화면 아이콘 표시</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>바탕 화면 아이콘 숨기기</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ 자동 숨기기 타이머</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>바탕 화면 아이콘 섞기(무작위)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>필수 백업을 만든 후 모든 바탕 화면 아이콘의 위치를 무작위로 바꿉니다.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ 바탕 화면 아이콘 표시</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>모든 바탕 화면 아이콘 표시 전환 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>아이콘 표시</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>아이콘 숨기기</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>모든 백업 제거...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 백업 내보내기...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>백업을 폴더나 ZIP 압축 파일로 내보냅니다</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 백업 가져오기...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>백업 파일(.json) 또는 ZIP 압축 파일을 가져옵니다</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>끝낼 때 자동 저장</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>시작할 때 자동 복원</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>시작할 때 업데이트 확인</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>복원할 때 적응형 배율 조정 사용</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>트레이로 최소화하여 시작</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>닫을 때 트레이로 최소화(&apos;X&apos; 단추)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ 자동 백업 정리 제한</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>사용 안 함(모두 유지)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>최근 5개 유지</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>최근 10개 유지</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>최근 25개 유지</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>최근 50개 유지</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ 바탕 화면 아이콘 자동 숨기기</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>자동 숨기기 타이머 사용</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>숨기기까지의 시간...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>자동 숨기기 전에 백업</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>숨기기 전에 알림(1분 / 10초 전)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 테마</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>시스템 설정 사용</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>온라인 사용 설명서</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>통계 대시보드</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Ko-fi에서 후원하기...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>설정 메뉴 열기</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>자동 숨기기 사용 안 함</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>저장 태그:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>선택 사항: 알아보기 쉬운 태그/설명을 입력하세요...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>프로필을 선택하면 태그 필드가 자동으로 채워집니다</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 빠른 백업 저장</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>위의 태그를 사용하여 현재 바탕 화면 아이콘 위치를 새 파일에 저장합니다.

바로 가기 키: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ 최신 백업 복원</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>찾은 백업 파일 중 가장 최신 파일에서 아이콘 위치를 복원합니다.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>복원하거나 삭제할 백업 파일을 선택하는 창을 엽니다.

바로 가기 키: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ 아이콘 표시/숨기기</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>모든 바탕 화면 아이콘을 표시하거나 숨깁니다.

바로 가기 키: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>활동 로그:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>현재 해상도: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>빠른 백업(바로 가기 키)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>개발 / 코딩</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>사무실</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>노트북</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>도킹 / 외부 모니터</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>깔끔한 바탕 화면</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>업데이트 전</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>다시 시작 전</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— 프로필 —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>바탕 화면 아이콘 표시 상태를 업데이트하는 중...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>바탕 화면 아이콘 표시 상태를 업데이트했습니다.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ 바탕 화면 아이콘을 표시하거나 숨기지 못했습니다.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>바탕 화면 아이콘을 표시하는 중...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>이제 바탕 화면 아이콘이 표시됩니다.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ 바탕 화면 아이콘을 표시하지 못했습니다.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>바탕 화면 아이콘을 숨기는 중...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>이제 바탕 화면 아이콘이 숨겨졌습니다.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ 바탕 화면 아이콘을 숨기지 못했습니다.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>백업 목록을 업데이트했습니다(항목 삭제됨).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>백업 목록을 업데이트했습니다.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>백업 목록을 업데이트했습니다(가져옴).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>브라우저에서 온라인 사용 설명서를 여는 중...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ 설명서 URL을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>온라인 설명서를 열 수 없습니다.

다음 주소를 직접 방문하세요:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>새 버전을 사용할 수 있습니다! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 새 버전을 사용할 수 있습니다: %1(현재: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>자동 정리 제한을 설정했습니다: 백업 %n개(0 = 사용 안 함).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>테마를 변경했습니다: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>응용 프로그램이 트레이로 최소화되었습니다. 클릭하거나 두 번 클릭하면 창이 다시 열립니다.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>자동 저장을 건너뜀: %1초 이내에 빠른 저장이 수행되었습니다.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>끝낼 때 자동 저장이 사용 설정되어 있습니다. 자동 모드 백업을 수행하는 중...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>아이콘 레이아웃 자동 저장 중…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>자동 저장 로그</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>빠른 백업</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>타임스탬프가 지정된 새 백업을 시작하는 중...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (태그: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>저장하는 중...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>복원할 백업 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ 복원 실패: 백업 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ &apos;%1&apos; 복원을 시작하지 않음: 다른 작업이 아직 실행 중입니다.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>백업 &apos;%1&apos;에서 복원을 시작하는 중...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>복원하는 중...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>섞기 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>모든 바탕 화면 아이콘의 위치를 무작위로 바꾸시겠습니까?

**먼저 필수 백업이 만들어집니다**.

계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>바탕 화면 아이콘 섞기(무작위 배치)를 시작하는 중...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>아이콘을 섞는 중...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>작업을 완료했습니다</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>작업을 완료했습니다! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 완료!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>작업에 실패했습니다(%1). 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ 경고: 디스플레이 메타데이터가 없거나 불완전합니다.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ 경고: 저장 시(모니터 %n대)와 현재(모니터 %1대)가 다릅니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>모니터 불일치 경고</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>이 레이아웃은 모니터 %1대로 저장되었지만 현재 모니터 %2대가 연결되어 있습니다.

아이콘 위치가 복원되었지만 정확하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ 경고: 화면 해상도가 저장된 레이아웃과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>해상도 불일치 경고</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>하나 이상의 모니터 화면 해상도가 저장된 레이아웃과 일치하지 않습니다.

아이콘 위치가 복원되었지만 정확하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>삭제할 백업 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>백업을 찾을 수 없음</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>삭제할 백업 파일이 없습니다.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>경고: 모든 백업 삭제</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>모든 바탕 화면 아이콘 백업 파일을 영구적으로 삭제하시겠습니까?

이 작업은 취소할 수 없습니다!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>모든 백업 파일 삭제를 시작하는 중...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>모든 백업 파일을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>일부 파일을 삭제할 수 없습니다. 자세한 내용은 활동 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>해당 없음(이전 형식)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>복원 확인 — 실시간 미리 보기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>이동 예정</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>이미 제자리</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>바탕 화면에 없음</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>레이아웃 미리 보기(저장된 위치와 현재 위치):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ 복원</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 디스플레이 변경 시 레이아웃 복원</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>묻기</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>로그인할 때 자동으로 시작</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ 로그인할 때 Tavrino가 트레이에서 시작됩니다(%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ 이제 로그인할 때 Tavrino가 시작되지 않습니다.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ 자동 시작 항목 %1을(를) 변경할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>자동 시작 오류</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>백업 파일 %n개가 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>바탕 화면 아이콘 위치를 저장하고 복원하는 간단하면서도 강력한 도구입니다. 여기서는 %1에서 실행 중입니다.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 레이아웃 잠김: 다른 요인으로 이동된 아이콘은 원래 위치로 되돌려집니다.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>레이아웃 잠금 해제됨: 아이콘은 이동한 위치에 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 레이아웃 잠금</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>새 아이콘 배치</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>바탕 화면이 배치하는 위치</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>왼쪽 위 빈 칸</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>오른쪽 아래 빈 칸</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>프로그램의 일부가 없습니다: %1</translation>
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
        <translation>버전</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>개발</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>통계 대시보드</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>총 백업 수</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>복원 횟수</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>저장 횟수</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>디스크 사용량</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>평균 아이콘 수</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>월별 백업 수</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>자주 사용한 해상도</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>가장 많이 이동한 아이콘</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1회 이동</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>데이터가 부족합니다(백업이 2개 이상 필요)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>첫 백업</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>마지막 백업</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>섞기 횟수</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>가장 많이 사용한 태그</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>버전 파일이 %1 KiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>확인이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>서버가 상태 %1 %2(으)로 응답했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>%n초 안에 서버에서 응답이 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>버전 파일이 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>설치된 버전:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>최신 버전:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인하는 중...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>버전 번호를 해석할 수 없습니다.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>새 버전을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>시험판 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>업데이트를 확인할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ 이미 제자리</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ 이동 예정</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ 바탕 화면에 없음</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>미리 보기를 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>이미 제자리에 있어 이동하지 않음</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>이동 예정  (주황색 = 현재,  빨간색 = 대상 위치)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>백업에는 있지만 바탕 화면에는 없음</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>비교할 백업 선택</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>두 번째 백업 파일을 선택하세요:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
