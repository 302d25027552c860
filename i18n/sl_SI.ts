<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== REZULTATI PRIMERJAVE ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Dodana ikona: %n</numerusform>
            <numerusform>Dodani ikoni: %n</numerusform>
            <numerusform>Dodane ikone: %n</numerusform>
            <numerusform>Dodanih ikon: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Odstranjena ikona: %n</numerusform>
            <numerusform>Odstranjeni ikoni: %n</numerusform>
            <numerusform>Odstranjene ikone: %n</numerusform>
            <numerusform>Odstranjenih ikon: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Premaknjena ikona: %n</numerusform>
            <numerusform>Premaknjeni ikoni: %n</numerusform>
            <numerusform>Premaknjene ikone: %n</numerusform>
            <numerusform>Premaknjenih ikon: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Nespremenjena ikona: %n</numerusform>
            <numerusform>Nespremenjeni ikoni: %n</numerusform>
            <numerusform>Nespremenjene ikone: %n</numerusform>
            <numerusform>Nespremenjenih ikon: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- DODANE IKONE ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ODSTRANJENE IKONE ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- PREMAKNJENE IKONE ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Ni razlik - varnostni kopiji sta enaki!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>datoteka presega omejitev %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>nobena od varnostnih kopij ne obstaja več</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: ni veljavna datoteka varnostne kopije (manjka slovar &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ni ime datoteke varnostne kopije (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Neveljavna datoteka ZIP %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Ni najdenih datotek .json v: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>varnostna kopija ni predmet JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Izberite varnostno kopijo za prikaz podrobnosti.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Izberite, obnovite ali izbrišite varnostno kopijo</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Izberite varnostno kopijo za obnovitev ali kliknite z desno tipko miške za več možnosti.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Iskanje po oznaki, ločljivosti ali datumu...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Predogled postavitve (shranjeni položaji proti trenutnim):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Obnovi izbrano postavitev</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Primerjaj izbrani...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Izvozi varnostne kopije...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Izvozi izbrane ali vse varnostne kopije v mapo ali arhiv ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Uvozi varnostne kopije...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Uvozi datoteke varnostnih kopij (.json) ali arhiv ZIP iz druge namestitve</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Oznaka / opis</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ločljivost</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Časovni žig</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Dvokliknite za urejanje oznake/opisa</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Ni najdenih varnostnih kopij.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Obnovi izbrano</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Primerjaj z najnovejšo</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Izbriši izbrano</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Datoteke varnostne kopije ni bilo mogoče naložiti:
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
        <translation>Obnovitev položajev ikon iz izbrane datoteke varnostne kopije:

Datoteka: %1
Ločljivost: %2
Ikone: %3
Oznaka: %4
Časovni žig: %5

Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Potrditev obnovitve</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Potrditev brisanja</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Ali ste prepričani, da želite izbrisati to varnostno kopijo?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Datoteke varnostne kopije ni bilo mogoče izbrisati.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Varnostna kopija je bila uspešno izbrisana.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Oznake ni bilo mogoče shraniti: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ni izbire</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Izberite varnostno kopijo za primerjavo.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Najnovejše varnostne kopije ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Ista varnostna kopija</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Izbrali ste najnovejšo varnostno kopijo. Ni česa primerjati.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Najprej izberite varnostno kopijo.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Premalo varnostnih kopij</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Obstaja samo ena varnostna kopija. Ni je s čim primerjati.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Varnostnih kopij ni bilo mogoče primerjati</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>najnovejša</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Ni varnostnih kopij</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Ni datotek varnostnih kopij za izvoz.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Vse varnostne kopije (datotek: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Samo izbrana varnostna kopija (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Izvoz varnostnih kopij</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Kaj želite izvoziti?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Arhiv ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Mapa (kopiranje datotek .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Oblika izvoza</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Izberite obliko izvoza:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Shrani arhiv ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Arhivi ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Izvoz ni uspel</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Arhiva ZIP ni bilo mogoče ustvariti:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Izvoz je uspel</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Izvožene varnostne kopije: %1. Cilj:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Izberite ciljno mapo</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Delni izvoz</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Izvožene datoteke: %1. Napake:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Uvoz varnostnih kopij</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Datoteke varnostnih kopij (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Uvoz je končan.

✓ Uvoženo: %1
⏭ Preskočeno (že obstaja): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Uvoz je uspel</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Napake:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Rezultati uvoza</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Rezultati primerjave</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Primerjava varnostnih kopij:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Zapri</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ikona bo premaknjena</numerusform>
            <numerusform>%n ikoni bosta premaknjeni</numerusform>
            <numerusform>%n ikone bodo premaknjene</numerusform>
            <numerusform>%n ikon bo premaknjenih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ikona je že na mestu</numerusform>
            <numerusform>%n ikoni sta že na mestu</numerusform>
            <numerusform>%n ikone so že na mestu</numerusform>
            <numerusform>%n ikon je že na mestu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ikona ni na namizju</numerusform>
            <numerusform>%n ikoni nista na namizju</numerusform>
            <numerusform>%n ikone niso na namizju</numerusform>
            <numerusform>%n ikon ni na namizju</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datoteka ali mapa ne obstaja</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ni običajna datoteka</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>datoteka presega omejitev %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>besedilo je v kodiranju UTF-16 ali UTF-32; varnostna kopija mora biti v UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Ustvari varnostno kopijo</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Obnovi določeno ali najnovejšo varnostno kopijo</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Zaženi brez prikaza grafičnega vmesnika</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[TIHO]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Začenjam tiho varnostno kopiranje...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Tiha varnostna kopija (CLI)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Napaka: za obnovitev najnovejše ni najdenih datotek varnostnih kopij.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Začenjam tiho obnovitev iz: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Nastavitve in dnevnik: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Varnostne kopije: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Zaženi z oknom, skritim v območju za obvestila</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Z --backup: opis varnostne kopije</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Obnovi najnovejšo varnostno kopijo z opisom TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Pri obnovitvi: izpiši, kaj bi se zgodilo, in ničesar ne spremeni</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Izpiši varnostne kopije, najnovejše najprej: datoteka, opis, ločljivost, ikone</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Z --list: izpiši eno polje JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Napaka: nobena varnostna kopija nima opisa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Preizkusni zagon obnovitve iz: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Prilagodljivo skaliranje: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>premakni %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>na mestu %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>manjka  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n ikona za premik, </numerusform>
            <numerusform>%n ikoni za premik, </numerusform>
            <numerusform>%n ikone za premik, </numerusform>
            <numerusform>%n ikon za premik, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n ikona že na mestu, </numerusform>
            <numerusform>%n ikoni že na mestu, </numerusform>
            <numerusform>%n ikone že na mestu, </numerusform>
            <numerusform>%n ikon že na mestu, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n ikona manjka; nič ni bilo spremenjeno.</numerusform>
            <numerusform>%n ikoni manjkata; nič ni bilo spremenjeno.</numerusform>
            <numerusform>%n ikone manjkajo; nič ni bilo spremenjeno.</numerusform>
            <numerusform>%n ikon manjka; nič ni bilo spremenjeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Okna pogleda namizja ni mogoče najti.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Ikone namizja so uspešno skrite.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ikone namizja so skrite</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Napaka pri skrivanju ikon namizja: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Ikone namizja so uspešno prikazane.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Ikone namizja so prikazane</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Napaka pri prikazu ikon namizja: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Okna namizja ni mogoče najti.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Napaka pri preklapljanju vidnosti ikon namizja: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Ikone namizja so že vidne.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Ikone namizja so že skrite.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>neznani zasloni</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Napaka pri obravnavi spremembe zaslonov: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Zasloni so se spremenili: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Sprememba zaslonov ni bila obravnavana: druga operacija še poteka.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Na teh zaslonih ni bila shranjena nobena varnostna kopija (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Postavitev &apos;%1&apos; za te zaslone ni bila obnovljena: ikone namizja so skrite.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Zasloni so se spremenili</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Postavitev &apos;%1&apos; ustreza tem zaslonom.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Obstaja postavitev, shranjena na teh zaslonih: %1
Kliknite tukaj za predogled in obnovitev.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Obnavljanje postavitve, shranjene na teh zaslonih: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Pred spremembo zaslonov</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Postavitev prejšnjih zaslonov je shranjena kot &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n zaslon: %1</numerusform>
            <numerusform>%n zaslona: %1</numerusform>
            <numerusform>%n zasloni: %1</numerusform>
            <numerusform>%n zaslonov: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Ni najdenih datotek varnostnih kopij za brisanje.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Uspešno izbrisana %n datoteka varnostne kopije.</numerusform>
            <numerusform>✓ Uspešno izbrisani %n datoteki varnostne kopije.</numerusform>
            <numerusform>✓ Uspešno izbrisane %n datoteke varnostne kopije.</numerusform>
            <numerusform>✓ Uspešno izbrisanih %n datotek varnostne kopije.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Brisanje %n datoteke varnostne kopije ni uspelo.</numerusform>
            <numerusform>✗ Brisanje %n datotek varnostne kopije ni uspelo.</numerusform>
            <numerusform>✗ Brisanje %n datotek varnostne kopije ni uspelo.</numerusform>
            <numerusform>✗ Brisanje %n datotek varnostne kopije ni uspelo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Samodejno čiščenje preskočeno: max_count je onemogočen (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Čiščenje preskočeno: trenutno število (%n) je znotraj omejitve (%1).</numerusform>
            <numerusform>Čiščenje preskočeno: trenutno število (%n) je znotraj omejitve (%1).</numerusform>
            <numerusform>Čiščenje preskočeno: trenutno število (%n) je znotraj omejitve (%1).</numerusform>
            <numerusform>Čiščenje preskočeno: trenutno število (%n) je znotraj omejitve (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Potrebno je čiščenje: trenutno število (%1) presega omejitev (%2). Brisanje %n najstarejše datoteke.</numerusform>
            <numerusform>Potrebno je čiščenje: trenutno število (%1) presega omejitev (%2). Brisanje %n najstarejših datotek.</numerusform>
            <numerusform>Potrebno je čiščenje: trenutno število (%1) presega omejitev (%2). Brisanje %n najstarejših datotek.</numerusform>
            <numerusform>Potrebno je čiščenje: trenutno število (%1) presega omejitev (%2). Brisanje %n najstarejših datotek.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Izbrisana najstarejša varnostna kopija: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Brisanje ni uspelo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Čiščenje končano. Skupaj izbrisano: %n datoteka.</numerusform>
            <numerusform>Čiščenje končano. Skupaj izbrisano: %n datoteki.</numerusform>
            <numerusform>Čiščenje končano. Skupaj izbrisano: %n datoteke.</numerusform>
            <numerusform>Čiščenje končano. Skupaj izbrisano: %n datotek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Kontrolnika ListView namizja ni mogoče najti. Prepričajte se, da so ikone namizja vidne.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Napaka pri shranjevanju: varnostna kopija z imenom &apos;%1&apos; že obstaja.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Ločljivost monitorja: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Najdena %n ikona. Začenjam pregled...</numerusform>
            <numerusform>Najdeni %n ikoni. Začenjam pregled...</numerusform>
            <numerusform>Najdene %n ikone. Začenjam pregled...</numerusform>
            <numerusform>Najdenih %n ikon. Začenjam pregled...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Napaka pri shranjevanju (V/I): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n ikona shranjena v datoteko varnostne kopije &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ikoni shranjeni v datoteko varnostne kopije &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ikone shranjene v datoteko varnostne kopije &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ikon shranjenih v datoteko varnostne kopije &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Opis: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Napaka pri shranjevanju: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Napaka: datoteke varnostne kopije ni mogoče najti.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Poskus obnovitve iz varnostne kopije: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Shranjena ločljivost (iz imena datoteke): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Napaka pri branju datoteke varnostne kopije (V/I): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Napaka: neveljavna oblika datoteke varnostne kopije: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Napaka: neveljavna struktura varnostne kopije (manjka slovar &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Obnavljanje postavitve (shranjeno: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Opis: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Opozorilo: ločljivost se ne ujema!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Prilagodljivo skaliranje omogočeno: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Napaka pri obnavljanju: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Obnovljena %n ikona</numerusform>
            <numerusform>✓ Obnovljeni %n ikoni</numerusform>
            <numerusform>✓ Obnovljene %n ikone</numerusform>
            <numerusform>✓ Obnovljenih %n ikon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Preskočena %n ikona (ni na namizju)</numerusform>
            <numerusform>⚠ Preskočeni %n ikoni (nista na namizju)</numerusform>
            <numerusform>⚠ Preskočene %n ikone (niso na namizju)</numerusform>
            <numerusform>⚠ Preskočenih %n ikon (niso na namizju)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Ponovno risanje je onemogočeno zaradi mešanja...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Najdena %n ikona. Začenjam naključno razporejanje...</numerusform>
            <numerusform>Najdeni %n ikoni. Začenjam naključno razporejanje...</numerusform>
            <numerusform>Najdene %n ikone. Začenjam naključno razporejanje...</numerusform>
            <numerusform>Najdenih %n ikon. Začenjam naključno razporejanje...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Napaka pri mešanju ikon: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Premešani položaji za %n ikono.</numerusform>
            <numerusform>✓ Premešani položaji za %n ikoni.</numerusform>
            <numerusform>✓ Premešani položaji za %n ikone.</numerusform>
            <numerusform>✓ Premešani položaji za %n ikon.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Namizje je bilo po ponovnem zagonu lupine znova najdeno.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Napaka pri branju namizja: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Napaka pri premikanju ikon: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Predogled ni na voljo</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRITIČNA NAPAKA: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Vsiljevanje osvežitve namizja...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signal za osvežitev namizja je bil uspešno poslan.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Opozorilo: signalov za osvežitev namizja ni bilo mogoče poslati: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Izvajanje obvezne hitre varnostne kopije pred mešanjem...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Varnostna kopija pred mešanjem] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Varnostna kopija pred mešanjem</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Varnostna kopija pred mešanjem ni uspela. Mešanje je prekinjeno.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Varnostna kopija pred mešanjem je bila uspešno ustvarjena. Začenjam mešanje...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Zaklep postavitve je na mesto vrnil %n ikono: %1</numerusform>
            <numerusform>🔒 Zaklep postavitve je na mesto vrnil %n ikoni: %1</numerusform>
            <numerusform>🔒 Zaklep postavitve je na mesto vrnil %n ikone: %1</numerusform>
            <numerusform>🔒 Zaklep postavitve je na mesto vrnil %n ikon: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n nova ikona postavljena v prvo prosto celico: %1</numerusform>
            <numerusform>%n novi ikoni postavljeni v prvo prosto celico: %1</numerusform>
            <numerusform>%n nove ikone postavljene v prvo prosto celico: %1</numerusform>
            <numerusform>%n novih ikon postavljenih v prvo prosto celico: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Programa ni bilo mogoče zagnati:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritična napaka</translation>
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
        <translation>Program je bil zagnan pomanjšan v območje za obvestila.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuti</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundi</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Samodejno skrivanje je vklopljeno: ikone bodo skrite po izteku časa (%1).</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Samodejno skrivanje je izklopljeno.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Interval samodejnega skrivanja je nastavljen na: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Po meri...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Po meri (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Interval samodejnega skrivanja po meri</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Skrij ikone namizja po:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutah</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundah</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Ikone namizja so skrite</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Samodejno skrivanje: še %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Samodejno skrivanje: še %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Samodejno skrivanje je pripravljeno (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Samodejno skrivanje</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Ikone namizja bodo skrite. Preostali čas: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Samodejno skrivanje: ustvarjanje varnostne kopije pred skrivanjem ikon...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Varnostna kopija pred samodejnim skrivanjem</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Samodejno skrivanje: ikone namizja se zdaj skrivajo.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Hitro shrani trenutno postavitev</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Pokaži/skrij ikone namizja</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Odpri meni Nastavitve</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Odpri spletni uporabniški priročnik</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Zapri program</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Bližnjice na tipkovnici</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Bližnjica</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Dejanje</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Namig: Postavite kazalec miške nad gumbe, da v opisih orodij vidite dodatne bližnjice.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Preprosto, a zmogljivo orodje za shranjevanje in obnavljanje položajev ikon na namizju sistema Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Različica:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Razvoj:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Podpri na Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Hitro shranjevanje</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Hitro shranjevanje (območje za obvestila)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Obnovi najnovejšo</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Pokaži ikone namizja</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Skrij ikone namizja</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Časovnik samodejnega skrivanja</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaži okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Premešaj ikone namizja (naključno)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Naključno razporedi vse ikone namizja, potem ko ustvari obvezno varnostno kopijo.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Vidnost ikon namizja</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Preklopi vidnost vseh ikon namizja (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Pokaži ikone</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Skrij ikone</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Odstrani vse varnostne kopije...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Izvozi varnostne kopije...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Izvozi varnostne kopije v mapo ali arhiv ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Uvozi varnostne kopije...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Uvozi datoteke varnostnih kopij (.json) ali arhiv ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavitve</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Samodejno shrani ob izhodu</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Samodejno obnovi ob zagonu</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Ob zagonu preveri posodobitve</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Omogoči prilagodljivo skaliranje pri obnovitvi</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Zaženi pomanjšano v območje za obvestila</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Ob zapiranju pomanjšaj v območje za obvestila (gumb &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Omejitev samodejnega čiščenja varnostnih kopij</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Onemogočeno (obdrži vse)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Obdrži zadnjih 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Obdrži zadnjih 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Obdrži zadnjih 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Obdrži zadnjih 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Samodejno skrivanje ikon namizja</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Omogoči časovnik samodejnega skrivanja</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Skrij po...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Varnostna kopija pred samodejnim skrivanjem</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Obvesti pred skrivanjem (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Uporabi sistemsko nastavitev</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Spletni uporabniški priročnik</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Nadzorna plošča s statistiko</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Preveri posodobitve...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Podpri na Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Odpri meni Nastavitve</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Onemogoči samodejno skrivanje</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Oznaka za shranjevanje:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Izbirno: vnesite opisno oznako/opis...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Izberite profil za samodejno izpolnitev polja z oznako</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SHRANI HITRO VARNOSTNO KOPIJO</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Shrani trenutne položaje ikon namizja v novo datoteko z zgornjo oznako.

Bližnjica: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ OBNOVI NAJNOVEJŠO</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Obnovi položaje ikon iz NAJNOVEJŠE najdene datoteke varnostne kopije.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Odpre okno za izbiro določene datoteke varnostne kopije za obnovitev ali brisanje.

Bližnjica: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ POKAŽI/SKRIJ IKONE</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Pokaži ali skrij vse ikone namizja.

Bližnjica: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Dnevnik dejavnosti:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Trenutna ločljivost: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Počisti dnevnik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Hitra varnostna kopija (bližnjica)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Delo</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Igranje iger</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Predstavitev</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Razvoj / programiranje</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Sestanek</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Doma</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Pisarna</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Prenosnik</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Priklopna postaja / zunanji monitor</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Čisto namizje</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Pred posodobitvijo</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Pred vnovičnim zagonom</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Priljubljeno</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Preizkus</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profili —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Posodabljanje vidnosti ikon namizja...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Vidnost ikon namizja je posodobljena.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Ikon namizja ni bilo mogoče pokazati/skriti.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Poskus prikaza ikon namizja...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Ikone namizja so zdaj vidne.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Ikon namizja ni bilo mogoče pokazati.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Poskus skrivanja ikon namizja...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Ikone namizja so zdaj skrite.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Ikon namizja ni bilo mogoče skriti.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Seznam varnostnih kopij je posodobljen (element izbrisan).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Seznam varnostnih kopij je posodobljen.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Seznam varnostnih kopij je posodobljen (uvoženo).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Odpiranje spletnega uporabniškega priročnika v brskalniku...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Naslova URL priročnika ni bilo mogoče odpreti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Spletnega priročnika ni bilo mogoče odpreti.

Obiščite ga ročno:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Na voljo je nova različica! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Na voljo je nova različica: %1 (trenutna: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Omejitev samodejnega čiščenja je nastavljena na: %n varnostna kopija (0 = onemogočeno).</numerusform>
            <numerusform>Omejitev samodejnega čiščenja je nastavljena na: %n varnostni kopiji (0 = onemogočeno).</numerusform>
            <numerusform>Omejitev samodejnega čiščenja je nastavljena na: %n varnostne kopije (0 = onemogočeno).</numerusform>
            <numerusform>Omejitev samodejnega čiščenja je nastavljena na: %n varnostnih kopij (0 = onemogočeno).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema je spremenjena v: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Program je pomanjšan v območje za obvestila. Kliknite ali dvokliknite za obnovitev okna.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Samodejno shranjevanje preskočeno: hitro shranjevanje je bilo izvedeno pred manj kot %1 s.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Samodejno shranjevanje ob izhodu je omogočeno. Izvajanje tihe varnostne kopije...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Samodejno shranjevanje postavitve ikon…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Počakajte</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Dnevnik samodejnega shranjevanja</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Hitra varnostna kopija</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Začenjam novo varnostno kopijo s časovnim žigom...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Oznaka: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Shranjevanje...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Ni najdenih datotek varnostnih kopij za obnovitev!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Obnovitev ni uspela: ni najdenih datotek varnostnih kopij.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Obnovitev iz &apos;%1&apos; se ni začela: druga operacija še poteka.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Začenjam obnovitev iz varnostne kopije &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Obnavljanje...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Potrditev mešanja</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Ali ste prepričani, da želite naključno razporediti VSE ikone namizja?

**Najprej bo ustvarjena obvezna varnostna kopija**.

Ali želite nadaljevati?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Začenjam mešanje (naključno razporejanje) ikon namizja...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Mešanje ikon...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operacija je uspešno končana</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operacija je uspešno končana! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 uspešno!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Operacija ni uspela</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Operacija ni uspela (%1). Za podrobnosti preverite dnevnik.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Opozorilo: metapodatki zaslona manjkajo ali so nepopolni.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Opozorilo: shranjeno (%n monitor), trenutno (število monitorjev: %1).</numerusform>
            <numerusform>⚠ Opozorilo: shranjeno (%n monitorja), trenutno (število monitorjev: %1).</numerusform>
            <numerusform>⚠ Opozorilo: shranjeno (%n monitorji), trenutno (število monitorjev: %1).</numerusform>
            <numerusform>⚠ Opozorilo: shranjeno (%n monitorjev), trenutno (število monitorjev: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Opozorilo o neujemanju monitorjev</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Število monitorjev ob shranjevanju postavitve: %1. Trenutno priključenih monitorjev: %2.

Položaji ikon so obnovljeni, vendar morda niso natančni.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Opozorilo: ločljivosti zaslona se ne ujemajo s shranjeno postavitvijo.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Opozorilo o neujemanju ločljivosti</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Ločljivosti zaslona enega ali več monitorjev se ne ujemajo s shranjeno postavitvijo.

Položaji ikon so obnovljeni, vendar morda niso natančni.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Ni najdenih datotek varnostnih kopij za brisanje.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Ni najdenih varnostnih kopij</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Ni datotek varnostnih kopij za brisanje.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>OPOZORILO: izbris vseh varnostnih kopij</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Ali ste popolnoma prepričani, da želite trajno izbrisati vse datoteke varnostnih kopij ikon namizja?

Tega dejanja ni mogoče razveljaviti!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Začenjam brisanje vseh datotek varnostnih kopij...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Vse datoteke varnostnih kopij so bile uspešno izbrisane.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Nekaterih datotek ni bilo mogoče izbrisati. Za podrobnosti preverite dnevnik dejavnosti.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Ni na voljo (stara oblika)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Potrditev obnovitve — predogled v živo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ločljivost</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Časovni žig</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>bodo premaknjene</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>že na mestu</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>niso na namizju</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Predogled postavitve (shranjeni položaji proti trenutnim):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Obnovi</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Obnovi postavitev ob spremembi zaslonov</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Onemogočeno</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vprašaj</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Samodejno zaženi ob prijavi</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino se bo ob prijavi zagnal v območju za obvestila (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino se ob prijavi ne bo več zagnal.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Vnosa za samodejni zagon %1 ni bilo mogoče spremeniti: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Napaka samodejnega zagona</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Izbrisana bo %n datoteka varnostne kopije.</numerusform>
            <numerusform>Izbrisani bosta %n datoteki varnostne kopije.</numerusform>
            <numerusform>Izbrisane bodo %n datoteke varnostne kopije.</numerusform>
            <numerusform>Izbrisanih bo %n datotek varnostne kopije.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Preprosto, a zmogljivo orodje za shranjevanje in obnavljanje položajev ikon na namizju, tukaj v okolju %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Postavitev zaklenjena: ikone, ki jih premakne kaj drugega, se vrnejo na mesto.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Postavitev odklenjena: ikone ostanejo tam, kamor jih premaknete.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Zakleni postavitev</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Postavljanje novih ikon</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Kamor jih postavi namizje</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Prosta celica zgoraj levo</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Prosta celica spodaj desno</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Del programa manjka: %1</translation>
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
        <translation>RAZLIČICA</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>RAZVOJ</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Nalaganje…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Nadzorna plošča s statistiko</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Vseh varnostnih kopij</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Obnovitve</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Shranjevanja</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Poraba diska</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Povpr. ikon</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Varnostne kopije po mesecih</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Najpogostejše ločljivosti</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Najpogosteje premaknjene ikone</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>premaknjena %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Premalo podatkov (potrebni sta vsaj 2 varnostni kopiji)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Dejavnost</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Prva varnostna kopija</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Zadnja varnostna kopija</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Mešanja</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Najpogostejša oznaka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Datoteka z različico je večja od %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Preverjanje je bilo preklicano.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Strežnik je odgovoril s stanjem %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Strežnik se ni odzval v %n sekundi.</numerusform>
            <numerusform>Strežnik se ni odzval v %n sekundah.</numerusform>
            <numerusform>Strežnik se ni odzval v %n sekundah.</numerusform>
            <numerusform>Strežnik se ni odzval v %n sekundah.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Datoteka z različico ni besedilo UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Preverjanje posodobitev</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Nameščena različica:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Najnovejša različica:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Preverjanje...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Prenesi posodobitev</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Preveri znova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Številk različic ni bilo mogoče razčleniti.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Na voljo je nova različica!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Uporabljate najnovejšo različico.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Uporabljate predizdajo.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Posodobitev ni bilo mogoče preveriti:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ že na mestu</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ bodo premaknjene</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ niso na namizju</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Predogled ni na voljo</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Že na mestu, ne bodo premaknjene</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Bodo premaknjene  (oranžna = zdaj,  rdeča = cilj)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>V varnostni kopiji, ni na namizju</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Izberite varnostno kopijo za primerjavo</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Izberite drugo datoteko varnostne kopije:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
</TS>
