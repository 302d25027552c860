<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== KARŞILAŞTIRMA SONUÇLARI ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Eklenen simge: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Kaldırılan simge: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Taşınan simge: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Değişmeyen simge: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- EKLENEN SİMGELER ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- KALDIRILAN SİMGELER ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- TAŞINAN SİMGELER ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Fark yok - yedekler aynı!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>dosya %1 MiB sınırından büyük</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>yedeklerin hiçbiri artık mevcut değil</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: geçerli bir yedek dosyası değil (&apos;icons&apos; sözlüğü eksik)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: bir yedek dosyası adı değil (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Geçersiz ZIP dosyası %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Şurada .json dosyası bulunamadı: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>yedek bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Ayrıntıları görmek için bir yedek seçin.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Yedek Seç, Geri Yükle veya Sil</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Geri yüklemek için bir yedek seçin veya seçenekler için sağ tıklayın.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Etikete, çözünürlüğe veya tarihe göre ara...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Düzen Önizlemesi (kaydedilen konumlar ve geçerli konumlar):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Seçili Düzeni Geri Yükle</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Seçili İkisini Karşılaştır...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Yedekleri Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Seçili veya tüm yedekleri bir klasöre ya da ZIP arşivine dışa aktar</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Yedekleri İçe Aktar...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Başka bir kurulumdan yedek dosyalarını (.json) veya ZIP arşivini içe aktar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etiket / Açıklama</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zaman Damgası</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Etiketi/açıklamayı düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Yedek bulunamadı.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Seçileni Geri Yükle</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 En Son Yedekle Karşılaştır</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Seçileni Sil</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Yedek dosyası yüklenemedi:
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
        <translation>Simge konumları seçili yedek dosyasından geri yüklenecek:

Dosya: %1
Çözünürlük: %2
Simgeler: %3
Etiket: %4
Zaman damgası: %5

Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Geri Yüklemeyi Onayla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Silmeyi Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Bu yedeği silmek istediğinizden emin misiniz?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Yedek dosyası silinemedi.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Yedek başarıyla silindi.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Etiket kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Seçim Yok</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Lütfen karşılaştırmak için bir yedek seçin.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>En son yedek bulunamadı</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Aynı Yedek</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>En son yedeği seçtiniz. Karşılaştırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Lütfen önce bir yedek seçin.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Yeterli Yedek Yok</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Yalnızca bir yedek var. Karşılaştırılacak başka yedek yok.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Yedekler karşılaştırılamadı</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>en son</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Yedek Yok</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Dışa aktarılacak yedek dosyası yok.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Tüm yedekler (%1 dosya)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Yalnızca seçili yedek (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Yedekleri Dışa Aktar</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Neyi dışa aktarmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP arşivi (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Klasör (.json dosyalarını kopyala)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Dışa Aktarma Biçimi</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Dışa aktarma biçimini seçin:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP Arşivini Kaydet</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP Arşivleri (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP arşivi oluşturulamadı:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Dışa Aktarma Başarılı</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 yedek şuraya dışa aktarıldı:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Hedef Klasörü Seçin</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Kısmi Dışa Aktarma</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 dosya dışa aktarıldı. Hatalar:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Yedekleri İçe Aktar</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Yedek dosyaları (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>İçe aktarma tamamlandı.

✓ İçe aktarılan: %1
⏭ Atlanan (zaten mevcut): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>İçe Aktarma Başarılı</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Hatalar:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>İçe Aktarma Sonuçları</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Karşılaştırma Sonuçları</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Karşılaştırılan Yedekler:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Kapat</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n simge taşınacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n simge zaten yerinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n simge masaüstünde değil</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya veya dizin yok</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>dosya %1 MiB sınırından büyük</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>metin UTF-16 veya UTF-32 biçiminde; yedek UTF-8 olmalıdır</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Yedek al</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Belirli bir yedeği veya en son yedeği geri yükle</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Grafik arabirimi göstermeden çalıştır</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SESSİZ]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Sessiz yedekleme başlatılıyor...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Sessiz CLI Yedeği</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Hata: En son yedeği geri yüklemek için yedek dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Sessiz geri yükleme başlatılıyor: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Ayarlar ve günlük: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Yedekler: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Pencere sistem tepsisinde gizli olarak başlat</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>--backup ile: yedeğin açıklaması</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Açıklaması TAG olan en yeni yedeği geri yükle</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Geri yüklemeyle birlikte: yapılacakları yazdır ve hiçbir şeyi değiştirme</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Yedekleri en yeniden başlayarak listele: dosya, açıklama, çözünürlük, simgeler</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>--list ile: tek bir JSON dizisi yazdır</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Hata: &apos;%1&apos; açıklamasına sahip yedek yok.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Geri yüklemenin deneme çalıştırması: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Uyarlamalı Ölçekleme: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>taşı %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>yerinde %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>eksik  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n taşınacak, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n zaten yerinde, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n eksik; hiçbir şey değiştirilmedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Masaüstü görünüm penceresi bulunamadı.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Masaüstü simgeleri başarıyla gizlendi.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Masaüstü simgeleri gizlendi</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Masaüstü simgeleri gizlenirken hata oluştu: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Masaüstü simgeleri başarıyla gösterildi.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Masaüstü simgeleri gösterildi</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Masaüstü simgeleri gösterilirken hata oluştu: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Masaüstü penceresi bulunamadı.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Masaüstü simgelerinin görünürlüğü değiştirilirken hata oluştu: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Masaüstü simgeleri zaten görünür.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Masaüstü simgeleri zaten gizli.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>bilinmeyen ekranlar</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Ekran değişikliği işlenirken hata: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Ekranlar değişti: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Ekran değişikliğine yanıt verilmedi: başka bir işlem hâlâ çalışıyor.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Bu ekranlarda kaydedilmiş yedek yok (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Bu ekranlara ait &apos;%1&apos; düzeni geri yüklenmedi: masaüstü simgeleri gizli.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Ekranlar Değişti</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ &apos;%1&apos; düzeni bu ekranlarla eşleşiyor.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Bu ekranlarda kaydedilmiş bir düzen var: %1
Önizlemek ve geri yüklemek için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Bu ekranlarda kaydedilen düzen geri yükleniyor: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Ekran Değişikliği Öncesi</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Önceki ekranların düzeni &apos;%1&apos; olarak kaydedildi.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n ekran: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Silinecek yedek dosyası bulunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n yedek dosyası başarıyla silindi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n yedek dosyası silinemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Otomatik temizleme atlandı: max_count devre dışı (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Temizleme atlandı: Geçerli sayı (%n) sınır (%1) içinde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Temizleme gerekli: Geçerli sayı (%1) sınırı (%2) aşıyor. En eski %n dosya siliniyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  En eski yedek silindi: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Silinemedi: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Temizleme tamamlandı. Toplam silinen: %n dosya.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Masaüstü ListView denetimi bulunamadı. Masaüstü simgelerinin görünür olduğundan emin olun.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Kaydetme hatası: &apos;%1&apos; adlı bir yedek zaten var.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Monitör Çözünürlüğü: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n simge bulundu. Tarama başlatılıyor...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Kaydetme hatası (G/Ç): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n simge &apos;%1&apos; yedek dosyasına kaydedildi</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Açıklama: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Kaydetme hatası: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Hata: Yedek dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Yedekten geri yükleme deneniyor: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Kaydedilen Çözünürlük (dosya adından): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Yedek dosyası okunurken hata oluştu (G/Ç): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Hata: Geçersiz yedek dosyası biçimi: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Hata: Geçersiz yedek yapısı (&apos;icons&apos; sözlüğü eksik).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Düzen geri yükleniyor (kaydedilme: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Açıklama: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Uyarı: Çözünürlük uyuşmazlığı!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Uyarlamalı Ölçekleme etkin: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Geri yükleme hatası: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n simge geri yüklendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n simge atlandı (masaüstünde bulunamadı)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Karıştırma için yeniden çizim devre dışı bırakıldı...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n simge bulundu. Rastgele konumlandırma başlatılıyor...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Simgeler karıştırılırken hata oluştu: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ %n simgenin konumu karıştırıldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Kabuk yeniden başlatıldıktan sonra masaüstü yeniden bulundu.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Masaüstü okunurken hata oluştu: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Simgeler taşınırken hata oluştu: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Önizleme Yok</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRİTİK HATA: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Masaüstü yenilemesi zorlanıyor...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Masaüstü yenileme sinyali başarıyla gönderildi.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Uyarı: Masaüstü yenileme sinyalleri gönderilemedi: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Karıştırmadan önce zorunlu hızlı yedek alınıyor...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Karıştırma Öncesi Yedek] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Karıştırma Öncesi Yedek</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Karıştırma öncesi yedek başarısız oldu. Karıştırma işlemi iptal ediliyor.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Karıştırma öncesi yedek başarıyla tamamlandı. Karıştırma başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Düzen kilidi %n simgeyi yerine geri koydu: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n yeni simge ilk boş hücreye yerleştirildi: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Uygulama başlatılamadı:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritik Hata</translation>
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
        <translation>Uygulama sistem tepsisine simge durumunda başlatıldı.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Otomatik gizleme etkin: simgeler %1 sonra gizlenecek.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Otomatik gizleme devre dışı.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Otomatik gizleme aralığı %1 olarak ayarlandı.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Özel...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Özel (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Özel Otomatik Gizleme Aralığı</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Masaüstü simgelerini şu süreden sonra gizle:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Masaüstü simgeleri gizli</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Otomatik gizlemeye %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Otomatik gizlemeye %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Otomatik gizleme kuruldu (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Otomatik Gizleme</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Masaüstü simgeleri %1 içinde gizlenecek.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Otomatik gizleme: simgeler gizlenmeden önce yedek alınıyor...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Otomatik Gizleme Yedeği</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Otomatik gizleme: masaüstü simgeleri şimdi gizleniyor.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Geçerli düzeni hızlı kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Masaüstü Simgelerini Göster/Gizle</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Ayarlar menüsünü aç</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Çevrimiçi Kullanım Kılavuzunu Aç</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Uygulamadan Çık</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>İpucu: Araç ipuçlarındaki ek kısayolları görmek için fareyi düğmelerin üzerine getirin.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Windows masaüstü simgelerinin konumlarını kaydetmek ve geri yüklemek için basit ama güçlü bir araç.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Geliştirme:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Ko-fi&apos;de Destek Olun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Hızlı Kaydet</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Hızlı Kaydet (Tepsi)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>En Son Yedeği Geri Yükle</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Masaüstü Simgelerini Göster</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Masaüstü Simgelerini Gizle</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Otomatik Gizleme Zamanlayıcısı</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pencereyi Göster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Masaüstü Simgelerini Karıştır (Rastgele)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Zorunlu bir yedek aldıktan sonra tüm masaüstü simgelerinin konumunu rastgele değiştirir.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Masaüstü Simgelerinin Görünürlüğü</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Tüm masaüstü simgelerinin görünürlüğünü aç/kapat (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Simgeleri Göster</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Simgeleri Gizle</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Tüm Yedekleri Kaldır...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Yedekleri Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Yedekleri bir klasöre veya ZIP arşivine dışa aktar</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Yedekleri İçe Aktar...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Yedek dosyalarını (.json) veya ZIP arşivini içe aktar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Çıkışta Otomatik Kaydet</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Başlangıçta Otomatik Geri Yükle</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Başlangıçta Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Geri Yüklemede Uyarlamalı Ölçeklemeyi Etkinleştir</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Tepsiye Simge Durumunda Başlat</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Kapatınca Tepsiye Küçült (&apos;X&apos; düğmesi)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Otomatik Yedek Temizleme Sınırı</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Devre Dışı (Tümünü Sakla)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Son 5&apos;i Sakla</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Son 10&apos;u Sakla</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Son 25&apos;i Sakla</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Son 50&apos;yi Sakla</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Masaüstü Simgelerini Otomatik Gizle</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Otomatik Gizleme Zamanlayıcısını Etkinleştir</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Şu Süreden Sonra Gizle...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 saniye</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 dakika</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 dakika</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Otomatik Gizlemeden Önce Yedek Al</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Gizlemeden Önce Bildir (1 dk / 10 sn)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Sistem Ayarını Kullan</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Çevrimiçi Kullanım Kılavuzu</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>İstatistik Panosu</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Güncellemeleri Denetle...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Ko-fi&apos;de Destek Olun...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Ayarlar Menüsünü Aç</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Otomatik Gizlemeyi Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Kayıt Etiketi:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>İsteğe bağlı: Açıklayıcı bir etiket/açıklama girin...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Etiket alanını otomatik doldurmak için bir profil seçin</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 HIZLI YEDEK AL</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Geçerli masaüstü simge konumlarını yukarıdaki etiketi kullanarak yeni bir dosyaya kaydet.

Kısayol: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ EN SONUNU GERİ YÜKLE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Simge konumlarını bulunan EN SON yedek dosyasından geri yükle.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Geri yüklemek veya silmek için belirli bir yedek dosyası seçebileceğiniz bir pencere açar.

Kısayol: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ SİMGELERİ GÖSTER/GİZLE</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Tüm masaüstü simgelerini göster veya gizle.

Kısayol: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Etkinlik Günlüğü:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Geçerli Çözünürlük: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Günlüğü Temizle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Hızlı Yedek (Kısayol)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>İş</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Sunum</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Geliştirme / Kodlama</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Toplantı</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ofis</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Dizüstü</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Yuvada / Harici Monitör</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Temiz Masaüstü</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Güncelleme Öncesi</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Yeniden Başlatma Öncesi</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Sık Kullanılan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profiller —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Masaüstü simgelerinin görünürlüğü güncelleniyor...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Masaüstü simgelerinin görünürlüğü güncellendi.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Masaüstü simgeleri gösterilemedi/gizlenemedi.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Masaüstü simgeleri gösterilmeye çalışılıyor...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Masaüstü simgeleri artık görünür.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Masaüstü simgeleri gösterilemedi.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Masaüstü simgeleri gizlenmeye çalışılıyor...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Masaüstü simgeleri artık gizli.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Masaüstü simgeleri gizlenemedi.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Yedek listesi güncellendi (öğe silindi).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Yedek listesi güncellendi.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Yedek listesi güncellendi (içe aktarıldı).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Çevrimiçi kullanım kılavuzu tarayıcıda açılıyor...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Kılavuz URL&apos;si açılamadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Çevrimiçi kılavuz açılamadı.

Lütfen şu adresi el ile ziyaret edin:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Yeni bir sürüm mevcut! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Yeni bir sürüm mevcut: %1 (geçerli: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Otomatik temizleme sınırı %n yedek olarak ayarlandı (0 = Devre dışı).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema değiştirildi: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Uygulama tepsiye küçültüldü. Geri yüklemek için tıklayın veya çift tıklayın.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Otomatik kaydetme atlandı: %1 saniyeden kısa süre önce Hızlı Kaydetme yapıldı.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Çıkışta Otomatik Kaydet etkin. Sessiz yedek alınıyor...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Simge düzeni otomatik kaydediliyor…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Otomatik Kaydetme Günlüğü</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Hızlı Yedek</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Zaman damgalı yeni yedek başlatılıyor...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etiket: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Geri yüklenecek yedek dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Geri yükleme başarısız: Yedek dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ &apos;%1&apos; geri yüklemesi başlatılmadı: başka bir işlem hâlâ çalışıyor.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>&apos;%1&apos; yedeğinden geri yükleme başlatılıyor...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Geri yükleniyor...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Karıştırmayı Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>TÜM masaüstü simgelerinin konumlarını rastgele değiştirmek istediğinizden emin misiniz?

**Önce zorunlu bir yedek alınacak**.

Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Masaüstü simgelerini karıştırma (rastgele konumlandırma) başlatılıyor...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Simgeler karıştırılıyor...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>İşlem başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>İşlem başarıyla tamamlandı! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 başarılı!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>İşlem başarısız</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>İşlem başarısız (%1). Ayrıntılar için günlüğe bakın.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Uyarı: Ekran meta verileri eksik veya tamamlanmamış.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Uyarı: Kaydedilen (%n monitör) ve Geçerli (%1 monitör).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Monitör Uyuşmazlığı Uyarısı</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Düzen %1 monitörle kaydedildi, ancak şu anda %2 monitör bağlı.

Simge konumları geri yüklendi, ancak doğru olmayabilir.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Uyarı: Ekran çözünürlükleri kaydedilen düzenle eşleşmiyor.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Çözünürlük Uyuşmazlığı Uyarısı</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Bir veya daha fazla monitörün ekran çözünürlüğü kaydedilen düzenle eşleşmiyor.

Simge konumları geri yüklendi, ancak doğru olmayabilir.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Silinecek yedek dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Yedek Bulunamadı</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Silinecek yedek dosyası yok.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>UYARI: Tüm Yedekleri Sil</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Tüm masaüstü simgesi yedek dosyalarını kalıcı olarak silmek istediğinizden kesinlikle emin misiniz?

Bu işlem geri alınamaz!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Tüm yedek dosyalarının silinmesi başlatılıyor...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Tüm yedek dosyaları başarıyla silindi.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Bazı dosyalar silinemedi. Ayrıntılar için Etkinlik Günlüğü&apos;ne bakın.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Yok (Eski Biçim)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Geri Yüklemeyi Onayla — Canlı Önizleme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zaman Damgası</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>taşınacak</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>zaten yerinde</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>masaüstünde değil</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Düzen Önizlemesi (kaydedilen konumlar ve geçerli konumlar):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Geri Yükle</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Ekran Değişikliğinde Düzeni Geri Yükle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Oturum Açıldığında Otomatik Başlat</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino oturum açıldığında tepside başlayacak (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino artık oturum açıldığında başlamayacak.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Otomatik başlatma girdisi %1 değiştirilemedi: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Otomatik Başlatma Hatası</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n yedek dosyası silinecek.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Masaüstü simgelerinin konumlarını kaydetmek ve geri yüklemek için basit ama güçlü bir araç; burada %1 üzerinde.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Düzen kilitlendi: başka bir şeyin taşıdığı simgeler yerine geri konur.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Düzen kilidi açıldı: simgeler taşındıkları yerde kalır.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Düzeni Kilitle</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Yeni Simgeleri Yerleştir</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Masaüstünün Koyduğu Yere</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Sol Üstteki Boş Hücre</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Sağ Alttaki Boş Hücre</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Programın bir parçası eksik: %1</translation>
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
        <translation>SÜRÜM</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>GELİŞTİRME</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>İstatistik Panosu</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Toplam yedek</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Geri yüklemeler</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Disk kullanımı</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Ort. simge</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Aylık yedek sayısı</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>En çok kullanılan çözünürlükler</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>En çok taşınan simgeler</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1× taşındı</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Yeterli veri yok (en az 2 yedek gerekli)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>İlk yedek</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Son yedek</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Karıştırmalar</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>En çok kullanılan etiket</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Sürüm dosyası %1 KiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Denetim iptal edildi.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Sunucu %1 %2 durum koduyla yanıt verdi.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Sunucudan %n saniye içinde yanıt gelmedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Sürüm dosyası UTF-8 metni değil.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Yüklü sürüm:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>En son sürüm:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Güncellemeyi İndir</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Yeniden Denetle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Sürüm numaraları ayrıştırılamadı.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Yeni bir sürüm mevcut!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Yayın öncesi bir sürüm kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Güncellemeler denetlenemedi:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ zaten yerinde</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ taşınacak</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ masaüstünde değil</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Önizleme Yok</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Zaten yerinde, taşınmayacak</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Taşınacak  (turuncu = şimdi,  kırmızı = hedef)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Yedekte var, masaüstünde yok</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Karşılaştırılacak Yedeği Seçin</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>İkinci yedek dosyasını seçin:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
