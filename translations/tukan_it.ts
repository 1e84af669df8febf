<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown from the next start of Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.$/Yr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.$/Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.$/Wk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.$/Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> High </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Low </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Gallons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Gallons/Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Mileage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Mileage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Miles: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons of Gasoline Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Gallons/Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Gallons/Mo.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Gallons/Wk.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/Gallon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/Mile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/Gallon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPG: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Miles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Miles Per Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Miles Per Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Miles Per Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline: Total # of Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons Used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles Per Gallon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per Mile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per Gallon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. $/Yr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. $/Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. $/Wk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. $/Mi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.P.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
