<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== RÉSULTATS DE LA COMPARAISON ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Icône ajoutée : %n</numerusform>
            <numerusform>Icônes ajoutées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Icône supprimée : %n</numerusform>
            <numerusform>Icônes supprimées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Icône déplacée : %n</numerusform>
            <numerusform>Icônes déplacées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Icône inchangée : %n</numerusform>
            <numerusform>Icônes inchangées : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ICÔNES AJOUTÉES ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ICÔNES SUPPRIMÉES ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ICÔNES DÉPLACÉES ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Aucune différence - les sauvegardes sont identiques !</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>le fichier dépasse la taille limite de %1 Mio</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>aucune des sauvegardes n’existe plus</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1 : fichier de sauvegarde non valide (dictionnaire &apos;icons&apos; manquant)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1 : nom de fichier de sauvegarde non valide (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Fichier ZIP non valide %1 : %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Aucun fichier .json trouvé dans : %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>la sauvegarde n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Sélectionnez une sauvegarde pour afficher les détails.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Sélectionner, restaurer ou supprimer une sauvegarde</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Sélectionnez une sauvegarde à restaurer ou cliquez avec le bouton droit pour plus d’options.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Rechercher par étiquette, résolution ou date...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Aperçu de la disposition (positions enregistrées / actuelles) :</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Restaurer la disposition sélectionnée</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Comparer les deux sélectionnées...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exporter les sauvegardes...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exporter les sauvegardes sélectionnées ou toutes les sauvegardes vers un dossier ou une archive ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importer des sauvegardes...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importer des fichiers de sauvegarde (.json) ou une archive ZIP provenant d’une autre installation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Étiquette / Description</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Double-cliquez pour modifier l’étiquette/la description</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Aucune sauvegarde trouvée.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Restaurer la sélection</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Comparer avec la plus récente</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Supprimer la sélection</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Impossible de charger le fichier de sauvegarde :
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
        <translation>Restaurer les positions des icônes à partir du fichier de sauvegarde sélectionné :

Fichier : %1
Résolution : %2
Icônes : %3
Étiquette : %4
Horodatage : %5

Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmer la restauration</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Voulez-vous vraiment supprimer cette sauvegarde ?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Impossible de supprimer le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Sauvegarde supprimée.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Impossible d’enregistrer l’étiquette : %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Sélectionnez une sauvegarde à comparer.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Aucune sauvegarde récente trouvée</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Même sauvegarde</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Vous avez sélectionné la sauvegarde la plus récente. Rien à comparer.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Sélectionnez d’abord une sauvegarde.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Sauvegardes insuffisantes</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Il n’existe qu’une seule sauvegarde. Rien à comparer.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Impossible de comparer les sauvegardes</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>plus récente</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Aucune sauvegarde</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Aucun fichier de sauvegarde à exporter.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Toutes les sauvegardes (%1 fichiers)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Sauvegarde sélectionnée uniquement (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exporter les sauvegardes</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>Que voulez-vous exporter ?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Archive ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Dossier (copie des fichiers .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Format d’exportation</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Choisissez le format d’exportation :</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Enregistrer l’archive ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Impossible de créer l’archive ZIP :
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>%1 sauvegarde(s) exportée(s) vers :
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Sélectionner le dossier de destination</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Exportation partielle</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>%1 fichier(s) exporté(s). Erreurs :
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importer des sauvegardes</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Fichiers de sauvegarde (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importation terminée.

✓ Importées : %1
⏭ Ignorées (déjà existantes) : %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importation réussie</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Erreurs :
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Résultats de l’importation</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Résultats de la comparaison</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Comparaison des sauvegardes :</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n icône sera déplacée</numerusform>
            <numerusform>%n icônes seront déplacées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n icône déjà en place</numerusform>
            <numerusform>%n icônes déjà en place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n icône absente du bureau</numerusform>
            <numerusform>%n icônes absentes du bureau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>le fichier dépasse la taille limite de %1 Mio</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>le texte est en UTF-16 ou UTF-32 ; une sauvegarde doit être en UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Effectuer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Restaurer une sauvegarde précise ou la plus récente</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Exécuter sans afficher l’interface graphique</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SILENCIEUX]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Démarrage de la sauvegarde silencieuse...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Sauvegarde silencieuse (ligne de commande)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Erreur : aucun fichier de sauvegarde trouvé pour restaurer la plus récente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Démarrage de la restauration silencieuse depuis : %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Paramètres et journal : %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Sauvegardes : %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Démarrer avec la fenêtre masquée dans la zone de notification</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Avec --backup : description de la sauvegarde</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Restaurer la sauvegarde la plus récente dont la description est TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Lors d’une restauration : afficher ce qui serait fait sans rien modifier</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Lister les sauvegardes, la plus récente en premier : fichier, description, résolution, icônes</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Avec --list : afficher un seul tableau JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Erreur : aucune sauvegarde n’a la description &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Simulation de la restauration depuis : %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Mise à l’échelle adaptative : X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>à déplacer %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>en place %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>absente  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n à déplacer, </numerusform>
            <numerusform>%n à déplacer, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n déjà en place, </numerusform>
            <numerusform>%n déjà en place, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n absente ; rien n’a été modifié.</numerusform>
            <numerusform>%n absentes ; rien n’a été modifié.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Impossible de trouver la fenêtre d’affichage du bureau.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Icônes du bureau masquées.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Icônes du bureau masquées</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Erreur lors du masquage des icônes du bureau : %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Icônes du bureau affichées.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Icônes du bureau affichées</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Erreur lors de l’affichage des icônes du bureau : %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Impossible de trouver la fenêtre du bureau.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Erreur lors du changement de visibilité des icônes du bureau : %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Les icônes du bureau sont déjà visibles.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Les icônes du bureau sont déjà masquées.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>écrans inconnus</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Erreur lors du traitement du changement d’écrans : %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Écrans modifiés : %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Changement d’écrans non traité : une autre opération est en cours.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Aucune sauvegarde n’a été enregistrée sur ces écrans (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Disposition &apos;%1&apos; de ces écrans non restaurée : les icônes du bureau sont masquées.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Écrans modifiés</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ La disposition &apos;%1&apos; correspond à ces écrans.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Une disposition enregistrée sur ces écrans existe : %1
Cliquez ici pour l’afficher en aperçu et la restaurer.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Restauration de la disposition enregistrée sur ces écrans : %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Avant changement d’écrans</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Disposition des écrans quittés enregistrée sous &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n écran : %1</numerusform>
            <numerusform>%n écrans : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Aucun fichier de sauvegarde à supprimer.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n fichier de sauvegarde supprimé.</numerusform>
            <numerusform>✓ %n fichiers de sauvegarde supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Impossible de supprimer %n fichier de sauvegarde.</numerusform>
            <numerusform>✗ Impossible de supprimer %n fichiers de sauvegarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Nettoyage automatique ignoré : max_count est désactivé (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Nettoyage ignoré : le nombre actuel (%n) ne dépasse pas la limite (%1).</numerusform>
            <numerusform>Nettoyage ignoré : le nombre actuel (%n) ne dépasse pas la limite (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Nettoyage nécessaire : le nombre actuel (%1) dépasse la limite (%2). Suppression du fichier le plus ancien (%n).</numerusform>
            <numerusform>Nettoyage nécessaire : le nombre actuel (%1) dépasse la limite (%2). Suppression des %n fichiers les plus anciens.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Sauvegarde la plus ancienne supprimée : %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Échec de la suppression : %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Nettoyage terminé. Total supprimé : %n fichier.</numerusform>
            <numerusform>Nettoyage terminé. Total supprimé : %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Impossible de trouver le contrôle ListView du bureau. Vérifiez que les icônes du bureau sont visibles.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Erreur d’enregistrement : une sauvegarde nommée &apos;%1&apos; existe déjà.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Résolution de l’écran : %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n icône trouvée. Démarrage de l’analyse...</numerusform>
            <numerusform>%n icônes trouvées. Démarrage de l’analyse...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Erreur d’enregistrement (E/S) : %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n icône enregistrée dans le fichier de sauvegarde &apos;%1&apos;</numerusform>
            <numerusform>✓ %n icônes enregistrées dans le fichier de sauvegarde &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Description : %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Erreur d’enregistrement : %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Erreur : fichier de sauvegarde introuvable.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Tentative de restauration depuis la sauvegarde : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Résolution enregistrée (d’après le nom de fichier) : %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Erreur de lecture du fichier de sauvegarde (E/S) : %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Erreur : format de fichier de sauvegarde non valide : %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Erreur : structure de sauvegarde non valide (dictionnaire &apos;icons&apos; manquant).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Restauration de la disposition (enregistrée : %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Description : %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Avertissement : la résolution ne correspond pas !</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Mise à l’échelle adaptative activée : X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Erreur de restauration : %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n icône restaurée</numerusform>
            <numerusform>✓ %n icônes restaurées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n icône ignorée (introuvable sur le bureau)</numerusform>
            <numerusform>⚠ %n icônes ignorées (introuvables sur le bureau)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Rafraîchissement désactivé pour le mélange...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n icône trouvée. Démarrage du positionnement aléatoire...</numerusform>
            <numerusform>%n icônes trouvées. Démarrage du positionnement aléatoire...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Erreur lors du mélange des icônes : %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Position de %n icône mélangée.</numerusform>
            <numerusform>✓ Positions de %n icônes mélangées.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Le bureau a été retrouvé après un redémarrage du shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Erreur de lecture du bureau : %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Erreur lors du déplacement des icônes : %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Aucun aperçu disponible</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ ERREUR CRITIQUE : %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Actualisation forcée du bureau...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Signal d’actualisation du bureau envoyé.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Avertissement : impossible d’envoyer les signaux d’actualisation du bureau : %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Sauvegarde rapide obligatoire avant le mélange...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Sauvegarde avant mélange] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Sauvegarde avant mélange</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Échec de la sauvegarde avant mélange. Mélange annulé.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Sauvegarde avant mélange terminée. Démarrage du mélange...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 Le verrouillage de la disposition a remis en place %n icône : %1</numerusform>
            <numerusform>🔒 Le verrouillage de la disposition a remis en place %n icônes : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n nouvelle icône placée dans la première case libre : %1</numerusform>
            <numerusform>%n nouvelles icônes placées dans la première case libre : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Impossible de démarrer l’application :
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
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
        <translation>Application démarrée réduite dans la zone de notification.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Masquage automatique activé : les icônes seront masquées après %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Masquage automatique désactivé.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Délai de masquage automatique défini sur %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Personnalisé (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Délai de masquage automatique personnalisé</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Masquer les icônes du bureau après :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Les icônes du bureau sont masquées</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Masquage automatique dans %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Masquage automatique dans %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Masquage automatique armé (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Masquage automatique</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Les icônes du bureau seront masquées dans %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Masquage automatique : création d’une sauvegarde avant de masquer les icônes...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Sauvegarde avant masquage automatique</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Masquage automatique : masquage des icônes du bureau.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Sauvegarde rapide de la disposition actuelle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Afficher/masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Ouvrir le menu Paramètres</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Ouvrir le manuel d’utilisation en ligne</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Astuce : survolez les boutons pour voir d’autres raccourcis dans les info-bulles.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Un outil simple mais puissant pour enregistrer et restaurer la position des icônes du bureau Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Développement :</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Soutenir sur Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Sauvegarde rapide</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Sauvegarde rapide (zone de notification)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Restaurer la plus récente</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Afficher les icônes du bureau</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Minuterie de masquage automatique</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Mélanger les icônes du bureau (aléatoire)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Place toutes les icônes du bureau au hasard après avoir créé une sauvegarde obligatoire.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Visibilité des icônes du bureau</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Afficher ou masquer toutes les icônes du bureau (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Afficher les icônes</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Masquer les icônes</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Supprimer toutes les sauvegardes...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exporter les sauvegardes...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exporter les sauvegardes vers un dossier ou une archive ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importer des sauvegardes...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importer des fichiers de sauvegarde (.json) ou une archive ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Sauvegarde automatique à la fermeture</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Restauration automatique au démarrage</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Activer la mise à l’échelle adaptative lors de la restauration</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Démarrer réduit dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Réduire dans la zone de notification à la fermeture (bouton &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limite de nettoyage automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Désactivé (tout conserver)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Conserver les 5 dernières</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Conserver les 10 dernières</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Conserver les 25 dernières</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Conserver les 50 dernières</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Masquage automatique des icônes du bureau</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Activer la minuterie de masquage automatique</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Masquer après...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Sauvegarder avant le masquage automatique</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Prévenir avant le masquage (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Thème</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Utiliser le paramètre système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manuel d’utilisation en ligne</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tableau de bord des statistiques</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Soutenir sur Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Ouvrir le menu Paramètres</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Désactiver le masquage automatique</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Étiquette :</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Facultatif : saisissez une étiquette/description...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Sélectionnez un profil pour remplir automatiquement le champ Étiquette</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SAUVEGARDE RAPIDE</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Enregistre la position actuelle des icônes du bureau dans un nouveau fichier, avec l’étiquette ci-dessus.

Raccourci : Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RESTAURER LA PLUS RÉCENTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Restaure la position des icônes à partir du fichier de sauvegarde LE PLUS RÉCENT.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Ouvre une fenêtre pour sélectionner un fichier de sauvegarde à restaurer ou à supprimer.

Raccourci : Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ AFFICHER/MASQUER LES ICÔNES</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Affiche ou masque toutes les icônes du bureau.

Raccourci : Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Journal d’activité :</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Résolution actuelle : %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Sauvegarde rapide (raccourci)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Développement / Code</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Ordinateur portable</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Station d’accueil / Écran externe</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Bureau épuré</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Avant mise à jour</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Avant redémarrage</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Profils —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Mise à jour de la visibilité des icônes du bureau...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Visibilité des icônes du bureau mise à jour.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Impossible d’afficher/masquer les icônes du bureau.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Tentative d’affichage des icônes du bureau...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Les icônes du bureau sont maintenant visibles.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Impossible d’afficher les icônes du bureau.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Tentative de masquage des icônes du bureau...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Les icônes du bureau sont maintenant masquées.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Impossible de masquer les icônes du bureau.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Liste des sauvegardes mise à jour (élément supprimé).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Liste des sauvegardes mise à jour.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Liste des sauvegardes mise à jour (importation).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Ouverture du manuel d’utilisation en ligne dans le navigateur...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Impossible d’ouvrir l’URL du manuel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Impossible d’ouvrir le manuel en ligne.

Veuillez consulter manuellement :
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Une nouvelle version est disponible ! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Une nouvelle version est disponible : %1 (actuelle : %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limite de nettoyage automatique définie sur : %n sauvegarde (0 = désactivé).</numerusform>
            <numerusform>Limite de nettoyage automatique définie sur : %n sauvegardes (0 = désactivé).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Thème changé : %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Application réduite dans la zone de notification. Cliquez ou double-cliquez pour la restaurer.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Sauvegarde automatique ignorée : une sauvegarde rapide a été effectuée il y a moins de %1 secondes.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Sauvegarde automatique à la fermeture activée. Sauvegarde silencieuse en cours...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Sauvegarde automatique de la disposition des icônes…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Journal de la sauvegarde automatique</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Sauvegarde rapide</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Démarrage d’une nouvelle sauvegarde horodatée...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Étiquette : %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Aucun fichier de sauvegarde à restaurer !</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Échec de la restauration : aucun fichier de sauvegarde trouvé.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Restauration de &apos;%1&apos; non lancée : une autre opération est en cours.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Démarrage de la restauration depuis la sauvegarde &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restauration...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Confirmer le mélange</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Voulez-vous vraiment placer au hasard TOUTES les icônes du bureau ?

**Une sauvegarde obligatoire sera d’abord créée**.

Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Démarrage du mélange des icônes du bureau (positions aléatoires)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Mélange des icônes...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Opération réussie ! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 réussi(e) !</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Échec de l’opération (%1). Consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Avertissement : métadonnées d’affichage manquantes ou incomplètes.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Avertissement : enregistrée (%n écran) / actuelle (%1 écran(s)).</numerusform>
            <numerusform>⚠ Avertissement : enregistrée (%n écrans) / actuelle (%1 écran(s)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Avertissement : écrans différents</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>La disposition a été enregistrée avec %1 écran(s), mais %2 écran(s) sont actuellement connectés.

Les positions des icônes ont été restaurées, mais elles peuvent être imprécises.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Avertissement : les résolutions d’écran ne correspondent pas à la disposition enregistrée.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Avertissement : résolution différente</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>La résolution d’un ou plusieurs écrans ne correspond pas à la disposition enregistrée.

Les positions des icônes ont été restaurées, mais elles peuvent être imprécises.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Aucun fichier de sauvegarde à supprimer.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Aucune sauvegarde trouvée</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Aucun fichier de sauvegarde à supprimer.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>AVERTISSEMENT : supprimer toutes les sauvegardes</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les fichiers de sauvegarde des icônes du bureau ?

Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Démarrage de la suppression de tous les fichiers de sauvegarde...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Tous les fichiers de sauvegarde ont été supprimés.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Certains fichiers n’ont pas pu être supprimés. Consultez le journal d’activité pour plus de détails.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>N/D (ancien format)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Confirmer la restauration — Aperçu en direct</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>sera déplacée</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>déjà en place</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>absente du bureau</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Aperçu de la disposition (positions enregistrées / actuelles) :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Restaurer</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Restaurer la disposition lors d’un changement d’écrans</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatiquement</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Démarrer automatiquement à l’ouverture de session</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino démarrera dans la zone de notification à l’ouverture de session (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino ne démarrera plus à l’ouverture de session.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Impossible de modifier l’entrée de démarrage automatique %1 : %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Erreur de démarrage automatique</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n fichier de sauvegarde sera supprimé.</numerusform>
            <numerusform>%n fichiers de sauvegarde seront supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Un outil simple mais puissant pour enregistrer et restaurer la position des icônes du bureau, ici sur %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Disposition verrouillée : les icônes déplacées par autre chose sont remises en place.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Disposition déverrouillée : les icônes restent là où elles sont déplacées.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Verrouiller la disposition</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Placer les nouvelles icônes</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Là où le bureau les place</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Case libre en haut à gauche</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Case libre en bas à droite</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Une partie du programme est manquante : %1</translation>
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
        <translation>VERSION</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>DÉVELOPPEMENT</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Tableau de bord des statistiques</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Total des sauvegardes</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Restaurations</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Espace disque utilisé</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Icônes (moy.)</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Sauvegardes par mois</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Résolutions les plus fréquentes</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Icônes les plus déplacées</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>déplacée %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Données insuffisantes (2 sauvegardes minimum)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Première sauvegarde</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Mélanges</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Étiquette la plus utilisée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>Le fichier de version dépasse %1 Kio.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>Le serveur a répondu avec le statut %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Aucune réponse du serveur en %n seconde.</numerusform>
            <numerusform>Aucune réponse du serveur en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>Le fichier de version n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Version installée :</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Impossible d’analyser les numéros de version.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Vous utilisez la dernière version.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Vous utilisez une préversion.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Impossible de rechercher des mises à jour :</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ déjà en place</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ sera déplacée</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ absente du bureau</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Aucun aperçu disponible</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Déjà en place, ne sera pas déplacée</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Sera déplacée  (orange = actuelle,  rouge = cible)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Dans la sauvegarde, absente du bureau</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Choisir la sauvegarde à comparer</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Sélectionnez le second fichier de sauvegarde :</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
