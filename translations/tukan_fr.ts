<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 n&apos;avait pas été chargé en entier, son ancien contenu a donc été conservé sous %2.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des pièces jointes : </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Saisissez d&apos;abord la ligne : les justificatifs se joignent à une ligne qui contient une entrée.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Erreur lors de l&apos;ajout de %1 : </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 n&apos;est pas un fichier : seuls des fichiers peuvent être joints.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 est %2. Le copier quand même dans le dossier de données ?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Erreur lors de la copie de %1 : </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Erreur lors de l&apos;enregistrement de %1 : </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Erreur lors de la copie des fichiers joints dans %1 : </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Erreur lors de l&apos;ajout des fichiers importés : </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Rien de joint</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Joint : %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Joint : %1 (%n non joint)</numerusform>
            <numerusform>Joint : %1 (%n non joints)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Pièces jointes : %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>Fichiers joints à la ligne</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Aperçu du fichier choisi</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Dossier des fichiers joints du véhicule</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Conservé dans le dossier %1 du dossier de données.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Joindre...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(manquant : Rechercher... montre où il se trouve)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(pas un fichier simple : non ouvert)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>Aucun fichier n&apos;est encore joint à cette ligne : Joindre... en ajoute un.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Pas d&apos;aperçu pour ce type de fichier</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 est un programme ou un script : Tukan ne le lance pas. Enregistrer sous... en place une copie où vous pouvez la consulter.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>Le bureau n&apos;a aucun programme qui ouvre %1.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Copie de %1 enregistrée sous %2</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>Retirer %1 de cette ligne ?
