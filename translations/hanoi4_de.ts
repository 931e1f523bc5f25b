<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Step: </source>
        <extracomment>Starts the board&apos;s first line; the step count follows directly, after a space of its own. Keep the space at the end.</extracomment>
        <translation>Zug: </translation>
    </message>
    <message>
        <source>That is all.</source>
        <extracomment>The line below the board at the end of a run: the tower has arrived.</extracomment>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, are accepted too.</source>
        <extracomment>The help&apos;s last line; the options are the toolkit&apos;s and keep their English names.</extracomment>
        <translation>Auch die Optionen von Qt selbst, etwa -platform NAME, werden angenommen.</translation>
    </message>
    <message>
        <source>Shows the Tower of Hanoi with four pegs in a window: a tower of discs
moves from peg 1 to peg 4, one disc at a time, and the whole position is
printed as a grid of numbers after every move.</source>
        <extracomment>The help&apos;s description of the program; keep its lines within 80 columns.</extracomment>
        <translation>Zeigt die Türme von Hanoi mit vier Stäben in einem Fenster: Ein Turm aus
Scheiben wandert von Stab 1 auf Stab 4, eine Scheibe nach der anderen,
und nach jedem Zug wird die ganze Stellung als Zahlengitter ausgegeben.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given that the program does not take.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is one of Qt&apos;s own options, given without the value it needs.</extracomment>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>The window cannot open: no display can be reached. Is DISPLAY or WAYLAND_DISPLAY set?</source>
        <translation>Das Fenster kann nicht geöffnet werden: Es ist keine Anzeige erreichbar. Ist DISPLAY oder WAYLAND_DISPLAY gesetzt?</translation>
    </message>
    <message>
        <source>The window cannot open: Qt&apos;s platform &apos;%1&apos; is not installed or cannot start here.</source>
        <extracomment>%1 names one of Qt&apos;s platforms, such as xcb or wayland, as the user gave it.</extracomment>
        <translation>Das Fenster kann nicht geöffnet werden: Die Qt-Plattform „%1“ ist nicht installiert oder kann hier nicht starten.</translation>
    </message>
    <message>
        <source>With --export: move the tower in the fewest moves, not by the split of three.</source>
        <translation>Mit --export: den Turm in möglichst wenigen Zügen versetzen, nicht durch die Dreierteilung.</translation>
    </message>
    <message>
        <source>With --export: start with the display after move MOVE; 0 unless given.</source>
        <translation>Mit --export: mit der Anzeige nach Zug ZUG beginnen; ohne Angabe 0.</translation>
    </message>
    <message>
        <source>With --export: take at most DISPLAYS displays; to the end of the run unless given, one for a picture.</source>
        <translation>Mit --export: höchstens ANZEIGEN Anzeigen nehmen; ohne Angabe bis zum Ende des Laufs, eine für ein Bild.</translation>
    </message>
    <message>
        <source>With --export: draw the board as discs or as numbers; discs unless given.</source>
        <translation>Mit --export: das Brett als Scheiben (discs) oder als Zahlen (numbers) zeichnen; ohne Angabe Scheiben.</translation>
    </message>
    <message>
        <source>With --export: show each move of an animation for MS milliseconds; 500 unless given.</source>
        <translation>Mit --export: jeden Zug einer Animation MS Millisekunden lang zeigen; ohne Angabe 500.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with --export.</source>
        <extracomment>%1 is an option of the export, such as --from, given without --export.</extracomment>
        <translation>„--%1“ gehört zu --export.</translation>
    </message>
    <message>
        <source>The number of discs is missing after --export FILE.</source>
        <translation>Nach --export DATEI fehlt die Zahl der Scheiben.</translation>
    </message>
    <message>
        <source>The number of discs must be a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <extracomment>%1 is the highest number of discs, %2 what the user gave.</extracomment>
        <translation>Die Zahl der Scheiben muss eine ganze Zahl von 1 bis %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes a whole number of 0 or more, not &apos;%2&apos;.</source>
        <extracomment>%1 is an option such as --from, %2 what the user gave after it.</extracomment>
        <translation>„--%1“ nimmt eine ganze Zahl ab 0, nicht „%2“.</translation>
    </message>
    <message>
        <source>&apos;--view&apos; takes discs or numbers, not &apos;%1&apos;.</source>
        <extracomment>%1 is what the user gave after --view; discs and numbers stay in English.</extracomment>
        <translation>„--view“ nimmt discs oder numbers, nicht „%1“.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The help&apos;s name for the file --export writes; written in capitals, as the help&apos;s descriptions name it.
