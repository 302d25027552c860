<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== ΑΠΟΤΕΛΕΣΜΑΤΑ ΣΥΓΚΡΙΣΗΣ ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Εικονίδια που προστέθηκαν: %n</numerusform>
            <numerusform>Εικονίδια που προστέθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Εικονίδια που καταργήθηκαν: %n</numerusform>
            <numerusform>Εικονίδια που καταργήθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Εικονίδια που μετακινήθηκαν: %n</numerusform>
            <numerusform>Εικονίδια που μετακινήθηκαν: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Αμετάβλητα εικονίδια: %n</numerusform>
            <numerusform>Αμετάβλητα εικονίδια: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ΕΙΚΟΝΙΔΙΑ ΠΟΥ ΠΡΟΣΤΕΘΗΚΑΝ ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ΕΙΚΟΝΙΔΙΑ ΠΟΥ ΚΑΤΑΡΓΗΘΗΚΑΝ ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ΕΙΚΟΝΙΔΙΑ ΠΟΥ ΜΕΤΑΚΙΝΗΘΗΚΑΝ ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Δεν υπάρχουν διαφορές - τα αντίγραφα ασφαλείας είναι ίδια!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>το αρχείο υπερβαίνει το όριο των %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>κανένα από τα αντίγραφα ασφαλείας δεν υπάρχει πλέον</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: δεν είναι έγκυρο αρχείο αντιγράφου ασφαλείας (λείπει το λεξικό &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: δεν είναι όνομα αρχείου αντιγράφου ασφαλείας (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Μη έγκυρο αρχείο ZIP %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Δεν βρέθηκαν αρχεία .json στο: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>το αντίγραφο ασφαλείας δεν είναι αντικείμενο JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Επιλέξτε ένα αντίγραφο ασφαλείας για να δείτε λεπτομέρειες.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Επιλογή, επαναφορά ή διαγραφή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Επιλέξτε ένα αντίγραφο ασφαλείας για επαναφορά ή κάντε δεξί κλικ για επιλογές.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Αναζήτηση κατά ετικέτα, ανάλυση ή ημερομηνία...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Προεπισκόπηση διάταξης (αποθηκευμένες θέσεις έναντι τρεχουσών):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Επαναφορά επιλεγμένης διάταξης</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Σύγκριση των δύο επιλεγμένων...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Εξαγωγή αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Εξαγωγή των επιλεγμένων ή όλων των αντιγράφων ασφαλείας σε φάκελο ή αρχείο ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Εισαγωγή αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Εισαγωγή αρχείων αντιγράφων ασφαλείας (.json) ή αρχείου ZIP από άλλη εγκατάσταση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Ετικέτα / Περιγραφή</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Εικονίδια</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Χρονική σήμανση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Κάντε διπλό κλικ για να επεξεργαστείτε την ετικέτα/περιγραφή</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Δεν βρέθηκαν αντίγραφα ασφαλείας.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Επαναφορά επιλεγμένου</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Σύγκριση με το πιο πρόσφατο</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Διαγραφή επιλεγμένου</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Αποτυχία φόρτωσης αρχείου αντιγράφου ασφαλείας:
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
        <translation>Επαναφορά θέσεων εικονιδίων από το επιλεγμένο αρχείο αντιγράφου ασφαλείας:

Αρχείο: %1
Ανάλυση: %2
Εικονίδια: %3
Ετικέτα: %4
Χρονική σήμανση: %5

Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Επιβεβαίωση επαναφοράς</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Επιβεβαίωση διαγραφής</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτό το αντίγραφο ασφαλείας;

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Αποτυχία διαγραφής αρχείου αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Το αντίγραφο ασφαλείας διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Αποτυχία αποθήκευσης ετικέτας: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Καμία επιλογή</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Επιλέξτε ένα αντίγραφο ασφαλείας για σύγκριση.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Δεν βρέθηκε πρόσφατο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Ίδιο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Επιλέξατε το πιο πρόσφατο αντίγραφο ασφαλείας. Δεν υπάρχει κάτι για σύγκριση.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Επιλέξτε πρώτα ένα αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Δεν υπάρχουν αρκετά αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Υπάρχει μόνο ένα αντίγραφο ασφαλείας. Δεν υπάρχει κάτι για σύγκριση.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Αποτυχία σύγκρισης αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>πιο πρόσφατο</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Κανένα αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Δεν υπάρχουν αρχεία αντιγράφων ασφαλείας για εξαγωγή.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Όλα τα αντίγραφα ασφαλείας (%1 αρχεία)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Μόνο το επιλεγμένο αντίγραφο ασφαλείας (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Εξαγωγή αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Τι θέλετε να εξαγάγετε;</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Αρχείο ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Φάκελος (αντιγραφή αρχείων .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Μορφή εξαγωγής</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Επιλέξτε μορφή εξαγωγής:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Αποθήκευση αρχείου ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Αρχεία ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Η εξαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του αρχείου ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Η εξαγωγή ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Εξήχθησαν %1 αντίγραφα ασφαλείας στο:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Επιλογή φακέλου προορισμού</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Μερική εξαγωγή</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Εξήχθησαν %1 αρχεία. Σφάλματα:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Εισαγωγή αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Αρχεία αντιγράφων ασφαλείας (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Η εισαγωγή ολοκληρώθηκε.

✓ Εισήχθησαν: %1
⏭ Παραλείφθηκαν (υπάρχουν ήδη): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Η εισαγωγή ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Σφάλματα:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Αποτελέσματα εισαγωγής</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Αποτελέσματα σύγκρισης</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Σύγκριση αντιγράφων ασφαλείας:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Κλείσιμο</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n εικονίδιο θα μετακινηθεί</numerusform>
            <numerusform>%n εικονίδια θα μετακινηθούν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n εικονίδιο είναι ήδη στη θέση του</numerusform>
            <numerusform>%n εικονίδια είναι ήδη στη θέση τους</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n εικονίδιο δεν βρίσκεται στην επιφάνεια εργασίας</numerusform>
            <numerusform>%n εικονίδια δεν βρίσκονται στην επιφάνεια εργασίας</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Δεν υπάρχει τέτοιο αρχείο ή φάκελος</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>το αρχείο υπερβαίνει το όριο των %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>το κείμενο είναι σε UTF-16 ή UTF-32· ένα αντίγραφο ασφαλείας πρέπει να είναι σε UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Επαναφορά συγκεκριμένου ή του πιο πρόσφατου αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Εκτέλεση χωρίς εμφάνιση του γραφικού περιβάλλοντος</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[ΣΙΩΠΗΛΑ]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Έναρξη σιωπηλής δημιουργίας αντιγράφου ασφαλείας...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Σιωπηλό αντίγραφο ασφαλείας CLI</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Σφάλμα: Δεν βρέθηκαν αρχεία αντιγράφων ασφαλείας για επαναφορά του πιο πρόσφατου.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Έναρξη σιωπηλής επαναφοράς από: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Ρυθμίσεις και αρχείο καταγραφής: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Αντίγραφα ασφαλείας: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Εκκίνηση με το παράθυρο κρυμμένο στην περιοχή ειδοποιήσεων</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Με --backup: η περιγραφή του αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Επαναφορά του πιο πρόσφατου αντιγράφου ασφαλείας με περιγραφή TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Με επαναφορά: εμφάνιση των ενεργειών που θα γίνονταν χωρίς καμία αλλαγή</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Λίστα των αντιγράφων ασφαλείας, πρώτα τα πιο πρόσφατα: αρχείο, περιγραφή, ανάλυση, εικονίδια</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Με --list: εκτύπωση ενός πίνακα JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Σφάλμα: Κανένα αντίγραφο ασφαλείας δεν έχει την περιγραφή &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Δοκιμαστική εκτέλεση της επαναφοράς από: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Προσαρμοστική κλιμάκωση: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>μετακίνηση %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>στη θέση του %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>λείπει  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n για μετακίνηση, </numerusform>
            <numerusform>%n για μετακίνηση, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n ήδη στη θέση του, </numerusform>
            <numerusform>%n ήδη στη θέση τους, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n λείπει· δεν άλλαξε τίποτα.</numerusform>
            <numerusform>%n λείπουν· δεν άλλαξε τίποτα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Δεν είναι δυνατός ο εντοπισμός του παραθύρου προβολής της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Τα εικονίδια επιφάνειας εργασίας αποκρύφθηκαν με επιτυχία.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας αποκρύφθηκαν</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Σφάλμα κατά την απόκρυψη των εικονιδίων επιφάνειας εργασίας: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Τα εικονίδια επιφάνειας εργασίας εμφανίστηκαν με επιτυχία.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας εμφανίστηκαν</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Σφάλμα κατά την εμφάνιση των εικονιδίων επιφάνειας εργασίας: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Δεν είναι δυνατός ο εντοπισμός του παραθύρου της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Σφάλμα κατά την εναλλαγή ορατότητας των εικονιδίων επιφάνειας εργασίας: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας είναι ήδη ορατά.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας είναι ήδη κρυφά.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>άγνωστες οθόνες</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Σφάλμα κατά τον χειρισμό της αλλαγής οθονών: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Οι οθόνες άλλαξαν: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Δεν έγινε καμία ενέργεια για την αλλαγή οθονών: εκτελείται ακόμα άλλη λειτουργία.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Δεν έχει αποθηκευτεί αντίγραφο ασφαλείας σε αυτές τις οθόνες (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Η διάταξη &apos;%1&apos; για αυτές τις οθόνες δεν επαναφέρθηκε: τα εικονίδια επιφάνειας εργασίας είναι κρυφά.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Αλλαγή οθονών</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Η διάταξη &apos;%1&apos; αντιστοιχεί σε αυτές τις οθόνες.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Υπάρχει διάταξη αποθηκευμένη σε αυτές τις οθόνες: %1
Κάντε κλικ εδώ για προεπισκόπηση και επαναφορά της.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Επαναφορά της διάταξης που αποθηκεύτηκε σε αυτές τις οθόνες: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Πριν από την αλλαγή οθονών</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Η διάταξη των προηγούμενων οθονών αποθηκεύτηκε ως &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n οθόνη: %1</numerusform>
            <numerusform>%n οθόνες: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Δεν βρέθηκαν αρχεία αντιγράφων ασφαλείας για διαγραφή.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Διαγράφηκε με επιτυχία %n αρχείο αντιγράφου ασφαλείας.</numerusform>
            <numerusform>✓ Διαγράφηκαν με επιτυχία %n αρχεία αντιγράφων ασφαλείας.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Αποτυχία διαγραφής %n αρχείου αντιγράφου ασφαλείας.</numerusform>
            <numerusform>✗ Αποτυχία διαγραφής %n αρχείων αντιγράφων ασφαλείας.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Ο αυτόματος καθαρισμός παραλείφθηκε: το max_count είναι απενεργοποιημένο (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Ο καθαρισμός παραλείφθηκε: Το τρέχον πλήθος (%n) είναι εντός του ορίου (%1).</numerusform>
            <numerusform>Ο καθαρισμός παραλείφθηκε: Το τρέχον πλήθος (%n) είναι εντός του ορίου (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Απαιτείται καθαρισμός: Το τρέχον πλήθος (%1) υπερβαίνει το όριο (%2). Διαγραφή του %n παλαιότερου αρχείου.</numerusform>
            <numerusform>Απαιτείται καθαρισμός: Το τρέχον πλήθος (%1) υπερβαίνει το όριο (%2). Διαγραφή των %n παλαιότερων αρχείων.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Διαγράφηκε το παλαιότερο αντίγραφο ασφαλείας: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Αποτυχία διαγραφής: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Ο καθαρισμός ολοκληρώθηκε. Σύνολο διαγραμμένων: %n αρχείο.</numerusform>
            <numerusform>Ο καθαρισμός ολοκληρώθηκε. Σύνολο διαγραμμένων: %n αρχεία.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Δεν είναι δυνατή η εύρεση του στοιχείου ελέγχου ListView της επιφάνειας εργασίας. Βεβαιωθείτε ότι τα εικονίδια επιφάνειας εργασίας είναι ορατά.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Σφάλμα αποθήκευσης: υπάρχει ήδη αντίγραφο ασφαλείας με όνομα &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Ανάλυση οθόνης: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Βρέθηκε %n εικονίδιο. Έναρξη σάρωσης...</numerusform>
            <numerusform>Βρέθηκαν %n εικονίδια. Έναρξη σάρωσης...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Σφάλμα αποθήκευσης (Ε/Ε): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Αποθηκεύτηκε %n εικονίδιο στο αρχείο αντιγράφου ασφαλείας &apos;%1&apos;</numerusform>
            <numerusform>✓ Αποθηκεύτηκαν %n εικονίδια στο αρχείο αντιγράφου ασφαλείας &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Περιγραφή: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Σφάλμα αποθήκευσης: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Σφάλμα: Δεν βρέθηκε το αρχείο αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Απόπειρα επαναφοράς από αντίγραφο ασφαλείας: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Αποθηκευμένη ανάλυση (από το όνομα αρχείου): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Σφάλμα ανάγνωσης αρχείου αντιγράφου ασφαλείας (Ε/Ε): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Σφάλμα: Μη έγκυρη μορφή αρχείου αντιγράφου ασφαλείας: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Σφάλμα: Μη έγκυρη δομή αντιγράφου ασφαλείας (λείπει το λεξικό &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Επαναφορά διάταξης (αποθηκεύτηκε: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Περιγραφή: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Προειδοποίηση: Η ανάλυση δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Η προσαρμοστική κλιμάκωση ενεργοποιήθηκε: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Σφάλμα επαναφοράς: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Έγινε επαναφορά %n εικονιδίου</numerusform>
            <numerusform>✓ Έγινε επαναφορά %n εικονιδίων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Παραλείφθηκε %n εικονίδιο (δεν βρέθηκε στην επιφάνεια εργασίας)</numerusform>
            <numerusform>⚠ Παραλείφθηκαν %n εικονίδια (δεν βρέθηκαν στην επιφάνεια εργασίας)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Η επανασχεδίαση απενεργοποιήθηκε για το ανακάτεμα...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Βρέθηκε %n εικονίδιο. Έναρξη τυχαίας τοποθέτησης...</numerusform>
            <numerusform>Βρέθηκαν %n εικονίδια. Έναρξη τυχαίας τοποθέτησης...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Σφάλμα κατά το ανακάτεμα των εικονιδίων: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Ανακατεύτηκε η θέση %n εικονιδίου.</numerusform>
            <numerusform>✓ Ανακατεύτηκαν οι θέσεις %n εικονιδίων.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Η επιφάνεια εργασίας εντοπίστηκε ξανά μετά από επανεκκίνηση του κελύφους.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Σφάλμα ανάγνωσης της επιφάνειας εργασίας: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Σφάλμα μετακίνησης εικονιδίων: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Δεν υπάρχει διαθέσιμη προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ ΚΡΙΣΙΜΟ ΣΦΑΛΜΑ: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Εξαναγκασμένη ανανέωση της επιφάνειας εργασίας...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Το σήμα ανανέωσης της επιφάνειας εργασίας στάλθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Προειδοποίηση: Αποτυχία αποστολής σημάτων ανανέωσης της επιφάνειας εργασίας: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Δημιουργία υποχρεωτικού γρήγορου αντιγράφου ασφαλείας πριν από το ανακάτεμα...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Αντίγραφο ασφαλείας πριν από το ανακάτεμα] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Αντίγραφο ασφαλείας πριν από το ανακάτεμα</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Το αντίγραφο ασφαλείας πριν από το ανακάτεμα απέτυχε. Ματαίωση του ανακατέματος.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Το αντίγραφο ασφαλείας πριν από το ανακάτεμα ολοκληρώθηκε με επιτυχία. Έναρξη ανακατέματος...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Το κλείδωμα διάταξης επανέφερε %n εικονίδιο στη θέση του: %1</numerusform>
            <numerusform>🔒 Το κλείδωμα διάταξης επανέφερε %n εικονίδια στη θέση τους: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Τοποθετήθηκε %n νέο εικονίδιο στο πρώτο ελεύθερο κελί: %1</numerusform>
            <numerusform>Τοποθετήθηκαν %n νέα εικονίδια στο πρώτο ελεύθερο κελί: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Αποτυχία εκκίνησης της εφαρμογής:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Κρίσιμο σφάλμα</translation>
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
        <translation>Η εφαρμογή ξεκίνησε ελαχιστοποιημένη στην περιοχή ειδοποιήσεων.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Η αυτόματη απόκρυψη ενεργοποιήθηκε: τα εικονίδια θα αποκρύπτονται μετά από %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Η αυτόματη απόκρυψη απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Το διάστημα αυτόματης απόκρυψης ορίστηκε σε %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Προσαρμογή...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Προσαρμογή (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Προσαρμοσμένο διάστημα αυτόματης απόκρυψης</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Απόκρυψη εικονιδίων επιφάνειας εργασίας μετά από:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας είναι κρυφά</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Αυτόματη απόκρυψη σε %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Αυτόματη απόκρυψη σε %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Αυτόματη απόκρυψη σε αναμονή (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας θα αποκρυφτούν σε %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Αυτόματη απόκρυψη: δημιουργία αντιγράφου ασφαλείας πριν από την απόκρυψη των εικονιδίων...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Αντίγραφο ασφαλείας αυτόματης απόκρυψης</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Αυτόματη απόκρυψη: απόκρυψη των εικονιδίων επιφάνειας εργασίας τώρα.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Γρήγορη αποθήκευση τρέχουσας διάταξης</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Εμφάνιση/απόκρυψη εικονιδίων επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Άνοιγμα μενού ρυθμίσεων</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Άνοιγμα ηλεκτρονικού εγχειριδίου χρήσης</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Έξοδος από την εφαρμογή</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Συντόμευση</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Συμβουλή: Τοποθετήστε τον δείκτη του ποντικιού πάνω στα κουμπιά για να δείτε επιπλέον συντομεύσεις στις επεξηγήσεις.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Ένα απλό αλλά ισχυρό εργαλείο για την αποθήκευση και την επαναφορά των θέσεων των εικονιδίων επιφάνειας εργασίας των Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Ανάπτυξη:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Υποστήριξη στο Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Γρήγορη αποθήκευση</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Γρήγορη αποθήκευση (περιοχή ειδοποιήσεων)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Επαναφορά πιο πρόσφατου</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Εμφάνιση εικονιδίων επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Απόκρυψη εικονιδίων επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Χρονόμετρο αυτόματης απόκρυψης</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Εμφάνιση παραθύρου</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Ανακάτεμα εικονιδίων επιφάνειας εργασίας (τυχαία)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Τοποθετεί τυχαία όλα τα εικονίδια επιφάνειας εργασίας αφού δημιουργήσει ένα υποχρεωτικό αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Ορατότητα εικονιδίων επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Εναλλαγή ορατότητας όλων των εικονιδίων επιφάνειας εργασίας (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Εμφάνιση εικονιδίων</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Απόκρυψη εικονιδίων</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Κατάργηση όλων των αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Εξαγωγή αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Εξαγωγή αντιγράφων ασφαλείας σε φάκελο ή αρχείο ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Εισαγωγή αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Εισαγωγή αρχείων αντιγράφων ασφαλείας (.json) ή αρχείου ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Αυτόματη αποθήκευση κατά την έξοδο</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Αυτόματη επαναφορά κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Έλεγχος για ενημερώσεις κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Ενεργοποίηση προσαρμοστικής κλιμάκωσης κατά την επαναφορά</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Εκκίνηση ελαχιστοποιημένο στην περιοχή ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Ελαχιστοποίηση στην περιοχή ειδοποιήσεων κατά το κλείσιμο (κουμπί &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Όριο αυτόματου καθαρισμού αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Απενεργοποιημένο (διατήρηση όλων)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Διατήρηση των 5 τελευταίων</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Διατήρηση των 10 τελευταίων</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Διατήρηση των 25 τελευταίων</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Διατήρηση των 50 τελευταίων</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Αυτόματη απόκρυψη εικονιδίων επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Ενεργοποίηση χρονομέτρου αυτόματης απόκρυψης</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Απόκρυψη μετά από...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 λεπτά</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 λεπτά</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 λεπτά</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 λεπτά</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 λεπτά</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Αντίγραφο ασφαλείας πριν από την αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Ειδοποίηση πριν από την απόκρυψη (1 λεπ. / 10 δευτ.)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Θέμα</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Χρήση ρύθμισης συστήματος</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκοτεινό</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Ηλεκτρονικό εγχειρίδιο χρήσης</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Πίνακας στατιστικών</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Πληροφορίες</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Υποστήριξη στο Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Άνοιγμα μενού ρυθμίσεων</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Απενεργοποίηση αυτόματης απόκρυψης</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Ετικέτα αποθήκευσης:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Προαιρετικό: Εισαγάγετε μια περιγραφική ετικέτα/περιγραφή...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Επιλέξτε ένα προφίλ για αυτόματη συμπλήρωση του πεδίου ετικέτας</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 ΓΡΗΓΟΡΟ ΑΝΤΙΓΡΑΦΟ ΑΣΦΑΛΕΙΑΣ</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Αποθήκευση των τρεχουσών θέσεων των εικονιδίων επιφάνειας εργασίας σε νέο αρχείο, με την παραπάνω ετικέτα.

Συντόμευση: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ ΕΠΑΝΑΦΟΡΑ ΠΙΟ ΠΡΟΣΦΑΤΟΥ</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Επαναφορά θέσεων εικονιδίων από το ΠΙΟ ΠΡΟΣΦΑΤΟ αρχείο αντιγράφου ασφαλείας που βρέθηκε.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Ανοίγει ένα παράθυρο για την επιλογή συγκεκριμένου αρχείου αντιγράφου ασφαλείας για επαναφορά ή διαγραφή.

Συντόμευση: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ ΕΜΦΑΝΙΣΗ/ΑΠΟΚΡΥΨΗ ΕΙΚΟΝΙΔΙΩΝ</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Εμφάνιση ή απόκρυψη όλων των εικονιδίων επιφάνειας εργασίας.

Συντόμευση: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Αρχείο καταγραφής δραστηριότητας:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Τρέχουσα ανάλυση: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Απαλοιφή αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Γρήγορο αντίγραφο ασφαλείας (συντόμευση)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Παιχνίδια</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Παρουσίαση</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Ανάπτυξη / Προγραμματισμός</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Σύσκεψη</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Σπίτι</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Γραφείο</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Φορητός υπολογιστής</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Σταθμός σύνδεσης / Εξωτερική οθόνη</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Καθαρή επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Πριν από ενημέρωση</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Πριν από επανεκκίνηση</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Αγαπημένο</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Προφίλ —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Ενημέρωση ορατότητας εικονιδίων επιφάνειας εργασίας...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Η ορατότητα των εικονιδίων επιφάνειας εργασίας ενημερώθηκε.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Αποτυχία εμφάνισης/απόκρυψης εικονιδίων επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Απόπειρα εμφάνισης εικονιδίων επιφάνειας εργασίας...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας είναι πλέον ορατά.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Αποτυχία εμφάνισης εικονιδίων επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Απόπειρα απόκρυψης εικονιδίων επιφάνειας εργασίας...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Τα εικονίδια επιφάνειας εργασίας είναι πλέον κρυφά.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Αποτυχία απόκρυψης εικονιδίων επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Η λίστα αντιγράφων ασφαλείας ενημερώθηκε (διαγράφηκε στοιχείο).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Η λίστα αντιγράφων ασφαλείας ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Η λίστα αντιγράφων ασφαλείας ενημερώθηκε (εισαγωγή).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Άνοιγμα του ηλεκτρονικού εγχειριδίου χρήσης στο πρόγραμμα περιήγησης...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Αποτυχία ανοίγματος της διεύθυνσης URL του εγχειριδίου</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του ηλεκτρονικού εγχειριδίου.

Επισκεφθείτε με μη αυτόματο τρόπο τη διεύθυνση:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Υπάρχει διαθέσιμη νέα έκδοση: %1 (τρέχουσα: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Το όριο αυτόματου καθαρισμού ορίστηκε σε: %n αντίγραφο ασφαλείας (0 = Απενεργοποιημένο).</numerusform>
            <numerusform>Το όριο αυτόματου καθαρισμού ορίστηκε σε: %n αντίγραφα ασφαλείας (0 = Απενεργοποιημένο).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Το θέμα άλλαξε σε: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Η εφαρμογή ελαχιστοποιήθηκε στην περιοχή ειδοποιήσεων. Κάντε κλικ ή διπλό κλικ για επαναφορά.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Η αυτόματη αποθήκευση παραλείφθηκε: έγινε γρήγορη αποθήκευση πριν από λιγότερο από %1 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Η αυτόματη αποθήκευση κατά την έξοδο είναι ενεργοποιημένη. Δημιουργία σιωπηλού αντιγράφου ασφαλείας...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Αυτόματη αποθήκευση διάταξης εικονιδίων…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Περιμένετε</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Αρχείο καταγραφής αυτόματης αποθήκευσης</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Γρήγορο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Έναρξη νέου αντιγράφου ασφαλείας με χρονική σήμανση...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Ετικέτα: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Δεν βρέθηκαν αρχεία αντιγράφων ασφαλείας για επαναφορά!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Η επαναφορά απέτυχε: Δεν βρέθηκαν αρχεία αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Η επαναφορά του &apos;%1&apos; δεν ξεκίνησε: εκτελείται ακόμα άλλη λειτουργία.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Έναρξη επαναφοράς από το αντίγραφο ασφαλείας &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Επαναφορά...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Επιβεβαίωση ανακατέματος</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Θέλετε σίγουρα να τοποθετήσετε τυχαία ΟΛΑ τα εικονίδια επιφάνειας εργασίας;

**Πρώτα θα δημιουργηθεί ένα υποχρεωτικό αντίγραφο ασφαλείας**.

Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Έναρξη ανακατέματος των εικονιδίων επιφάνειας εργασίας (τυχαία τοποθέτηση)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Ανακάτεμα εικονιδίων...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Η λειτουργία ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Η λειτουργία ολοκληρώθηκε με επιτυχία! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1: επιτυχία!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Η λειτουργία απέτυχε</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Η λειτουργία απέτυχε (%1). Ελέγξτε το αρχείο καταγραφής για λεπτομέρειες.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Προειδοποίηση: Τα μεταδεδομένα οθόνης λείπουν ή είναι ελλιπή.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Προειδοποίηση: Αποθηκευμένο (%n οθόνη) έναντι τρέχοντος (%1 οθόνες).</numerusform>
            <numerusform>⚠ Προειδοποίηση: Αποθηκευμένο (%n οθόνες) έναντι τρέχοντος (%1 οθόνες).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Προειδοποίηση αναντιστοιχίας οθονών</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Η διάταξη αποθηκεύτηκε με %1 οθόνη(-ες), αλλά αυτήν τη στιγμή είναι συνδεδεμένες %2 οθόνη(-ες).

Οι θέσεις των εικονιδίων επαναφέρθηκαν, αλλά μπορεί να μην είναι ακριβείς.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Προειδοποίηση: Οι αναλύσεις οθόνης δεν ταιριάζουν με την αποθηκευμένη διάταξη.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Προειδοποίηση αναντιστοιχίας ανάλυσης</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Οι αναλύσεις μίας ή περισσότερων οθονών δεν ταιριάζουν με την αποθηκευμένη διάταξη.

Οι θέσεις των εικονιδίων επαναφέρθηκαν, αλλά μπορεί να μην είναι ακριβείς.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Δεν βρέθηκαν αρχεία αντιγράφων ασφαλείας για διαγραφή.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Δεν βρέθηκαν αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Δεν υπάρχουν αρχεία αντιγράφων ασφαλείας για διαγραφή.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ: Διαγραφή όλων των αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Θέλετε σίγουρα να διαγράψετε οριστικά όλα τα αρχεία αντιγράφων ασφαλείας των εικονιδίων επιφάνειας εργασίας;

Αυτή η ενέργεια δεν μπορεί να αναιρεθεί!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Έναρξη διαγραφής όλων των αρχείων αντιγράφων ασφαλείας...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Όλα τα αρχεία αντιγράφων ασφαλείας διαγράφηκαν με επιτυχία.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Ορισμένα αρχεία δεν ήταν δυνατό να διαγραφούν. Ελέγξτε το αρχείο καταγραφής δραστηριότητας για λεπτομέρειες.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Μ/Δ (παλιά μορφή)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Επιβεβαίωση επαναφοράς — Ζωντανή προεπισκόπηση</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Εικονίδια</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Χρονική σήμανση</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>θα μετακινηθούν</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>ήδη στη θέση τους</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>όχι στην επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Προεπισκόπηση διάταξης (αποθηκευμένες θέσεις έναντι τρεχουσών):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Επαναφορά</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Επαναφορά διάταξης κατά την αλλαγή οθονών</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Αυτόματη εκκίνηση κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Το Tavrino θα ξεκινά στην περιοχή ειδοποιήσεων κατά τη σύνδεση (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Το Tavrino δεν θα ξεκινά πλέον κατά τη σύνδεση.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Δεν ήταν δυνατή η αλλαγή της καταχώρισης αυτόματης εκκίνησης %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Σφάλμα αυτόματης εκκίνησης</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Θα διαγραφεί %n αρχείο αντιγράφου ασφαλείας.</numerusform>
            <numerusform>Θα διαγραφούν %n αρχεία αντιγράφων ασφαλείας.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Ένα απλό αλλά ισχυρό εργαλείο για την αποθήκευση και την επαναφορά των θέσεων των εικονιδίων επιφάνειας εργασίας, εδώ στο %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Η διάταξη κλειδώθηκε: τα εικονίδια που μετακινούνται από κάτι άλλο επανέρχονται στη θέση τους.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Η διάταξη ξεκλειδώθηκε: τα εικονίδια μένουν εκεί όπου μετακινούνται.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Κλείδωμα διάταξης</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Τοποθέτηση νέων εικονιδίων</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Όπου τα τοποθετεί η επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Ελεύθερο κελί πάνω αριστερά</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Ελεύθερο κελί κάτω δεξιά</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Λείπει ένα τμήμα του προγράμματος: %1</translation>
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
        <translation>ΕΚΔΟΣΗ</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>ΑΝΑΠΤΥΞΗ</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Φόρτωση…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Πίνακας στατιστικών</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Σύνολο αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Επαναφορές</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Αποθηκεύσεις</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Χρήση δίσκου</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Μέσος όρος εικονιδίων</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Αντίγραφα ασφαλείας ανά μήνα</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Συχνότερες αναλύσεις</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Εικονίδια με τις περισσότερες μετακινήσεις</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>μετακινήθηκε %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Ανεπαρκή δεδομένα (απαιτούνται 2+ αντίγραφα ασφαλείας)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Δραστηριότητα</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Πρώτο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Τελευταίο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Ανακατέματα</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Συχνότερη ετικέτα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Το αρχείο έκδοσης υπερβαίνει τα %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Ο έλεγχος ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Ο διακομιστής απάντησε με κατάσταση %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Καμία απάντηση από τον διακομιστή εντός %n δευτερολέπτου.</numerusform>
            <numerusform>Καμία απάντηση από τον διακομιστή εντός %n δευτερολέπτων.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Το αρχείο έκδοσης δεν είναι κείμενο UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Εγκατεστημένη έκδοση:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Πιο πρόσφατη έκδοση:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Έλεγχος...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Νέος έλεγχος</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Δεν ήταν δυνατή η ανάλυση των αριθμών έκδοσης.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Χρησιμοποιείτε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Χρησιμοποιείτε μια προέκδοση.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος για ενημερώσεις:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ ήδη στη θέση τους</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ θα μετακινηθούν</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ όχι στην επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Δεν υπάρχει διαθέσιμη προεπισκόπηση</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Ήδη στη θέση του, δεν θα μετακινηθεί</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Θα μετακινηθεί  (πορτοκαλί = τώρα,  κόκκινο = προορισμός)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Στο αντίγραφο ασφαλείας, όχι στην επιφάνεια εργασίας</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Επιλογή αντιγράφου ασφαλείας για σύγκριση</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Επιλέξτε το δεύτερο αρχείο αντιγράφου ασφαλείας:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
</TS>
