<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>ChanceView</name>
    <message>
        <source>Count the &amp;bonus number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stands out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap (draws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw gap chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of so long a gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers so long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p is the exact two-sided chance of a count so far from the expected: the doubled smaller tail, capped at 1. The fair range holds a number&apos;s count in 95 of 100 fair histories, so with every number tested a few fall outside it by chance alone; the adjusted p allows for that, and so does the chance of so long a gap (the raw gap chance is the number&apos;s alone). The verdict holds each of its three tests (the counts, their spread, the gaps) at a third of 5%, so that a fair draw sets off no more than 5 false alarms in 100. A fair draw has no memory: a number long absent is no more likely to come up in the next draw, nor one drawn often less likely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Every draw - %n Draws</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 - %n Draws</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All the counts together, against a fair draw: %1 on %2 degrees of freedom, p = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, long absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, never drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountsChart</name>
    <message>
        <source>How often each number was drawn, and a fair draw&apos;s range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn, stands out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyAnalyzerScreen</name>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn %2 in the %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuWindow</name>
    <message>
        <source>%1, the title picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OddsView</name>
    <message>
        <source>&amp;Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Era:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds, one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds, one play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance, one play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every line has exactly these odds, whatever numbers it holds: no choice of numbers, past draws or system makes a line more likely to win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1: %2 of 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line is %1 numbers of 1 to %2: there are %3 different lines, one of them drawn. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A play is one line. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any prize: %1 a line, %2 a play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A play is %1 different lines. Any prize: %2 a line. Prizes per play, on average: %3. Chance that a play wins a prize: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per play, on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>either way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverdueChartScreen</name>
    <message>
        <source>%1: rating %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>&amp;Is it chance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane - Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomNumbersScreen</name>
    <message>
        <source>Random number %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TicketEditDialog</name>
    <message>
        <source>Add a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change a ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example 3 9 17 25 33 41 47</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: it plays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From (YYYY-MM-DD):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To (YYYY-MM-DD):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or click the numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another ticket is named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TicketTableModel</name>
    <message>
        <source>plays on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 7%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TicketsWindow</name>
    <message>
        <source>My tickets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record of the selected ticket (stand-in draws never count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wins per category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draws it won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tickets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved tickets cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ticket is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No draw of the history lies in the span of &apos;%1&apos; yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  draw %2  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match: %1 of 7%2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best match: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tickets cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket was not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the ticket %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket was not removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; checked against %n draw(s), %2 to %3;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n stand-in(s) left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WheelsWindow</name>
    <message>
        <source>Wheels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;numbers (%1 to %2 of them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guarantee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;matches if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawn numbers are among yours; &amp;seconds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a &amp;ticket...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n number(s) picked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Pick %1 to %2 numbers on the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wheel: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Searching: %n line(s) so far, the bound is %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: the smallest wheel found until then, proven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: every line proven against the guarantee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines; no wheel has fewer than %2 (%3). %4 of the %5 ways the drawn numbers can fall among yours meet a line in more than %6. %7 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schönheim&apos;s bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a counting bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ticket&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wheel was not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in My tickets as &apos;%1&apos;; it is checked after every draw.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane</name>
    <message>
        <source>Tested Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn in %2 of the %3 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the line ends at %2 on the scale and runs between %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::ConjunctionAnalyzerScreen</name>
    <message>
        <source>Number: %1, drawn once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number: %1, drawn %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn with %2 in 1 draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn with %2 in %3 draws</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::DateSelectionScreen</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::DrawEntryScreen</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: picked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::FrequencyChartScreen</name>
    <message>
        <source>%1: drawn once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drawn %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in play: %2 Draws</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::PatternsScreen</name>
    <message>
        <source>Indicated Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: marked in none of the %2 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: marked in %2 of the %3 draws, the newest in the latest draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: marked in %2 of the %3 draws, the newest %4 draws back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, indicated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane::SkippingHabitScreen</name>
    <message>
        <source>Tested Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skips of 99 draws or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skips of 1 draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skips of %1 draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