----------
The help&apos;s name for the one argument without --export, a game file, written in capitals as options&apos; values are.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>MOVE</source>
        <extracomment>The help&apos;s name for the move --from takes, in capitals.</extracomment>
        <translation>ZUG</translation>
    </message>
    <message>
        <source>DISPLAYS</source>
        <extracomment>The help&apos;s name for the number --count takes, in capitals.</extracomment>
        <translation>ANZEIGEN</translation>
    </message>
    <message>
        <source>Write a picture (.png, .svg), an animation (.gif) or a handout (.pdf) of a run of DISCS discs to FILE, without a window, and exit.</source>
        <extracomment>The help&apos;s line for --export: FILE is the name the option&apos;s value has in the help, DISCS stands for the number of discs; the suffixes stay as they are.</extracomment>
        <translation>Ein Bild (.png, .svg), eine Animation (.gif) oder ein Handout (.pdf) eines Laufs mit ANZAHL Scheiben nach DATEI schreiben, ohne Fenster, und beenden.</translation>
    </message>
    <message>
        <source>A game file to open (*.hanoi4).</source>
        <extracomment>The help&apos;s line for the one argument.</extracomment>
        <translation>Eine Partiedatei zum Öffnen (*.hanoi4).</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]
       %1 --export FILE DISCS [options]</source>
        <extracomment>The help&apos;s first two lines; %1 is the program&apos;s name. FILE and DISCS as the help&apos;s lines name them; the second line&apos;s %1 stands below the first&apos;s.</extracomment>
        <translation>Aufruf: %1 [Optionen] [DATEI]
        %1 --export DATEI ANZAHL [Optionen]</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Tower of Hanoi with 4 pegs</source>
        <extracomment>The title of an exported picture of the board.</extracomment>
        <translation>Türme von Hanoi mit 4 Stäben</translation>
    </message>
    <message>
        <source>From move</source>
        <extracomment>How the first move of an export is given: keep the option&apos;s name as it is.</extracomment>
        <translation>Ab Zug</translation>
    </message>
    <message>
        <source>Displays</source>
        <extracomment>How the number of displays of an export is given.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no kind of export: end the name in .png or .svg for a picture, .gif for an animation, or .pdf for a handout.</source>
        <extracomment>%1 is the file&apos;s name as the user gave it.</extracomment>
        <translation>„%1“ nennt keine Art des Exports: Den Namen mit .png oder .svg für ein Bild, .gif für eine Animation oder .pdf für ein Handout enden lassen.</translation>
    </message>
    <message>
        <source>This run has the moves 0 to %1: give %2 one of them.</source>
        <extracomment>%1 is the run&apos;s last move; %2 names the field or option of the first move.</extracomment>
        <translation>Dieser Lauf hat die Züge 0 bis %1: Bei %2 einen davon angeben.</translation>
    </message>
    <message>
        <source>An export holds at least one display: give %1 a number from 1 on.</source>
        <extracomment>%1 names the field or option of the number of displays.</extracomment>
        <translation>Ein Export enthält mindestens eine Anzeige: Bei %1 eine Zahl ab 1 angeben.</translation>
    </message>
    <message>
        <source>A picture shows one position: leave %1 out, or end the file&apos;s name in .gif or .pdf for a range of moves.</source>
        <extracomment>%1 names the field or option of the number of displays.</extracomment>
        <translation>Ein Bild zeigt eine Stellung: %1 weglassen, oder den Dateinamen für eine Folge von Zügen mit .gif oder .pdf enden lassen.</translation>
    </message>
    <message>
        <source>This export would hold %1 displays, more than the %2 an export may have. Narrow it with --from and --count, such as --from %3 --count %4.</source>
        <extracomment>%1 the displays asked for, %2 the most an export may hold, %3 the first move asked for; keep --from and --count as they are.</extracomment>
        <translation>Dieser Export hätte %1 Anzeigen, mehr als die %2, die ein Export haben darf. Mit --from und --count eingrenzen, etwa --from %3 --count %4.</translation>
    </message>
    <message>
        <source>This export would hold %1 displays, more than the %2 an export may have. Narrow it: give From move a later move, or Displays a number of %2 or fewer.</source>
        <extracomment>%1 the displays asked for, %2 the most an export may hold.</extracomment>
        <translation>Dieser Export hätte %1 Anzeigen, mehr als die %2, die ein Export haben darf. Eingrenzen: Bei „Ab Zug“ einen späteren Zug angeben, oder bei „Anzeigen“ eine Zahl bis %2.</translation>
    </message>
    <message>
        <source>The pace of an animation is from %1 to %2 milliseconds a move.</source>
        <extracomment>%1 and %2 are the fewest and the most milliseconds a move of an animation.</extracomment>
        <translation>Das Tempo einer Animation liegt bei %1 bis %2 Millisekunden je Zug.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what the system said went wrong.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>by the split of three</source>
        <translation>durch die Dreierteilung</translation>
    </message>
    <message>
        <source>by the fewest moves</source>
        <translation>in möglichst wenigen Zügen</translation>
    </message>
    <message>
        <source>Move %1: disc %2 from peg %3 to peg %4</source>
        <extracomment>A line of a handout: %1 the move&apos;s number, %2 the disc&apos;s size, %3 and %4 pegs 1 to 4.</extracomment>
        <translation>Zug %1: Scheibe %2 von Stab %3 auf Stab %4</translation>
    </message>
    <message>
        <source>The start</source>
        <extracomment>Below a position drawn in a handout: the tower before the first move.</extracomment>
        <translation>Der Anfang</translation>
    </message>
    <message>
        <source>After move %1</source>
        <extracomment>Below a position drawn in a handout: %1 is the move it follows.</extracomment>
        <translation>Nach Zug %1</translation>
    </message>
    <message>
        <source>the end</source>
        <extracomment>Below the last position drawn in a handout, when the tower has arrived.</extracomment>
        <translation>das Ende</translation>
    </message>
    <message>
        <source>Tower of Hanoi with 4 pegs: %1 discs %2</source>
        <extracomment>A handout&apos;s title: %1 the number of discs, %2 how they were moved.</extracomment>
        <translation>Türme von Hanoi mit 4 Stäben: %1 Scheiben %2</translation>
    </message>
    <message>
        <source>Moves %1 to %2</source>
        <extracomment>Below a handout&apos;s title: the moves it lists, %1 to %2.</extracomment>
        <translation>Züge %1 bis %2</translation>
    </message>
    <message>
        <source>This game has the moves 0 to %1: give %2 one of them.</source>
        <extracomment>%1 is the game&apos;s last move; %2 names the field of the first move.</extracomment>
        <translation>Dieses Spiel hat die Züge 0 bis %1: Bei %2 einen davon angeben.</translation>
    </message>
    <message>
        <source>played by hand</source>
        <extracomment>A handout&apos;s heading says that the discs were moved by hand, in a game.</extracomment>
        <translation>von Hand gespielt</translation>
    </message>
