<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <extracomment>A game played by hand is finished in %n moves; %1 is the fewest moves for its discs.</extracomment>
        <translation>
            <numerusform>Done in %n move; the fewest is %1</numerusform>
            <numerusform>Done in %n moves; the fewest is %1</numerusform>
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