Le fichier reste dans le dossier %2, et Annuler le remet dans la ligne.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Retirer le justificatif</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 retiré de la ligne</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Rechercher %1</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 est de retour dans le dossier</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Joindre un justificatif</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Justificatifs et photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>Joindre un &amp;justificatif...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>&amp;Pièces jointes...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Carnet d&apos;entretien de %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1 : absent du dossier %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1 : cité par son nom, ce type de fichier n&apos;est pas imprimé</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, page %2 : dessin impossible</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, page %2 sur %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Erreur lors de l&apos;impression du carnet d&apos;entretien : </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>Imprimer le carnet d&apos;&amp;entretien...</translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n pièce jointe : %1</numerusform>
            <numerusform>%n pièces jointes : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Entretien effectué</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Début [Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>Fin [Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Graphique de la comparaison</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Coût par %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>Les %1 premiers des %2 véhicules dans l&apos;ordre du tableau.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Les montants dans d&apos;autres devises ne sont pas convertis.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Aucun véhicule n&apos;a de valeur à représenter sur la période.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Erreur de comparaison : </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Il n&apos;y a encore aucun véhicule à comparer : ajoutez-en un avec Fichier, Véhicule..., Ajouter....</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan : Comparer les véhicules</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>Exporter la comparaison</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Les 12 derniers mois</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Une année</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>D&apos;une date à une date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Seulement les véhicules &amp;cochés</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Véhicules comparés</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Graphique :</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>La première date de la période n&apos;est pas une date. Saisissez la date sous la forme %1.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>La dernière date de la période n&apos;est pas une date. Saisissez la date sous la forme %1.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>La période se termine avant de commencer : saisissez d&apos;abord la date la plus ancienne.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Erreur lors de la comparaison des véhicules : </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Trié par %1, le plus élevé d&apos;abord</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Trié par %1, le plus bas d&apos;abord</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Erreur lors de l&apos;export de la comparaison : </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>immatriculation</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distance (%1)</translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation>Énergie (%1)</translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation>Consommation (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Seconde énergie</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Seconde consommation</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Second carburant</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coût/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Coût/mois</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Totals in %1</source>
        <translation>Totaux en %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>La distance et la consommation viennent des pleins de la période ; le coût par mois compte les mois à partir de la date de début d&apos;un véhicule lorsqu&apos;elle tombe dans la période.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>Les véhicules se mesurent en unités différentes : les colonnes en %1, %2 et %3 convertissent les valeurs de chaque véhicule, et les totaux y sont exprimés.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n véhicule utilise une énergie qui ne se mesure pas en %1 : sa quantité et sa consommation ne sont pas converties.</numerusform>
            <numerusform>%n véhicules utilisent une énergie qui ne se mesure pas en %1 : leurs quantités et consommations ne sont pas converties.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>Les véhicules paient en %1 : les montants ne sont jamais convertis, chaque devise a donc sa propre ligne de totaux.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 figure là où un véhicule n&apos;a aucune entrée sur la période (%n véhicule n&apos;en a aucune).</numerusform>
            <numerusform>%1 figure là où un véhicule n&apos;a aucune entrée sur la période (%n véhicules n&apos;en ont aucune).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>Les tableaux qui n&apos;ont pas pu être lus en entier ne comptent que ce qui a été lu : %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Classé par %1 sur %2 : les montants dans des devises différentes ne sont pas convertis.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Classé par %1 dans les unités communes (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Classé par coût par %1 dans les unités communes.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Comparaison des véhicules %1 au %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Unité d&apos;énergie</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Unité de consommation</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Unité de la seconde énergie</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Unité de la seconde consommation</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Coût par distance</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Coût par mois</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Comparaison des véhicules : %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Imprimé en %1 pt au lieu de %2 pt pour que chaque valeur tienne.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Erreur lors de l&apos;impression de la comparaison : </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>Comparaison de %n véhicule : %1</numerusform>
            <numerusform>Comparaison de %n véhicules : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>%n véhicule écrit dans %1</numerusform>
            <numerusform>%n véhicules écrits dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Ligne %1, %2 : « %3 » n&apos;est pas un nombre et est écrit comme texte</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Ligne %1, %2 : trop grand pour le format de la colonne et écrit comme le tableau l&apos;affiche</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n ligne hors de la période omise</numerusform>
            <numerusform>%n lignes hors de la période omises</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>La plaque d&apos;immatriculation du véhicule ne peut pas nommer un fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1 : %n ligne</numerusform>
            <numerusform>%1 : %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Erreur lors de l&apos;export de %1 : </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1 : %n fichier</numerusform>
            <numerusform>%1 : %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1 : manquant, non copié</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1 : %n rappel</numerusform>
            <numerusform>%1 : %n rappels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Appel de fonction incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie de périphérique</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Périphérique non disponible</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Disque non prêt</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>Fichier trop grand pour la limite de taille de fichier de cette session</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Erreur n°%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>Le fichier &quot;TUKAN1XF.DAT&quot; n&apos;est pas dans le répertoire de travail, il n&apos;y a donc aucun véhicule à afficher.  Lancez les graphiques de Tukan depuis l&apos;entrée de menu &quot;Graphiques...&quot; de Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>Le fichier &quot;TUKAN1XF.DAT&quot; ne peut pas être lu, il n&apos;y a donc aucun véhicule à afficher : %1 (Erreur #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau des pleins (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau d&apos;entretien (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau d&apos;assurance (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau d&apos;immatriculation (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau d&apos;achat (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau des autres dépenses (%1) ne peut pas être lu et est laissé de côté : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Coûts mensuels par catégorie</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Totaux annuels par catégorie</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Miles par gallon par plein</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Prix par gallon</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Coût par mile par plein</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Coût cumulé de possession</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 par plein</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Prix par gallon impérial</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Prix par litre</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Coût par km par plein</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Miles par gallon</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dollars par gallon</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dollars par mile</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollars</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Coût (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, du %2 au %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Graphiques Tukan : %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Graphique :</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Première date affichée</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>première date</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Dernière date affichée</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>dernière date</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valeur sous le pointeur</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>Ce que le graphique laisse de côté</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Graphiques Tukan</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Pas de données (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Pas de données</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2 : %3   (toutes catégories : %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Pleins</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Dates avec des coûts</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Moyenne %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Meilleur %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Pire %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>%n ligne datée d&apos;avant %1 ou d&apos;après %2 est laissée de côté.</numerusform>
            <numerusform>%n lignes datées d&apos;avant %1 ou d&apos;après %2 sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Par année : les dates couvrent plus de %1 ans, trop de mois pour un seul graphique.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>année-mois-jour</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>La date dans &quot;%1&quot; n&apos;est pas une date valide (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 du %2 au %3 : %4 ; toutes catégories %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Recharges</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Le tableau de la seconde énergie (%1) est illisible et laissé de côté : %2 (Erreur n°%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 par recharge</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Prix par kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Prix par kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Coût par mile par recharge</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Coût par km par recharge</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n recharge sans relevé du compteur n&apos;a pas de point propre ; la moyenne compte ses kWh jusqu&apos;au dernier point.</numerusform>
            <numerusform>%n recharges sans relevé du compteur n&apos;ont pas de point propre ; la moyenne compte leurs kWh jusqu&apos;au dernier point.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1 : %n point du %2 au %3, minimum %4, maximum %5.</numerusform>
            <numerusform>%1 : %n points du %2 au %3, minimum %4, maximum %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>La visionneuse d&apos;aide de Tukan, tukanhelp, n&apos;est pas installée.  Tukan l&apos;a cherchée là où son paquet l&apos;installe : %1.  Réinstallez le paquet de Tukan (sudo apt install ./tukan_*_amd64.deb) ou, dans une compilation des sources de Tukan, compilez tout (scripts/build.sh) pour que tukanhelp soit à côté de tukan.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>La visionneuse d&apos;aide de Tukan, tukanhelp, n&apos;est pas installée.  Tukan l&apos;a cherchée dans son propre dossier, %1, et là où son paquet l&apos;installe : %2.  Réinstallez le paquet de Tukan (sudo apt install ./tukan_*_amd64.deb) ou, dans une compilation des sources de Tukan, compilez tout (scripts/build.sh) pour que tukanhelp soit à côté de tukan.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Aide de Tukan</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Sommaire du manuel</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> Re&amp;chercher : </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher la sui&amp;vante</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Résultat de la dernière recherche</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Aide de Tukan&lt;/h1&gt;&lt;p&gt;Le fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt; ne peut pas être ouvert.  Il doit se trouver dans le même dossier que le programme &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> Introuvable</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Versions antérieures de %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Remplacée</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Lignes modifiées depuis la version</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Aucune version antérieure de %1 n&apos;a encore été conservée. Chaque enregistrement conserve celle qu&apos;il remplace dans %2.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Chaque enregistrement de %1 a conservé celle qu&apos;il remplaçait, dans %2.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Cette version ne peut plus être lue.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Erreur lors de la restauration d&apos;une version antérieure : </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Erreur lors de l&apos;affichage des versions antérieures : </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>Le tableau a des modifications non enregistrées, que la version antérieure remplace.
Les enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Restaurer une version antérieure</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>La version antérieure est maintenant dans la grille. Enregistrer les données l&apos;écrit ; le tableau qu&apos;elle remplace reste parmi les versions antérieures.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>Ve&amp;rsions antérieures...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>identique à maintenant</translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 depuis</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 depuis</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 depuis</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Cette version contient les mêmes lignes que maintenant.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  maintenant %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>la liste des véhicules</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>afficher la liste telle qu&apos;elle est maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n ajoutée</numerusform>
            <numerusform>%n ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n retirée</numerusform>
            <numerusform>%n retirées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n modifiée</numerusform>
            <numerusform>%n modifiées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 a été enregistré, mais la version remplacée n&apos;a pas pu être gardée dans le dossier d&apos;historique %2 : %3 (Erreur n°%4).<byte value="xd"/>Le fichier lui-même est enregistré ; seule la version remplacée manque dans l&apos;historique.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Ces fichiers ont été enregistrés, mais les versions remplacées n&apos;ont pas pu être gardées dans le dossier d&apos;historique %1 : %2 (Erreur n°%3).<byte value="xd"/>%4<byte value="xd"/>Les fichiers eux-mêmes sont enregistrés ; seules les versions remplacées manquent dans l&apos;historique.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doublon</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>nouveau, avec un avertissement</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des données : </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Import de « %1 » (%2) dans %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Lignes ajoutées :</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1 : %2 (refusé : %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1 : %2 (non écrit : le tableau n&apos;a pas pu être lu ou enregistré)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Rappels : %1 (non écrits : les rappels n&apos;ont pas pu être enregistrés)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Rappels : %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Ligne %1 : doublon, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Ligne %1 : non écrite, le tableau %2 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Lignes non importées :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Importées avec un avertissement :</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>une valeur calculée à partir de cette ligne dépasse 900000000000000, la plus grande valeur qu&apos;un tableau contient</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>un plein de %1, que ce véhicule n&apos;utilise pas : gardé comme dépense</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>un autre véhicule (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>pas de date</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>la date « %1 » n&apos;est pas une date</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>un plein d&apos;un autre réservoir, dont le fichier ne nomme pas l&apos;énergie : gardé comme dépense</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>Le fichier contient des pleins de %1, que ce véhicule n&apos;utilise pas : ils sont gardés comme dépenses. Choisissez l&apos;énergie du véhicule avec Modifier... dans la liste des véhicules et importez de nouveau le fichier pour les avoir comme pleins dans leur propre tableau.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Les montants sont repris tels quels : les devises ne sont pas converties.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>les trajets ne sont pas importés</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>la section « %1 » n&apos;est pas importée</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>un revenu n&apos;est pas une dépense</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>le type « %1 » n&apos;est ni un plein ni un entretien</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>la première ligne n&apos;est pas un en-tête : une ligne nommant chaque colonne (Date, Odometer, Gallons, Price ...) doit venir en premier</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>son second carburant (%1 à %2) n&apos;est pas importé : le fichier ne dit pas de quel carburant il s&apos;agit ni ce qu&apos;il a coûté</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>l&apos;entité « %1 » n&apos;est pas importée</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 « %2 » dépasse 900000000000000, la plus grande valeur qu&apos;un tableau contient</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 « %2 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>une estimation de valeur, pas une dépense</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>un relevé du compteur sans dépense</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>le type « %1 » est inconnu</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>plein invalide</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>pas de coût</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>ni coût ni description</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>une nouvelle chaîne de distance : plus d&apos;un an après le plein précédent (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>une nouvelle chaîne de distance : %1 avec %2 ne ferait aucune distance parcourue</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>une nouvelle chaîne de distance : %1 avec %2 donnerait %3 %4</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>le compteur %1 est négatif</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>la distance du trajet %1 est négative</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>le volume %1 est négatif</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>le même plein que la ligne %1 du fichier</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>le compteur %1 ne concorde pas avec les pleins avant et après (%2 et %3), il est donc mis de côté</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>le compteur %1 ne concorde pas avec les pleins suivants (%2 et %3), il est donc mis de côté</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>une dépense sans volume n&apos;est pas un plein</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>pas de volume</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>le compteur %1 est inférieur aux %2 du plein précédent</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>premier plein : la distance depuis le précédent n&apos;est pas connue</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>la source commence ici une nouvelle chaîne de distance</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>compteur calculé à partir de la distance du trajet</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>ni relevé du compteur ni distance du trajet</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>plein partiel</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>plein manqué avant</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × prix ne donne pas le total %2 au centime près</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>un plein qui n&apos;a rien coûté</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>pas de prix</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>un rappel : %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>un rappel : %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>un rappel : %1, dû à %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>un rappel : %1, dû à %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>un rappel : %1, dû le %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>un rappel : %1, dû le %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>un rappel : %1, dû le %2 ou à %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>un rappel : %1, dû le %2 ou à %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>la date du rappel « %1 » n&apos;est pas une date</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>un rappel sans date, relevé du compteur ni répétition</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>le rappel « %1 » existe déjà</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>déjà dans %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>le fichier du tableau %1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>le tableau %1 aurait %2 lignes, plus que %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Les distances en %1 sont converties en %2, l&apos;unité du véhicule.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Les volumes en %1 sont convertis en %2, l&apos;unité du véhicule.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Joindre les justificatifs importés</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>aCar</source>
        <translation>aCar</translation>
    </message>
    <message>
        <source>Drivvo</source>
        <translation>Drivvo</translation>
    </message>
    <message>
        <source>Fuelio</source>
        <translation>Fuelio</translation>
    </message>
    <message>
        <source>Fuelly (app export)</source>
        <translation>Fuelly (export de l&apos;appli)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (export des entretiens)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (export web)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Autre fichier CSV</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger pleins</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger entretiens</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger taxes</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Export de Tukan</translation>
    </message>
    <message>
        <source>Road Trip</source>
        <translation>Road Trip</translation>
    </message>
    <message>
        <source>Simply Auto</source>
        <translation>Simply Auto</translation>
    </message>
    <message>
        <source>Spritmonitor fuelings</source>
        <translation>Spritmonitor pleins</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor dépenses</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>À propos de Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation>Erreur du filtre clavier de Tukan : </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Erreur lors du remplissage du tableau : </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Appuyez sur `Oui&apos; pour continuer, ou sur `Non&apos; pour quitter Tukan.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Ligne %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1 : &quot;%2&quot; n&apos;a aucune cellule où aller</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1 : &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Ces cellules n&apos;ont pas été collées et gardent leur contenu :</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Erreur lors de la copie des cellules : </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Erreur lors de l&apos;effacement des cellules : </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Erreur lors du collage des cellules : </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Erreur lors de la préparation du tri du tableau : </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation>Essence pour %1</translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation>Entretien pour %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Frais d&apos;assurance pour %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Frais d&apos;immatriculation pour %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Frais d&apos;achat pour  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Autres dépenses pour %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Erreur lors de la mise en place du tableau des pleins : </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Erreur lors de la mise en place du tableau d&apos;entretien : </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Erreur lors de la mise en place du tableau d&apos;assurance : </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Erreur lors de la mise en place du tableau d&apos;immatriculation : </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Erreur lors de la mise en place du tableau d&apos;achat : </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Erreur lors de la mise en place du tableau `Autres dépenses&apos; : </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 est antérieur à la date de début %3 de %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Saisissez la date sous la forme %1.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Erreur : format de nombre incorrect</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Erreur lors du contrôle du format de saisie : </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Erreur du stockage interne des données : </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Appuyez sur `Oui&apos; pour continuer, ou sur `Non&apos; pour quitter Tukan.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Erreur lors du chargement du formulaire Choix du véhicule : </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Erreur lors de l&apos;ajout du nouveau véhicule : </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Erreur du formulaire de configuration : </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Erreur lors de l&apos;enregistrement des données : </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau des pleins de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau des pleins de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau d&apos;entretien de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau d&apos;entretien de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau d&apos;assurance de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau d&apos;assurance de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau d&apos;immatriculation de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau d&apos;immatriculation de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau d&apos;achat de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau d&apos;achat de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau des autres dépenses de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau des autres dépenses de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Erreur d&apos;un bouton de Tukan : </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Erreur lors de la suppression de la ligne : </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>Supprimer la ligne sélectionnée ?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Entret.</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Assur.</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>immatriculation</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Choisir un véhicule</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Véhicule...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>&amp;Enregistrer les données</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuration...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Essence</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Entretien</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Assurance</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>&amp;Immatriculation</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>&amp;Achat</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>&amp;Autres dépenses</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>&amp;Trier le tableau...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Graphiques...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>Aide de &amp;Tukan</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Erreur lors de la mise en place de la fenêtre : </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Remplisseur de tableau</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan : %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Choisir un tableau</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Erreur lors du réglage des largeurs de colonnes : </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Erreur lors de la mémorisation des largeurs de colonnes : </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Erreur lors du redimensionnement de Tukan : </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Erreur lors de l&apos;ajustement des colonnes : </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Erreur lors de l&apos;ajustement des largeurs de colonnes : </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Bienvenue dans Tukan, le carnet de bord de ce que coûtent vos véhicules.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Ajouter votre premier véhicule</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>Vous teniez vos frais dans une autre application ? Ajoutez d&apos;abord le véhicule, puis Fichier → Importer l&apos;historique... fait entrer cet historique.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;Lire les premiers pas dans le manuel&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Électrique</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>Plein &amp;partiel</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>Plein &amp;manqué avant</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Erreur lors du marquage du plein : </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Placez le curseur sur un plein pour le marquer.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>La ligne %1 est marquée comme plein partiel.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>La ligne %1 n&apos;est plus marquée comme plein partiel.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>La ligne %1 est marquée : un plein avant elle a été manqué.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>La ligne %1 n&apos;est plus marquée comme suivant un plein manqué.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>partiel</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>manqué avant</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Un plein partiel : pas de consommation propre ; son carburant compte pour le prochain plein complet.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>Un plein avant celui-ci n&apos;a pas été noté : ce plein n&apos;indique pas de consommation.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Pas de consommation : un plein n&apos;a pas été noté avant les pleins partiels qui précèdent celui-ci.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Consommation depuis le dernier plein complet, avec le carburant de %n plein partiel.</numerusform>
            <numerusform>Consommation depuis le dernier plein complet, avec le carburant de %n pleins partiels.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 pour %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Erreur lors de la mise en place du tableau de la seconde énergie : </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 est inférieur à %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>%n ligne du tableau %3 de %1 enregistrée à %2</numerusform>
            <numerusform>%n lignes du tableau %3 de %1 enregistrées à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>&amp;Comparer les véhicules...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Erreur d&apos;accès au fichier `%1&apos; : %2 (Erreur #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erreur Tukan</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>Impossible de trouver le fichier d&apos;aide de Tukan &quot;TUKAN1.HLP&quot;.  Vérifiez qu&apos;il se trouve dans le même répertoire que les autres fichiers de Tukan.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Impossible, semble-t-il, d&apos;ouvrir le fichier d&apos;aide de cette manière.  Appuyez plutôt sur F1.  (Erreur #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Erreur : le programme de graphiques de Tukan, tukang1, n&apos;est pas installé.  Tukan l&apos;a cherché là où son paquet l&apos;installe, %2.  Réinstallez le paquet de Tukan (sudo apt install ./tukan_*_amd64.deb) ou, dans une compilation des sources de Tukan, compilez tout (scripts/build.sh) pour que tukang1 soit à côté de tukan.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Erreur : le programme de graphiques de Tukan, tukang1, n&apos;est pas installé.  Tukan l&apos;a cherché dans son propre dossier, %1, et là où son paquet l&apos;installe, %2.  Réinstallez le paquet de Tukan (sudo apt install ./tukan_*_amd64.deb) ou, dans une compilation des sources de Tukan, compilez tout (scripts/build.sh) pour que tukang1 soit à côté de tukan.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 du dossier de données, %2, n&apos;a pas été lancé : Tukan ne lance jamais un programme du dossier de données, qu&apos;un outil de synchronisation ou un autre ordinateur a pu y mettre.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erreur Tukan</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Erreur lors du chargement du module de graphiques `TUKANG1.EXE&apos; : %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Données d&apos;entretien pour : %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Frais d&apos;assurance pour : %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Frais d&apos;immatriculation pour : %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Frais d&apos;achat pour : %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>`Autres&apos; dépenses pour : %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Annulation ou erreur de l&apos;imprimante.  Annulation de l&apos;impression...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Annulation de l&apos;impression.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>La police choisie, %1, n&apos;est pas valable pour l&apos;imprimante choisie.  Tentative avec la police `Roman&apos;...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Erreur d&apos;impression Tukan</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>La police `Roman&apos; n&apos;est pas valable pour l&apos;imprimante choisie.  La police par défaut de l&apos;imprimante sera utilisée.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>Données [Gasoline] pour : %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Erreur lors de l&apos;impression : </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 devrait contenir les modifications non enregistrées d&apos;un Tukan précédent, mais ne peut pas être lu comme tel. Il reste tel quel dans le dossier de données.</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>Les modifications non enregistrées de %1 sont de retour dans le tableau ; Enregistrer les conserve.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Erreur lors de la restauration des modifications non enregistrées : </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message numerus="yes">
        <source>%1 mile</source>
        <comment>%1 miles</comment>
        <translation>
            <numerusform>%1 mile</numerusform>
            <numerusform>%1 miles</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>pas encore de kilométrage</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>fait le %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>non planifié</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>à faire maintenant</translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation>en retard de %1 / %2</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>en retard de %1</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>à faire aujourd&apos;hui</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>à faire dans %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>à faire dans %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>dans %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>tous les %1 ou %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>tous les %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>Fermer la ligne de rappel</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Afficher</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Rappel Tukan</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>À faire :</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>Son tableau :</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>Son tableau</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Échéance :</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>ou au kilométrage :</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Kilométrage d&apos;échéance</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Se répète tous les (mois) :</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Répéter tous les mois</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>ou (%1) :</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Répéter tous les %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Calendrier fixe : l&apos;échéance suivante compte depuis la dernière échéance, pas depuis la réalisation</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>Bientôt dû dans (jours) :</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>Bientôt dû dans jours</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>Bientôt dû dans %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Saisissez ce qui est à faire, par exemple : Vidange</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Saisissez la date d&apos;échéance sous la forme %1, par exemple %2, ou laissez-la vide.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Saisissez le kilométrage d&apos;échéance en nombre de %1, par exemple 25000, ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Saisissez l&apos;écart en mois par un nombre entier de 0 à 1200, par exemple 6, ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Saisissez l&apos;écart en %1 par un nombre, par exemple 5000, ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Saisissez les jours de la fenêtre « bientôt dû » par un nombre entier de 0 à 3660, par exemple 30, ou laissez vide pour les %1 de la configuration.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Saisissez les %1 de la fenêtre « bientôt dû » par un nombre, par exemple 500, ou laissez vide pour les %2 de la configuration.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Indiquez une date d&apos;échéance, un kilométrage d&apos;échéance ou une répétition, pour que le rappel sache quand il est dû.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Saisissez les jours de la fenêtre « bientôt dû » par un nombre entier de 0 à 3660, par exemple 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Saisissez les miles de la fenêtre « bientôt dû » par un nombre, par exemple 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des réglages des rappels : </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 n&apos;a pas pu être lu en entier</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(rappels endommagés)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 dans l&apos;enregistrement %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 n&apos;a pas pu être lu en entier (%2) : les rappels avant le défaut sont affichés, et une modification conserve l&apos;ancien fichier en sauvegarde.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des rappels : </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 n&apos;avait pas été chargé en entier, son ancien contenu a donc été conservé sous %2.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Erreur lors de la suppression des rappels du véhicule : </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Erreur du formulaire des rappels : </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Kilométrage actuel : %1, le %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Rappels Tukan</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Kilométrage actuel :</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Kilométrage actuel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fait...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Erreur lors de la préparation de la ligne du rappel : </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>Le tableau n&apos;a pas de ligne libre pour `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Erreur lors du marquage d&apos;un rappel comme fait : </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>Marquer le rappel `%1&apos; comme fait le %2 à %3 %4 ?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>Marquer le rappel `%1&apos; comme fait le %2 ?</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (et %n autre)</numerusform>
            <numerusform>%1 %2 (et %n autres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>[Mileage] d&apos;échéance</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>Supprimer le rappel « %1 » ?</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Changer de police...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Police actuelle :</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Taille actuelle :</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Configuration avancée de Tukan</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Erreur lors du chargement du formulaire Configuration avancée : </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Ces réglages sont dits &quot;avancés&quot;, car des réglages imprudents peuvent poser des problèmes à Tukan.  Appuyez sur &quot;F1&quot; pour l&apos;aide et les informations.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Police d&apos;impression</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Police d&apos;impression actuelle</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Taille actuelle de la police d&apos;impression</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Police du tableau à l&apos;écran</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Police actuelle du tableau</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Taille actuelle de la police du tableau</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Nombre maximal de lignes des tableaux</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Nombre actuel de lignes :</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Nombre actuel de lignes</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Nouveau nombre de lignes :</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Nouveau nombre de lignes</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Erreur lors du filtrage du nouveau nombre de lignes : </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>Rétablir les réglages &quot;d&apos;usine&quot;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Erreur lors du réglage de la police du tableau : </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Erreur lors du réglage de la police d&apos;impression : </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Saisissez le nombre de lignes en chiffres, par exemple 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>Le nombre minimal de lignes est 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>Le nombre maximal de lignes est 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Erreur lors du réglage du nouveau nombre de lignes : </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement de la configuration avancée : </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Erreur lors du chargement de la configuration par défaut : </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Erreur lors du chargement de la configuration avancée : </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Erreur lors du chargement des largeurs de colonnes : </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  Les réglages par défaut seront utilisés.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Configuration de Tukan</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Erreur lors du chargement du formulaire de configuration : </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Véhicule par défaut</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Dernier &quot;Enregistrer&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Tableau par défaut</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>immatriculation</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>Dépenses &quot;Autres&quot;</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>Bientôt dû dans</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Rappels bientôt dus dans jours</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>jours ou</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Réglages avancés...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Erreur lors du chargement des données par défaut : </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Erreur lors du réglage de la couleur : </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des largeurs de colonnes : </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des réglages : </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Rappels bientôt dus dans %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan parle %1 à partir de son prochain démarrage ; les graphiques et l&apos;aide ouverts dès maintenant le parlent déjà.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan parle la langue du bureau, %1, à partir de son prochain démarrage ; les graphiques et l&apos;aide ouverts dès maintenant la parlent déjà.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>Le dernier utilisé</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>Tukan l&apos;affiche dès son prochain démarrage, les graphiques et l&apos;aide tout de suite.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>Le fichier de verrou %1 a été supprimé de ce dossier de données pendant que Tukan l&apos;utilisait (peut-être par un outil de synchronisation). Tukan l&apos;a remis, pour qu&apos;un Tukan lancé ici trouve le dossier occupé.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Ce dossier de données est en lecture seule : Tukan ne peut pas y écrire (%1) :
%2

L&apos;ouvrir en lecture seule (rien ne peut être enregistré), ou quitter ?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Un autre Tukan (%1) utilise ce dossier de données :
%2

Son verrou a été écrit il y a %3 sur un autre ordinateur, celui-ci ne peut donc pas savoir si ce Tukan tourne encore. Ouvrir le dossier en lecture seule (rien ne peut être enregistré), en prendre la main, ou quitter ?

Ne prenez la main que lorsque ce Tukan est terminé : deux Tukan qui enregistrent dans un même dossier remplacent les modifications l&apos;un de l&apos;autre. Un verrou non écrit depuis un jour est repris sans demander.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Prendre la main</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Un autre Tukan utilise ce dossier de données :
%1

L&apos;ouvrir en lecture seule (rien ne peut être enregistré), ou quitter ?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Un autre Tukan (%1) utilise ce dossier de données :
%2

L&apos;ouvrir en lecture seule (rien ne peut être enregistré), ou quitter ?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Un autre Tukan (%1) a pris la main sur ce dossier de données</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, donc rien n&apos;a été enregistré.
Pour enregistrer ici, quittez ce Tukan, terminez l&apos;autre et relancez Tukan.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>rien de nouveau</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 n&apos;a pas pu être fusionné dans %2 : %3 (Erreur # %4). Il reste à côté, et le prochain démarrage réessaie.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 reste tel quel ; sa copie %2 est conservée dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 fusionné dans %2 (%3) ; la copie est conservée dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Vos modifications non enregistrées y seront fusionnées à l&apos;enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>%1 (%2) a été modifié par un autre programme après sa lecture par Tukan, et %n ligne a été modifiée des deux côtés.

Garder les deux : enregistrer les modifications des deux, avec les deux versions de cette ligne.
Choisir... : montrer cette ligne côte à côte, pour choisir.
Recharger : %3.
Annuler : ne rien enregistrer maintenant.</numerusform>
            <numerusform>%1 (%2) a été modifié par un autre programme après sa lecture par Tukan, et %n lignes ont été modifiées des deux côtés.

Garder les deux : enregistrer les modifications des deux, avec les deux versions de ces lignes.
Choisir... : montrer ces lignes côte à côte, pour choisir.
Recharger : %3.
Annuler : ne rien enregistrer maintenant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>%1 a été modifié par un autre programme après sa lecture par Tukan. Choisissez ce qu&apos;il faut garder de chaque ligne modifiée des deux côtés :</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Ici (pas encore enregistré)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Enregistré par l&apos;autre programme</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>fusionné avec les modifications qu&apos;un autre programme a enregistrées entre-temps (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(supprimé)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Lignes modifiées des deux côtés : %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Garder celle-ci</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>La retirer</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>Garder l&apos;autre</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>Ce qu&apos;il faut garder de la ligne %1</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Garder celles-ci</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processus %1 sur %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <comment>%n minutes</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <comment>%n hours</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) a été modifié par un autre programme après que Tukan l&apos;a lu.<byte value="xd"/><byte value="xd"/>Garder les deux : enregistrer vos modifications avec ce que l&apos;autre programme a enregistré ; sa version reste dans l&apos;historique (Versions antérieures...).<byte value="xd"/>Recharger : %3.<byte value="xd"/>Annuler : ne rien enregistrer maintenant.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Erreur au démarrage de Tukan : </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Erreur lors du chargement des réglages par défaut : </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Erreur au démarrage du formulaire des statistiques : </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Erreur lors du recalcul des statistiques : </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Erreur lors du changement de tableau de statistiques : </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Erreur de l&apos;éliminateur de ligne du résumé : </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Erreur lors du réglage de l&apos;éliminateur de ligne : </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Erreur du formulaire des statistiques : </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>Nb d&apos;entrées</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Moy. </translation>
    </message>
    <message>
        <source> High </source>
        <translation> Haut </translation>
    </message>
    <message>
        <source> Low </source>
        <translation> Bas </translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Annulation ou erreur de l&apos;imprimante.  Annulation de l&apos;impression...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Autres dépenses :</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Statistiques pour : %1, immatriculation %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Imprimé en %1 pt au lieu de %2 pt pour que chaque valeur tienne.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Date de début : </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Date de fin : </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Total des mois : </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Historique annuel</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>Valeurs par &quot;plein&quot; :</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Erreur lors de l&apos;impression des statistiques : </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Erreur lors de la préparation de l&apos;impression : </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>La police d&apos;impression choisie, %1, n&apos;est pas valable pour cette imprimante.  Tentative avec `Roman&apos;...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>La police `Roman&apos; n&apos;est pas valable pour cette imprimante.  La police par défaut de l&apos;imprimante sera utilisée.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Exclu des totaux</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>année de fin</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>année de fin - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Statistiques Tukan</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (le pire)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (le meilleur)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Calcul des statistiques...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Pourcentage effectué</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Date de fin :</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Erreur du filtre clavier de la date de fin : </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Total des mois :</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Résumé général</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>Compter %1 dans les totaux du résumé</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Année de la colonne %1 de l&apos;historique annuel</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>Compter %1 dans les totaux de l&apos;historique annuel</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>Nombre total d&apos;entrées :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Moy./ an</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Moy./mois :</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Moy./semaine :</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation>Historique annuel %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Erreur lors du calcul des statistiques d&apos;assurance :</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Erreur lors du calcul des statistiques d&apos;immatriculation :</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Erreur lors du calcul des statistiques d&apos;achat :</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Erreur lors du calcul des statistiques des autres dépenses :</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Erreur Tukan lors du calcul des dates et des kilométrages : </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>Une date de début doit être saisie</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>Une date de fin doit être saisie</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>Un compteur de début doit être saisi</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>Un compteur de fin doit être saisi</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>Le compteur de début n&apos;a pas un format valable</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>La date de début n&apos;a pas un format valable. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>Le compteur de fin n&apos;a pas un format valable</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>La date de fin n&apos;a pas un format valable. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>La date de fin doit suivre la date de début</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>Le compteur de fin doit dépasser le compteur de début</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Erreur lors du contrôle des bornes : </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Erreur lors de la détermination du compteur de fin : </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Erreur lors du calcul des statistiques des pleins : </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Erreur lors du calcul des statistiques d&apos;entretien : </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Erreur lors de l&apos;établissement du résumé : </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Erreur lors du calcul de l&apos;historique annuel : </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Entretien :</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Assurance :</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Immatriculation :</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Achat :</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totaux :</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Part du coût d&apos;énergie : %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Part de %1 dans le coût d&apos;énergie en pour cent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1 : nombre total d&apos;entrées</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Erreur lors du calcul des statistiques de la seconde énergie : </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Total [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Moy. [$]/an</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Moy. [$]/mois</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Moy. [$]/sem.</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Moy. [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>Total [Gallons] :</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Moy. [Gallons]/an</translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation>[Mileage] au début : </translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation>[Mileage] à la fin : </translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation>Total [Miles] : </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>[Gallons] de [Gasoline] utilisés :</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Moy. [Gallons]/an :</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Moy. [Gallons]/mois :</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Moy. [Gallons]/sem. :</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon] :</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Coût/[Mile] :</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Coût/[Gallon] :</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG] : la valeur la plus basse est la meilleure, Haut est donc le pire plein et Bas le meilleur.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Lignes hors de la plage</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Les inclure</translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation>[Gasoline]</translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation>[Mileage] au début :</translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation>[Mileage] à la fin :</translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation>Total [Miles] :</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Moy. [Miles] par an :</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Moy. [Miles] par mois :</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Moy. [Miles] par semaine :</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>Deux énergies : coût par [Mile] :</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>Deux énergies : coût par [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline] : nombre total d&apos;entrées</translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation>[Gallons] utilisés</translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation>[Gallons] utilisés : %1</translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation>[Miles Per Gallon] :</translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation>Coût par [Mile] :</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Coût par [Gallon] :</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>entretien</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>assurance</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>immatriculation</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>achat</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>autre dépense</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>avant le début</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>après le dernier plein</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>après la date de fin</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n ligne (%1) %2 est hors de la plage</numerusform>
            <numerusform>%n lignes (%1) %2 sont hors de la plage</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline] :</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Moy. [$]/an</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Moy. [$]/mois</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Moy. [$]/sem.</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Moy. [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>Deux énergies : %1 %2 ; %3 %4 %, %5 %6 % du coût d&apos;énergie.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des données de la dernière session : </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Erreur lors du chargement des données de la dernière session : </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Erreur lors du chargement du véhicule de la dernière session</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Erreur lors du chargement des données : </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 contient plus de %2 lignes : seules les %2 premières sont affichées, et l&apos;enregistrement conserve le fichier entier en sauvegarde.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Erreur lors de l&apos;enregistrement des données : </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>le tableau affiché</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 n&apos;avait pas été chargé en entier, son ancien contenu a donc été conservé sous %2.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Attention Tukan</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>Les données ont changé mais n&apos;ont pas été enregistrées.
Enregistrer les modifications avant de quitter ?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>immatriculation</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Seconde énergie</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Erreur lors du contrôle des données du remplisseur : </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>&quot;Coût total&quot; n&apos;a pas été saisi</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>Le coût total n&apos;a pas un format valable</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>&quot;Date de début&quot; n&apos;a pas été saisie</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>La date de début est incorrecte. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Erreur : la date de début précède la date de début du véhicule</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>&quot;Nombre de mois&quot; n&apos;a pas été saisi</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>Le nombre de mois n&apos;a pas un format valable</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>Répartir la dépense sur %1 mois ?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>Le nombre de mois doit être supérieur à un</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Erreur :  le nombre de lignes nécessaires dépasse le nombre de lignes disponibles du tableau.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Erreur lors de la création des données du remplisseur : </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Données non saisies dans le tableau</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Données non saisies</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Erreur du remplisseur de tableau : </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  Les données d&apos;origine vont être rechargées...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Compteur au début</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Compteur à la fin</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Coût par gallon</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miles par gallon</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Coût par mile</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Entretien effectué</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Trier le tableau d&apos;entretien par :</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Trier le tableau d&apos;assurance par :</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Trier le tableau d&apos;immatriculation par :</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Trier le tableau d&apos;achat par :</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Trier le tableau `Autres dépenses&apos; par :</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Trié par %1, décroissant</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Trié par %1, croissant</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Erreur lors de la préparation du tri du tableau : </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Remarque :  une ou plusieurs dates ont un format incorrect</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Remarque :  un ou plusieurs nombres ont un format incorrect</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tableau non trié</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Erreur pendant le tri : </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  Les données précédentes vont être restaurées.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Erreur lors de la préparation du tri : </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tableau non trié.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>Les données ont changé et n&apos;ont pas été enregistrées (et seront perdues sinon).  Enregistrer d&apos;abord les modifications ?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Trieur de tableau Tukan</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Erreur lors de la mise en place du formulaire de tri : </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Type de tri</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Erreur du trieur de tableau : </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Remplisseur de tableau Tukan</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Description de la dépense :</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total :</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Nombre de mois :</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Dépense mensuelle :</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Dépense mensuelle</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Tester les données</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Saisir les données dans le tableau</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Remplisseur de tableau</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Erreur lors du filtrage de la saisie : %1 (Erreur #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>Trier le tableau [Gasoline] par :</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan :  Exporter en CSV</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>Les six tableaux et les rappels</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Seulement les lignes datées à partir du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>Marquer les fichiers comme UTF-8 pour les tableurs (indicateur d&apos;ordre des octets)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>Copier les justificatifs joints dans un dossier à côté</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Erreur lors de l&apos;export des tableaux : </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan :  Importer l&apos;historique</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Encodage du fichier</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Séparateur de champs du fichier</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Point (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Virgule (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordre des dates</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Unité de distance du fichier</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Unité de volume du fichier</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Véhicule dans le fichier</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Format du fichier :</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation>Séparateur décimal :</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Ordre des dates :</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distances en :</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumes en :</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Véhicule dans le fichier :</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>Les catégories vont dans</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Colonne du fichier</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Ce que ferait l&apos;import</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>Ce que l&apos;import convertit dans les unités du véhicule</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(à choisir : les dates conviennent aux deux)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Mois d&apos;abord (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Jour d&apos;abord (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tableau pour %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Erreur lors de la lecture du fichier : </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Lignes de la source (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 nouvelles lignes (%2 avec un avertissement), %3 déjà dans les tableaux, %4 ignorées.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Choisissez l&apos;ordre des dates : les dates du fichier conviennent aux deux.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> Le fichier n&apos;indique pas ses unités : vérifiez-les.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Erreur lors de l&apos;import de l&apos;historique : </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan :  Rapport d&apos;import</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Rapport de l&apos;import</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Erreur lors de l&apos;enregistrement du rapport : </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Devient</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importer l&apos;historique</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Erreur lors de l&apos;import de l&apos;historique depuis `%1&apos; : </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 n&apos;est pas un fichier importable : seuls les fichiers ordinaires le sont.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>Le fichier est trop grand pour être l&apos;export d&apos;un carnet de bord.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>&amp;Importer l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Erreur lors du réglage de l&apos;énergie du véhicule : </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>Le fichier contient des pleins de %1, dont %2 ne se sert pas. Le régler sur &quot;%3&quot;, pour qu&apos;ils aient leur propre tableau ?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Nombres simples, comme tout programme les relit : %1 et %2, des virgules entre les champs</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Comme ce véhicule écrit les nombres, pour un tableur : %1 et %2, des points-virgules entre les champs</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Comme ce véhicule écrit les nombres, pour un tableur : %1 et %2, des virgules entre les champs</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>Le tableau ouvert : %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>Le tableau ouvert</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Nombres et dates</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Ces fichiers existent déjà :%1<byte value="xd"/>Les remplacer ?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>Tous les tableaux n&apos;ont pas été exportés :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Exporté vers %1 :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Colonne pour %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) refusé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Refusé : %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>Les dates du fichier conviennent aux deux ordres : elles sont lues en %1, l&apos;ordre du véhicule, dans lequel Tukan les a écrites.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers de carnet (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Distance du trajet</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Plein partiel</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Plein complet</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Plein manqué</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>Le fichier nomme %n pièce jointe pour des lignes déjà dans les tableaux : Importer la leur joint.</numerusform>
            <numerusform>Le fichier nomme %n pièces jointes pour des lignes déjà dans les tableaux : Importer les leur joint.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n pièce jointe nommée dans le fichier est maintenant sur sa ligne.</numerusform>
            <numerusform>%n pièces jointes nommées dans le fichier sont maintenant sur leurs lignes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Électricité</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>Gallons imp.</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>Gallon imp.</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litre</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miles par gallon</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Miles/gallon</translation>
    </message>
    <message>
        <source>MPG</source>
        <translation>MPG</translation>
    </message>
    <message>
        <source>M.P.G.</source>
        <translation>M.P.G.</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Mile</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>mois/jour/année, par exemple 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>jour/mois/année, par exemple 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>année-mois-jour, par exemple 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>essence</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>diesel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>électricité</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>Gallons US</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Gallons impériaux</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>année-mois-jour</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (US)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (impérial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Février %1 a %2 jours.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 a %2 jours.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>gallons impériaux</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>Le symbole monétaire peut avoir au plus 3 caractères.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>Le symbole monétaire ne peut pas commencer ni finir par une espace.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>Le symbole monétaire ne peut contenir ni chiffre, ni guillemet double, ni caractère de contrôle.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Erreur lors du chargement des unités du véhicule %1 : </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>Le fichier d&apos;unités %1 est endommagé : le véhicule est affiché en miles, gallons US et dollars jusqu&apos;à ce que ses unités soient choisies de nouveau avec Modifier... dans la liste des véhicules.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Erreur lors de l&apos;enregistrement des unités du véhicule %1 : </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Une recharge s&apos;affiche ainsi : %1,  %2,  %3 à %4,  consommation en %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un plein de %6 s&apos;affiche ainsi : %1,  %2,  %3 à %4,  consommation en %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un plein s&apos;affiche ainsi : %1,  %2,  %3 à %4,  consommation en %5</translation>
    </message>
    <message>
        <source>%1;  %2</source>
        <translation>%1 ;  %2</translation>
    </message>
</context>
<context>
    <name>Vehicles</name>
    <message>
        <source>Tukan Vehicle Selection</source>
        <translation>Choix du véhicule Tukan</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Erreur lors du chargement du formulaire Choix du véhicule : </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Début Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>La liste des véhicules n&apos;a pas pu être lue en entier, les véhicules ne peuvent donc pas être ajoutés, modifiés ou retirés.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Versions antérieures...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Ce dossier de données est ouvert en lecture seule (un autre Tukan le tient), les véhicules ne peuvent donc pas être ajoutés, modifiés ou retirés ici.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Erreur lors du choix du véhicule : </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Erreur lors du retrait du véhicule de la liste : </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Erreur lors de l&apos;ajout du nouveau véhicule : </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Erreur lors de la modification du véhicule : </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan :  Modifier le véhicule</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan :  Nouveau véhicule</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Nom du véhicule :</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Immatriculation du véhicule :</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Compteur au début :</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>L&apos;immatriculation nomme les fichiers de données de ce véhicule, elle reste donc telle quelle.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>Les valeurs déjà saisies ne sont pas converties : une nouvelle unité de distance ou de volume les lit dans la nouvelle unité.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Déduit des réglages de votre système : vérifiez-les avant de saisir le véhicule. La date de début et le kilométrage se saisissent dans ce format.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Erreur lors du filtrage du nom du véhicule : </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Erreur lors du filtrage de l&apos;immatriculation : </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Erreur lors du filtrage de la date de début : </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Erreur lors du filtrage du kilométrage de départ : </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Saisir le nouveau véhicule</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Erreur lors de la saisie du nouveau véhicule : </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Toutes les informations sont nécessaires pour saisir un nouveau véhicule</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>La date n&apos;a pas un format valable. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>Le kilométrage de départ n&apos;a pas un format valable</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>Le kilométrage de départ doit être compris entre 0 et 1,000,000 miles</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>Le kilométrage de départ doit être compris entre 0 et %1 miles</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>Le kilométrage de départ doit être compris entre 0 et %1 km</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>La date n&apos;a pas un format valable : saisissez-la sous la forme %1.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Erreur lors de la recherche d&apos;une immatriculation en double : </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>la liste des véhicules</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Erreur : un véhicule avec cette immatriculation figure déjà dans la liste</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Énergie, unités, monnaie et format des nombres</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Fonctionne à :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Volume de carburant :</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Consommation :</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Symbole monétaire :</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>Le symbole monétaire se place :</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>avant le montant</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>après le montant</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>Les nombres s&apos;écrivent :</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>Les dates s&apos;écrivent :</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Exemple de plein dans ces unités</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Consommation de %1 :</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Erreur interne des données de la liste des véhicules : </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Erreur lors du chargement de la liste des véhicules : </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erreur Tukan</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT contient plus de 500 véhicules, le maximum qu&apos;une liste peut contenir : seuls les 500 premiers sont affichés et la liste ne peut pas être modifiée. Pour garder les autres, déplacez-les dans un second dossier de données : copiez-y TUKAN1VS.DAT et leurs fichiers de données, supprimez dans chaque copie de TUKAN1VS.DAT les lignes des véhicules en trop avec un éditeur de texte, et lancez Tukan dans ce dossier.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Prochain rappel</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>Supprimer le véhicule sélectionné ?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Son %n fichier joint reste dans le dossier %1.</numerusform>
            <numerusform>Ses %n fichiers joints restent dans le dossier %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avertissement Tukan</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>afficher la liste telle qu&apos;elle est maintenant, pour choisir à nouveau le véhicule</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Remarque :  pour supprimer complètement les fichiers du véhicule de votre disque, il faudra aussi supprimer les fichiers de données.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>%1 (la liste des véhicules) a été modifié par un autre programme après sa lecture par Tukan. Les deux sont gardés : cette modification et celle de l&apos;autre programme%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Plaque telle qu&apos;elle sera gardée</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Gardée comme %1 : une plaque, ce sont ses lettres et ses chiffres, en majuscules.</translation>
    </message>
</context>
</TS>
