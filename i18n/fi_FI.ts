<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== VERTAILUN TULOKSET ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Lisätty kuvake: %n</numerusform>
            <numerusform>Lisättyjä kuvakkeita: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Poistettu kuvake: %n</numerusform>
            <numerusform>Poistettuja kuvakkeita: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Siirretty kuvake: %n</numerusform>
            <numerusform>Siirrettyjä kuvakkeita: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Muuttumaton kuvake: %n</numerusform>
            <numerusform>Muuttumattomia kuvakkeita: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- LISÄTYT KUVAKKEET ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- POISTETUT KUVAKKEET ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- SIIRRETYT KUVAKKEET ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Ei eroja - varmuuskopiot ovat identtiset!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>tiedosto ylittää %1 MiB:n kokorajan</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>yksikään varmuuskopioista ei ole enää olemassa</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: ei ole kelvollinen varmuuskopiotiedosto (&apos;icons&apos;-sanakirja puuttuu)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: ei ole varmuuskopiotiedoston nimi (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Virheellinen ZIP-tiedosto %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Kohteesta ei löytynyt .json-tiedostoja: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>varmuuskopio ei ole JSON-objekti</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Näytä tiedot valitsemalla varmuuskopio.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Valitse, palauta tai poista varmuuskopio</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Valitse palautettava varmuuskopio tai napsauta hiiren kakkospainikkeella nähdäksesi lisää vaihtoehtoja.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Hae tunnisteen, tarkkuuden tai päivämäärän mukaan...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Asettelun esikatselu (tallennetut sijainnit vs. nykyiset):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Palauta valittu asettelu</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Vertaa kahta valittua...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Vie varmuuskopiot...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Vie valitut tai kaikki varmuuskopiot kansioon tai ZIP-arkistoon</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Tuo varmuuskopiot...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Tuo varmuuskopiotiedostoja (.json) tai ZIP-arkisto toisesta asennuksesta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Tunniste / kuvaus</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Kuvakkeet</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Aikaleima</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Muokkaa tunnistetta/kuvausta kaksoisnapsauttamalla</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Varmuuskopioita ei löytynyt.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Palauta valittu</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Vertaa uusimpaan</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Poista valittu</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Varmuuskopiotiedoston lataaminen epäonnistui:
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
        <translation>Kuvakkeiden sijainnit palautetaan valitusta varmuuskopiotiedostosta:

Tiedosto: %1
Tarkkuus: %2
Kuvakkeita: %3
Tunniste: %4
Aikaleima: %5

Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ei saatavilla</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Vahvista palautus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Vahvista poisto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Haluatko varmasti poistaa tämän varmuuskopion?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Varmuuskopiotiedoston poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Varmuuskopio poistettiin.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Tunnisteen tallentaminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ei valintaa</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Valitse vertailtava varmuuskopio.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Uusinta varmuuskopiota ei löytynyt</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Sama varmuuskopio</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Valitsit uusimman varmuuskopion. Ei vertailtavaa.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Valitse ensin varmuuskopio.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Liian vähän varmuuskopioita</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Varmuuskopioita on vain yksi. Ei mitään, mihin verrata.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Varmuuskopioiden vertailu epäonnistui</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>uusin</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Ei varmuuskopioita</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Vietäviä varmuuskopiotiedostoja ei ole.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Kaikki varmuuskopiot (tiedostoja: %1)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Vain valittu varmuuskopio (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Vie varmuuskopiot</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Mitä haluat viedä?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>ZIP-arkisto (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Kansio (kopioi .json-tiedostot)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Vientimuoto</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Valitse vientimuoto:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Tallenna ZIP-arkisto</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>ZIP-arkistot (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>ZIP-arkiston luominen epäonnistui:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Vienti onnistui</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Varmuuskopioita viety: %1. Kohde:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Valitse kohdekansio</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Vienti onnistui osittain</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Tiedostoja viety: %1. Virheet:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Tuo varmuuskopiot</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Varmuuskopiotiedostot (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Tuonti valmis.

✓ Tuotu: %1
⏭ Ohitettu (on jo olemassa): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Tuonti onnistui</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Virheet:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Tuonnin tulokset</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Vertailun tulokset</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Vertaillaan varmuuskopioita:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Sulje</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n kuvake siirretään</numerusform>
            <numerusform>%n kuvaketta siirretään</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n kuvake on jo paikallaan</numerusform>
            <numerusform>%n kuvaketta on jo paikallaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n kuvake ei ole työpöydällä</numerusform>
            <numerusform>%n kuvaketta ei ole työpöydällä</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Tiedostoa tai kansiota ei ole</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>tiedosto ylittää %1 MiB:n kokorajan</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>teksti on UTF-16- tai UTF-32-muodossa; varmuuskopion on oltava UTF-8-muodossa</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Tee varmuuskopio</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Palauta tietty varmuuskopio tai uusin</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Suorita näyttämättä graafista käyttöliittymää</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[HILJAINEN]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Aloitetaan hiljainen varmuuskopiointi...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Hiljainen komentorivivarmuuskopio</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Virhe: Varmuuskopiotiedostoja ei löytynyt uusimman palauttamiseksi.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Aloitetaan hiljainen palautus kohteesta: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Asetukset ja loki: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Varmuuskopiot: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Käynnistä ikkuna piilotettuna ilmoitusalueelle</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Valitsimen --backup kanssa: varmuuskopion kuvaus</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Palauta uusin varmuuskopio, jonka kuvaus on TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Palautuksen yhteydessä: näytä, mitä tehtäisiin, äläkä muuta mitään</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Luettele varmuuskopiot uusin ensin: tiedosto, kuvaus, tarkkuus, kuvakkeet</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Valitsimen --list kanssa: tulosta yksi JSON-taulukko</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Virhe: Millään varmuuskopiolla ei ole kuvausta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Palautuksen koeajo kohteesta: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Mukautuva skaalaus: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>siirrä %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>paikallaan %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>puuttuu  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n siirrettävä, </numerusform>
            <numerusform>%n siirrettävää, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n jo paikallaan, </numerusform>
            <numerusform>%n jo paikallaan, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n puuttuu; mitään ei muutettu.</numerusform>
            <numerusform>%n puuttuu; mitään ei muutettu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Työpöytänäkymän ikkunaa ei löydy.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Työpöydän kuvakkeet piilotettiin.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Työpöydän kuvakkeet piilotettu</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Virhe työpöydän kuvakkeiden piilottamisessa: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Työpöydän kuvakkeet tuotiin näkyviin.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Työpöydän kuvakkeet näkyvissä</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Virhe työpöydän kuvakkeiden näyttämisessä: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Työpöytäikkunaa ei löydy.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Virhe työpöydän kuvakkeiden näkyvyyden vaihtamisessa: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Työpöydän kuvakkeet ovat jo näkyvissä.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Työpöydän kuvakkeet ovat jo piilossa.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>tuntemattomat näytöt</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Virhe käsiteltäessä näyttöjen muutosta: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Näytöt muuttuivat: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Näyttöjen muutokseen ei reagoitu: toinen toiminto on vielä käynnissä.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Näillä näytöillä ei ole tallennettu varmuuskopiota (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Näiden näyttöjen asettelua &apos;%1&apos; ei palautettu: työpöydän kuvakkeet on piilotettu.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Näytöt muuttuivat</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ Asettelu &apos;%1&apos; vastaa näitä näyttöjä.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Näillä näytöillä tallennettu asettelu on olemassa: %1
Esikatsele ja palauta se napsauttamalla tätä.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Palautetaan näillä näytöillä tallennettua asettelua: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Ennen näyttöjen muutosta</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Edellisten näyttöjen asettelu tallennettiin nimellä &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n näyttö: %1</numerusform>
            <numerusform>%n näyttöä: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Poistettavia varmuuskopiotiedostoja ei löytynyt.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n varmuuskopiotiedosto poistettiin.</numerusform>
            <numerusform>✓ %n varmuuskopiotiedostoa poistettiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ %n varmuuskopiotiedoston poistaminen epäonnistui.</numerusform>
            <numerusform>✗ %n varmuuskopiotiedoston poistaminen epäonnistui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Automaattinen siivous ohitettiin: max_count ei ole käytössä (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Siivous ohitettiin: nykyinen määrä (%n) on rajan (%1) sisällä.</numerusform>
            <numerusform>Siivous ohitettiin: nykyinen määrä (%n) on rajan (%1) sisällä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Siivous tarpeen: nykyinen määrä (%1) ylittää rajan (%2). Poistetaan %n vanhin tiedosto.</numerusform>
            <numerusform>Siivous tarpeen: nykyinen määrä (%1) ylittää rajan (%2). Poistetaan %n vanhinta tiedostoa.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Poistettiin vanhin varmuuskopio: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Poistaminen epäonnistui: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Siivous valmis. Poistettu yhteensä: %n tiedosto.</numerusform>
            <numerusform>Siivous valmis. Poistettu yhteensä: %n tiedostoa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Työpöydän ListView-ohjausobjektia ei löydy. Varmista, että työpöydän kuvakkeet ovat näkyvissä.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Virhe tallennettaessa: varmuuskopio nimeltä &apos;%1&apos; on jo olemassa.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Näytön tarkkuus: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Löytyi %n kuvake. Aloitetaan skannaus...</numerusform>
            <numerusform>Löytyi %n kuvaketta. Aloitetaan skannaus...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Virhe tallennettaessa (I/O): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n kuvake tallennettiin varmuuskopiotiedostoon &apos;%1&apos;</numerusform>
            <numerusform>✓ %n kuvaketta tallennettiin varmuuskopiotiedostoon &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Kuvaus: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Virhe tallennettaessa: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Virhe: Varmuuskopiotiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Yritetään palauttaa varmuuskopiosta: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Tallennettu tarkkuus (tiedostonimestä): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Virhe luettaessa varmuuskopiotiedostoa (I/O): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Virhe: Virheellinen varmuuskopiotiedoston muoto: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Virhe: Virheellinen varmuuskopion rakenne (&apos;icons&apos;-sanakirja puuttuu).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Palautetaan asettelua (tallennettu: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Kuvaus: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Varoitus: Tarkkuudet eivät täsmää!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Mukautuva skaalaus käytössä: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Virhe palautettaessa: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Palautettiin %n kuvake</numerusform>
            <numerusform>✓ Palautettiin %n kuvaketta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Ohitettiin %n kuvake (ei löytynyt työpöydältä)</numerusform>
            <numerusform>⚠ Ohitettiin %n kuvaketta (ei löytynyt työpöydältä)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Uudelleenpiirto poistettu käytöstä sekoitusta varten...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Löytyi %n kuvake. Aloitetaan satunnainen sijoittelu...</numerusform>
            <numerusform>Löytyi %n kuvaketta. Aloitetaan satunnainen sijoittelu...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Virhe kuvakkeiden sekoittamisessa: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Sekoitettiin %n kuvakkeen sijainti.</numerusform>
            <numerusform>✓ Sekoitettiin %n kuvakkeen sijainnit.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Työpöytä löydettiin uudelleen kuoren uudelleenkäynnistyksen jälkeen.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Virhe luettaessa työpöytää: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Virhe siirrettäessä kuvakkeita: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Esikatselua ei ole saatavilla</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ KRIITTINEN VIRHE: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Pakotetaan työpöydän päivitys...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Työpöydän päivityssignaali lähetettiin.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Varoitus: Työpöydän päivityssignaalien lähettäminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Tehdään pakollinen pikavarmuuskopio ennen sekoittamista...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Varmuuskopio ennen sekoitusta] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Varmuuskopio ennen sekoitusta</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Varmuuskopiointi ennen sekoitusta epäonnistui. Sekoitus keskeytetään.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Varmuuskopiointi ennen sekoitusta onnistui. Aloitetaan sekoitus...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Asettelun lukitus palautti %n kuvakkeen paikalleen: %1</numerusform>
            <numerusform>🔒 Asettelun lukitus palautti %n kuvaketta paikoilleen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Sijoitettiin %n uusi kuvake ensimmäiseen vapaaseen soluun: %1</numerusform>
            <numerusform>Sijoitettiin %n uutta kuvaketta ensimmäiseen vapaaseen soluun: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Sovelluksen käynnistäminen epäonnistui:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kriittinen virhe</translation>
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
        <translation>Sovellus käynnistyi pienennettynä ilmoitusalueelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n sekunti</numerusform>
            <numerusform>%n sekuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Automaattinen piilotus käytössä: kuvakkeet piilotetaan, kun %1 on kulunut.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Automaattinen piilotus poistettu käytöstä.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Automaattisen piilotuksen viive asetettu: %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Mukautettu...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Mukautettu (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Automaattisen piilotuksen mukautettu viive</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Piilota työpöydän kuvakkeet, kun on kulunut:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Työpöydän kuvakkeet on piilotettu</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Automaattinen piilotus: %1 jäljellä</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Automaattinen piilotus: %1 jäljellä</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Automaattinen piilotus valmiina (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automaattinen piilotus</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Työpöydän kuvakkeet piilotetaan. Aikaa jäljellä: %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Automaattinen piilotus: luodaan varmuuskopio ennen kuvakkeiden piilottamista...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Automaattisen piilotuksen varmuuskopio</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Automaattinen piilotus: piilotetaan työpöydän kuvakkeet nyt.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Pikatallenna nykyinen asettelu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Näytä/piilota työpöydän kuvakkeet</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Avaa Asetukset-valikko</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Avaa verkkokäyttöopas</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Lopeta sovellus</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pikanäppäin</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Vihje: Vie hiiren osoitin painikkeiden päälle, niin näet lisää pikanäppäimiä työkaluvihjeissä.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Yksinkertainen mutta tehokas työkalu Windowsin työpöydän kuvakkeiden sijaintien tallentamiseen ja palauttamiseen.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Kehitys:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Tue Ko-fissa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Pikatallennus</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Pikatallennus (ilmoitusalue)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Palauta uusin</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Näytä työpöydän kuvakkeet</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Piilota työpöydän kuvakkeet</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Automaattisen piilotuksen ajastin</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Näytä ikkuna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Sekoita työpöydän kuvakkeet (satunnainen)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Sijoittaa kaikki työpöydän kuvakkeet satunnaisesti pakollisen varmuuskopion luomisen jälkeen.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Työpöydän kuvakkeiden näkyvyys</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Vaihda kaikkien työpöydän kuvakkeiden näkyvyyttä (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Näytä kuvakkeet</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Piilota kuvakkeet</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Poista kaikki varmuuskopiot...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Vie varmuuskopiot...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Vie varmuuskopiot kansioon tai ZIP-arkistoon</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Tuo varmuuskopiot...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Tuo varmuuskopiotiedostoja (.json) tai ZIP-arkisto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Automaattinen tallennus suljettaessa</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Automaattinen palautus käynnistettäessä</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Tarkista päivitykset käynnistettäessä</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Ota mukautuva skaalaus käyttöön palautettaessa</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Käynnistä pienennettynä ilmoitusalueelle</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Pienennä ilmoitusalueelle suljettaessa (&apos;X&apos;-painike)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Varmuuskopioiden automaattisen siivouksen raja</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Ei käytössä (säilytä kaikki)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Säilytä viimeiset 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Säilytä viimeiset 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Säilytä viimeiset 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Säilytä viimeiset 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Työpöydän kuvakkeiden automaattinen piilotus</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Ota automaattisen piilotuksen ajastin käyttöön</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Piilotusviive...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekuntia</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuutti</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuuttia</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuuttia</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuuttia</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuuttia</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuuttia</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Varmuuskopio ennen automaattista piilotusta</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Ilmoita ennen piilottamista (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Teema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Käytä järjestelmän asetusta</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Verkkokäyttöopas</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tilastonäkymä</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Tarkista päivitykset...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Tue Ko-fissa...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Avaa Asetukset-valikko</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Poista automaattinen piilotus käytöstä</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Tallennuksen tunniste:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Valinnainen: Kirjoita kuvaava tunniste/kuvaus...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Täytä tunnistekenttä automaattisesti valitsemalla profiili</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 TALLENNA PIKAVARMUUSKOPIO</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Tallenna työpöydän kuvakkeiden nykyiset sijainnit uuteen tiedostoon yllä olevalla tunnisteella.

Pikanäppäin: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ PALAUTA UUSIN</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Palauta kuvakkeiden sijainnit UUSIMMASTA löydetystä varmuuskopiotiedostosta.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Avaa ikkunan, jossa voit valita palautettavan tai poistettavan varmuuskopiotiedoston.

Pikanäppäin: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ NÄYTÄ/PIILOTA KUVAKKEET</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Näytä tai piilota kaikki työpöydän kuvakkeet.

Pikanäppäin: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Toimintaloki:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Nykyinen tarkkuus: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Tyhjennä loki</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Pikavarmuuskopio (pikanäppäin)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Työ</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Pelaaminen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Esitys</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Kehitys / ohjelmointi</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Koti</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Toimisto</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Kannettava</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Telakoitu / ulkoinen näyttö</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Siisti työpöytä</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Ennen päivitystä</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Ennen uudelleenkäynnistystä</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Suosikki</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profiilit —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Päivitetään työpöydän kuvakkeiden näkyvyyttä...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Työpöydän kuvakkeiden näkyvyys päivitetty.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Työpöydän kuvakkeiden näyttäminen/piilottaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Yritetään näyttää työpöydän kuvakkeet...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Työpöydän kuvakkeet ovat nyt näkyvissä.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Työpöydän kuvakkeiden näyttäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Yritetään piilottaa työpöydän kuvakkeet...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Työpöydän kuvakkeet ovat nyt piilossa.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Työpöydän kuvakkeiden piilottaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Varmuuskopioluettelo päivitetty (kohde poistettu).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Varmuuskopioluettelo päivitetty.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Varmuuskopioluettelo päivitetty (tuotu).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Avataan verkkokäyttöopas selaimessa...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Käyttöoppaan URL-osoitteen avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Verkkokäyttöopasta ei voitu avata.

Avaa osoite itse:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Uusi versio on saatavilla! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Uusi versio on saatavilla: %1 (nykyinen: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Automaattisen siivouksen raja asetettu: %n varmuuskopio (0 = ei käytössä).</numerusform>
            <numerusform>Automaattisen siivouksen raja asetettu: %n varmuuskopiota (0 = ei käytössä).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Teema vaihdettu: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Sovellus pienennettiin ilmoitusalueelle. Palauta napsauttamalla tai kaksoisnapsauttamalla.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Automaattinen tallennus ohitettiin: pikatallennus tehtiin alle %1 sekuntia sitten.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Automaattinen tallennus suljettaessa on käytössä. Tehdään hiljainen varmuuskopio...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Tallennetaan kuvakeasettelu automaattisesti…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Automaattisen tallennuksen loki</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Pikavarmuuskopio</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Aloitetaan uusi aikaleimattu varmuuskopio...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Tunniste: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Tallennetaan...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Palautettavia varmuuskopiotiedostoja ei löytynyt!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Palautus epäonnistui: Varmuuskopiotiedostoja ei löytynyt.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Varmuuskopion &apos;%1&apos; palautusta ei aloitettu: toinen toiminto on vielä käynnissä.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Aloitetaan palautus varmuuskopiosta &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Palautetaan...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Vahvista sekoitus</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Haluatko varmasti sijoittaa KAIKKI työpöydän kuvakkeet satunnaisesti?

**Pakollinen varmuuskopio luodaan ensin**.

Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Aloitetaan työpöydän kuvakkeiden sekoitus (satunnaistus)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Sekoitetaan kuvakkeita...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Toiminto onnistui</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Toiminto onnistui! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 onnistui!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Toiminto epäonnistui</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Toiminto epäonnistui (%1). Katso lisätiedot lokista.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Varoitus: Näytön metatiedot puuttuvat tai ovat puutteelliset.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Varoitus: Tallennettu (%n näyttö) vs. nykyinen (näyttöjä: %1).</numerusform>
            <numerusform>⚠ Varoitus: Tallennettu (%n näyttöä) vs. nykyinen (näyttöjä: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Näyttöjen määrä ei täsmää</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Asettelu tallennettiin %1 näytöllä, mutta tällä hetkellä liitettyjä näyttöjä on %2.

Kuvakkeiden sijainnit on palautettu, mutta ne voivat olla epätarkkoja.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Varoitus: Näyttöjen tarkkuudet eivät vastaa tallennettua asettelua.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Tarkkuudet eivät täsmää</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Yhden tai useamman näytön tarkkuus ei vastaa tallennettua asettelua.

Kuvakkeiden sijainnit on palautettu, mutta ne voivat olla epätarkkoja.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Poistettavia varmuuskopiotiedostoja ei löytynyt.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Varmuuskopioita ei löytynyt</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Poistettavia varmuuskopiotiedostoja ei ole.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>VAROITUS: Poista kaikki varmuuskopiot</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Haluatko aivan varmasti poistaa pysyvästi kaikki työpöydän kuvakkeiden varmuuskopiotiedostot?

Toimintoa ei voi kumota!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Aloitetaan kaikkien varmuuskopiotiedostojen poistaminen...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Kaikki varmuuskopiotiedostot poistettiin.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Joitakin tiedostoja ei voitu poistaa. Katso lisätiedot toimintalokista.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>Ei saatavilla (vanha muoto)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Ei saatavilla</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Vahvista palautus — reaaliaikainen esikatselu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Tarkkuus</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Kuvakkeet</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tunniste</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Aikaleima</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>siirretään</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>jo paikallaan</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>ei työpöydällä</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Asettelun esikatselu (tallennetut sijainnit vs. nykyiset):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Palauta</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Palauta asettelu näyttöjen muuttuessa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Kysy</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automaattisesti</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Käynnistä automaattisesti kirjauduttaessa</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino käynnistyy ilmoitusalueelle kirjauduttaessa (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino ei enää käynnisty kirjauduttaessa.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Automaattisen käynnistyksen merkinnän %1 muuttaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Automaattisen käynnistyksen virhe</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n varmuuskopiotiedosto poistetaan.</numerusform>
            <numerusform>%n varmuuskopiotiedostoa poistetaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Yksinkertainen mutta tehokas työkalu työpöydän kuvakkeiden sijaintien tallentamiseen ja palauttamiseen, tässä ympäristössä %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Asettelu lukittu: jonkin muun siirtämät kuvakkeet palautetaan paikoilleen.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Asettelun lukitus avattu: kuvakkeet jäävät sinne, minne ne siirretään.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Lukitse asettelu</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Sijoita uudet kuvakkeet</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Minne työpöytä ne sijoittaa</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Vapaa solu vasemmasta yläkulmasta</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Vapaa solu oikeasta alakulmasta</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Osa ohjelmasta puuttuu: %1</translation>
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
        <translation>VERSIO</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>KEHITYS</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Ladataan…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tilastonäkymä</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Varmuuskopioita yhteensä</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Palautukset</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Tallennukset</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Levytilan käyttö</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Kuvakkeita keskim.</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Varmuuskopiot kuukausittain</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Yleisimmät tarkkuudet</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Eniten siirretyt kuvakkeet</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>siirretty %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Liian vähän tietoja (tarvitaan vähintään 2 varmuuskopiota)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Toiminta</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Ensimmäinen varmuuskopio</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Viimeisin varmuuskopio</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Sekoitukset</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Eniten käytetty tunniste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Versiotiedosto on suurempi kuin %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Tarkistus peruutettiin.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Palvelin vastasi tilakoodilla %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Palvelin ei vastannut %n sekunnin kuluessa.</numerusform>
            <numerusform>Palvelin ei vastannut %n sekunnin kuluessa.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Versiotiedosto ei ole UTF-8-tekstiä.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Asennettu versio:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Uusin versio:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Lataa päivitys</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Tarkista uudelleen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Versionumeroita ei voitu jäsentää.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Uusi versio on saatavilla!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Käytössäsi on uusin versio.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Käytössäsi on esijulkaisuversio.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Päivitysten tarkistus epäonnistui:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ jo paikallaan</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ siirretään</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ ei työpöydällä</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Esikatselua ei ole saatavilla</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Jo paikallaan, ei siirretä</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Siirretään  (oranssi = nyt,  punainen = kohde)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Varmuuskopiossa, ei työpöydällä</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Valitse varmuuskopio, johon verrataan</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Valitse toinen varmuuskopiotiedosto:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vertaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
</TS>
