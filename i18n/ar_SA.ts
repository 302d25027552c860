<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== نتائج المقارنة ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>الأيقونات المضافة: %n</numerusform>
            <numerusform>الأيقونات المضافة: %n</numerusform>
            <numerusform>الأيقونات المضافة: %n</numerusform>
            <numerusform>الأيقونات المضافة: %n</numerusform>
            <numerusform>الأيقونات المضافة: %n</numerusform>
            <numerusform>الأيقونات المضافة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
            <numerusform>الأيقونات المحذوفة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
            <numerusform>الأيقونات المنقولة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
            <numerusform>الأيقونات دون تغيير: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- الأيقونات المضافة ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- الأيقونات المحذوفة ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- الأيقونات المنقولة ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ لا توجد اختلافات - النسختان الاحتياطيتان متطابقتان!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>حجم الملف يتجاوز الحد المسموح البالغ %1 ميبيبايت</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>لم تعد أي من النسخ الاحتياطية موجودة</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: ليس ملف نسخة احتياطية صالحًا (قاموس &apos;icons&apos; مفقود)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ليس اسم ملف نسخة احتياطية (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>ملف ZIP غير صالح %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>لم يتم العثور على ملفات ‎.json في: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>النسخة الاحتياطية ليست كائن JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>حدد نسخة احتياطية لعرض تفاصيلها.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>تحديد نسخة احتياطية أو استعادتها أو حذفها</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>حدد نسخة احتياطية لاستعادتها أو انقر بزر الماوس الأيمن لعرض الخيارات.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>البحث حسب الوسم أو الدقة أو التاريخ...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>معاينة التخطيط (المواضع المحفوظة مقابل الحالية):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>استعادة التخطيط المحدد</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 مقارنة النسختين المحددتين...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 تصدير النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>تصدير النسخ الاحتياطية المحددة أو جميعها إلى مجلد أو أرشيف ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 استيراد النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>استيراد ملفات النسخ الاحتياطية (‎.json) أو أرشيف ZIP من تثبيت آخر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>الوسم / الوصف</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>الأيقونات</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>انقر نقرًا مزدوجًا لتحرير الوسم/الوصف</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>لم يتم العثور على نسخ احتياطية.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 استعادة المحدد</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 مقارنة بالأحدث</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ حذف المحدد</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>فشل تحميل ملف النسخة الاحتياطية:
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
        <translation>استعادة مواضع الأيقونات من ملف النسخة الاحتياطية المحدد:

الملف: %1
الدقة: %2
الأيقونات: %3
الوسم: %4
الطابع الزمني: %5

هل أنت متأكد من أنك تريد المتابعة؟</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>تأكيد الاستعادة</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذه النسخة الاحتياطية؟

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>فشل حذف ملف النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>تم حذف النسخة الاحتياطية بنجاح.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>فشل حفظ الوسم: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>لا يوجد تحديد</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>يرجى تحديد نسخة احتياطية للمقارنة.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>لم يتم العثور على أحدث نسخة احتياطية</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>النسخة الاحتياطية نفسها</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>لقد حددت أحدث نسخة احتياطية. لا يوجد ما تتم مقارنته.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>يرجى تحديد نسخة احتياطية أولاً.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>لا توجد نسخ احتياطية كافية</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>توجد نسخة احتياطية واحدة فقط. لا يوجد ما تتم المقارنة به.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>فشلت مقارنة النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>لا توجد نسخ احتياطية</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>لا توجد ملفات نسخ احتياطية لتصديرها.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>جميع النسخ الاحتياطية (%1 ملفات)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>النسخة الاحتياطية المحددة فقط (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>تصدير النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>ما الذي تريد تصديره؟</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>أرشيف ZIP ‏(‎.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>مجلد (نسخ ملفات ‎.json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>تنسيق التصدير</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>اختر تنسيق التصدير:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>حفظ أرشيف ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>أرشيفات ZIP ‏(*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>تعذر إنشاء أرشيف ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>تم تصدير %1 نسخة احتياطية إلى:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>تحديد المجلد الوجهة</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>تصدير جزئي</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>تم تصدير %1 ملف. الأخطاء:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>استيراد النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>ملفات النسخ الاحتياطية (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>اكتمل الاستيراد.

✓ تم الاستيراد: %1
⏭ تم التخطي (موجودة بالفعل): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>تم الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>الأخطاء:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>نتائج الاستيراد</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>نتائج المقارنة</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>مقارنة النسخ الاحتياطية:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>سيتم نقل %n أيقونة</numerusform>
            <numerusform>سيتم نقل %n أيقونة</numerusform>
            <numerusform>سيتم نقل %n أيقونتين</numerusform>
            <numerusform>سيتم نقل %n أيقونات</numerusform>
            <numerusform>سيتم نقل %n أيقونة</numerusform>
            <numerusform>سيتم نقل %n أيقونة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n أيقونة في موضعها بالفعل</numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل</numerusform>
            <numerusform>%n أيقونتان في موضعهما بالفعل</numerusform>
            <numerusform>%n أيقونات في موضعها بالفعل</numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل</numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n أيقونة غير موجودة على سطح المكتب</numerusform>
            <numerusform>%n أيقونة غير موجودة على سطح المكتب</numerusform>
            <numerusform>%n أيقونتان غير موجودتين على سطح المكتب</numerusform>
            <numerusform>%n أيقونات غير موجودة على سطح المكتب</numerusform>
            <numerusform>%n أيقونة غير موجودة على سطح المكتب</numerusform>
            <numerusform>%n أيقونة غير موجودة على سطح المكتب</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>حجم الملف يتجاوز الحد المسموح البالغ %1 ميبيبايت</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>النص بترميز UTF-16 أو UTF-32؛ يجب أن تكون النسخة الاحتياطية بترميز UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>إنشاء نسخة احتياطية</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>استعادة نسخة احتياطية معينة أو الأحدث</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>التشغيل دون إظهار الواجهة الرسومية</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[صامت]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>جارٍ بدء النسخ الاحتياطي الصامت...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>نسخة احتياطية صامتة من سطر الأوامر</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>خطأ: لم يتم العثور على ملفات نسخ احتياطية لاستعادة الأحدث.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>جارٍ بدء الاستعادة الصامتة من: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>الإعدادات والسجل: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>النسخ الاحتياطية: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>بدء التشغيل مع إخفاء النافذة في علبة النظام</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>مع --backup: وصف النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>استعادة أحدث نسخة احتياطية وصفها TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>مع الاستعادة: عرض ما سيتم تنفيذه دون تغيير أي شيء</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>سرد النسخ الاحتياطية، الأحدث أولاً: الملف، الوصف، الدقة، الأيقونات</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>مع --list: طباعة مصفوفة JSON واحدة</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>خطأ: لا توجد نسخة احتياطية بالوصف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>تشغيل تجريبي للاستعادة من: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>التحجيم التكيفي: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>نقل %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>في موضعها %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>مفقودة  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n أيقونة للنقل، </numerusform>
            <numerusform>%n أيقونة للنقل، </numerusform>
            <numerusform>%n أيقونتان للنقل، </numerusform>
            <numerusform>%n أيقونات للنقل، </numerusform>
            <numerusform>%n أيقونة للنقل، </numerusform>
            <numerusform>%n أيقونة للنقل، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n أيقونة في موضعها بالفعل، </numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل، </numerusform>
            <numerusform>%n أيقونتان في موضعهما بالفعل، </numerusform>
            <numerusform>%n أيقونات في موضعها بالفعل، </numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل، </numerusform>
            <numerusform>%n أيقونة في موضعها بالفعل، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n أيقونة مفقودة؛ لم يتم تغيير أي شيء.</numerusform>
            <numerusform>%n أيقونة مفقودة؛ لم يتم تغيير أي شيء.</numerusform>
            <numerusform>%n أيقونتان مفقودتان؛ لم يتم تغيير أي شيء.</numerusform>
            <numerusform>%n أيقونات مفقودة؛ لم يتم تغيير أي شيء.</numerusform>
            <numerusform>%n أيقونة مفقودة؛ لم يتم تغيير أي شيء.</numerusform>
            <numerusform>%n أيقونة مفقودة؛ لم يتم تغيير أي شيء.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>تعذر العثور على نافذة عرض سطح المكتب.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ تم إخفاء أيقونات سطح المكتب بنجاح.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>تم إخفاء أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>خطأ أثناء إخفاء أيقونات سطح المكتب: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ تم إظهار أيقونات سطح المكتب بنجاح.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>تم إظهار أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>خطأ أثناء إظهار أيقونات سطح المكتب: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>تعذر العثور على نافذة سطح المكتب.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>خطأ أثناء تبديل ظهور أيقونات سطح المكتب: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>أيقونات سطح المكتب ظاهرة بالفعل.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>أيقونات سطح المكتب مخفية بالفعل.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>شاشات غير معروفة</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ خطأ في معالجة تغيير الشاشات: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ تغيّرت الشاشات: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ لم تتم الاستجابة لتغيير الشاشات: لا تزال عملية أخرى قيد التشغيل.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ لم تُحفظ أي نسخة احتياطية على هذه الشاشات (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ لم تتم استعادة التخطيط &apos;%1&apos; الخاص بهذه الشاشات: أيقونات سطح المكتب مخفية.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>تغيّرت الشاشات</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ التخطيط &apos;%1&apos; مطابق لهذه الشاشات.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>يوجد تخطيط محفوظ على هذه الشاشات: %1
انقر هنا لمعاينته واستعادته.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>جارٍ استعادة التخطيط المحفوظ على هذه الشاشات: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>قبل تغيير الشاشات</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ تم حفظ تخطيط الشاشات السابقة باسم &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n شاشة: %1</numerusform>
            <numerusform>%n شاشة: %1</numerusform>
            <numerusform>%n شاشتان: %1</numerusform>
            <numerusform>%n شاشات: %1</numerusform>
            <numerusform>%n شاشة: %1</numerusform>
            <numerusform>%n شاشة: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>لم يتم العثور على ملفات نسخ احتياطية لحذفها.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ تم حذف %n نسخة احتياطية بنجاح.</numerusform>
            <numerusform>✓ تم حذف %n نسخة احتياطية بنجاح.</numerusform>
            <numerusform>✓ تم حذف %n نسختين احتياطيتين بنجاح.</numerusform>
            <numerusform>✓ تم حذف %n نسخ احتياطية بنجاح.</numerusform>
            <numerusform>✓ تم حذف %n نسخة احتياطية بنجاح.</numerusform>
            <numerusform>✓ تم حذف %n نسخة احتياطية بنجاح.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ فشل حذف %n نسخة احتياطية.</numerusform>
            <numerusform>✗ فشل حذف %n نسخة احتياطية.</numerusform>
            <numerusform>✗ فشل حذف %n نسختين احتياطيتين.</numerusform>
            <numerusform>✗ فشل حذف %n نسخ احتياطية.</numerusform>
            <numerusform>✗ فشل حذف %n نسخة احتياطية.</numerusform>
            <numerusform>✗ فشل حذف %n نسخة احتياطية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>تم تخطي التنظيف التلقائي: max_count معطّل (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
            <numerusform>تم تخطي التنظيف: العدد الحالي (%n) ضمن الحد (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملف.</numerusform>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملف.</numerusform>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملفين.</numerusform>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملفات.</numerusform>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملفًا.</numerusform>
            <numerusform>التنظيف مطلوب: العدد الحالي (%1) يتجاوز الحد (%2). جارٍ حذف أقدم %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  تم حذف أقدم نسخة احتياطية: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  فشل الحذف: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملف.</numerusform>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملف.</numerusform>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملفان.</numerusform>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملفات.</numerusform>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملفًا.</numerusform>
            <numerusform>اكتمل التنظيف. إجمالي المحذوف: %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>تعذر العثور على عنصر تحكم ListView لسطح المكتب. تأكد من أن أيقونات سطح المكتب ظاهرة.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ خطأ في الحفظ: توجد بالفعل نسخة احتياطية باسم &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>دقة الشاشة: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء الفحص...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء الفحص...</numerusform>
            <numerusform>تم العثور على %n أيقونتين. جارٍ بدء الفحص...</numerusform>
            <numerusform>تم العثور على %n أيقونات. جارٍ بدء الفحص...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء الفحص...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء الفحص...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ خطأ في الحفظ (إدخال/إخراج): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ تم حفظ %n أيقونة في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
            <numerusform>✓ تم حفظ %n أيقونة في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
            <numerusform>✓ تم حفظ %n أيقونتين في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
            <numerusform>✓ تم حفظ %n أيقونات في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
            <numerusform>✓ تم حفظ %n أيقونة في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
            <numerusform>✓ تم حفظ %n أيقونة في ملف النسخة الاحتياطية &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (الوصف: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ خطأ في الحفظ: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ خطأ: لم يتم العثور على ملف النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>جارٍ محاولة الاستعادة من النسخة الاحتياطية: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>الدقة المحفوظة (من اسم الملف): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ خطأ في قراءة ملف النسخة الاحتياطية (إدخال/إخراج): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ خطأ: تنسيق ملف النسخة الاحتياطية غير صالح: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ خطأ: بنية النسخة الاحتياطية غير صالحة (قاموس &apos;icons&apos; مفقود).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>جارٍ استعادة التخطيط (المحفوظ: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  الوصف: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ تحذير: عدم تطابق الدقة!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ تم تمكين التحجيم التكيفي: X=%1، Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ خطأ في الاستعادة: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ تمت استعادة %n أيقونة</numerusform>
            <numerusform>✓ تمت استعادة %n أيقونة</numerusform>
            <numerusform>✓ تمت استعادة %n أيقونتين</numerusform>
            <numerusform>✓ تمت استعادة %n أيقونات</numerusform>
            <numerusform>✓ تمت استعادة %n أيقونة</numerusform>
            <numerusform>✓ تمت استعادة %n أيقونة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ تم تخطي %n أيقونة (غير موجودة على سطح المكتب)</numerusform>
            <numerusform>⚠ تم تخطي %n أيقونة (غير موجودة على سطح المكتب)</numerusform>
            <numerusform>⚠ تم تخطي %n أيقونتين (غير موجودتين على سطح المكتب)</numerusform>
            <numerusform>⚠ تم تخطي %n أيقونات (غير موجودة على سطح المكتب)</numerusform>
            <numerusform>⚠ تم تخطي %n أيقونة (غير موجودة على سطح المكتب)</numerusform>
            <numerusform>⚠ تم تخطي %n أيقونة (غير موجودة على سطح المكتب)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>تم تعطيل إعادة الرسم من أجل البعثرة...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء التوزيع العشوائي...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء التوزيع العشوائي...</numerusform>
            <numerusform>تم العثور على %n أيقونتين. جارٍ بدء التوزيع العشوائي...</numerusform>
            <numerusform>تم العثور على %n أيقونات. جارٍ بدء التوزيع العشوائي...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء التوزيع العشوائي...</numerusform>
            <numerusform>تم العثور على %n أيقونة. جارٍ بدء التوزيع العشوائي...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ خطأ في بعثرة الأيقونات: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونة.</numerusform>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونة.</numerusform>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونتين.</numerusform>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونات.</numerusform>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونة.</numerusform>
            <numerusform>✓ تمت بعثرة مواضع %n أيقونة.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ تم العثور على سطح المكتب مجددًا بعد إعادة تشغيل واجهة النظام.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ خطأ في قراءة سطح المكتب: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ خطأ في نقل الأيقونات: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>لا تتوفر معاينة</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ خطأ فادح: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>جارٍ فرض تحديث سطح المكتب...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>تم إرسال إشارة تحديث سطح المكتب بنجاح.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>تحذير: فشل إرسال إشارات تحديث سطح المكتب: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>جارٍ إنشاء نسخة احتياطية سريعة إلزامية قبل البعثرة...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [نسخة احتياطية قبل البعثرة] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>نسخة احتياطية قبل البعثرة</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ فشل إنشاء النسخة الاحتياطية قبل البعثرة. تم إلغاء عملية البعثرة.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>اكتمل إنشاء النسخة الاحتياطية قبل البعثرة بنجاح. جارٍ بدء البعثرة...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونة إلى مواضعها: %1</numerusform>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونة إلى موضعها: %1</numerusform>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونتين إلى موضعيهما: %1</numerusform>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونات إلى مواضعها: %1</numerusform>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونة إلى مواضعها: %1</numerusform>
            <numerusform>🔒 أعاد قفل التخطيط %n أيقونة إلى مواضعها: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>تم وضع %n أيقونة جديدة في أول خلية فارغة: %1</numerusform>
            <numerusform>تم وضع %n أيقونة جديدة في أول خلية فارغة: %1</numerusform>
            <numerusform>تم وضع %n أيقونتين جديدتين في أول خلية فارغة: %1</numerusform>
            <numerusform>تم وضع %n أيقونات جديدة في أول خلية فارغة: %1</numerusform>
            <numerusform>تم وضع %n أيقونة جديدة في أول خلية فارغة: %1</numerusform>
            <numerusform>تم وضع %n أيقونة جديدة في أول خلية فارغة: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>فشل بدء تشغيل التطبيق:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>خطأ فادح</translation>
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
        <translation>بدأ التطبيق مصغرًا في علبة النظام.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>تم تمكين الإخفاء التلقائي: سيتم إخفاء الأيقونات بعد %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>تم تعطيل الإخفاء التلقائي.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>تم تعيين فاصل الإخفاء التلقائي إلى %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>مخصص...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>مخصص (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>فاصل مخصص للإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>إخفاء أيقونات سطح المكتب بعد:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>أيقونات سطح المكتب مخفية</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>الإخفاء التلقائي خلال %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ الإخفاء التلقائي خلال %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ الإخفاء التلقائي مفعّل (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>سيتم إخفاء أيقونات سطح المكتب خلال %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>الإخفاء التلقائي: جارٍ إنشاء نسخة احتياطية قبل إخفاء الأيقونات...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>نسخة احتياطية للإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>الإخفاء التلقائي: جارٍ إخفاء أيقونات سطح المكتب الآن.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>حفظ سريع للتخطيط الحالي</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>إظهار/إخفاء أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>فتح قائمة الإعدادات</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>فتح دليل المستخدم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>إنهاء التطبيق</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>تلميح: مرّر المؤشر فوق الأزرار لرؤية اختصارات إضافية في تلميحات الأدوات.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>أداة بسيطة وقوية في الوقت نفسه لحفظ مواضع أيقونات سطح المكتب في Windows واستعادتها.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>التطوير:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>الدعم على Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>حفظ سريع</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>حفظ سريع (علبة النظام)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>استعادة الأحدث</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>إظهار أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>إخفاء أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ مؤقت الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>بعثرة أيقونات سطح المكتب (عشوائيًا)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>يوزّع مواضع جميع أيقونات سطح المكتب عشوائيًا بعد إنشاء نسخة احتياطية إلزامية.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ ظهور أيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>تبديل ظهور جميع أيقونات سطح المكتب (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>إظهار الأيقونات</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>إخفاء الأيقونات</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>إزالة جميع النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 تصدير النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>تصدير النسخ الاحتياطية إلى مجلد أو أرشيف ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 استيراد النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>استيراد ملفات النسخ الاحتياطية (‎.json) أو أرشيف ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>الإ&amp;عدادات</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>حفظ تلقائي عند الخروج</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>استعادة تلقائية عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>التحقق من وجود تحديثات عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>تمكين التحجيم التكيفي عند الاستعادة</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>بدء التشغيل مصغرًا في علبة النظام</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق (زر &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ حد التنظيف التلقائي للنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>معطّل (الاحتفاظ بالكل)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>الاحتفاظ بآخر 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>الاحتفاظ بآخر 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>الاحتفاظ بآخر 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>الاحتفاظ بآخر 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ الإخفاء التلقائي لأيقونات سطح المكتب</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>تمكين مؤقت الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>الإخفاء بعد...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 ثانية</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 دقائق</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>إنشاء نسخة احتياطية قبل الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>التنبيه قبل الإخفاء (1 دقيقة / 10 ث)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 السمة</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>استخدام إعداد النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>دليل المستخدم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>لوحة الإحصائيات</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>التحقق من وجود تحديثات...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>الدعم على Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>فتح قائمة الإعدادات</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>تعطيل الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>وسم الحفظ:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>اختياري: أدخل وسمًا/وصفًا معبّرًا...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>حدد ملف تعريف لملء حقل الوسم تلقائيًا</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 حفظ نسخة احتياطية سريعة</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>حفظ مواضع أيقونات سطح المكتب الحالية في ملف جديد باستخدام الوسم أعلاه.

الاختصار: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ استعادة الأحدث</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>استعادة مواضع الأيقونات من أحدث ملف نسخة احتياطية يتم العثور عليه.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>يفتح نافذة لتحديد ملف نسخة احتياطية معين لاستعادته أو حذفه.

الاختصار: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ إظهار/إخفاء الأيقونات</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>إظهار جميع أيقونات سطح المكتب أو إخفاؤها.

الاختصار: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>سجل النشاط:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>الدقة الحالية: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>نسخة احتياطية سريعة (اختصار)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>التطوير / البرمجة</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>المكتب</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>كمبيوتر محمول</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>متصل بقاعدة / شاشة خارجية</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>سطح مكتب نظيف</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>قبل التحديث</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>قبل إعادة التشغيل</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— ملفات التعريف —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>جارٍ تحديث ظهور أيقونات سطح المكتب...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>تم تحديث ظهور أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ فشل إظهار/إخفاء أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>جارٍ محاولة إظهار أيقونات سطح المكتب...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>أيقونات سطح المكتب ظاهرة الآن.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ فشل إظهار أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>جارٍ محاولة إخفاء أيقونات سطح المكتب...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>أيقونات سطح المكتب مخفية الآن.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ فشل إخفاء أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>تم تحديث قائمة النسخ الاحتياطية (تم حذف عنصر).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>تم تحديث قائمة النسخ الاحتياطية.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>تم تحديث قائمة النسخ الاحتياطية (تم الاستيراد).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>جارٍ فتح دليل المستخدم عبر الإنترنت في المستعرض...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ فشل فتح عنوان URL للدليل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>تعذر فتح الدليل عبر الإنترنت.

يرجى زيارته يدويًا:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>يتوفر إصدار جديد! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 يتوفر إصدار جديد: %1 (الحالي: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسخة احتياطية (0 = معطّل).</numerusform>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسخة احتياطية (0 = معطّل).</numerusform>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسختين احتياطيتين (0 = معطّل).</numerusform>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسخ احتياطية (0 = معطّل).</numerusform>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسخة احتياطية (0 = معطّل).</numerusform>
            <numerusform>تم تعيين حد التنظيف التلقائي إلى: %n نسخة احتياطية (0 = معطّل).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>تم تغيير السمة إلى: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>تم تصغير التطبيق إلى علبة النظام. انقر أو انقر نقرًا مزدوجًا للاستعادة.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>تم تخطي الحفظ التلقائي: تم إجراء حفظ سريع قبل أقل من %1 ثانية.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>الحفظ التلقائي عند الخروج مُمكَّن. جارٍ إنشاء نسخة احتياطية صامتة...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>حفظ تلقائي لتخطيط الأيقونات…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>سجل الحفظ التلقائي</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>نسخة احتياطية سريعة</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>جارٍ بدء نسخة احتياطية جديدة بطابع زمني...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (الوسم: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>لم يتم العثور على ملفات نسخ احتياطية لاستعادتها!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ فشلت الاستعادة: لم يتم العثور على ملفات نسخ احتياطية.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ لم تبدأ استعادة &apos;%1&apos;: لا تزال عملية أخرى قيد التشغيل.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>جارٍ بدء الاستعادة من النسخة الاحتياطية &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>جارٍ الاستعادة...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>تأكيد البعثرة</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>هل أنت متأكد من أنك تريد توزيع مواضع جميع أيقونات سطح المكتب عشوائيًا؟

**سيتم إنشاء نسخة احتياطية إلزامية أولاً**.

هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>جارٍ بدء بعثرة أيقونات سطح المكتب (التوزيع العشوائي)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>جارٍ بعثرة الأيقونات...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>اكتملت العملية بنجاح</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>اكتملت العملية بنجاح! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>نجحت عملية %1!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>فشلت العملية (%1). راجع السجل للحصول على التفاصيل.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ تحذير: بيانات تعريف الشاشة مفقودة أو غير مكتملة.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشة) مقابل الحالي (%1 شاشة).</numerusform>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشة) مقابل الحالي (%1 شاشة).</numerusform>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشتان) مقابل الحالي (%1 شاشة).</numerusform>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشات) مقابل الحالي (%1 شاشة).</numerusform>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشة) مقابل الحالي (%1 شاشة).</numerusform>
            <numerusform>⚠ تحذير: المحفوظ (%n شاشة) مقابل الحالي (%1 شاشة).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>تحذير عدم تطابق الشاشات</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>تم حفظ التخطيط بعدد %1 من الشاشات، لكن عدد الشاشات المتصلة حاليًا هو %2.

تمت استعادة مواضع الأيقونات، لكنها قد تكون غير دقيقة.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ تحذير: دقة الشاشة لا تطابق التخطيط المحفوظ.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>تحذير عدم تطابق الدقة</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>دقة شاشة واحدة أو أكثر لا تطابق التخطيط المحفوظ.

تمت استعادة مواضع الأيقونات، لكنها قد تكون غير دقيقة.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>لم يتم العثور على ملفات نسخ احتياطية لحذفها.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>لم يتم العثور على نسخ احتياطية</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>لا توجد ملفات نسخ احتياطية لحذفها.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>تحذير: حذف جميع النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>هل أنت متأكد تمامًا من أنك تريد حذف جميع ملفات النسخ الاحتياطية لأيقونات سطح المكتب نهائيًا؟

لا يمكن التراجع عن هذا الإجراء!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>جارٍ بدء حذف جميع ملفات النسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>تم حذف جميع ملفات النسخ الاحتياطية بنجاح.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>تعذر حذف بعض الملفات. راجع سجل النشاط للحصول على التفاصيل.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>غير متوفر (تنسيق قديم)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>تأكيد الاستعادة — معاينة مباشرة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>الأيقونات</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>الوسم</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>سيتم نقلها</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>في موضعها بالفعل</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>غير موجودة على سطح المكتب</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>معاينة التخطيط (المواضع المحفوظة مقابل الحالية):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ استعادة</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 استعادة التخطيط عند تغيير الشاشات</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>تلقائيًا</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>بدء التشغيل تلقائيًا عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ سيبدأ Tavrino في علبة النظام عند تسجيل الدخول (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ لن يبدأ Tavrino بعد الآن عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ تعذر تغيير إدخال التشغيل التلقائي %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>خطأ في التشغيل التلقائي</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>سيتم حذف %n نسخة احتياطية.</numerusform>
            <numerusform>سيتم حذف %n نسخة احتياطية.</numerusform>
            <numerusform>سيتم حذف %n نسختين احتياطيتين.</numerusform>
            <numerusform>سيتم حذف %n نسخ احتياطية.</numerusform>
            <numerusform>سيتم حذف %n نسخة احتياطية.</numerusform>
            <numerusform>سيتم حذف %n نسخة احتياطية.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>أداة بسيطة وقوية في الوقت نفسه لحفظ مواضع أيقونات سطح المكتب واستعادتها، هنا على %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 تم قفل التخطيط: تُعاد الأيقونات التي يحرّكها شيء آخر إلى مواضعها.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>تم إلغاء قفل التخطيط: تبقى الأيقونات حيث تُنقل.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 قفل التخطيط</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>وضع الأيقونات الجديدة</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>حيث يضعها سطح المكتب</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>الخلية الفارغة أعلى اليسار</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>الخلية الفارغة أسفل اليمين</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>جزء من البرنامج مفقود: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>VERSION</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>التطوير</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>لوحة الإحصائيات</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>إجمالي النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>عمليات الاستعادة</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>عمليات الحفظ</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>استخدام القرص</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>متوسط الأيقونات</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>النسخ الاحتياطية شهريًا</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>الدقات الأكثر استخدامًا</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>الأيقونات الأكثر نقلاً</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>نُقلت %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>لا توجد بيانات كافية (يلزم نسختان احتياطيتان أو أكثر)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>أول نسخة احتياطية</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>آخر نسخة احتياطية</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>عمليات البعثرة</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>الوسم الأكثر استخدامًا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>حجم ملف الإصدار يتجاوز %1 كيبيبايت.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>تم إلغاء التحقق.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>أجاب الخادم بالحالة %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>لم يرد الخادم خلال %n ثانية.</numerusform>
            <numerusform>لم يرد الخادم خلال %n ثانية.</numerusform>
            <numerusform>لم يرد الخادم خلال %n ثانيتين.</numerusform>
            <numerusform>لم يرد الخادم خلال %n ثوانٍ.</numerusform>
            <numerusform>لم يرد الخادم خلال %n ثانية.</numerusform>
            <numerusform>لم يرد الخادم خلال %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>ملف الإصدار ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>الإصدار المثبت:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>أحدث إصدار:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>التحقق مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>تعذر تحليل أرقام الإصدارات.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>يتوفر إصدار جديد!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>أنت تستخدم إصدارًا تجريبيًا سابقًا للإصدار النهائي.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>تعذر التحقق من وجود تحديثات:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ في موضعها بالفعل</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ سيتم نقلها</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ غير موجودة على سطح المكتب</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>لا تتوفر معاينة</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>في موضعها بالفعل، لن يتم نقلها</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>سيتم نقلها  (البرتقالي = الآن،  الأحمر = الهدف)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>في النسخة الاحتياطية، غير موجودة على سطح المكتب</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>اختيار نسخة احتياطية للمقارنة بها</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>حدد ملف النسخة الاحتياطية الثاني:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء الأمر</translation>
    </message>
</context>
</TS>