</context>
<context>
    <name>MethodPane</name>
    <message numerus="yes">
        <source>%1 of %2 moves made</source>
        <extracomment>How far one call of the method has got: %1 of its %2 moves are made.</extracomment>
        <translation>
            <numerusform>%1 von %2 Zug gemacht</numerusform>
            <numerusform>%1 von %2 Zügen gemacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2 by way of peg %3</source>
        <extracomment>One call of the method: the classic three-peg method moves %n discs from one peg to another using a third peg on the way.</extracomment>
        <translation>
            <numerusform>%n Scheibe von Stab %1 auf Stab %2 über Stab %3</numerusform>
            <numerusform>%n Scheiben von Stab %1 auf Stab %2 über Stab %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</source>
        <extracomment>One call of the fewest-moves method on all four pegs; %3 is how many of its upper discs it sets aside, the number that makes the fewest moves.</extracomment>
        <translation>
            <numerusform>%n Scheibe von Stab %1 auf Stab %2, alle vier Stäbe, %3 beiseitegelegt für möglichst wenige Züge</numerusform>
            <numerusform>%n Scheiben von Stab %1 auf Stab %2, alle vier Stäbe, %3 beiseitegelegt für möglichst wenige Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs</source>
        <extracomment>One call of the method that uses all four pegs.</extracomment>
        <translation>
            <numerusform>%n Scheibe von Stab %1 auf Stab %2, alle vier Stäbe</numerusform>
            <numerusform>%n Scheiben von Stab %1 auf Stab %2, alle vier Stäbe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 1 of 3, set the top %n aside on peg %1</source>
        <extracomment>The first part of a call on four pegs: %n upper discs go aside onto peg %1.</extracomment>
        <translation>
            <numerusform>Teil 1 von 3, die obere %n Scheibe auf Stab %1 beiseitelegen</numerusform>
            <numerusform>Teil 1 von 3, die oberen %n Scheiben auf Stab %1 beiseitelegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 2 of 3, move the bottom %n to peg %1 with three pegs</source>
        <extracomment>The second part: the %n lower discs go to peg %1 by the three-peg method.</extracomment>
        <translation>
            <numerusform>Teil 2 von 3, die untere %n Scheibe mit drei Stäben auf Stab %1 bringen</numerusform>
            <numerusform>Teil 2 von 3, die unteren %n Scheiben mit drei Stäben auf Stab %1 bringen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 3 of 3, bring the top %n back from peg %1</source>
        <extracomment>The third part: the %n upper discs come back from peg %1 onto the lower ones.</extracomment>
        <translation>
            <numerusform>Teil 3 von 3, die obere %n Scheibe von Stab %1 zurückholen</numerusform>
            <numerusform>Teil 3 von 3, die oberen %n Scheiben von Stab %1 zurückholen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run is complete: %n disc(s) from peg %1 to peg %2; %3</source>
        <extracomment>The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3 says all the moves are made.</extracomment>
        <translation>
            <numerusform>Der Lauf ist fertig: %n Scheibe von Stab %1 auf Stab %2; %3</numerusform>
            <numerusform>Der Lauf ist fertig: %n Scheiben von Stab %1 auf Stab %2; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A line of the method for a call without parts: %1 the call, %2 how far it has got.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>disc %1 from peg %2 to peg %3, move %4</source>
        <extracomment>The last line of the method: the move itself, disc %1 (its size) from peg %2 to peg %3, which is move %4 of the run.</extracomment>
        <translation>Scheibe %1 von Stab %2 auf Stab %3, Zug %4</translation>
    </message>
    <message numerus="yes">
        <source>You are playing: %n move(s) made</source>
        <extracomment>The method pane while the user moves the discs by hand; %n moves made so far.</extracomment>
        <translation>
            <numerusform>Sie spielen: %n Zug gemacht</numerusform>
            <numerusform>Sie spielen: %n Züge gemacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solving the game: %1 of %2 moves made, %n left</source>
        <extracomment>The method pane while the program finishes a game: %1 of the %2 moves of its solution made, %n left.</extracomment>
        <translation>
            <numerusform>Das Spiel wird gelöst: %1 von %2 Zügen gemacht, %n übrig</numerusform>
            <numerusform>Das Spiel wird gelöst: %1 von %2 Zügen gemacht, %n übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Do you want to Continue the Game?</source>
        <extracomment>Asked when the user has pressed Pause; OK goes on with the run, Cancel ends the program.</extracomment>
        <translation>Möchten Sie das Spiel fortsetzen?</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>about %1 s left</source>
        <extracomment>The time a run still needs at its present pace; %1 is a number of seconds.</extracomment>
        <translation>
            <numerusform>noch etwa %1 s</numerusform>
            <numerusform>noch etwa %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 min left</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>
            <numerusform>noch etwa %1 min</numerusform>
            <numerusform>noch etwa %1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 h left</source>
        <extracomment>%1 is a number of hours.</extracomment>
        <translation>
            <numerusform>noch etwa %1 h</numerusform>
            <numerusform>noch etwa %1 h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 days left</source>
        <extracomment>%1 is a number of days, 2 or more.</extracomment>
        <translation>
            <numerusform>noch etwa %1 Tag</numerusform>
            <numerusform>noch etwa %1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 years left</source>
        <extracomment>%1 is a number of years, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>noch etwa %1 Jahr</numerusform>
            <numerusform>noch etwa %1 Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2 (%3&#xa0;%)</source>
        <extracomment>How far a run has got: move %1 of %2 moves, %3 the share done in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Zug %1 von %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Held at move %1 of %2</source>
        <extracomment>The run is held (stopped for browsing) with move %1 of %2 moves shown.</extracomment>
        <translation>Angehalten bei Zug %1 von %2</translation>
    </message>
    <message>
        <source>Move %1 of %2: disc %3 from peg %4 to peg %5</source>
        <extracomment>What a screen reader says of a move: move %1 of %2 moves moved disc %3 (its size) from peg %4 to peg %5.</extracomment>
        <translation>Zug %1 von %2: Scheibe %3 von Stab %4 auf Stab %5</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>How far a game played by hand has got: %1 moves made.</extracomment>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Move %1; fewest from here: %2 (%3 in all)</source>
        <extracomment>How far a game played by hand has got: %1 moves made, %2 the fewest moves that finish the game from the position shown, %3 the two together.</extracomment>
        <translation>Zug %1; von hier mindestens noch %2 (%3 insgesamt)</translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves; the fewest is %1</source>
        <extracomment>A game played by hand is finished in %n moves; %1 is the fewest moves from the position it started from.</extracomment>
        <translation>
            <numerusform>Geschafft in %n Zug; am wenigsten sind %1</numerusform>
            <numerusform>Geschafft in %n Zügen; am wenigsten sind %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1: disc %2 from peg %3 to peg %4</source>
        <extracomment>What a screen reader says of a move of a game played by hand: move %1 moved disc %2 (its size) from peg %3 to peg %4.</extracomment>
        <translation>Zug %1: Scheibe %2 von Stab %3 auf Stab %4</translation>
    </message>
    <message>
        <source>The disc is already on peg %1.</source>
        <extracomment>A move by hand refused: the disc was put back on the peg it was taken from.</extracomment>
        <translation>Die Scheibe liegt schon auf Stab %1.</translation>
    </message>
    <message>
        <source>There is no disc on peg %1.</source>
        <extracomment>A move by hand refused: the peg to take from holds no disc.</extracomment>
        <translation>Auf Stab %1 liegt keine Scheibe.</translation>
    </message>
    <message>
        <source>Disc %1 from peg %2 cannot go on the smaller disc %3 on peg %4.</source>
        <extracomment>A move by hand refused: disc %1 from peg %2 is larger than disc %3 on top of peg %4.</extracomment>
        <translation>Scheibe %1 von Stab %2 darf nicht auf die kleinere Scheibe %3 auf Stab %4.</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3</source>
        <extracomment>A hint in a game by hand: the first of the fewest moves from the position shown.</extracomment>
        <translation>Tipp: Scheibe %1 von Stab %2 auf Stab %3</translation>
    </message>
    <message>
        <source>From peg %1 to which peg?</source>
        <extracomment>A game by hand: the user has picked the peg to take a disc from, and picks the peg to put it on next.</extracomment>
        <translation>Von Stab %1 auf welchen Stab?</translation>
    </message>
    <message numerus="yes">
        <source>Run started: %1 moves</source>
        <extracomment>What a screen reader says when a run starts; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Lauf gestartet: %1 Zug</numerusform>
            <numerusform>Lauf gestartet: %1 Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <extracomment>What a screen reader says now and then of a running run: move %1 of %2 moves.</extracomment>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the move and the time left (the time-left text) in a screen reader&apos;s sentence.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Going on from move %1 of %2</source>
        <extracomment>What a screen reader says when a held run goes on from move %1 of %2 moves.</extracomment>
        <translation>Weiter ab Zug %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>The end: %1 moves made</source>
        <extracomment>What a screen reader says at the run&apos;s closing display; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Ende: %1 Zug gemacht</numerusform>
            <numerusform>Ende: %1 Züge gemacht</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 0 of %1: the start</source>
        <extracomment>What a screen reader says at the run&apos;s first display, before move 1 of %1 moves.</extracomment>
        <translation>Zug 0 von %1: der Anfang</translation>
    </message>
    <message>
        <source>Working out the fewest moves… (%1&#xa0;%)</source>
        <extracomment>A hint or a solution asked for in a game by hand waits while the program works out the fewest moves; %1 is how much of that is done, in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Die wenigsten Züge werden berechnet… (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Stopped at move %1 of %2</source>
        <extracomment>The run was given up (Stop) with move %1 of %2 moves shown; a new run starts afresh.</extracomment>
        <translation>Abgebrochen bei Zug %1 von %2</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3, on the way to peg 4 (not always by the fewest moves)</source>
        <extracomment>A hint in a game by hand of more discs than the fewest moves are known for: a move that leads on to every disc on peg 4, but not always by the fewest moves.</extracomment>
        <translation>Tipp: Scheibe %1 von Stab %2 auf Stab %3, auf dem Weg zu Stab 4 (nicht immer mit den wenigsten Zügen)</translation>
    </message>
    <message>
        <source>Move %1; at most %2 from here (%3 in all)</source>
        <extracomment>How far a game played by hand of more discs than the fewest moves are known for has got: %1 moves made, %2 the moves of a way that finishes the game from the position shown (the fewest may be fewer), %3 the two together.</extracomment>
        <translation>Zug %1; von hier höchstens noch %2 (%3 insgesamt)</translation>
    </message>
    <message>
        <source>The fewest moves cannot be worked out: there is not enough memory.</source>
        <extracomment>A game by hand whose table of the fewest moves could not be built, since the computer lacks the memory for it (about 1 GiB for 17 discs). The game goes on.</extracomment>
        <translation>Die wenigsten Züge können nicht berechnet werden: Der Speicher reicht nicht aus.</translation>
    </message>
    <message>
        <source>The fewest moves cannot be worked out: the work failed unexpectedly.</source>
        <extracomment>A game by hand whose table of the fewest moves could not be built, for a reason other than memory. The game goes on.</extracomment>
        <translation>Die wenigsten Züge können nicht berechnet werden: Die Berechnung ist unerwartet fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves</source>
        <extracomment>A game played by hand is finished in %n moves; the fewest from where it started are not known.</extracomment>
        <translation>
            <numerusform>Geschafft in %n Zug</numerusform>
            <numerusform>Geschafft in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Setting up: disc %1 chosen, on peg %2</source>
        <extracomment>While a position is set up: disc %1 (its size) is chosen, and stands on peg %2; the next peg asked for takes it.</extracomment>
        <translation>Aufbau: Scheibe %1 gewählt, auf Stab %2</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Please enter the number of discs.</source>
        <translation>Bitte geben Sie die Anzahl der Scheiben ein.</translation>
    </message>
    <message>
        <source>The number of discs must be a whole number.</source>
        <translation>Die Anzahl der Scheiben muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>The number of discs is out of range.</source>
        <translation>Die Anzahl der Scheiben liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to 100.</source>
        <translation>Geben Sie eine ganze Zahl von 1 bis 100 ein.</translation>
    </message>
    <message>
        <source>Please enter the delay time.</source>
        <translation>Bitte geben Sie die Wartezeit ein.</translation>
    </message>
    <message>
        <source>The delay time must be a whole number.</source>
        <translation>Die Wartezeit muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>The delay time is out of range.</source>
        <translation>Die Wartezeit liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Enter a whole number from -32768 to 32767; 0 or less means no wait.</source>
        <extracomment>The delay is a count of rounds of a computed wait, not a time in a unit.</extracomment>
        <translation>Geben Sie eine ganze Zahl von -32768 bis 32767 ein; 0 oder weniger bedeutet: keine Wartezeit.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Not a whole number: type a number of discs from 1 to %1.</source>
        <translation>Keine ganze Zahl: Geben Sie eine Anzahl Scheiben von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Out of range: type a number of discs from 1 to %1.</source>
        <translation>Außerhalb des Bereichs: Geben Sie eine Anzahl Scheiben von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Type a number of discs from 1 to %1.</source>
        <translation>Geben Sie eine Anzahl Scheiben von 1 bis %1 ein.</translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>%1 is a number of discs, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Scheibe</numerusform>
            <numerusform>%1 Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <extracomment>%1 is a number of moves, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Zug</numerusform>
            <numerusform>%1 Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (fewest possible: %3)</source>
        <extracomment>What a run of that many discs takes: %1 is &quot;5 discs&quot;, %2 &quot;13 moves&quot;, and %3 the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1: %2 (Minimum: %3)</translation>
    </message>
    <message>
        <source>The delay is a computed wait, not a timed one:
its length depends on the speed of the machine.
On this machine %1 takes about %2 and %3 about %4.</source>
        <extracomment>Keep the three lines: a tooltip does not wrap them. %1 and %3 are delays, %2 and %4 how long they wait, such as &quot;2.8 ms&quot;.</extracomment>
        <translation>Die Wartezeit wird berechnet, nicht gemessen:
ihre Länge hängt von der Geschwindigkeit des Rechners ab.
Auf diesem Rechner dauert %1 etwa %2 und %3 etwa %4.</translation>
    </message>
    <message>
        <source>%1: %2, the fewest possible</source>
        <extracomment>What a run by the fewest-moves method takes: %1 is &quot;10 discs&quot;, %2 &quot;49 moves&quot;, which are the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1: %2, das Minimum</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::Form1</name>
    <message>
        <source>Tower of Hanoi with 4 Pegs</source>
        <extracomment>The window&apos;s heading: the puzzle&apos;s name and its number of pegs (rods).</extracomment>
        <translation>Türme von Hanoi mit 4 Stäben</translation>
    </message>
    <message>
        <source>Enter number of discs (1-100):</source>
        <extracomment>Beside the field for the number of discs; the label shows on two short lines.</extracomment>
        <translation>Anzahl der Scheiben (1-100):</translation>
    </message>
    <message>
        <source>Enter the delay time (1-500):</source>
        <extracomment>Beside the field for the wait after each move; the label shows on two short lines.</extracomment>
        <translation>Wartezeit (1-500):</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that ends the program at once; written in capitals, on a small button.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a run of the tower.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button that asks, at the end of the current move, whether to go on.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tower of Hanoi</source>
        <extracomment>The window&apos;s title: the puzzle&apos;s usual name.</extracomment>
        <translation>Türme von Hanoi</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the printed board: the playing area of the puzzle.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Show discs</source>
        <extracomment>Board menu: draw the board as a picture of discs on pegs.</extracomment>
        <translation>Scheiben zeigen</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Board menu: show the board as the printed grid of numbers.</extracomment>
        <translation>Zahlen zeigen</translation>
    </message>
    <message>
        <source>Method: split of three</source>
        <extracomment>Board menu: the program&apos;s own method, which moves the three bottom discs with three pegs.</extracomment>
        <translation>Verfahren: Dreierteilung</translation>
    </message>
    <message>
        <source>Method: fewest moves</source>
        <extracomment>Board menu: the method that needs the fewest moves four pegs allow.</extracomment>
        <translation>Verfahren: möglichst wenige Züge</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>Board menu: stop the running tower where it is, to step through its moves by hand.</extracomment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Board menu: let the held tower run on from the move shown.</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Previous move</source>
        <extracomment>Board menu: show the position one move (one disc moved) earlier.</extracomment>
        <translation>Vorheriger Zug</translation>
    </message>
    <message>
        <source>Next move</source>
        <extracomment>Board menu: show the position one move (one disc moved) later.</extracomment>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>Go to move…</source>
        <extracomment>Board menu: asks for a move number and shows the position after that move.</extracomment>
        <translation>Zu Zug springen…</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Board menu: give up the held run; the board stays as shown until the next Start.</extracomment>
        <translation>Durchlauf beenden</translation>
    </message>
    <message>
        <source>Go to move (0 to %1):</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Zu Zug springen (0 bis %1):</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to %1.</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Geben Sie eine ganze Zahl von 0 bis %1 ein.</translation>
    </message>
    <message>
        <source>Please enter a move.</source>
        <translation>Bitte geben Sie einen Zug ein.</translation>
    </message>
    <message>
        <source>There is no such move in this run.</source>
        <translation>Diesen Zug gibt es in diesem Durchlauf nicht.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Board menu, a switch: every move beeps while it is checked.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>The move number must be a whole number.</source>
        <translation>Die Zugnummer muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>%1: the choices could not be saved in %2.</source>
        <extracomment>On standard error when the settings file cannot be written; %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: Die Einstellungen konnten nicht in %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>Play by hand</source>
        <extracomment>Board menu: set up the tower of the typed number of discs on peg 1 and move the discs by hand.</extracomment>
        <translation>Von Hand spielen</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Board menu, in a game by hand: take the last move back.</extracomment>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo move</source>
        <extracomment>Board menu, in a game by hand: make the move taken back again.</extracomment>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Give up the game you are playing?</source>
        <extracomment>Asked when Start or Play by hand would throw away a game in which moves have been made.</extracomment>
        <translation>Das laufende Spiel aufgeben?</translation>
    </message>
    <message>
        <source>The method</source>
        <extracomment>What a screen reader calls the pane that lists the calls of the method under way.</extracomment>
        <translation>Das Verfahren</translation>
    </message>
    <message>
        <source>The calls of the method under way at the move shown, the whole tower&apos;s first, one a line, down to the move itself. Return goes to the end of a line&apos;s call, Shift+Return to its start.</source>
        <translation>Die Aufrufe des Verfahrens, die beim gezeigten Zug laufen, der des ganzen Turms zuerst, einer je Zeile, bis hinunter zum Zug selbst. Eingabe springt zum Ende des Aufrufs einer Zeile, Umschalt+Eingabe zu seinem Anfang.</translation>
    </message>
    <message>
        <source>Show the method</source>
        <extracomment>Board menu, a switch: a pane below the board lists the calls of the method under way.</extracomment>
        <translation>Verfahren zeigen</translation>
    </message>
    <message>
        <source>Highlight the last move</source>
        <extracomment>Board menu, a switch: the disc and pegs, or the numbers, of the last move are marked.</extracomment>
        <translation>Letzten Zug hervorheben</translation>
    </message>
    <message>
        <source>Solve from here</source>
        <extracomment>Board menu, in a game by hand: the program moves the discs on from the position shown.</extracomment>
        <translation>Von hier aus lösen</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Board menu, in a game by hand: mark the next move to make from here, the first of the fewest where they are known.</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The step count, then one row per level, top first, and a column per peg. Each number is a disc&apos;s size, 0 an empty place.</source>
        <extracomment>What a screen reader says of the board when it first reaches it: how to read its rows.</extracomment>
        <translation>Die Zahl der Züge, dann eine Zeile je Ebene, die oberste zuerst, und eine Spalte je Stab. Jede Zahl ist die Größe einer Scheibe, 0 ein leerer Platz.</translation>
    </message>
    <message>
        <source>The move number cannot be negative.</source>
        <extracomment>Go to move was given a number below 0; the run&apos;s moves are numbered from 0.</extracomment>
        <translation>Die Zugnummer darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>Board menu: write the position shown, or a range of the run&apos;s moves, to a picture, an animation or a handout.</extracomment>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>to the end</source>
        <extracomment>The Export box: shown in the Displays field while it is empty.</extracomment>
        <translation>bis zum Ende</translation>
    </message>
    <message>
        <source>Discs</source>
        <extracomment>The Export box: the view that draws the export, as the board&apos;s menu names them.</extracomment>
        <translation>Scheiben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source> ms</source>
        <extracomment>The Export box: the unit after the pace of an animation; keep the space before it.</extracomment>
        <translation> ms</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The Export box: opens the desktop&apos;s box for choosing where to save.</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>&amp;File (.png, .svg, .gif, .pdf):</source>
        <extracomment>The Export box: the file to write; its suffix tells the kind.</extracomment>
        <translation>&amp;Datei (.png, .svg, .gif, .pdf):</translation>
    </message>
    <message>
        <source>&amp;From move:</source>
        <extracomment>The Export box: the display the export starts with, the position after that move.</extracomment>
        <translation>&amp;Ab Zug:</translation>
    </message>
    <message>
        <source>&amp;Displays:</source>
        <extracomment>The Export box: how many displays an animation or a handout takes.</extracomment>
        <translation>A&amp;nzeigen:</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>An&amp;sicht:</translation>
    </message>
    <message>
        <source>&amp;Pace of an animation:</source>
        <extracomment>The Export box: how long an animation shows each move.</extracomment>
        <translation>&amp;Tempo einer Animation:</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The Export box&apos;s button that writes the file.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Pictures, animations and handouts (*.png *.svg *.gif *.pdf)</source>
        <extracomment>The filter of the box for choosing where an export is saved.</extracomment>
        <translation>Bilder, Animationen und Handouts (*.png *.svg *.gif *.pdf)</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::FullScreen</name>
    <message>
        <source>Full screen</source>
        <extracomment>Board menu, a switch: the window fills the whole screen (F11).</extracomment>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::GameFiles</name>
    <message>
        <source>Tower of Hanoi games (*.hanoi4)</source>
        <extracomment>The kind of file in the Open and Save boxes; keep the pattern in brackets as it is.</extracomment>
        <translation>Partien der Türme von Hanoi (*.hanoi4)</translation>
    </message>
    <message>
        <source>Open…</source>
        <extracomment>Board menu: open a game saved in a file.</extracomment>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Board menu: save the game or run shown to its file.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>Board menu: save the game or run shown to a file to choose.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open recent</source>
        <extracomment>Board menu: a list of the game files opened or saved last.</extracomment>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Resume last game</source>
        <extracomment>Board menu: bring back the game that was being played when the program last ended.</extracomment>
        <translation>Letzte Partie fortsetzen</translation>
    </message>
    <message>
        <source>No game has been kept yet: one is kept after every move of a game.</source>
        <extracomment>Said when Resume last game finds no game kept from a start before.</extracomment>
        <translation>Es wurde noch keine Partie aufbewahrt: Eine Partie wird nach jedem Zug aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>A file could not be opened; %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a Tower of Hanoi game.</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 ist keine Partie der Türme von Hanoi.</translation>
    </message>
    <message>
        <source>%1 was saved by a later version of the program.</source>
        <translation>%1 wurde von einer neueren Version des Programms gespeichert.</translation>
    </message>
    <message>
        <source>%1 is damaged at line %2.</source>
        <extracomment>%1 is a file&apos;s name, %2 the number of the line where it is damaged.</extracomment>
        <translation>%1 ist in Zeile %2 beschädigt.</translation>
    </message>
    <message>
        <source>%1 holds an impossible position at line %2.</source>
        <extracomment>%1 is a file&apos;s name, %2 the line of the position no discs can stand in.</extracomment>
        <translation>%1 enthält in Zeile %2 eine unmögliche Stellung.</translation>
    </message>
    <message>
        <source>%1 holds an illegal move at line %2: move %3 is not allowed.</source>
        <extracomment>%1 is a file&apos;s name, %2 a line number, %3 the move&apos;s number in the game.</extracomment>
        <translation>%1 enthält in Zeile %2 einen unerlaubten Zug: Zug %3 ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Save the game</source>
        <extracomment>The title of the box that chooses where to save a game.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open a game</source>
        <extracomment>The title of the box that chooses a game file to open.</extracomment>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>Why the game in progress cannot be kept: the folder it is kept in cannot be made.</extracomment>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>An entry of Open recent where two files share a name: %1 is the name, %2 the folders that tell it from the other.</extracomment>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>The game could not be saved to %1: %2.
The game shown is as it was.</source>
        <extracomment>A save failed; %1 is the file&apos;s name, %2 the system&apos;s reason. The game is kept.</extracomment>
        <translation>Die Partie konnte nicht in %1 gespeichert werden: %2.
Die angezeigte Partie ist unverändert.</translation>
    </message>
    <message>
        <source>%1: the game in progress could not be kept in %2: %3.</source>
        <extracomment>On standard error when the game in progress cannot be written where it is kept; %1 is the program&apos;s name, %2 the file, %3 the system&apos;s reason.</extracomment>
        <translation>%1: Die laufende Partie konnte nicht in %2 aufbewahrt werden: %3.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept in %1: %2.
Resume last game will not bring it back; Save as… keeps it in a file of your choice.</source>
        <extracomment>The game in progress could not be written where it is kept; %1 is that file, %2 the system&apos;s reason. The game goes on.</extracomment>
        <translation>Die laufende Partie kann nicht in %1 aufbewahrt werden: %2.
„Letzte Partie fortsetzen“ wird sie nicht zurückbringen; „Speichern unter…“ bewahrt sie in einer Datei Ihrer Wahl auf.</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::LookChoices</name>
    <message>
        <source>Colours</source>
        <extracomment>Board menu: the submenu of the window&apos;s colour schemes.</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <extracomment>Board menu, a switch: moves are shown at once, without the discs gliding.</extracomment>
        <translation>Bewegung verringern</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Board menu, Colours: the window&apos;s own blue.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Board menu, Colours: light text on a dark background.</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>High contrast</source>
        <extracomment>Board menu, Colours: white and yellow on black.</extracomment>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <extracomment>Board menu, Colours: light or dark as the desktop prefers.</extracomment>
        <translation>Wie der Desktop</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::RunControl</name>
    <message>
        <source>%1: the fewest moves of %2 discs could not be kept in %3; the next start works them out again.</source>
        <extracomment>On standard error when the table of the fewest moves cannot be written to the cache folder (a full disk, a folder that cannot be written); %1 is the program&apos;s name, %2 the number of discs, %3 the folder.</extracomment>
        <translation>%1: Die wenigsten Züge für %2 Scheiben konnten nicht in %3 abgelegt werden; der nächste Start berechnet sie erneut.</translation>
    </message>
    <message>
        <source>%1: the fewest moves of %2 discs kept in %3 could not be read; they were worked out again.</source>
        <extracomment>On standard error when the kept table of the fewest moves could not be read, or was damaged; %1 is the program&apos;s name, %2 the number of discs, %3 the folder.</extracomment>
        <translation>%1: Die in %3 abgelegten wenigsten Züge für %2 Scheiben konnten nicht gelesen werden; sie wurden neu berechnet.</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::SetupMode</name>
    <message>
        <source>Set up a position</source>
        <extracomment>Board menu: put any disc on any peg, then start a game from there.</extracomment>
        <translation>Stellung aufbauen</translation>
    </message>
    <message>
        <source>Copy position</source>
        <extracomment>Board menu: put the position shown on the clipboard as text, such as 1:3 2:2,1 3: 4:.</extracomment>
        <translation>Stellung kopieren</translation>
    </message>
    <message>
        <source>Paste position</source>
        <extracomment>Board menu: set up the position written on the clipboard, such as 1:3 2:2,1 3: 4:.</extracomment>
        <translation>Stellung einfügen</translation>
    </message>
    <message>
        <source>Setting up a position. Up and Down choose a disc, 1 to 4 put it on a peg, Return starts the game, Escape leaves the board as it was.</source>
        <extracomment>Said to screen readers as setting up a position begins.</extracomment>
        <translation>Eine Stellung wird aufgebaut. Auf und Ab wählen eine Scheibe, 1 bis 4 legen sie auf einen Stab, Eingabe beginnt das Spiel, Escape lässt das Spielfeld, wie es war.</translation>
    </message>
    <message>
        <source>Disc %1 chosen, on peg %2.</source>
        <extracomment>Said to screen readers: %1 is a disc&apos;s size, %2 the peg it stands on.</extracomment>
        <translation>Scheibe %1 gewählt, auf Stab %2.</translation>
    </message>
    <message>
        <source>Disc %1 put on peg %2.</source>
        <extracomment>Said to screen readers: %1 is a disc&apos;s size, %2 the peg it was put on.</extracomment>
        <translation>Scheibe %1 auf Stab %2 gelegt.</translation>
    </message>
    <message>
        <source>The clipboard holds no position. A position is written as 1:6,5,4,3 2:2 3:1 4: (each peg, a colon, and its discs from the bottom up).</source>
        <extracomment>A paste that holds no position; the example is the form a position is written in.</extracomment>
        <translation>Die Zwischenablage enthält keine Stellung. Eine Stellung wird als 1:6,5,4,3 2:2 3:1 4: geschrieben (jeder Stab, ein Doppelpunkt und seine Scheiben von unten nach oben).</translation>
    </message>
    <message>
        <source>Position set up from the clipboard: %1.</source>
        <extracomment>Said to screen readers: %1 is the position pasted, in its text form.</extracomment>
        <translation>Stellung aus der Zwischenablage aufgebaut: %1.</translation>
    </message>
    <message>
        <source>The game starts from the position set up.</source>
        <extracomment>Said to screen readers as a game starts from the position set up.</extracomment>
        <translation>Das Spiel beginnt mit der aufgebauten Stellung.</translation>
    </message>
    <message>
        <source>The board is as it was.</source>
        <extracomment>Said to screen readers when setting up is left with Escape.</extracomment>
        <translation>Das Spielfeld ist, wie es war.</translation>
    </message>
    <message>
        <source>“%1” does not fit that form.</source>
        <extracomment>A paste refused: %1 is the part of the text that is not written as a position is.</extracomment>
        <translation>„%1“ passt nicht in diese Form.</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <extracomment>A paste refused: the clipboard holds no text, or only spaces.</extracomment>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>The group of peg %1 is missing.</source>
        <extracomment>A paste refused: the text ends before the group of peg %1.</extracomment>
        <translation>Die Gruppe von Stab %1 fehlt.</translation>
    </message>
    <message>
        <source>It names no disc.</source>
        <extracomment>A paste refused: every peg&apos;s group is empty.</extracomment>
        <translation>Sie nennt keine Scheibe.</translation>
    </message>
    <message>
        <source>A position holds at most %1 discs.</source>
        <extracomment>A paste refused: %1 is the most discs a position may hold.</extracomment>
        <translation>Eine Stellung hat höchstens %1 Scheiben.</translation>
    </message>
    <message>
        <source>Disc %1 is named twice.</source>
        <extracomment>A paste refused: disc %1 (its size) is named on two pegs, or twice on one.</extracomment>
        <translation>Scheibe %1 ist doppelt genannt.</translation>
    </message>
    <message>
        <source>There is no disc %1: the discs are numbered from 1.</source>
        <extracomment>A paste refused: disc 0 is named, though the discs are numbered from 1.</extracomment>
        <translation>Es gibt keine Scheibe %1: Die Scheiben sind ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>Disc %1 is missing.</source>
        <extracomment>A paste refused: disc %1 (its size) is on no peg, though a larger one is named.</extracomment>
        <translation>Scheibe %1 fehlt.</translation>
    </message>
    <message>
        <source>On peg %1, disc %2 stands on a smaller disc.</source>
        <extracomment>A paste refused: on peg %1, disc %2 (its size) is written above a smaller disc.</extracomment>
        <translation>Auf Stab %1 liegt Scheibe %2 auf einer kleineren Scheibe.</translation>
    </message>
    <message>
        <source>Setting up has ended; the position set up is given up.</source>
        <extracomment>Said to screen readers when a run started, a file opened or the like ends setting up a position: the position set up is not kept.</extracomment>
        <translation>Der Aufbau ist beendet; die aufgebaute Stellung wird verworfen.</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::SurfaceView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
</TS>
