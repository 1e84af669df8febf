<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 war nicht vollständig geladen, daher wurde der alte Inhalt als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Fehler beim Speichern der Anhänge: </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Zuerst die Zeile eingeben: Belege gehören zu einer Zeile mit einem Eintrag.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Fehler beim Anhängen von %1: </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 ist keine Datei: nur Dateien können angehängt werden.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 ist %2. Trotzdem in den Datenordner kopieren?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Fehler beim Kopieren von %1: </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Fehler beim Speichern von %1: </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Fehler beim Kopieren der angehängten Dateien nach %1: </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Fehler beim Anhängen der importierten Dateien: </translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n Anhang: %1</numerusform>
            <numerusform>%n Anhänge: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Nichts angehängt</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Angehängt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Angehängt: %1 (%n nicht angehängt)</numerusform>
            <numerusform>Angehängt: %1 (%n nicht angehängt)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Anhänge: %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>An die Zeile angehängte Dateien</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Vorschau der gewählten Datei</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Ordner der angehängten Dateien des Fahrzeugs</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Im Ordner %1 des Datenordners aufbewahrt.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Anhängen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(fehlt: Suchen... zeigt, wo sie jetzt ist)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(keine einfache Datei: nicht geöffnet)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>An diese Zeile ist noch keine Datei angehängt: Anhängen... fügt eine hinzu.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Keine Vorschau für diese Art von Datei</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 ist ein Programm oder Skript: Tukan startet es nicht. Speichern unter... legt eine Kopie ab, die Sie ansehen können.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>Der Desktop hat kein Programm, das %1 öffnet.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Kopie von %1 als %2 gespeichert</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>%1 aus dieser Zeile entfernen?
