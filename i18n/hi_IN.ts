<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== तुलना के परिणाम ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>जोड़े गए आइकन: %n</numerusform>
            <numerusform>जोड़े गए आइकन: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>हटाए गए आइकन: %n</numerusform>
            <numerusform>हटाए गए आइकन: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>स्थानांतरित आइकन: %n</numerusform>
            <numerusform>स्थानांतरित आइकन: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>अपरिवर्तित आइकन: %n</numerusform>
            <numerusform>अपरिवर्तित आइकन: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- जोड़े गए आइकन ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- हटाए गए आइकन ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- स्थानांतरित आइकन ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ कोई अंतर नहीं - बैकअप एक जैसे हैं!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>फ़ाइल %1 MiB की सीमा से बड़ी है</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>अब कोई भी बैकअप मौजूद नहीं है</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: मान्य बैकअप फ़ाइल नहीं है (&apos;icons&apos; डिक्शनरी अनुपलब्ध है)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: बैकअप फ़ाइल का नाम नहीं है (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>अमान्य ZIP फ़ाइल %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>इसमें कोई .json फ़ाइल नहीं मिली: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>बैकअप JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>विवरण देखने के लिए कोई बैकअप चुनें।</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>बैकअप चुनें, पुनर्स्थापित करें या हटाएँ</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>पुनर्स्थापित करने के लिए कोई बैकअप चुनें या विकल्पों के लिए राइट-क्लिक करें।</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>टैग, रिज़ॉल्यूशन या दिनांक के अनुसार खोजें...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>लेआउट पूर्वावलोकन (सहेजी गई स्थितियाँ बनाम वर्तमान):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>चयनित लेआउट पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 चयनित दो की तुलना करें...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 बैकअप निर्यात करें...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>चयनित या सभी बैकअप किसी फ़ोल्डर या ZIP संग्रह में निर्यात करें</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 बैकअप आयात करें...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>किसी अन्य इंस्टॉलेशन से बैकअप फ़ाइलें (.json) या ZIP संग्रह आयात करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>टैग / विवरण</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>टैग/विवरण संपादित करने के लिए डबल-क्लिक करें</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>कोई बैकअप नहीं मिला।</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 चयनित को पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 नवीनतम से तुलना करें</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ चयनित को हटाएँ</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>बैकअप फ़ाइल लोड करने में विफल:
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
        <translation>चयनित बैकअप फ़ाइल से आइकन की स्थितियाँ पुनर्स्थापित करें:

फ़ाइल: %1
रिज़ॉल्यूशन: %2
आइकन: %3
टैग: %4
टाइमस्टैम्प: %5

क्या आप वाकई आगे बढ़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>पुनर्स्थापना की पुष्टि करें</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>हटाने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>क्या आप वाकई इस बैकअप को हटाना चाहते हैं?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>बैकअप फ़ाइल हटाने में विफल।</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>बैकअप सफलतापूर्वक हटाया गया।</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>टैग सहेजने में विफल: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>कोई चयन नहीं</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>तुलना के लिए कृपया कोई बैकअप चुनें।</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>कोई नवीनतम बैकअप नहीं मिला</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>वही बैकअप</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>आपने नवीनतम बैकअप चुना है। तुलना करने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>कृपया पहले कोई बैकअप चुनें।</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>पर्याप्त बैकअप नहीं हैं</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>केवल एक ही बैकअप है। तुलना करने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>बैकअप की तुलना करने में विफल</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>नवीनतम</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>कोई बैकअप नहीं</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>निर्यात करने के लिए कोई बैकअप फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>सभी बैकअप (%1 फ़ाइलें)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>केवल चयनित बैकअप (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>बैकअप निर्यात करें</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>आप क्या निर्यात करना चाहते हैं?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP संग्रह (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>फ़ोल्डर (.json फ़ाइलों की प्रतिलिपि बनाएँ)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>निर्यात प्रारूप</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>निर्यात प्रारूप चुनें:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>ZIP संग्रह सहेजें</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP संग्रह (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>निर्यात विफल</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP संग्रह नहीं बनाया जा सका:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>निर्यात सफल</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 बैकअप यहाँ निर्यात किए गए:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>गंतव्य फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>आंशिक निर्यात</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 फ़ाइलें निर्यात की गईं। त्रुटियाँ:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>बैकअप आयात करें</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>बैकअप फ़ाइलें (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>आयात पूर्ण।

✓ आयात किए गए: %1
⏭ छोड़े गए (पहले से मौजूद): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>आयात सफल</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>त्रुटियाँ:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>आयात के परिणाम</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>तुलना के परिणाम</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>बैकअप की तुलना की जा रही है:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ बंद करें</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n आइकन स्थानांतरित किया जाएगा</numerusform>
            <numerusform>%n आइकन स्थानांतरित किए जाएँगे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n आइकन पहले से अपनी जगह पर है</numerusform>
            <numerusform>%n आइकन पहले से अपनी जगह पर हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n आइकन डेस्कटॉप पर नहीं है</numerusform>
            <numerusform>%n आइकन डेस्कटॉप पर नहीं हैं</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या निर्देशिका नहीं है</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>फ़ाइल %1 MiB की सीमा से बड़ी है</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>पाठ UTF-16 या UTF-32 में है; बैकअप UTF-8 में होना चाहिए</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>बैकअप बनाएँ</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>कोई विशिष्ट बैकअप या नवीनतम बैकअप पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>GUI दिखाए बिना चलाएँ</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[मौन]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>मौन बैकअप शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>मौन CLI बैकअप</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>त्रुटि: नवीनतम पुनर्स्थापना के लिए कोई बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>यहाँ से मौन पुनर्स्थापना शुरू की जा रही है: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>सेटिंग्स और लॉग: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>बैकअप: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>विंडो को सिस्टम ट्रे में छिपाकर प्रारंभ करें</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>--backup के साथ: बैकअप का विवरण</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>वह नवीनतम बैकअप पुनर्स्थापित करें जिसका विवरण TAG है</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>पुनर्स्थापना के साथ: बताएँ कि क्या किया जाएगा और कुछ भी न बदलें</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>बैकअप की सूची दिखाएँ, नवीनतम पहले: फ़ाइल, विवरण, रिज़ॉल्यूशन, आइकन</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>--list के साथ: एक JSON ऐरे प्रिंट करें</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>त्रुटि: किसी भी बैकअप का विवरण &apos;%1&apos; नहीं है।</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>यहाँ से पुनर्स्थापना का ड्राई रन: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>अनुकूली स्केलिंग: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>स्थानांतरित करें %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>अपनी जगह पर %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>अनुपस्थित  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n आइकन स्थानांतरित करना है, </numerusform>
            <numerusform>%n आइकन स्थानांतरित करने हैं, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n आइकन पहले से अपनी जगह पर है, </numerusform>
            <numerusform>%n आइकन पहले से अपनी जगह पर हैं, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n आइकन अनुपस्थित है; कुछ भी नहीं बदला गया।</numerusform>
            <numerusform>%n आइकन अनुपस्थित हैं; कुछ भी नहीं बदला गया।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>डेस्कटॉप व्यू विंडो नहीं मिल सकी।</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ डेस्कटॉप आइकन सफलतापूर्वक छिपाए गए।</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>डेस्कटॉप आइकन छिपाए गए</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>डेस्कटॉप आइकन छिपाने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ डेस्कटॉप आइकन सफलतापूर्वक दिखाए गए।</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>डेस्कटॉप आइकन दिखाए गए</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>डेस्कटॉप आइकन दिखाने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>डेस्कटॉप विंडो नहीं मिल सकी।</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>डेस्कटॉप आइकन की दृश्यता टॉगल करने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>डेस्कटॉप आइकन पहले से दिखाई दे रहे हैं।</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>डेस्कटॉप आइकन पहले से छिपे हुए हैं।</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>अज्ञात डिस्प्ले</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ डिस्प्ले परिवर्तन संभालने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ डिस्प्ले बदल गए: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ डिस्प्ले परिवर्तन पर कोई कदम नहीं उठाया गया: एक अन्य कार्रवाई अभी भी चल रही है।</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ इन डिस्प्ले पर कोई बैकअप सहेजा नहीं गया था (%1)।</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ इन डिस्प्ले के लिए लेआउट &apos;%1&apos; पुनर्स्थापित नहीं किया गया: डेस्कटॉप आइकन छिपे हुए हैं।</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>डिस्प्ले बदल गए</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ लेआउट &apos;%1&apos; इन डिस्प्ले से मेल खाता है।</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>इन डिस्प्ले पर सहेजा गया एक लेआउट मौजूद है: %1
इसका पूर्वावलोकन करने और इसे पुनर्स्थापित करने के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>इन डिस्प्ले पर सहेजा गया लेआउट पुनर्स्थापित किया जा रहा है: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>डिस्प्ले परिवर्तन से पहले</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ पिछले डिस्प्ले का लेआउट &apos;%1&apos; के रूप में सहेजा गया।</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n डिस्प्ले: %1</numerusform>
            <numerusform>%n डिस्प्ले: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>हटाने के लिए कोई बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n बैकअप फ़ाइल सफलतापूर्वक हटाई गई।</numerusform>
            <numerusform>✓ %n बैकअप फ़ाइलें सफलतापूर्वक हटाई गईं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n बैकअप फ़ाइल हटाने में विफल।</numerusform>
            <numerusform>✗ %n बैकअप फ़ाइलें हटाने में विफल।</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>स्वचालित सफ़ाई छोड़ी गई: max_count अक्षम है (0)।</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>सफ़ाई छोड़ी गई: वर्तमान संख्या (%n) सीमा (%1) के भीतर है।</numerusform>
            <numerusform>सफ़ाई छोड़ी गई: वर्तमान संख्या (%n) सीमा (%1) के भीतर है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>सफ़ाई आवश्यक: वर्तमान संख्या (%1) सीमा (%2) से अधिक है। %n सबसे पुरानी फ़ाइल हटाई जा रही है।</numerusform>
            <numerusform>सफ़ाई आवश्यक: वर्तमान संख्या (%1) सीमा (%2) से अधिक है। %n सबसे पुरानी फ़ाइलें हटाई जा रही हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  सबसे पुराना बैकअप हटाया गया: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  हटाने में विफल: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>सफ़ाई पूर्ण। कुल हटाई गई: %n फ़ाइल।</numerusform>
            <numerusform>सफ़ाई पूर्ण। कुल हटाई गईं: %n फ़ाइलें।</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>डेस्कटॉप ListView नियंत्रण नहीं मिल सका। सुनिश्चित करें कि डेस्कटॉप आइकन दिखाई दे रहे हैं।</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ सहेजने में त्रुटि: &apos;%1&apos; नाम का बैकअप पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>मॉनिटर रिज़ॉल्यूशन: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n आइकन मिला। स्कैन शुरू किया जा रहा है...</numerusform>
            <numerusform>%n आइकन मिले। स्कैन शुरू किया जा रहा है...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ सहेजने में त्रुटि (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n आइकन बैकअप फ़ाइल &apos;%1&apos; में सहेजा गया</numerusform>
            <numerusform>✓ %n आइकन बैकअप फ़ाइल &apos;%1&apos; में सहेजे गए</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (विवरण: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ सहेजने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ त्रुटि: बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>बैकअप से पुनर्स्थापित करने का प्रयास किया जा रहा है: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>सहेजा गया रिज़ॉल्यूशन (फ़ाइल नाम से): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ बैकअप फ़ाइल पढ़ने में त्रुटि (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ त्रुटि: अमान्य बैकअप फ़ाइल प्रारूप: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ त्रुटि: अमान्य बैकअप संरचना (&apos;icons&apos; डिक्शनरी अनुपलब्ध है)।</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>लेआउट पुनर्स्थापित किया जा रहा है (सहेजा गया: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  विवरण: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ चेतावनी: रिज़ॉल्यूशन मेल नहीं खाता!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ अनुकूली स्केलिंग सक्षम: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ पुनर्स्थापित करने में त्रुटि: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n आइकन पुनर्स्थापित किया गया</numerusform>
            <numerusform>✓ %n आइकन पुनर्स्थापित किए गए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n आइकन छोड़ा गया (डेस्कटॉप पर नहीं मिला)</numerusform>
            <numerusform>⚠ %n आइकन छोड़े गए (डेस्कटॉप पर नहीं मिले)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>फेरबदल के लिए रीड्रॉइंग अक्षम की गई...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n आइकन मिला। यादृच्छिक स्थिति निर्धारण शुरू किया जा रहा है...</numerusform>
            <numerusform>%n आइकन मिले। यादृच्छिक स्थिति निर्धारण शुरू किया जा रहा है...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ आइकनों का फेरबदल करने में त्रुटि: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ %n आइकन की स्थिति का फेरबदल किया गया।</numerusform>
            <numerusform>✓ %n आइकनों की स्थितियों का फेरबदल किया गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ शेल के पुनः आरंभ होने के बाद डेस्कटॉप फिर से मिल गया।</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ डेस्कटॉप पढ़ने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ आइकन स्थानांतरित करने में त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>कोई पूर्वावलोकन उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ गंभीर त्रुटि: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>डेस्कटॉप को बलपूर्वक रीफ़्रेश किया जा रहा है...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>डेस्कटॉप रीफ़्रेश सिग्नल सफलतापूर्वक भेजा गया।</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>चेतावनी: डेस्कटॉप रीफ़्रेश सिग्नल भेजने में विफल: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>फेरबदल से पहले अनिवार्य त्वरित बैकअप बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [फेरबदल-पूर्व बैकअप] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>फेरबदल से पहले बैकअप</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ फेरबदल-पूर्व बैकअप विफल। फेरबदल की कार्रवाई रद्द की जा रही है।</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>फेरबदल-पूर्व बैकअप सफलतापूर्वक पूर्ण। फेरबदल शुरू किया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 लेआउट लॉक ने %n आइकन को वापस उसकी जगह पर रखा: %1</numerusform>
            <numerusform>🔒 लेआउट लॉक ने %n आइकनों को वापस उनकी जगह पर रखा: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n नया आइकन पहले खाली सेल में रखा गया: %1</numerusform>
            <numerusform>%n नए आइकन पहले खाली सेल में रखे गए: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>एप्लिकेशन प्रारंभ करने में विफल:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>गंभीर त्रुटि</translation>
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
        <translation>एप्लिकेशन सिस्टम ट्रे में छोटा होकर प्रारंभ हुआ।</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>स्वतः-छिपाव सक्षम: आइकन %1 के बाद छिपा दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>स्वतः-छिपाव अक्षम।</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>स्वतः-छिपाव अंतराल %1 पर सेट किया गया।</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>कस्टम...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>कस्टम (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>कस्टम स्वतः-छिपाव अंतराल</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>डेस्कटॉप आइकन इतने समय बाद छिपाएँ:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>डेस्कटॉप आइकन छिपे हुए हैं</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>%1 में स्वतः-छिपाव</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ %1 में स्वतः-छिपाव</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ स्वतः-छिपाव सक्रिय (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>स्वतः-छिपाव</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>डेस्कटॉप आइकन %1 में छिपा दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>स्वतः-छिपाव: आइकन छिपाने से पहले बैकअप बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>स्वतः-छिपाव बैकअप</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>स्वतः-छिपाव: डेस्कटॉप आइकन अब छिपाए जा रहे हैं।</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>वर्तमान लेआउट त्वरित रूप से सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>डेस्कटॉप आइकन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>सेटिंग्स मेनू खोलें</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>ऑनलाइन उपयोगकर्ता पुस्तिका खोलें</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>एप्लिकेशन से बाहर निकलें</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>सुझाव: टूलटिप में अतिरिक्त शॉर्टकट देखने के लिए बटनों पर माउस ले जाएँ।</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Windows डेस्कटॉप आइकनों की स्थितियाँ सहेजने और पुनर्स्थापित करने का एक सरल किंतु शक्तिशाली टूल।</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>संस्करण:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>विकास:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Ko-fi पर सहयोग करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>त्वरित सहेजें</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>त्वरित सहेजें (ट्रे)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>नवीनतम पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>डेस्कटॉप आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>डेस्कटॉप आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ स्वतः-छिपाव टाइमर</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>विंडो दिखाएँ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;फ़ाइल</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>डेस्कटॉप आइकनों का फेरबदल करें (यादृच्छिक)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>अनिवार्य बैकअप बनाने के बाद सभी डेस्कटॉप आइकनों की स्थिति यादृच्छिक कर देता है।</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ डेस्कटॉप आइकन की दृश्यता</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>सभी डेस्कटॉप आइकनों की दृश्यता टॉगल करें (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>सभी बैकअप निकालें...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 बैकअप निर्यात करें...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>बैकअप किसी फ़ोल्डर या ZIP संग्रह में निर्यात करें</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 बैकअप आयात करें...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>बैकअप फ़ाइलें (.json) या ZIP संग्रह आयात करें</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;बाहर निकलें</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;सेटिंग्स</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>बाहर निकलते समय स्वतः सहेजें</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>प्रारंभ होने पर स्वतः पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>प्रारंभ होने पर अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>पुनर्स्थापना पर अनुकूली स्केलिंग सक्षम करें</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>ट्रे में छोटा करके प्रारंभ करें</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>बंद करने पर ट्रे में छोटा करें (&apos;X&apos; बटन)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ स्वचालित बैकअप सफ़ाई सीमा</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>अक्षम (सभी रखें)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>अंतिम 5 रखें</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>अंतिम 10 रखें</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>अंतिम 25 रखें</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>अंतिम 50 रखें</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ डेस्कटॉप आइकनों का स्वतः-छिपाव</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>स्वतः-छिपाव टाइमर सक्षम करें</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>इसके बाद छिपाएँ...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 सेकंड</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 मिनट</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 मिनट</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 मिनट</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 मिनट</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 मिनट</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 मिनट</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>स्वतः-छिपाव से पहले बैकअप</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>छिपाने से पहले सूचित करें (1 मिनट / 10 सेकंड)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 थीम</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>सिस्टम सेटिंग का उपयोग करें</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्की</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरी</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>स&amp;हायता</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>ऑनलाइन उपयोगकर्ता पुस्तिका</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>आँकड़े डैशबोर्ड</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>अपडेट की जाँच करें...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;परिचय</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Ko-fi पर सहयोग करें...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>सेटिंग्स मेनू खोलें</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>स्वतः-छिपाव अक्षम करें</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>सहेजने का टैग:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>वैकल्पिक: कोई वर्णनात्मक टैग/विवरण दर्ज करें...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>टैग फ़ील्ड स्वतः भरने के लिए कोई प्रोफ़ाइल चुनें</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 त्वरित बैकअप सहेजें</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>ऊपर दिए गए टैग का उपयोग करके वर्तमान डेस्कटॉप आइकन स्थितियों को एक नई फ़ाइल में सहेजें।

शॉर्टकट: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ नवीनतम पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>मिली हुई सबसे नवीनतम बैकअप फ़ाइल से आइकन की स्थितियाँ पुनर्स्थापित करें।</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>पुनर्स्थापित करने या हटाने के लिए कोई विशिष्ट बैकअप फ़ाइल चुनने हेतु एक विंडो खोलता है।

शॉर्टकट: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ आइकन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>सभी डेस्कटॉप आइकन दिखाएँ या छिपाएँ।

शॉर्टकट: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>गतिविधि लॉग:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>वर्तमान रिज़ॉल्यूशन: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>लॉग साफ़ करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>त्वरित बैकअप (शॉर्टकट)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>गेमिंग</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>प्रस्तुति</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>डेवलपमेंट / कोडिंग</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>मीटिंग</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>घर</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>कार्यालय</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>लैपटॉप</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>डॉक किया गया / बाहरी मॉनिटर</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>साफ़ डेस्कटॉप</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>अपडेट-पूर्व</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>रीबूट-पूर्व</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>परीक्षण</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— प्रोफ़ाइल —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>डेस्कटॉप आइकन की दृश्यता अपडेट की जा रही है...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>डेस्कटॉप आइकन की दृश्यता अपडेट की गई।</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ डेस्कटॉप आइकन दिखाने/छिपाने में विफल।</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>डेस्कटॉप आइकन दिखाने का प्रयास किया जा रहा है...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>डेस्कटॉप आइकन अब दिखाई दे रहे हैं।</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ डेस्कटॉप आइकन दिखाने में विफल।</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>डेस्कटॉप आइकन छिपाने का प्रयास किया जा रहा है...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>डेस्कटॉप आइकन अब छिपे हुए हैं।</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ डेस्कटॉप आइकन छिपाने में विफल।</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>बैकअप सूची अपडेट की गई (आइटम हटाया गया)।</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>बैकअप सूची अपडेट की गई।</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>बैकअप सूची अपडेट की गई (आयातित)।</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>ब्राउज़र में ऑनलाइन उपयोगकर्ता पुस्तिका खोली जा रही है...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ पुस्तिका का URL खोलने में विफल</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>ऑनलाइन पुस्तिका नहीं खोली जा सकी।

कृपया स्वयं यहाँ जाएँ:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>एक नया संस्करण उपलब्ध है! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 एक नया संस्करण उपलब्ध है: %1 (वर्तमान: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>स्वचालित सफ़ाई सीमा इस पर सेट की गई: %n बैकअप (0 = अक्षम)।</numerusform>
            <numerusform>स्वचालित सफ़ाई सीमा इस पर सेट की गई: %n बैकअप (0 = अक्षम)।</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>थीम बदली गई: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>एप्लिकेशन ट्रे में छोटा किया गया। पुनर्स्थापित करने के लिए क्लिक या डबल-क्लिक करें।</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>स्वतः सहेजना छोड़ा गया: %1 सेकंड से कम समय पहले त्वरित सहेजना किया गया था।</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>बाहर निकलते समय स्वतः सहेजना सक्षम है। मौन बैकअप बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>आइकन लेआउट स्वतः सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>कृपया प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>स्वतः सहेजना लॉग</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>त्वरित बैकअप</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>नया टाइमस्टैम्प वाला बैकअप शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (टैग: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>सहेजा जा रहा है...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>पुनर्स्थापित करने के लिए कोई बैकअप फ़ाइल नहीं मिली!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ पुनर्स्थापना विफल: कोई बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ &apos;%1&apos; की पुनर्स्थापना शुरू नहीं हुई: एक अन्य कार्रवाई अभी भी चल रही है।</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>बैकअप &apos;%1&apos; से पुनर्स्थापना शुरू की जा रही है...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>पुनर्स्थापित किया जा रहा है...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>फेरबदल की पुष्टि करें</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>क्या आप वाकई सभी डेस्कटॉप आइकनों की स्थिति यादृच्छिक करना चाहते हैं?

**पहले एक अनिवार्य बैकअप बनाया जाएगा**।

क्या आप आगे बढ़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>डेस्कटॉप आइकनों का फेरबदल (यादृच्छिकीकरण) शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>आइकनों का फेरबदल किया जा रहा है...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>कार्रवाई सफलतापूर्वक पूर्ण हुई</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>कार्रवाई सफलतापूर्वक पूर्ण हुई! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 सफल!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>कार्रवाई विफल</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>कार्रवाई विफल (%1)। विवरण के लिए लॉग देखें।</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ चेतावनी: डिस्प्ले मेटाडेटा अनुपलब्ध या अपूर्ण है।</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ चेतावनी: सहेजा गया (%n मॉनिटर) बनाम वर्तमान (%1 मॉनिटर)।</numerusform>
            <numerusform>⚠ चेतावनी: सहेजा गया (%n मॉनिटर) बनाम वर्तमान (%1 मॉनिटर)।</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>मॉनिटर बेमेल चेतावनी</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>लेआउट %1 मॉनिटर के साथ सहेजा गया था, लेकिन अभी आपके %2 मॉनिटर कनेक्ट हैं।

आइकन की स्थितियाँ पुनर्स्थापित कर दी गई हैं, लेकिन वे सटीक नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ चेतावनी: स्क्रीन रिज़ॉल्यूशन सहेजे गए लेआउट से मेल नहीं खाते।</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>रिज़ॉल्यूशन बेमेल चेतावनी</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>एक या अधिक मॉनिटरों के स्क्रीन रिज़ॉल्यूशन सहेजे गए लेआउट से मेल नहीं खाते।

आइकन की स्थितियाँ पुनर्स्थापित कर दी गई हैं, लेकिन वे सटीक नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>हटाने के लिए कोई बैकअप फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>कोई बैकअप नहीं मिला</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>हटाने के लिए कोई बैकअप फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>चेतावनी: सभी बैकअप हटाएँ</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>क्या आप वाकई डेस्कटॉप आइकनों की सभी बैकअप फ़ाइलें स्थायी रूप से हटाना चाहते हैं?

इस क्रिया को पूर्ववत नहीं किया जा सकता!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>सभी बैकअप फ़ाइलें हटाना शुरू किया जा रहा है...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>सभी बैकअप फ़ाइलें सफलतापूर्वक हटा दी गई हैं।</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>कुछ फ़ाइलें हटाई नहीं जा सकीं। विवरण के लिए गतिविधि लॉग देखें।</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>लागू नहीं (पुराना प्रारूप)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>पुनर्स्थापना की पुष्टि करें — लाइव पूर्वावलोकन</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>टैग</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>स्थानांतरित होंगे</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>पहले से अपनी जगह पर</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>डेस्कटॉप पर नहीं</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>लेआउट पूर्वावलोकन (सहेजी गई स्थितियाँ बनाम वर्तमान):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 डिस्प्ले परिवर्तन पर लेआउट पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>पूछें</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>स्वचालित रूप से</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>लॉगिन पर स्वतः प्रारंभ करें</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino लॉगिन पर ट्रे में प्रारंभ होगा (%1)।</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino अब लॉगिन पर प्रारंभ नहीं होगा।</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ स्वतः प्रारंभ प्रविष्टि %1 को बदला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>स्वतः प्रारंभ त्रुटि</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n बैकअप फ़ाइल हटाई जाएगी।</numerusform>
            <numerusform>%n बैकअप फ़ाइलें हटाई जाएँगी।</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>डेस्कटॉप आइकनों की स्थितियाँ सहेजने और पुनर्स्थापित करने का एक सरल किंतु शक्तिशाली टूल, यहाँ %1 पर।</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 लेआउट लॉक किया गया: किसी और के द्वारा स्थानांतरित किए गए आइकन वापस अपनी जगह पर रख दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>लेआउट अनलॉक किया गया: आइकन वहीं रहते हैं जहाँ उन्हें ले जाया जाता है।</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 लेआउट लॉक करें</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>नए आइकन रखें</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>जहाँ डेस्कटॉप उन्हें रखे</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>ऊपर बाईं ओर का खाली सेल</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>नीचे दाईं ओर का खाली सेल</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>प्रोग्राम का एक भाग अनुपलब्ध है: %1</translation>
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
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>विकास</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>आँकड़े डैशबोर्ड</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>कुल बैकअप</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>पुनर्स्थापनाएँ</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>सहेजे गए</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>डिस्क उपयोग</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>औसत आइकन</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>प्रति माह बैकअप</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>शीर्ष रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>सबसे अधिक स्थानांतरित आइकन</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>%1× स्थानांतरित</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>पर्याप्त डेटा नहीं (2 या अधिक बैकअप आवश्यक)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>पहला बैकअप</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>अंतिम बैकअप</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>फेरबदल</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>सबसे अधिक उपयोग किया गया टैग</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>संस्करण फ़ाइल %1 KiB से बड़ी है।</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>जाँच रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>सर्वर ने स्थिति %1 %2 के साथ उत्तर दिया।</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>%n सेकंड के भीतर सर्वर से कोई उत्तर नहीं मिला।</numerusform>
            <numerusform>%n सेकंड के भीतर सर्वर से कोई उत्तर नहीं मिला।</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>संस्करण फ़ाइल UTF-8 पाठ नहीं है।</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>इंस्टॉल किया गया संस्करण:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>नवीनतम संस्करण:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच की जा रही है...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>अपडेट डाउनलोड करें</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>संस्करण संख्याएँ पार्स नहीं की जा सकीं।</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>एक नया संस्करण उपलब्ध है!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>आप नवीनतम संस्करण का उपयोग कर रहे हैं।</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>आप एक प्री-रिलीज़ संस्करण का उपयोग कर रहे हैं।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>अपडेट की जाँच नहीं की जा सकी:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ पहले से अपनी जगह पर</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ स्थानांतरित होंगे</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ डेस्कटॉप पर नहीं</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>कोई पूर्वावलोकन उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>पहले से अपनी जगह पर, स्थानांतरित नहीं होंगे</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>स्थानांतरित होंगे  (नारंगी = अभी,  लाल = लक्ष्य)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>बैकअप में है, डेस्कटॉप पर नहीं</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>तुलना के लिए बैकअप चुनें</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>दूसरी बैकअप फ़ाइल चुनें:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>तुलना करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
</TS>
