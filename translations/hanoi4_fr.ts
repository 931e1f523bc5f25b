<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Step: </source>
        <extracomment>Starts the board&apos;s first line; the step count follows directly, after a space of its own. Keep the space at the end.</extracomment>
        <translation>Coup&#xa0;: </translation>
    </message>
    <message>
        <source>That is all.</source>
        <extracomment>The line below the board at the end of a run: the tower has arrived.</extracomment>
        <translation>C’est terminé.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The help&apos;s first line; %1 is the program&apos;s name.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, are accepted too.</source>
        <extracomment>The help&apos;s last line; the options are the toolkit&apos;s and keep their English names.</extracomment>
        <translation>Les options propres à Qt, comme -platform NOM, sont également acceptées.</translation>
    </message>
    <message>
        <source>Shows the Tower of Hanoi with four pegs in a window: a tower of discs
moves from peg 1 to peg 4, one disc at a time, and the whole position is
printed as a grid of numbers after every move.</source>
        <extracomment>The help&apos;s description of the program; keep its lines within 80 columns.</extracomment>
        <translation>Montre les tours de Hanoï à quatre piquets dans une fenêtre&#xa0;: une tour
de disques passe du piquet 1 au piquet 4, un disque à la fois, et toute la
position est affichée sous forme de grille de nombres après chaque coup.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given that the program does not take.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is one of Qt&apos;s own options, given without the value it needs.</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The window cannot open: no display can be reached. Is DISPLAY or WAYLAND_DISPLAY set?</source>
        <translation>La fenêtre ne peut pas s’ouvrir&#xa0;: aucun affichage n’est joignable. DISPLAY ou WAYLAND_DISPLAY est-il défini&#xa0;?</translation>
    </message>
    <message>
        <source>The window cannot open: Qt&apos;s platform &apos;%1&apos; is not installed or cannot start here.</source>
        <extracomment>%1 names one of Qt&apos;s platforms, such as xcb or wayland, as the user gave it.</extracomment>
        <translation>La fenêtre ne peut pas s’ouvrir&#xa0;: la plateforme Qt «&#xa0;%1&#xa0;» n’est pas installée ou ne peut pas démarrer ici.</translation>
    </message>