Die Datei bleibt im Ordner %2, und Rückgängig bringt sie zurück in die Zeile.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Beleg entfernen</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 aus der Zeile entfernt</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 ist wieder im Ordner</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Beleg anhängen</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Belege und Fotos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>&amp;Beleg anhängen...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>An&amp;hänge...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Wartungsheft von %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1: fehlt im Ordner %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1: nur mit Namen aufgeführt, diese Art von Datei wird nicht gedruckt</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, Seite %2: konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Fehler beim Drucken des Wartungshefts: </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>&amp;Wartungsheft drucken...</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Durchgeführte Wartung</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Start-[Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>End-[Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Diagramm des Vergleichs</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Kosten pro %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>Die ersten %1 von %2 Fahrzeugen in der Reihenfolge der Tabelle.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Beträge in anderen Währungen werden nicht umgerechnet.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Kein Fahrzeug hat im Zeitraum einen Wert für das Diagramm.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Fehler beim Vergleich: </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Es gibt noch kein Fahrzeug zum Vergleichen: fügen Sie eines mit Datei, Fahrzeug..., Hinzufügen... hinzu.</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan: Fahrzeuge vergleichen</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Die letzten 12 Monate</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Von einem Datum bis zu einem Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Nur die &amp;angehakten Fahrzeuge</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Verglichene Fahrzeuge</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>Dia&amp;gramm:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>Das erste Datum des Zeitraums ist kein Datum. Geben Sie das Datum als %1 ein.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>Das letzte Datum des Zeitraums ist kein Datum. Geben Sie das Datum als %1 ein.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>Der Zeitraum endet, bevor er beginnt: geben Sie zuerst das frühere Datum ein.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Fehler beim Vergleichen der Fahrzeuge: </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Sortiert nach %1, höchste zuerst</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Sortiert nach %1, niedrigste zuerst</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Fehler beim Exportieren des Vergleichs: </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Strecke (%1)</translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation>Energie (%1)</translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation>Verbrauch (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Zweite Energie</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Zweiter Verbrauch</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Zweiter Kraftstoff</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Anschaffung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Kosten/Monat</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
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
        <translation>Summen in %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>Strecke und Verbrauch stammen aus den Tankvorgängen des Zeitraums; die Kosten pro Monat zählen die Monate ab dem Startdatum eines Fahrzeugs, wenn es in den Zeitraum fällt.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>Die Fahrzeuge messen in verschiedenen Einheiten: die Spalten in %1, %2 und %3 rechnen die Werte jedes Fahrzeugs um, und die Summen stehen in ihnen.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n Fahrzeug fährt mit einer Energie, die nicht in %1 gemessen wird: Menge und Verbrauch werden nicht umgerechnet.</numerusform>
            <numerusform>%n Fahrzeuge fahren mit einer Energie, die nicht in %1 gemessen wird: Mengen und Verbrauch werden nicht umgerechnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>Die Fahrzeuge zahlen in %1: Beträge werden nie umgerechnet, daher hat jede Währung eine eigene Summenzeile.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 steht dort, wo ein Fahrzeug im Zeitraum keinen Eintrag hat (%n Fahrzeug hat keinen).</numerusform>
            <numerusform>%1 steht dort, wo ein Fahrzeug im Zeitraum keinen Eintrag hat (%n Fahrzeuge haben keinen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>Tabellen, die nicht vollständig gelesen werden konnten, zählen nur das Gelesene: %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Rangfolge nach %1 über %2: Beträge in verschiedenen Währungen werden nicht umgerechnet.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Rangfolge nach %1 in den gemeinsamen Einheiten (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Rangfolge nach Kosten pro %1 in den gemeinsamen Einheiten.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Fahrzeugvergleich %1 bis %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Streckeneinheit</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Energieeinheit</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Verbrauchseinheit</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Einheit der zweiten Energie</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Einheit des zweiten Verbrauchs</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Kosten pro Strecke</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Fahrzeugvergleich: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Gedruckt in %1 pt statt %2 pt, damit jeder Wert passt.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Fehler beim Drucken des Vergleichs: </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>Verglichen: %n Fahrzeug, %1</numerusform>
            <numerusform>Verglichen: %n Fahrzeuge, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>%n Fahrzeug nach %1 geschrieben</numerusform>
            <numerusform>%n Fahrzeuge nach %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Zeile %1, %2: „%3“ ist keine Zahl und wird als Text geschrieben</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Zeile %1, %2: zu groß für das Format der Spalte und so geschrieben, wie die Tabelle es zeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n Zeile außerhalb des Datumsbereichs weggelassen</numerusform>
            <numerusform>%n Zeilen außerhalb des Datumsbereichs weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>Das Kennzeichen des Fahrzeugs kann keine Datei benennen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1: %n Zeile</numerusform>
            <numerusform>%1: %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Fehler beim Exportieren von %1: </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1: %n Datei</numerusform>
            <numerusform>%1: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1: fehlt, nicht kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1: %n Erinnerung</numerusform>
            <numerusform>%1: %n Erinnerungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Unzulässiger Funktionsaufruf</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Geräte-E/A-Fehler</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Datenträger nicht bereit</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Pfad-/Dateizugriff</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>Datei zu groß für die Dateigrößengrenze dieser Sitzung</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Fehler Nr.%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>Die Datei &quot;TUKAN1XF.DAT&quot; liegt nicht im Arbeitsverzeichnis, daher gibt es kein Fahrzeug anzuzeigen.  Starten Sie Tukans Diagramme über den Menüeintrag &quot;Diagramme...&quot; in Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>Die Datei &quot;TUKAN1XF.DAT&quot; kann nicht gelesen werden, daher gibt es kein Fahrzeug anzuzeigen: %1 (Fehler #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Tanktabelle (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Wartungstabelle (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Versicherungstabelle (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Zulassungstabelle (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Anschaffungstabelle (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Tabelle der sonstigen Ausgaben (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Monatliche Kosten nach Kategorie</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Jahressummen nach Kategorie</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Meilen pro Gallone je Tankvorgang</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Preis pro Gallone</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Kosten pro Meile je Tankvorgang</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Kumulierte Kosten des Fahrzeugs</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 je Tankvorgang</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Preis pro imp. Gallone</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Preis pro Liter</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Kosten pro km je Tankvorgang</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dollar pro Gallone</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dollar pro Meile</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Kosten (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Tukan Diagramme: %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Erstes angezeigtes Datum</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>erstes Datum</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Letztes angezeigtes Datum</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>letztes Datum</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>Was das Diagramm auslässt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Tukan Diagramme</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Keine Daten (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2: %3   (alle Kategorien: %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Tankvorgänge</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Tage mit Kosten</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Bester %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Schlechtester %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht unter &quot;%1&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>%n Zeile mit Datum vor %1 oder nach %2 wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen mit Datum vor %1 oder nach %2 werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Nach Jahren: die Daten umfassen mehr als %1 Jahre, zu viele Monate für ein Diagramm.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>Das Datum in &quot;%1&quot; ist kein gültiges Datum (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 vom %2 bis %3: %4; alle Kategorien %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ladevorgänge</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>Die Tabelle der zweiten Energie (%1) kann nicht gelesen werden und wird ausgelassen: %2 (Fehler Nr.%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 je Ladevorgang</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Preis pro kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Preis pro kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Kosten pro Meile je Ladevorgang</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Kosten pro km je Ladevorgang</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n Ladevorgang ohne Kilometerstand hat keinen eigenen Punkt; der Durchschnitt zählt seine kWh bis zum letzten Punkt.</numerusform>
            <numerusform>%n Ladevorgänge ohne Kilometerstand haben keinen eigenen Punkt; der Durchschnitt zählt ihre kWh bis zum letzten Punkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1: %n Punkt von %2 bis %3, niedrigster %4, höchster %5.</numerusform>
            <numerusform>%1: %n Punkte von %2 bis %3, niedrigster %4, höchster %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>Tukans Hilfeanzeige tukanhelp ist nicht installiert.  Tukan hat sie dort gesucht, wohin ihr Paket sie installiert: %1.  Installieren Sie Tukans Paket erneut (sudo apt install ./tukan_*_amd64.deb) oder bauen Sie bei einem Build aus Tukans Quellen alles (scripts/build.sh), damit tukanhelp neben tukan liegt.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>Tukans Hilfeanzeige tukanhelp ist nicht installiert.  Tukan hat sie in seinem eigenen Ordner %1 gesucht und dort, wohin ihr Paket sie installiert: %2.  Installieren Sie Tukans Paket erneut (sudo apt install ./tukan_*_amd64.deb) oder bauen Sie bei einem Build aus Tukans Quellen alles (scripts/build.sh), damit tukanhelp neben tukan liegt.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Tukan Hilfe</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Inhalt des Handbuchs</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vorwärts &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> &amp;Suchen: </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Ergebnis der letzten Suche</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Tukan Hilfe&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; kann nicht geöffnet werden.  Sie gehört in denselben Ordner wie das Programm &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Frühere Versionen von %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Seit der Version geänderte Zeilen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Von %1 wurde noch keine frühere Version aufbewahrt. Jedes Speichern bewahrt die ersetzte Version in %2 auf.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Jedes Speichern von %1 hat die ersetzte Version in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Diese Version kann nicht mehr gelesen werden.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Fehler beim Wiederherstellen einer früheren Version: </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Fehler beim Anzeigen früherer Versionen: </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>Die Tabelle hat ungespeicherte Änderungen, die die frühere Version ersetzt.
Zuerst speichern?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Frühere Version wiederherstellen</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>Die frühere Version steht jetzt in der Tabelle. Daten speichern schreibt sie; die ersetzte Tabelle bleibt unter den früheren Versionen.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>F&amp;rühere Versionen...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>wie jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 seitdem</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 seitdem</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 seitdem</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Diese Version enthält dieselben Zeilen wie jetzt.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  jetzt %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>die Fahrzeugliste</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>die Liste so anzeigen, wie sie jetzt ist</translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 wurde gespeichert, aber die ersetzte Version konnte nicht im Verlaufsordner %2 aufbewahrt werden: %3 (Fehler Nr.%4).<byte value="xd"/>Die Datei selbst ist gespeichert; nur die ersetzte Version fehlt im Verlauf.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Diese Dateien wurden gespeichert, aber die ersetzten Versionen konnten nicht im Verlaufsordner %1 aufbewahrt werden: %2 (Fehler Nr.%3).<byte value="xd"/>%4<byte value="xd"/>Die Dateien selbst sind gespeichert; nur die ersetzten Versionen fehlen im Verlauf.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>neu, mit Warnung</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Fehler beim Speichern der Daten: </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Import von „%1“ (%2) in %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Hinzugefügte Zeilen:</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1: %2 (abgewiesen: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1: %2 (nicht geschrieben: die Tabelle konnte nicht gelesen oder gespeichert werden)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Erinnerungen: %1 (nicht geschrieben: die Erinnerungen konnten nicht gespeichert werden)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Erinnerungen: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Zeile %1: doppelt, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Zeile %1: nicht geschrieben, die Tabelle %2 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Nicht importierte Zeilen:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Mit Warnung importiert:</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>ein aus dieser Zeile berechneter Wert liegt über 900000000000000, dem größten Wert, den eine Tabelle hält</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>ein Tankvorgang mit %1, womit dieses Fahrzeug nicht fährt: als Kosten übernommen</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>ein anderes Fahrzeug (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>Datum „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>ein Tankvorgang eines anderen Tanks, dessen Energie die Datei nicht nennt: als Kosten übernommen</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>Die Datei enthält Tankvorgänge mit %1, womit dieses Fahrzeug nicht fährt: sie werden als Kosten übernommen. Wählen Sie mit Bearbeiten... in der Fahrzeugliste, womit das Fahrzeug fährt, und importieren Sie die Datei erneut, um sie als Tankvorgänge in einer eigenen Tabelle zu haben.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Beträge werden übernommen, wie sie sind: Währungen werden nicht umgerechnet.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>Fahrten werden nicht importiert</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>Abschnitt „%1“ wird nicht importiert</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>Einnahmen sind keine Ausgaben</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>Satzart „%1“ ist weder Tankvorgang noch Wartung</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>die erste Zeile ist keine Kopfzeile: zuerst muss eine Zeile stehen, die jede Spalte benennt (Date, Odometer, Gallons, Price ...)</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>sein zweiter Kraftstoff (%1 zu %2) wird nicht importiert: die Datei sagt nicht, welcher Kraftstoff es ist oder was er gekostet hat</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>Bereich „%1“ wird nicht importiert</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 „%2“ liegt über 900000000000000, dem größten Wert, den eine Tabelle hält</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>eine Wertschätzung, keine Ausgabe</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>ein Kilometerstand ohne Kosten</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>Satzart „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>ungültiger Tankvorgang</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>keine Kosten</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>keine Kosten und keine Beschreibung</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>eine neue Streckenkette: mehr als ein Jahr nach dem vorigen Tankvorgang (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>eine neue Streckenkette: %1 mit %2 wäre keine gefahrene Strecke</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>eine neue Streckenkette: %1 mit %2 ergäbe %3 %4</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>Kilometerstand %1 ist negativ</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>Tagesstrecke %1 ist negativ</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>Menge %1 ist negativ</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>derselbe Tankvorgang wie Zeile %1 der Datei</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>Kilometerstand %1 passt nicht zu den Tankvorgängen davor und danach (%2 und %3) und wird daher beiseitegelegt</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>Kilometerstand %1 passt nicht zu den Tankvorgängen danach (%2 und %3) und wird daher beiseitegelegt</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>Kosten ohne Menge sind kein Tankvorgang</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>keine Menge</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>Kilometerstand %1 liegt unter %2 des vorigen Tankvorgangs</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>erster Tankvorgang: die Strecke seit dem vorigen ist nicht bekannt</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>die Quelle beginnt hier eine neue Streckenkette</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>Kilometerstand aus der Tagesstrecke berechnet</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>weder Kilometerstand noch Tagesstrecke</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>Teilbetankung</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>fehlender Tankvorgang davor</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × Preis ergibt nicht centgenau den Betrag %2</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>ein Tankvorgang ohne Kosten</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>kein Preis</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>eine Erinnerung: %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>eine Erinnerung: %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>eine Erinnerung: %1, fällig bei %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>eine Erinnerung: %1, fällig bei %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>eine Erinnerung: %1, fällig am %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>eine Erinnerung: %1, fällig am %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>eine Erinnerung: %1, fällig am %2 oder bei %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>eine Erinnerung: %1, fällig am %2 oder bei %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>Erinnerungsdatum „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>eine Erinnerung ohne Datum, Kilometerstand oder Wiederholung</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>die Erinnerung „%1“ gibt es schon</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>schon in %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>die Datei der Tabelle %1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>die Tabelle %1 hätte %2 Zeilen, mehr als %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Strecken in %1 werden in %2 umgerechnet, die Einheit des Fahrzeugs.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Mengen in %1 werden in %2 umgerechnet, die Einheit des Fahrzeugs.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Importierte Belege anhängen</translation>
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
        <translation>Fuelly (App-Export)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (Wartungs-Export)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (Web-Export)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Andere CSV-Datei</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger Tankvorgänge</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger Wartungen</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger Steuern</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Tukan-Export</translation>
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
        <translation>Spritmonitor Tankvorgänge</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor Kosten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>Über Tukan</translation>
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
        <translation>Tukan-Fehler im Tastaturfilter: </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Fehler beim Füllen der Tabelle: </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Drücken Sie `Ja&apos;, um fortzufahren, oder `Nein&apos;, um Tukan zu beenden.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1: &quot;%2&quot; hat keine Zelle, in die es passt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1: &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Diese Zellen wurden nicht eingefügt und behalten ihren Inhalt:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Fehler beim Kopieren der Zellen: </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Fehler beim Leeren der Zellen: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Fehler beim Einfügen der Zellen: </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Fehler beim Vorbereiten der Sortierung: </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation>Tanken für %1</translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation>Wartung für %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Versicherungskosten für %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Zulassungskosten für %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Anschaffungskosten für  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Sonstige Ausgaben für %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Fehler beim Einrichten der Tanktabelle: </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Fehler beim Einrichten der Wartungstabelle: </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Fehler beim Einrichten der Versicherungstabelle: </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Fehler beim Einrichten der Zulassungstabelle: </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Fehler beim Einrichten der Anschaffungstabelle: </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Fehler beim Einrichten der Tabelle `Sonstige Ausgaben&apos;: </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 liegt vor dem Startdatum %3 von %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Geben Sie das Datum als %1 ein.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Fehler: Ungültiges Zahlenformat</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Fehler beim Prüfen des Eingabeformats: </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Fehler im internen Datenspeicher: </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Drücken Sie `Ja&apos;, um fortzufahren, oder `Nein&apos;, um Tukan zu beenden.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Fehler beim Laden des Formulars Fahrzeugwahl: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Fehler beim Hinzufügen des neuen Fahrzeugs: </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Fehler im Einstellungsformular: </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Fehler beim Speichern der Daten: </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Tanktabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Tanktabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Wartungstabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Wartungstabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Versicherungstabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Versicherungstabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Zulassungstabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Zulassungstabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Anschaffungstabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Anschaffungstabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Tabelle sonstiger Ausgaben von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Tabelle sonstiger Ausgaben von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Tabelle von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Tabelle von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Tukan-Fehler einer Schaltfläche: </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Fehler beim Löschen der Zeile: </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>Die markierte Zeile löschen?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Tanken</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Versich.</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Anschaffung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Fahrzeug wählen</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Fahrzeug...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>&amp;Daten speichern</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Tanken</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Wartung</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Versicherung</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>&amp;Zulassung</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>&amp;Anschaffung</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>&amp;Sonstige Ausgaben</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>Tabelle &amp;sortieren...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Diagramme...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>&amp;Tukan Hilfe</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Fehler beim Einrichten des Fensters: </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Tabellenfüller</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan: %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Tabelle wählen</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Fehler beim Setzen der Spaltenbreiten: </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Fehler beim Übernehmen der Spaltenbreiten: </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Fehler beim Ändern der Größe von Tukan: </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Fehler beim Anpassen der Spalten: </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Fehler beim Anpassen der Spaltenbreiten: </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Willkommen bei Tukan, dem Fahrtenbuch der Kosten Ihrer Fahrzeuge.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Erstes Fahrzeug hinzufügen</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>Ihre Kosten in einer anderen Fahrtenbuch-App geführt? Legen Sie zuerst das Fahrzeug an, dann holt Datei → Verlauf importieren... diesen Verlauf herein.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;Die ersten Schritte im Handbuch lesen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>&amp;Teilbetankung</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>&amp;Fehlende Tankung davor</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Fehler beim Markieren der Tankung: </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Setzen Sie den Cursor auf eine Tankung, um sie zu markieren.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>Zeile %1 ist als Teilbetankung markiert.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>Zeile %1 ist nicht mehr als Teilbetankung markiert.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>Zeile %1 ist markiert: eine Tankung davor fehlt.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>Zeile %1 ist nicht mehr als Folge einer fehlenden Tankung markiert.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>Teilbetankung</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>davor fehlend</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Eine Teilbetankung: kein eigener Verbrauch; ihr Kraftstoff zählt zur nächsten Volltankung.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>Eine Tankung davor wurde nicht eingetragen: diese Tankung zeigt keinen Verbrauch.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Kein Verbrauch: vor den Teilbetankungen vor dieser wurde eine Tankung nicht eingetragen.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Verbrauch seit der letzten Volltankung, mit dem Kraftstoff von %n Teilbetankung.</numerusform>
            <numerusform>Verbrauch seit der letzten Volltankung, mit dem Kraftstoff von %n Teilbetankungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 für %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Fehler beim Einrichten der Tabelle der zweiten Energie: </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 liegt unter %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>%n Zeile der Tabelle %3 von %1 um %2 gespeichert</numerusform>
            <numerusform>%n Zeilen der Tabelle %3 von %1 um %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>Fahrzeuge &amp;vergleichen...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Fehler beim Zugriff auf die Datei `%1&apos;: %2 (Fehler #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>Tukans Hilfedatei &quot;TUKAN1.HLP&quot; wurde nicht gefunden.  Bitte prüfen Sie, dass sie im selben Verzeichnis wie die anderen Tukan-Dateien liegt.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Die Hilfedatei lässt sich auf diesem Weg anscheinend nicht öffnen.  Bitte drücken Sie stattdessen F1.  (Fehler #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Fehler: Tukans Diagrammprogramm tukang1 ist nicht installiert.  Tukan hat es dort gesucht, wo sein Paket es installiert, %2.  Installieren Sie Tukans Paket erneut (sudo apt install ./tukan_*_amd64.deb) oder bauen Sie, bei einem Build aus Tukans Quellen, alles (scripts/build.sh), damit tukang1 neben tukan liegt.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Fehler: Tukans Diagrammprogramm tukang1 ist nicht installiert.  Tukan hat es in seinem eigenen Ordner, %1, und dort gesucht, wo sein Paket es installiert, %2.  Installieren Sie Tukans Paket erneut (sudo apt install ./tukan_*_amd64.deb) oder bauen Sie, bei einem Build aus Tukans Quellen, alles (scripts/build.sh), damit tukang1 neben tukan liegt.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 im Datenordner, %2, wurde nicht gestartet: Tukan startet nie ein Programm aus dem Datenordner, das ein Synchronisationsprogramm oder ein anderer Rechner dort abgelegt haben kann.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fehler</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Fehler beim Laden des Diagrammmoduls `TUKANG1.EXE&apos;: %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Wartungsdaten für: %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Versicherungskosten für: %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Zulassungskosten für: %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Anschaffungskosten für: %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>`Sonstige&apos; Ausgaben für: %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Druckerabbruch oder -fehler.  Druckauftrag wird abgebrochen...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Druckauftrag wird abgebrochen.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>Die gewählte Schrift %1 ist für den gewählten Drucker ungültig.  Es wird versucht, die Schrift `Roman&apos; zu verwenden...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Tukan Druckfehler</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>Die Schrift `Roman&apos; ist für den gewählten Drucker ungültig.  Die Standardschrift des Druckers wird verwendet.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>[Gasoline]-Daten für: %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Fehler beim Drucken: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 sollte die ungespeicherten Änderungen eines früheren Tukan enthalten, lässt sich aber nicht als solche lesen. Die Datei bleibt, wie sie ist, im Datenordner.</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>Die ungespeicherten Änderungen an %1 sind wieder in der Tabelle; Daten speichern bewahrt sie.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Fehler beim Wiederherstellen ungespeicherter Änderungen: </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message numerus="yes">
        <source>%1 mile</source>
        <comment>%1 miles</comment>
        <translation>
            <numerusform>%1 Meile</numerusform>
            <numerusform>%1 Meilen</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>noch kein Kilometerstand</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>erledigt %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>nicht geplant</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>jetzt fällig</translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation>überfällig um %1 / %2</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>überfällig um %1</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>heute fällig</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>fällig, noch %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>fällig, noch %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>noch %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>alle %1 oder %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>alle %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>Erinnerungszeile schließen</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Anzeigen</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Tukan Erinnerung</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>Was ist fällig:</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Was ist fällig</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>Ihre Tabelle:</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>Ihre Tabelle</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Fällig am:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>oder beim Stand:</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Fälliger Kilometerstand</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Wiederholt alle (Monate):</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Wiederholen alle Monate</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>oder (%1):</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Wiederholen alle %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Fester Plan: die nächste Fälligkeit zählt ab der letzten Fälligkeit, nicht ab der Erledigung</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>Bald fällig innerhalb (Tage):</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>Bald fällig innerhalb Tagen</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>Bald fällig innerhalb %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Geben Sie ein, was fällig ist, z. B.: Ölwechsel</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Geben Sie das Fälligkeitsdatum als %1 ein, z. B. %2, oder lassen Sie es leer.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Geben Sie den fälligen Stand als Zahl in %1 ein, z. B. 25000, oder lassen Sie ihn leer.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Geben Sie den Abstand in Monaten als ganze Zahl von 0 bis 1200 ein, z. B. 6, oder lassen Sie ihn leer.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Geben Sie den Abstand in %1 als Zahl ein, z. B. 5000, oder lassen Sie ihn leer.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Geben Sie die Tage des Bald-fällig-Fensters als ganze Zahl von 0 bis 3660 ein, z. B. 30, oder lassen Sie das Feld leer für die %1 der Einstellungen.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Geben Sie die %1 des Bald-fällig-Fensters als Zahl ein, z. B. 500, oder lassen Sie das Feld leer für die %2 der Einstellungen.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Geben Sie ein Fälligkeitsdatum, einen fälligen Stand oder die Wiederholung an, damit die Erinnerung weiß, wann sie fällig ist.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Geben Sie die Tage des Bald-fällig-Fensters als ganze Zahl von 0 bis 3660 ein, z. B. 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Geben Sie die Meilen des Bald-fällig-Fensters als Zahl ein, z. B. 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Fehler beim Speichern der Erinnerungsvorgaben: </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 konnte nicht vollständig gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (und %n weitere)</numerusform>
            <numerusform>%1 %2 (und %n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(Erinnerungen beschädigt)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 in Datensatz %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 konnte nicht vollständig gelesen werden (%2): die Erinnerungen vor dem Fehler werden angezeigt, und eine Änderung bewahrt die alte Datei als Sicherung auf.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Fehler beim Speichern der Erinnerungen: </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 war nicht vollständig geladen, daher wurde der alte Inhalt als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Fehler beim Entfernen der Erinnerungen des Fahrzeugs: </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Fehler im Erinnerungsformular: </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Aktueller Stand: %1, am %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Tukan Erinnerungen</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Aktueller Stand:</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Aktueller Stand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Erledigt...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Fehler beim Vorbereiten der Zeile der Erinnerung: </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>Die Tabelle hat keine freie Zeile für `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Fehler beim Erledigen einer Erinnerung: </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>Die Erinnerung `%1&apos; als erledigt am %2 bei %3 %4 markieren?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>Die Erinnerung `%1&apos; als erledigt am %2 markieren?</translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>Fällig bei [Mileage]</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>Die Erinnerung „%1“ entfernen?</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Schrift ändern...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Aktuelle Schrift:</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Aktuelle Schriftgröße:</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Tukan Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Fehler beim Laden des Formulars Erweiterte Einstellungen: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Diese Einstellungen heißen &quot;Erweitert&quot;, weil unbedachte Einstellungen Tukan Probleme bereiten können.  Drücken Sie &quot;F1&quot; für Hilfe und Informationen.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Druckerschrift</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Aktuelle Druckerschrift</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Aktuelle Größe der Druckerschrift</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Bildschirmschrift der Tabelle</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Aktuelle Tabellenschrift</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Aktuelle Größe der Tabellenschrift</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Höchstzahl der Zeilen in Tabellen</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Aktuelle Zeilenzahl:</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Aktuelle Zeilenzahl</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Neue Zeilenzahl:</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Neue Zeilenzahl</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Fehler beim Filtern der neuen Zeilenzahl: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>&quot;Werkseinstellungen&quot; wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Fehler beim Setzen der Tabellenschrift: </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Fehler beim Setzen der Druckerschrift: </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Geben Sie die Zeilenzahl in Ziffern ein, z. B. 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>Die kleinste Zeilenzahl ist 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>Die größte Zeilenzahl ist 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Fehler beim Setzen der neuen Zeilenzahl: </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Fehler beim Speichern der erweiterten Einstellungen: </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Fehler beim Laden der Einstellungsdaten: </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Fehler beim Laden der erweiterten Einstellungen: </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Fehler beim Laden der Spaltenbreiten: </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  Es werden die Standardeinstellungen verwendet.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Tukan Einstellungen</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Fehler beim Laden des Einstellungsformulars: </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Standardfahrzeug</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Letztes &quot;Daten speichern&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Standardtabelle</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Anschaffung</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>&quot;Sonstige&quot; Ausgaben</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>Bald fällig innerhalb</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Erinnerungen bald fällig innerhalb Tagen</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>Tagen oder</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Erweiterte Einstellungen...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Fehler beim Laden der Vorgaben: </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Fehler beim Setzen der Farbe: </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Fehler beim Speichern der Spaltenbreiten: </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Fehler beim Speichern der Einstellungen: </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Erinnerungen bald fällig innerhalb %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan spricht ab dem nächsten Start %1; die Diagramme und die Hilfe, die Sie ab jetzt öffnen, sprechen es schon.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan spricht ab dem nächsten Start die Sprache des Desktops, %1; die Diagramme und die Hilfe, die Sie ab jetzt öffnen, sprechen sie schon.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>Das zuletzt verwendete</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>Tukan zeigt sie ab dem nächsten Start, die Diagramme und die Hilfe sofort.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>Die Sperrdatei %1 wurde aus diesem Datenordner gelöscht, während Tukan ihn benutzte (vielleicht durch ein Synchronisationsprogramm). Tukan hat sie wiederhergestellt, damit ein hier gestartetes Tukan den Ordner als belegt erkennt.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Dieser Datenordner ist schreibgeschützt: Tukan darf dort nicht schreiben (%1):
%2

Schreibgeschützt öffnen (nichts kann gespeichert werden) oder beenden?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Ein anderes Tukan (%1) benutzt diesen Datenordner:
%2

Seine Sperre wurde vor %3 auf einem anderen Rechner geschrieben, daher kann dieser nicht erkennen, ob jenes Tukan noch läuft. Den Ordner schreibgeschützt öffnen (nichts kann gespeichert werden), übernehmen oder beenden?

Übernehmen Sie nur, wenn jenes Tukan beendet ist: zwei Tukans, die in einen Ordner speichern, ersetzen gegenseitig ihre Änderungen. Eine Sperre, die einen Tag nicht geschrieben wurde, wird ohne Nachfrage übernommen.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Ein anderes Tukan benutzt diesen Datenordner:
%1

Schreibgeschützt öffnen (nichts kann gespeichert werden) oder beenden?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Ein anderes Tukan (%1) benutzt diesen Datenordner:
%2

Schreibgeschützt öffnen (nichts kann gespeichert werden) oder beenden?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Ein anderes Tukan (%1) hat diesen Datenordner übernommen</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, daher wurde nichts gespeichert.
Um hier zu speichern, beenden Sie dieses Tukan, beenden Sie das andere und starten Sie Tukan erneut.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>nichts Neues</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 konnte nicht in %2 zusammengeführt werden: %3 (Fehler # %4). Die Datei bleibt daneben, und der nächste Start versucht es erneut.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 bleibt, wie es ist; seine Kopie %2 wird im Verlauf aufbewahrt.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 in %2 zusammengeführt (%3); die Kopie wird im Verlauf aufbewahrt.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Ihre ungespeicherten Änderungen werden beim Speichern damit zusammengeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>%1 (%2) wurde von einem anderen Programm geändert, nachdem Tukan die Datei gelesen hat, und %n Zeile wurde dort und hier geändert.

Beide behalten: die Änderungen beider speichern, mit beiden Fassungen dieser Zeile.
Auswählen...: diese Zeile nebeneinander zeigen, zum Auswählen.
Neu laden: %3.
Abbrechen: jetzt nichts speichern.</numerusform>
            <numerusform>%1 (%2) wurde von einem anderen Programm geändert, nachdem Tukan die Datei gelesen hat, und %n Zeilen wurden dort und hier geändert.

Beide behalten: die Änderungen beider speichern, mit beiden Fassungen dieser Zeilen.
Auswählen...: diese Zeilen nebeneinander zeigen, zum Auswählen.
Neu laden: %3.
Abbrechen: jetzt nichts speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Tukan die Datei gelesen hat. Wählen Sie, was von jeder dort und hier geänderten Zeile bleiben soll:</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Hier (noch nicht gespeichert)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Vom anderen Programm gespeichert</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>zusammengeführt mit den Änderungen, die ein anderes Programm inzwischen gespeichert hat (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Auf beiden Seiten geänderte Zeilen: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>Die andere behalten</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>Was von Zeile %1 bleiben soll</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>weniger als einer Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <comment>%n minutes</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <comment>%n hours</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) wurde von einem anderen Programm geändert, nachdem Tukan es gelesen hatte.<byte value="xd"/><byte value="xd"/>Beide behalten: Ihre Änderungen zusammen mit dem speichern, was das andere Programm gespeichert hat; seine Version bleibt im Verlauf (Frühere Versionen...).<byte value="xd"/>Neu laden: %3.<byte value="xd"/>Abbrechen: jetzt nichts speichern.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Fehler beim Start von Tukan: </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Fehler beim Laden der Standardeinstellungen: </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Fehler beim Start des Statistikformulars: </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Fehler beim Neuberechnen der Statistik: </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Fehler beim Umschalten der Statistiktabellen: </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Fehler beim Ausblenden einer Summenzeile: </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Fehler beim Ausblenden einer Zeile: </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Fehler im Statistikformular: </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>Anzahl Einträge</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Ø </translation>
    </message>
    <message>
        <source> High </source>
        <translation> Hoch </translation>
    </message>
    <message>
        <source> Low </source>
        <translation> Tief </translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Druckerabbruch oder -fehler.  Druckauftrag wird abgebrochen...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Sonstige Ausgaben:</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Statistik für: %1, Kennzeichen %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Gedruckt in %1 pt statt %2 pt, damit jeder Wert passt.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Startdatum: </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Enddatum: </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Monate gesamt: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Jahresverlauf</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>&quot;Tank&quot;-Werte:</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Fehler beim Drucken der Statistik: </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Fehler beim Vorbereiten des Drucks: </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>Die gewählte Druckerschrift %1 ist für diesen Drucker ungültig.  Es wird versucht, `Roman&apos; zu verwenden...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>Die Schrift `Roman&apos; ist für diesen Drucker ungültig.  Die Standardschrift des Druckers wird verwendet.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Nicht in den Summen</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>letztes Jahr - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Tukan Statistik</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (die schlechteste)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (die beste)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Statistik wird berechnet...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Prozent erledigt</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Fehler im Tastenfilter des Enddatums: </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Monate gesamt:</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Gesamtübersicht</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>%1 in den Summen der Übersicht zählen</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Jahr der Spalte %1 im Jahresverlauf</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>%1 in den Summen des Jahresverlaufs zählen</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>Anzahl Einträge gesamt:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Ø/ Jahr</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Ø/Monat:</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Ø/Woche:</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation>Jahresverlauf %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Fehler beim Berechnen der Statistik für Versicherung:</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Fehler beim Berechnen der Statistik für Zulassungskosten:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Fehler beim Berechnen der Statistik für Anschaffungskosten:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Fehler beim Berechnen der Statistik für sonstige Ausgaben:</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Tukan-Fehler beim Berechnen von Daten und Meilenständen: </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>Ein Startdatum muss eingegeben werden</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>Ein Enddatum muss eingegeben werden</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>Ein Kilometerstand am Anfang muss eingegeben werden</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>Ein Kilometerstand am Ende muss eingegeben werden</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>Der Kilometerstand am Anfang hat kein gültiges Format</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>Das Startdatum hat kein gültiges Format. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>Der Kilometerstand am Ende hat kein gültiges Format</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>Das Enddatum hat kein gültiges Format. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>Das Enddatum muss nach dem Startdatum liegen</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>Der Kilometerstand am Ende muss über dem am Anfang liegen</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Fehler beim Prüfen der Bereichsgrenzen: </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Fehler beim Bestimmen des Kilometerstands am Ende: </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Fehler beim Berechnen der Tankstatistik: </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Fehler beim Berechnen der Wartungsstatistik: </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Fehler beim Aufstellen der Übersichtstabelle: </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Fehler beim Berechnen des Jahresverlaufs: </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Wartung:</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Versicherung:</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Zulassung:</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Anschaffung:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Anteil an den Energiekosten: %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Anteil von %1 an den Energiekosten in Prozent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1: Anzahl Einträge gesamt</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Fehler beim Berechnen der Statistik der zweiten Energie: </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Summe [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Ø [$]/Jahr</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Ø [$]/Mon.</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Ø [$]/Woche</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Ø [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>[Gallons] gesamt:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Ø [Gallons]/Jahr</translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation>[Mileage] am Anfang: </translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation>[Mileage] am Ende: </translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation>[Miles] gesamt: </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>Verbrauchte [Gallons] [Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Ø [Gallons]/Jahr:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Ø [Gallons]/Mon.:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Ø [Gallons]/Woche:</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon]:</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Kosten/[Mile]:</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Kosten/[Gallon]:</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG]: der niedrigere Wert ist der bessere, daher ist Hoch die schlechteste Tankung und Tief die beste.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Zeilen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Einbeziehen</translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation>[Gasoline]</translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation>[Mileage] am Anfang:</translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation>[Mileage] am Ende:</translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation>[Miles] gesamt:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Ø [Miles] pro Jahr:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Ø [Miles] pro Monat:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Ø [Miles] pro Woche:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>Beide Energien: Kosten pro [Mile]:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>Beide Energien: Kosten pro [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline]: Anzahl Einträge gesamt</translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation>Verbrauchte [Gallons]</translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation>Verbrauchte [Gallons]: %1</translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation>[Miles Per Gallon]:</translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation>Kosten pro [Mile]:</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Kosten pro [Gallon]:</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>Anschaffung</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>sonstige Ausgabe</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>vor dem Anfang</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>nach der letzten Tankung</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>nach dem Enddatum</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n Zeile (%1) %2 liegt außerhalb des Bereichs</numerusform>
            <numerusform>%n Zeilen (%1) %2 liegen außerhalb des Bereichs</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Ø [$]/Jahr</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Ø [$]/Mon.</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Ø [$]/Woche</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Ø [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>Beide Energien: %1 %2; %3 %4 %, %5 %6 % der Energiekosten.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Fehler beim Speichern der Daten der letzten Sitzung: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Fehler beim Laden der Daten der letzten Sitzung: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Fehler beim Laden des Fahrzeugs der letzten Sitzung</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Fehler beim Laden der Daten: </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 enthält mehr als %2 Zeilen: nur die ersten %2 werden angezeigt, und beim Speichern wird die ganze Datei als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Fehler beim Speichern der Daten: </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>die angezeigte Tabelle</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 war nicht vollständig geladen, daher wurde der alte Inhalt als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Tukan Vorsicht</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>Die Daten wurden geändert, aber nicht gespeichert.
Änderungen vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>Zulassung</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Anschaffung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Zweite Energie</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Fehler beim Prüfen der Füllerdaten: </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>&quot;Gesamtkosten&quot; wurden nicht eingegeben</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>Die Gesamtkosten haben kein gültiges Format</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>&quot;Startdatum&quot; wurde nicht eingegeben</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>Das Startdatum ist ungültig. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Fehler: Das Startdatum liegt vor dem Startdatum des Fahrzeugs</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>&quot;Anzahl Monate&quot; wurde nicht eingegeben</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>Die Anzahl der Monate hat kein gültiges Format</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>Die Ausgabe auf %1 Monate verteilen?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>Die Anzahl der Monate muss größer als eins sein</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Fehler:  Die für diese Daten nötigen Zeilen übersteigen die freien Zeilen der Tabelle.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Fehler beim Erzeugen der Füllerdaten: </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Daten nicht in die Tabelle eingetragen</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Daten nicht eingetragen</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Fehler im Tabellenfüller: </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  Die ursprünglichen Daten werden neu geladen...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Kilometerstand am Anfang</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Kilometerstand am Ende</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Kosten pro Gallone</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Kosten pro Meile</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Durchgeführte Wartung</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Wartungstabelle sortieren nach:</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Versicherungstabelle sortieren nach:</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Zulassungstabelle sortieren nach:</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Anschaffungstabelle sortieren nach:</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Tabelle `Sonstige Ausgaben&apos; sortieren nach:</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Sortiert nach %1, absteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Sortiert nach %1, aufsteigend</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Fehler beim Vorbereiten der Sortierung: </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Hinweis:  Mindestens ein Datum hat ein ungültiges Format</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Hinweis:  Mindestens eine Zahl hat ein ungültiges Format</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tabelle nicht sortiert</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Fehler beim Sortieren: </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  Die vorherigen Daten werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Fehler beim Vorbereiten des Sortierens: </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tabelle nicht sortiert.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>Die Daten wurden geändert und nicht gespeichert (und gehen sonst verloren).  Zuerst die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Tukan Tabellensortierer</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Fehler beim Einrichten des Sortierformulars: </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Sortierart</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Fehler im Tabellensortierer: </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Tukan Tabellenfüller</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Beschreibung der Ausgabe:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Anzahl Monate:</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Monatliche Ausgabe:</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Monatliche Ausgabe</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Daten prüfen</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Daten in die Tabelle eintragen</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Tabellenfüller</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Fehler beim Filtern der Eingabe: %1 (Fehler #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>[Gasoline]-Tabelle sortieren nach:</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan:  Als CSV exportieren</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>Alle sechs Tabellen und die Erinnerungen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Nur Zeilen mit Datum ab</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>Dateien für Tabellenkalkulationen als UTF-8 kennzeichnen (Byte-Order-Mark)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>Die angehängten Belege in einen Ordner daneben kopieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Fehler beim Exportieren der Tabellen: </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan:  Verlauf importieren</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Kodierung der Datei</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Feldtrenner der Datei</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punkt (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Komma (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Datumsreihenfolge</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Streckeneinheit der Datei</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Volumeneinheit der Datei</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Fahrzeug in der Datei</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation>Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Datumsreihenfolge:</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Strecken in:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumen in:</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Fahrzeug in der Datei:</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>Kategorien kommen in</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Spalte der Datei</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Was der Import tun würde</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>Was der Import in die Einheiten des Fahrzeugs umrechnet</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(wählen: die Daten passen zu beiden)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Monat zuerst (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Tag zuerst (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tabelle für %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Fehler beim Lesen der Datei: </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Zeilen der Quelle (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 neue Zeilen (%2 mit Warnung), %3 schon in den Tabellen, %4 übersprungen.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Wählen Sie die Datumsreihenfolge: die Daten der Datei passen zu beiden.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> Die Datei nennt ihre Einheiten nicht: prüfen Sie sie.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Fehler beim Importieren des Verlaufs: </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan:  Importbericht</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Bericht des Imports</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Fehler beim Speichern des Berichts: </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Wird zu</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Verlauf importieren</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Fehler beim Importieren des Verlaufs aus `%1&apos;: </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 ist keine Datei, die importiert werden kann: nur normale Dateien können das.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>Die Datei ist zu groß für den Export eines Fahrtenbuchs.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>Verlauf &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Fehler beim Setzen der Energie des Fahrzeugs: </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>Die Datei enthält Tankungen mit %1, womit %2 nicht fährt. Als &quot;%3&quot; einstellen, damit sie eine eigene Tabelle bekommen?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Einfache Zahlen, wie jedes Programm sie wieder liest: %1 und %2, Kommas zwischen den Feldern</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Wie dieses Fahrzeug Zahlen schreibt, für eine Tabellenkalkulation: %1 und %2, Semikolons zwischen den Feldern</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Wie dieses Fahrzeug Zahlen schreibt, für eine Tabellenkalkulation: %1 und %2, Kommas zwischen den Feldern</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>Die offene Tabelle: %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>Die offene Tabelle</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Zahlen und Daten</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Diese Dateien gibt es schon:%1<byte value="xd"/>Ersetzen?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>Nicht jede Tabelle wurde exportiert:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Exportiert nach %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Spalte für %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) abgewiesen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Abgewiesen: %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>Die Daten der Datei passen zu beiden Reihenfolgen: sie werden als %1 gelesen, in der Reihenfolge des Fahrzeugs, in der Tukan sie geschrieben hat.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>Fahrtenbuch-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Tagesstrecke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preis pro Einheit</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Teilbetankung</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Vollgetankt</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Fehlender Tankvorgang</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>Die Datei nennt %n angehängte Datei für Zeilen, die schon in den Tabellen stehen: Importieren hängt sie an.</numerusform>
            <numerusform>Die Datei nennt %n angehängte Dateien für Zeilen, die schon in den Tabellen stehen: Importieren hängt sie an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n in der Datei genannte angehängte Datei hängt jetzt an ihrer Zeile.</numerusform>
            <numerusform>%n in der Datei genannte angehängte Dateien hängen jetzt an ihren Zeilen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>imp. Gal.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>imp. Gallonen</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>imp. Gallone</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Meilen pro Gallone</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Meilen/Gallone</translation>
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
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallone</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>Monat/Tag/Jahr, zum Beispiel 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>Tag/Monat/Jahr, zum Beispiel 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>Jahr-Monat-Tag, zum Beispiel 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>US-Gallonen</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Imperiale Gallonen</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (US)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (imperial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Der Februar %1 hat %2 Tage.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 hat %2 Tage.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>imperiale Gallonen</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>Das Währungssymbol darf höchstens 3 Zeichen haben.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>Das Währungssymbol darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>Das Währungssymbol darf keine Ziffer, kein doppeltes Anführungszeichen und kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Fehler beim Laden der Einheiten des Fahrzeugs %1: </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>Die Einheitendatei %1 ist beschädigt: das Fahrzeug wird in Meilen, US-Gallonen und Dollar gezeigt, bis seine Einheiten mit Bearbeiten... in der Fahrzeugliste neu gewählt sind.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Fehler beim Speichern der Einheiten des Fahrzeugs %1: </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Ein Ladevorgang erscheint als: %1,  %2,  %3 zu %4,  Verbrauch in %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Ein Tankvorgang mit %6 erscheint als: %1,  %2,  %3 zu %4,  Verbrauch in %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Ein Tankvorgang erscheint als: %1,  %2,  %3 zu %4,  Verbrauch in %5</translation>
    </message>
    <message>
        <source>%1;  %2</source>
        <translation>%1;  %2</translation>
    </message>
</context>
<context>
    <name>Vehicles</name>
    <message>
        <source>Tukan Vehicle Selection</source>
        <translation>Tukan Fahrzeugwahl</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Fehler beim Laden oder Einrichten des Formulars Fahrzeugwahl: </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Start-Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>Die Fahrzeugliste konnte nicht vollständig gelesen werden, daher können keine Fahrzeuge hinzugefügt, bearbeitet oder entfernt werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Frühere Versionen...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Dieser Datenordner ist schreibgeschützt geöffnet (ein anderes Tukan belegt ihn), daher können hier keine Fahrzeuge hinzugefügt, bearbeitet oder entfernt werden.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Fehler beim Auswählen des Fahrzeugs: </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Fehler beim Entfernen des Fahrzeugs aus der Liste: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Fehler beim Hinzufügen des neuen Fahrzeugs: </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Fehler beim Ändern des Fahrzeugs: </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan:  Fahrzeug bearbeiten</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan:  Neues Fahrzeug</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Fahrzeugname:</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Kennzeichen des Fahrzeugs:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Kilometerstand am Anfang:</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>Das Kennzeichen benennt die Datendateien dieses Fahrzeugs, daher bleibt es, wie es ist.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>Schon eingegebene Werte werden nicht umgerechnet: eine neue Strecken- oder Volumeneinheit liest sie in der neuen Einheit.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Aus den Einstellungen Ihres Systems geschätzt: prüfen Sie sie, bevor Sie das Fahrzeug eintragen. Startdatum und Kilometerstand werden in dieser Form eingegeben.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Fehler beim Filtern der Eingabe des Fahrzeugnamens: </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Fehler beim Filtern der Eingabe des Kennzeichens: </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Fehler beim Filtern der Eingabe des Startdatums: </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Fehler beim Filtern der Eingabe des Anfangsstands: </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Neues Fahrzeug eintragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Fehler beim Eintragen des neuen Fahrzeugs: </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Alle Angaben sind nötig, um ein neues Fahrzeug einzutragen</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>Das Datum hat kein gültiges Format. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>Der Anfangsstand hat kein gültiges Format</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>Der Anfangsstand muss zwischen 0 und 1,000,000 Meilen liegen</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>Der Anfangsstand muss zwischen 0 und %1 Meilen liegen</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>Der Anfangsstand muss zwischen 0 und %1 km liegen</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>Das Datum hat kein gültiges Format: geben Sie es als %1 ein.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Fehler beim Prüfen auf ein doppeltes Kennzeichen: </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>die Fahrzeugliste</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Fehler: Ein Fahrzeug mit diesem Kennzeichen steht schon in der Liste</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Energie, Einheiten, Geld und Zahlenformat</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Fährt mit:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Kraftstoffvolumen:</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Kraftstoffverbrauch:</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Währungssymbol:</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>Das Währungssymbol steht:</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>vor dem Betrag</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>nach dem Betrag</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>Zahlen werden geschrieben:</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>Daten werden geschrieben:</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Beispiel einer Tankung in diesen Einheiten</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Verbrauch von %1:</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Interner Fehler in den Daten der Fahrzeugliste: </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Fehler beim Laden der Fahrzeugliste: </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fehler</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT enthält mehr als 500 Fahrzeuge, die meisten, die eine Liste fassen kann, daher werden nur die ersten 500 angezeigt und die Liste kann nicht geändert werden. Um die anderen zu behalten, verschieben Sie sie in einen zweiten Datenordner: kopieren Sie TUKAN1VS.DAT und ihre Datendateien dorthin, löschen Sie die überzähligen Fahrzeugzeilen in jeder Kopie von TUKAN1VS.DAT mit einem Texteditor und starten Sie Tukan in diesem Ordner.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Nächste Erinnerung</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>Das markierte Fahrzeug löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Seine %n angehängte Datei bleibt im Ordner %1.</numerusform>
            <numerusform>Seine %n angehängten Dateien bleiben im Ordner %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Warnung</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>die Liste so anzeigen, wie sie jetzt ist, um das Fahrzeug neu zu wählen</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Hinweis:  Um die Dateien des Fahrzeugs vollständig von der Festplatte zu entfernen, müssen auch die Datendateien gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>%1 (die Fahrzeugliste) wurde von einem anderen Programm geändert, nachdem Tukan sie gelesen hat. Beides bleibt erhalten: diese Änderung und die des anderen Programms%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Kennzeichen, wie es gespeichert wird</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Gespeichert als %1: ein Kennzeichen besteht aus seinen Buchstaben und Ziffern, in Großbuchstaben.</translation>
    </message>
</context>
</TS>
