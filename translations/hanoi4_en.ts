<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MethodPane</name>
    <message numerus="yes">
        <source>%1 of %2 moves made</source>
        <extracomment>How far one call of the method has got: %1 of its %2 moves are made.</extracomment>
        <translation>
            <numerusform>%1 of %2 move made</numerusform>
            <numerusform>%1 of %2 moves made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2 by way of peg %3</source>
        <extracomment>One call of the method: the classic three-peg method moves %n discs from one peg to another using a third peg on the way.</extracomment>
        <translation>
            <numerusform>%n disc from peg %1 to peg %2 by way of peg %3</numerusform>
            <numerusform>%n discs from peg %1 to peg %2 by way of peg %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</source>
        <extracomment>One call of the fewest-moves method on all four pegs; %3 is how many of its upper discs it sets aside, the number that makes the fewest moves.</extracomment>
        <translation>
            <numerusform>%n disc from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</numerusform>
            <numerusform>%n discs from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs</source>
        <extracomment>One call of the method that uses all four pegs.</extracomment>
        <translation>
            <numerusform>%n disc from peg %1 to peg %2, all four pegs</numerusform>
            <numerusform>%n discs from peg %1 to peg %2, all four pegs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 1 of 3, set the top %n aside on peg %1</source>
        <extracomment>The first part of a call on four pegs: %n upper discs go aside onto peg %1.</extracomment>
        <translation>
            <numerusform>part 1 of 3, set the top %n aside on peg %1</numerusform>
            <numerusform>part 1 of 3, set the top %n aside on peg %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 2 of 3, move the bottom %n to peg %1 with three pegs</source>
        <extracomment>The second part: the %n lower discs go to peg %1 by the three-peg method.</extracomment>
        <translation>
            <numerusform>part 2 of 3, move the bottom %n to peg %1 with three pegs</numerusform>
            <numerusform>part 2 of 3, move the bottom %n to peg %1 with three pegs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 3 of 3, bring the top %n back from peg %1</source>
        <extracomment>The third part: the %n upper discs come back from peg %1 onto the lower ones.</extracomment>
        <translation>
            <numerusform>part 3 of 3, bring the top %n back from peg %1</numerusform>
            <numerusform>part 3 of 3, bring the top %n back from peg %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run is complete: %n disc(s) from peg %1 to peg %2; %3</source>
        <extracomment>The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3 says all the moves are made.</extracomment>
        <translation>
            <numerusform>The run is complete: %n disc from peg %1 to peg %2; %3</numerusform>
            <numerusform>The run is complete: %n discs from peg %1 to peg %2; %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You are playing: %n move(s) made</source>
        <extracomment>The method pane while the user moves the discs by hand; %n moves made so far.</extracomment>
        <translation>
            <numerusform>You are playing: %n move made</numerusform>
            <numerusform>You are playing: %n moves made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solving the game: %1 of %2 moves made, %n left</source>
        <extracomment>The method pane while the program finishes a game: %1 of the %2 moves of its solution made, %n left.</extracomment>
        <translation>
            <numerusform>Solving the game: %1 of %2 moves made, %n left</numerusform>
            <numerusform>Solving the game: %1 of %2 moves made, %n left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>about %1 s left</source>
        <extracomment>The time a run still needs at its present pace; %1 is a number of seconds.</extracomment>
        <translation>
            <numerusform>about %1 s left</numerusform>
            <numerusform>about %1 s left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 min left</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>
            <numerusform>about %1 min left</numerusform>
            <numerusform>about %1 min left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 h left</source>
        <extracomment>%1 is a number of hours.</extracomment>
        <translation>
            <numerusform>about %1 h left</numerusform>
            <numerusform>about %1 h left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 days left</source>
        <extracomment>%1 is a number of days, 2 or more.</extracomment>
        <translation>
            <numerusform>about %1 day left</numerusform>
            <numerusform>about %1 days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 years left</source>
        <extracomment>%1 is a number of years, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>about %1 year left</numerusform>
            <numerusform>about %1 years left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves; the fewest is %1</source>
        <extracomment>A game played by hand is finished in %n moves; %1 is the fewest moves from the position it started from.</extracomment>
        <translation>
            <numerusform>Done in %n move; the fewest is %1</numerusform>
            <numerusform>Done in %n moves; the fewest is %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run started: %1 moves</source>
        <extracomment>What a screen reader says when a run starts; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Run started: %1 move</numerusform>
            <numerusform>Run started: %1 moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The end: %1 moves made</source>
        <extracomment>What a screen reader says at the run&apos;s closing display; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>The end: %1 move made</numerusform>
            <numerusform>The end: %1 moves made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves</source>
        <extracomment>A game played by hand is finished in %n moves; the fewest from where it started are not known.</extracomment>
        <translation>
            <numerusform>Done in %n move</numerusform>
            <numerusform>Done in %n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>%1 is a number of discs, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 disc</numerusform>
            <numerusform>%1 discs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <extracomment>%1 is a number of moves, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 move</numerusform>
            <numerusform>%1 moves</numerusform>
        </translation>
    </message>
</context>
</TS>