</context>
<context>
    <name>MethodPane</name>
    <message numerus="yes">
        <source>%1 of %2 moves made</source>
        <extracomment>How far one call of the method has got: %1 of its %2 moves are made.</extracomment>
        <translation>
            <numerusform>%1 sur %2 coup joué</numerusform>
            <numerusform>%1 sur %2 coups joués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2 by way of peg %3</source>
        <extracomment>One call of the method: the classic three-peg method moves %n discs from one peg to another using a third peg on the way.</extracomment>
        <translation>
            <numerusform>%n disque du piquet %1 au piquet %2 en passant par le piquet %3</numerusform>
            <numerusform>%n disques du piquet %1 au piquet %2 en passant par le piquet %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</source>
        <extracomment>One call of the fewest-moves method on all four pegs; %3 is how many of its upper discs it sets aside, the number that makes the fewest moves.</extracomment>
        <translation>
            <numerusform>%n disque du piquet %1 au piquet %2, les quatre piquets, %3 mis de côté pour le moins de coups</numerusform>
            <numerusform>%n disques du piquet %1 au piquet %2, les quatre piquets, %3 mis de côté pour le moins de coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs</source>
        <extracomment>One call of the method that uses all four pegs.</extracomment>
        <translation>
            <numerusform>%n disque du piquet %1 au piquet %2, les quatre piquets</numerusform>
            <numerusform>%n disques du piquet %1 au piquet %2, les quatre piquets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 1 of 3, set the top %n aside on peg %1</source>
        <extracomment>The first part of a call on four pegs: %n upper discs go aside onto peg %1.</extracomment>
        <translation>
            <numerusform>partie 1 sur 3, mettre de côté %n disque du haut sur le piquet %1</numerusform>
            <numerusform>partie 1 sur 3, mettre de côté les %n disques du haut sur le piquet %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 2 of 3, move the bottom %n to peg %1 with three pegs</source>
        <extracomment>The second part: the %n lower discs go to peg %1 by the three-peg method.</extracomment>
        <translation>
            <numerusform>partie 2 sur 3, déplacer %n disque du bas vers le piquet %1 avec trois piquets</numerusform>
            <numerusform>partie 2 sur 3, déplacer les %n disques du bas vers le piquet %1 avec trois piquets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 3 of 3, bring the top %n back from peg %1</source>
        <extracomment>The third part: the %n upper discs come back from peg %1 onto the lower ones.</extracomment>
        <translation>
            <numerusform>partie 3 sur 3, ramener %n disque du haut depuis le piquet %1</numerusform>
            <numerusform>partie 3 sur 3, ramener les %n disques du haut depuis le piquet %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run is complete: %n disc(s) from peg %1 to peg %2; %3</source>
        <extracomment>The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3 says all the moves are made.</extracomment>
        <translation>
            <numerusform>La partie est terminée&#xa0;: %n disque du piquet %1 au piquet %2&#xa0;; %3</numerusform>
            <numerusform>La partie est terminée&#xa0;: %n disques du piquet %1 au piquet %2&#xa0;; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <extracomment>A line of the method: %1 the call, %2 the part of it under way, %3 how far it has got.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>A line of the method for a call without parts: %1 the call, %2 how far it has got.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>disc %1 from peg %2 to peg %3, move %4</source>
        <extracomment>The last line of the method: the move itself, disc %1 (its size) from peg %2 to peg %3, which is move %4 of the run.</extracomment>
        <translation>disque %1 du piquet %2 au piquet %3, coup %4</translation>
    </message>
    <message numerus="yes">
        <source>You are playing: %n move(s) made</source>
        <extracomment>The method pane while the user moves the discs by hand; %n moves made so far.</extracomment>
        <translation>
            <numerusform>Vous jouez&#xa0;: %n coup joué</numerusform>
            <numerusform>Vous jouez&#xa0;: %n coups joués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solving the game: %1 of %2 moves made, %n left</source>
        <extracomment>The method pane while the program finishes a game: %1 of the %2 moves of its solution made, %n left.</extracomment>
        <translation>
            <numerusform>Résolution de la partie&#xa0;: %1 coups sur %2 joués, %n restant</numerusform>
            <numerusform>Résolution de la partie&#xa0;: %1 coups sur %2 joués, %n restants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Do you want to Continue the Game?</source>
        <extracomment>Asked when the user has pressed Pause; OK goes on with the run, Cancel ends the program.</extracomment>
        <translation>Voulez-vous continuer la partie&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>about %1 s left</source>
        <extracomment>The time a run still needs at its present pace; %1 is a number of seconds.</extracomment>
        <translation>
            <numerusform>encore environ %1 s</numerusform>
            <numerusform>encore environ %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 min left</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>
            <numerusform>encore environ %1 min</numerusform>
            <numerusform>encore environ %1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 h left</source>
        <extracomment>%1 is a number of hours.</extracomment>
        <translation>
            <numerusform>encore environ %1 h</numerusform>
            <numerusform>encore environ %1 h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 days left</source>
        <extracomment>%1 is a number of days, 2 or more.</extracomment>
        <translation>
            <numerusform>encore environ %1 jour</numerusform>
            <numerusform>encore environ %1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 years left</source>
        <extracomment>%1 is a number of years, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>encore environ %1 an</numerusform>
            <numerusform>encore environ %1 ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2 (%3&#xa0;%)</source>
        <extracomment>How far a run has got: move %1 of %2 moves, %3 the share done in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Coup %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Held at move %1 of %2</source>
        <extracomment>The run is held (stopped for browsing) with move %1 of %2 moves shown.</extracomment>
        <translation>Suspendu au coup %1 sur %2</translation>
    </message>
    <message>
        <source>Move %1 of %2: disc %3 from peg %4 to peg %5</source>
        <extracomment>What a screen reader says of a move: move %1 of %2 moves moved disc %3 (its size) from peg %4 to peg %5.</extracomment>
        <translation>Coup %1 sur %2&#xa0;: disque %3 du piquet %4 au piquet %5</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>How far a game played by hand has got: %1 moves made.</extracomment>
        <translation>Coup %1</translation>
    </message>
    <message>
        <source>Move %1; fewest from here: %2 (%3 in all)</source>
        <extracomment>How far a game played by hand has got: %1 moves made, %2 the fewest moves that finish the game from the position shown, %3 the two together.</extracomment>
        <translation>Coup %1&#xa0;; au moins %2 d’ici (%3 en tout)</translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves; the fewest is %1</source>
        <extracomment>A game played by hand is finished in %n moves; %1 is the fewest moves for its discs.</extracomment>
        <translation>
            <numerusform>Terminé en %n coup&#xa0;; le minimum est %1</numerusform>
            <numerusform>Terminé en %n coups&#xa0;; le minimum est %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1: disc %2 from peg %3 to peg %4</source>
        <extracomment>What a screen reader says of a move of a game played by hand: move %1 moved disc %2 (its size) from peg %3 to peg %4.</extracomment>
        <translation>Coup %1&#xa0;: disque %2 du piquet %3 au piquet %4</translation>
    </message>
    <message>
        <source>The disc is already on peg %1.</source>
        <extracomment>A move by hand refused: the disc was put back on the peg it was taken from.</extracomment>
        <translation>Le disque est déjà sur le piquet %1.</translation>
    </message>
    <message>
        <source>There is no disc on peg %1.</source>
        <extracomment>A move by hand refused: the peg to take from holds no disc.</extracomment>
        <translation>Il n’y a pas de disque sur le piquet %1.</translation>
    </message>
    <message>
        <source>Disc %1 from peg %2 cannot go on the smaller disc %3 on peg %4.</source>
        <extracomment>A move by hand refused: disc %1 from peg %2 is larger than disc %3 on top of peg %4.</extracomment>
        <translation>Le disque %1 du piquet %2 ne peut pas aller sur le disque %3, plus petit, du piquet %4.</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3</source>
        <extracomment>A hint in a game by hand: the first of the fewest moves from the position shown.</extracomment>
        <translation>Indice&#xa0;: disque %1 du piquet %2 au piquet %3</translation>
    </message>
    <message>
        <source>From peg %1 to which peg?</source>
        <extracomment>A game by hand: the user has picked the peg to take a disc from, and picks the peg to put it on next.</extracomment>
        <translation>Du piquet %1 vers quel piquet&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Run started: %1 moves</source>
        <extracomment>What a screen reader says when a run starts; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Partie lancée&#xa0;: %1 coup</numerusform>
            <numerusform>Partie lancée&#xa0;: %1 coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <extracomment>What a screen reader says now and then of a running run: move %1 of %2 moves.</extracomment>
        <translation>Coup %1 sur %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the move and the time left (the time-left text) in a screen reader&apos;s sentence.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Going on from move %1 of %2</source>
        <extracomment>What a screen reader says when a held run goes on from move %1 of %2 moves.</extracomment>
        <translation>Reprise au coup %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>The end: %1 moves made</source>
        <extracomment>What a screen reader says at the run&apos;s closing display; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Fin&#xa0;: %1 coup joué</numerusform>
            <numerusform>Fin&#xa0;: %1 coups joués</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 0 of %1: the start</source>
        <extracomment>What a screen reader says at the run&apos;s first display, before move 1 of %1 moves.</extracomment>
        <translation>Coup 0 sur %1&#xa0;: le départ</translation>
    </message>
    <message>
        <source>Working out the fewest moves… (%1&#xa0;%)</source>
        <extracomment>A hint or a solution asked for in a game by hand waits while the program works out the fewest moves; %1 is how much of that is done, in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Calcul du plus petit nombre de coups… (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Stopped at move %1 of %2</source>
        <extracomment>The run was given up (Stop) with move %1 of %2 moves shown; a new run starts afresh.</extracomment>
        <translation>Arrêté au coup %1 sur %2</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3, on the way to peg 4 (not always by the fewest moves)</source>
        <extracomment>A hint in a game by hand of more discs than the fewest moves are known for: a move that leads on to every disc on peg 4, but not always by the fewest moves.</extracomment>
        <translation>Indice&#xa0;: disque %1 du piquet %2 au piquet %3, en route vers le piquet 4 (pas toujours en un minimum de coups)</translation>
    </message>
    <message>
        <source>Move %1; at most %2 from here (%3 in all)</source>
        <extracomment>How far a game played by hand of more discs than the fewest moves are known for has got: %1 moves made, %2 the moves of a way that finishes the game from the position shown (the fewest may be fewer), %3 the two together.</extracomment>
        <translation>Coup %1&#xa0;; au plus %2 d’ici (%3 en tout)</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Please enter the number of discs.</source>
        <translation>Veuillez saisir le nombre de disques.</translation>
    </message>
    <message>
        <source>The number of discs must be a whole number.</source>
        <translation>Le nombre de disques doit être un nombre entier.</translation>
    </message>
    <message>
        <source>The number of discs is out of range.</source>
        <translation>Le nombre de disques est hors limites.</translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to 100.</source>
        <translation>Saisissez un nombre entier de 1 à 100.</translation>
    </message>
    <message>
        <source>Please enter the delay time.</source>
        <translation>Veuillez saisir le délai d’attente.</translation>
    </message>
    <message>
        <source>The delay time must be a whole number.</source>
        <translation>Le délai d’attente doit être un nombre entier.</translation>
    </message>
    <message>
        <source>The delay time is out of range.</source>
        <translation>Le délai d’attente est hors limites.</translation>
    </message>
    <message>
        <source>Enter a whole number from -32768 to 32767; 0 or less means no wait.</source>
        <extracomment>The delay is a count of rounds of a computed wait, not a time in a unit.</extracomment>
        <translation>Saisissez un nombre entier de -32768 à 32767&#xa0;; 0 ou moins signifie aucune attente.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Not a whole number: type a number of discs from 1 to %1.</source>
        <translation>Ce n’est pas un nombre entier&#xa0;: saisissez un nombre de disques de 1 à %1.</translation>
    </message>
    <message>
        <source>Out of range: type a number of discs from 1 to %1.</source>
        <translation>Hors limites&#xa0;: saisissez un nombre de disques de 1 à %1.</translation>
    </message>
    <message>
        <source>Type a number of discs from 1 to %1.</source>
        <translation>Saisissez un nombre de disques de 1 à %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>%1 is a number of discs, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 disque</numerusform>
            <numerusform>%1 disques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <extracomment>%1 is a number of moves, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 coup</numerusform>
            <numerusform>%1 coups</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (fewest possible: %3)</source>
        <extracomment>What a run of that many discs takes: %1 is &quot;5 discs&quot;, %2 &quot;13 moves&quot;, and %3 the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1&#xa0;: %2 (minimum possible&#xa0;: %3)</translation>
    </message>
    <message>
        <source>The delay is a computed wait, not a timed one:
its length depends on the speed of the machine.
On this machine %1 takes about %2 and %3 about %4.</source>
        <extracomment>Keep the three lines: a tooltip does not wrap them. %1 and %3 are delays, %2 and %4 how long they wait, such as &quot;2.8 ms&quot;.</extracomment>
        <translation>Le délai est une attente calculée, et non chronométrée&#xa0;:
sa durée dépend de la vitesse de la machine.
Sur cette machine, %1 dure environ %2 et %3 environ %4.</translation>
    </message>
    <message>
        <source>%1: %2, the fewest possible</source>
        <extracomment>What a run by the fewest-moves method takes: %1 is &quot;10 discs&quot;, %2 &quot;49 moves&quot;, which are the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1&#xa0;: %2, le minimum possible</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::Form1</name>
    <message>
        <source>Tower of Hanoi with 4 Pegs</source>
        <extracomment>The window&apos;s heading: the puzzle&apos;s name and its number of pegs (rods).</extracomment>
        <translation>Tours de Hanoï à&#xa0;4 piquets</translation>
    </message>
    <message>
        <source>Enter number of discs (1-100):</source>
        <extracomment>Beside the field for the number of discs; the label shows on two short lines.</extracomment>
        <translation>Nombre de disques (1-100)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the delay time (1-500):</source>
        <extracomment>Beside the field for the wait after each move; the label shows on two short lines.</extracomment>
        <translation>Délai d’attente (1-500)&#xa0;:</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that ends the program at once; written in capitals, on a small button.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a run of the tower.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button that asks, at the end of the current move, whether to go on.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Tower of Hanoi</source>
        <extracomment>The window&apos;s title: the puzzle&apos;s usual name.</extracomment>
        <translation>Tours de Hanoï</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the printed board: the playing area of the puzzle.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Show discs</source>
        <extracomment>Board menu: draw the board as a picture of discs on pegs.</extracomment>
        <translation>Afficher les disques</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Board menu: show the board as the printed grid of numbers.</extracomment>
        <translation>Afficher les nombres</translation>
    </message>
    <message>
        <source>Method: split of three</source>
        <extracomment>Board menu: the program&apos;s own method, which moves the three bottom discs with three pegs.</extracomment>
        <translation>Méthode&#xa0;: partage par trois</translation>
    </message>
    <message>
        <source>Method: fewest moves</source>
        <extracomment>Board menu: the method that needs the fewest moves four pegs allow.</extracomment>
        <translation>Méthode&#xa0;: le moins de coups</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>Board menu: stop the running tower where it is, to step through its moves by hand.</extracomment>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Board menu: let the held tower run on from the move shown.</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Previous move</source>
        <extracomment>Board menu: show the position one move (one disc moved) earlier.</extracomment>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Next move</source>
        <extracomment>Board menu: show the position one move (one disc moved) later.</extracomment>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Go to move…</source>
        <extracomment>Board menu: asks for a move number and shows the position after that move.</extracomment>
        <translation>Aller au coup…</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Board menu: give up the held run; the board stays as shown until the next Start.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Go to move (0 to %1):</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Aller au coup (0 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to %1.</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Saisissez un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>Please enter a move.</source>
        <translation>Veuillez saisir un coup.</translation>
    </message>
    <message>
        <source>There is no such move in this run.</source>
        <translation>Ce coup n’existe pas dans cette partie.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Board menu, a switch: every move beeps while it is checked.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>The move number must be a whole number.</source>
        <translation>Le numéro du coup doit être un nombre entier.</translation>
    </message>
    <message>
        <source>%1: the choices could not be saved in %2.</source>
        <extracomment>On standard error when the settings file cannot be written; %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1 : impossible d’enregistrer les choix dans %2.</translation>
    </message>
    <message>
        <source>Play by hand</source>
        <extracomment>Board menu: set up the tower of the typed number of discs on peg 1 and move the discs by hand.</extracomment>
        <translation>Jouer à la main</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Board menu, in a game by hand: take the last move back.</extracomment>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Redo move</source>
        <extracomment>Board menu, in a game by hand: make the move taken back again.</extracomment>
        <translation>Refaire le coup</translation>
    </message>
    <message>
        <source>Give up the game you are playing?</source>
        <extracomment>Asked when Start or Play by hand would throw away a game in which moves have been made.</extracomment>
        <translation>Abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>The method</source>
        <extracomment>What a screen reader calls the pane that lists the calls of the method under way.</extracomment>
        <translation>La méthode</translation>
    </message>
    <message>
        <source>The calls of the method under way at the move shown, the whole tower&apos;s first, one a line, down to the move itself. Return goes to the end of a line&apos;s call, Shift+Return to its start.</source>
        <translation>Les appels de la méthode en cours au coup affiché, celui de toute la tour d’abord, un par ligne, jusqu’au coup lui-même. Entrée va à la fin de l’appel d’une ligne, Maj+Entrée à son début.</translation>
    </message>
    <message>
        <source>Show the method</source>
        <extracomment>Board menu, a switch: a pane below the board lists the calls of the method under way.</extracomment>
        <translation>Afficher la méthode</translation>
    </message>
    <message>
        <source>Highlight the last move</source>
        <extracomment>Board menu, a switch: the disc and pegs, or the numbers, of the last move are marked.</extracomment>
        <translation>Mettre en évidence le dernier coup</translation>
    </message>
    <message>
        <source>Solve from here</source>
        <extracomment>Board menu, in a game by hand: the program moves the discs on from the position shown.</extracomment>
        <translation>Résoudre à partir d’ici</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Board menu, in a game by hand: mark the next move to make from here, the first of the fewest where they are known.</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The step count, then one row per level, top first, and a column per peg. Each number is a disc&apos;s size, 0 an empty place.</source>
        <extracomment>What a screen reader says of the board when it first reaches it: how to read its rows.</extracomment>
        <translation>Le nombre de coups, puis une ligne par niveau, le plus haut d’abord, et une colonne par piquet. Chaque nombre est la taille d’un disque, 0 une place vide.</translation>
    </message>
    <message>
        <source>The move number cannot be negative.</source>
        <extracomment>Go to move was given a number below 0; the run&apos;s moves are numbered from 0.</extracomment>
        <translation>Le numéro du coup ne peut pas être négatif.</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::SurfaceView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
</TS>
