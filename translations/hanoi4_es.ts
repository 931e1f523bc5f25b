<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Step: </source>
        <extracomment>Starts the board&apos;s first line; the step count follows directly, after a space of its own. Keep the space at the end.</extracomment>
        <translation>Movimiento: </translation>
    </message>
    <message>
        <source>That is all.</source>
        <extracomment>The line below the board at the end of a run: the tower has arrived.</extracomment>
        <translation>Eso es todo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The help&apos;s first line; %1 is the program&apos;s name.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, are accepted too.</source>
        <extracomment>The help&apos;s last line; the options are the toolkit&apos;s and keep their English names.</extracomment>
        <translation>También se aceptan las opciones propias de Qt, como -platform NOMBRE.</translation>
    </message>
    <message>
        <source>Shows the Tower of Hanoi with four pegs in a window: a tower of discs
moves from peg 1 to peg 4, one disc at a time, and the whole position is
printed as a grid of numbers after every move.</source>
        <extracomment>The help&apos;s description of the program; keep its lines within 80 columns.</extracomment>
        <translation>Muestra las torres de Hanói con cuatro postes en una ventana: una torre
de discos pasa del poste 1 al poste 4, un disco cada vez, y tras cada
movimiento se imprime la posición completa como una cuadrícula de números.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given that the program does not take.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is one of Qt&apos;s own options, given without the value it needs.</extracomment>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>The window cannot open: no display can be reached. Is DISPLAY or WAYLAND_DISPLAY set?</source>
        <translation>La ventana no puede abrirse: no se puede acceder a ninguna pantalla. ¿Está definida DISPLAY o WAYLAND_DISPLAY?</translation>
    </message>
    <message>
        <source>The window cannot open: Qt&apos;s platform &apos;%1&apos; is not installed or cannot start here.</source>
        <extracomment>%1 names one of Qt&apos;s platforms, such as xcb or wayland, as the user gave it.</extracomment>
        <translation>La ventana no puede abrirse: la plataforma de Qt «%1» no está instalada o no puede iniciarse aquí.</translation>
    </message>
</context>
<context>
    <name>MethodPane</name>
    <message numerus="yes">
        <source>%1 of %2 moves made</source>
        <extracomment>How far one call of the method has got: %1 of its %2 moves are made.</extracomment>
        <translation>
            <numerusform>%1 de %2 movimiento hecho</numerusform>
            <numerusform>%1 de %2 movimientos hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2 by way of peg %3</source>
        <extracomment>One call of the method: the classic three-peg method moves %n discs from one peg to another using a third peg on the way.</extracomment>
        <translation>
            <numerusform>%n disco del poste %1 al poste %2 pasando por el poste %3</numerusform>
            <numerusform>%n discos del poste %1 al poste %2 pasando por el poste %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs, setting %3 aside for the fewest moves</source>
        <extracomment>One call of the fewest-moves method on all four pegs; %3 is how many of its upper discs it sets aside, the number that makes the fewest moves.</extracomment>
        <translation>
            <numerusform>%n disco del poste %1 al poste %2, los cuatro postes, apartando %3 para el menor número de movimientos</numerusform>
            <numerusform>%n discos del poste %1 al poste %2, los cuatro postes, apartando %3 para el menor número de movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n disc(s) from peg %1 to peg %2, all four pegs</source>
        <extracomment>One call of the method that uses all four pegs.</extracomment>
        <translation>
            <numerusform>%n disco del poste %1 al poste %2, los cuatro postes</numerusform>
            <numerusform>%n discos del poste %1 al poste %2, los cuatro postes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 1 of 3, set the top %n aside on peg %1</source>
        <extracomment>The first part of a call on four pegs: %n upper discs go aside onto peg %1.</extracomment>
        <translation>
            <numerusform>parte 1 de 3, apartar %n disco de arriba en el poste %1</numerusform>
            <numerusform>parte 1 de 3, apartar los %n discos de arriba en el poste %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 2 of 3, move the bottom %n to peg %1 with three pegs</source>
        <extracomment>The second part: the %n lower discs go to peg %1 by the three-peg method.</extracomment>
        <translation>
            <numerusform>parte 2 de 3, mover %n disco de abajo al poste %1 con tres postes</numerusform>
            <numerusform>parte 2 de 3, mover los %n discos de abajo al poste %1 con tres postes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>part 3 of 3, bring the top %n back from peg %1</source>
        <extracomment>The third part: the %n upper discs come back from peg %1 onto the lower ones.</extracomment>
        <translation>
            <numerusform>parte 3 de 3, traer de vuelta %n disco de arriba desde el poste %1</numerusform>
            <numerusform>parte 3 de 3, traer de vuelta los %n discos de arriba desde el poste %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run is complete: %n disc(s) from peg %1 to peg %2; %3</source>
        <extracomment>The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3 says all the moves are made.</extracomment>
        <translation>
            <numerusform>La partida ha terminado: %n disco del poste %1 al poste %2; %3</numerusform>
            <numerusform>La partida ha terminado: %n discos del poste %1 al poste %2; %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <extracomment>A line of the method: %1 the call, %2 the part of it under way, %3 how far it has got.</extracomment>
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
        <translation>disco %1 del poste %2 al poste %3, movimiento %4</translation>
    </message>
    <message numerus="yes">
        <source>You are playing: %n move(s) made</source>
        <extracomment>The method pane while the user moves the discs by hand; %n moves made so far.</extracomment>
        <translation>
            <numerusform>Está jugando: %n movimiento hecho</numerusform>
            <numerusform>Está jugando: %n movimientos hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solving the game: %1 of %2 moves made, %n left</source>
        <extracomment>The method pane while the program finishes a game: %1 of the %2 moves of its solution made, %n left.</extracomment>
        <translation>
            <numerusform>Resolviendo la partida: %1 de %2 movimientos hechos, queda %n</numerusform>
            <numerusform>Resolviendo la partida: %1 de %2 movimientos hechos, quedan %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Do you want to Continue the Game?</source>
        <extracomment>Asked when the user has pressed Pause; OK goes on with the run, Cancel ends the program.</extracomment>
        <translation>¿Desea continuar la partida?</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>about %1 s left</source>
        <extracomment>The time a run still needs at its present pace; %1 is a number of seconds.</extracomment>
        <translation>
            <numerusform>queda alrededor de %1 s</numerusform>
            <numerusform>quedan alrededor de %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 min left</source>
        <extracomment>%1 is a number of minutes.</extracomment>
        <translation>
            <numerusform>queda alrededor de %1 min</numerusform>
            <numerusform>quedan alrededor de %1 min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 h left</source>
        <extracomment>%1 is a number of hours.</extracomment>
        <translation>
            <numerusform>queda alrededor de %1 h</numerusform>
            <numerusform>quedan alrededor de %1 h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 days left</source>
        <extracomment>%1 is a number of days, 2 or more.</extracomment>
        <translation>
            <numerusform>queda alrededor de %1 día</numerusform>
            <numerusform>quedan alrededor de %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %1 years left</source>
        <extracomment>%1 is a number of years, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>queda alrededor de %1 año</numerusform>
            <numerusform>quedan alrededor de %1 años</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2 (%3&#xa0;%)</source>
        <extracomment>How far a run has got: move %1 of %2 moves, %3 the share done in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Movimiento %1 de %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Held at move %1 of %2</source>
        <extracomment>The run is held (stopped for browsing) with move %1 of %2 moves shown.</extracomment>
        <translation>Suspendido en el movimiento %1 de %2</translation>
    </message>
    <message>
        <source>Move %1 of %2: disc %3 from peg %4 to peg %5</source>
        <extracomment>What a screen reader says of a move: move %1 of %2 moves moved disc %3 (its size) from peg %4 to peg %5.</extracomment>
        <translation>Movimiento %1 de %2: disco %3 del poste %4 al poste %5</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>How far a game played by hand has got: %1 moves made.</extracomment>
        <translation>Movimiento %1</translation>
    </message>
    <message>
        <source>Move %1; fewest from here: %2 (%3 in all)</source>
        <extracomment>How far a game played by hand has got: %1 moves made, %2 the fewest moves that finish the game from the position shown, %3 the two together.</extracomment>
        <translation>Movimiento %1; desde aquí, al menos %2 (%3 en total)</translation>
    </message>
    <message numerus="yes">
        <source>Done in %n moves; the fewest is %1</source>
        <extracomment>A game played by hand is finished in %n moves; %1 is the fewest moves for its discs.</extracomment>
        <translation>
            <numerusform>Terminado en %n movimiento; el mínimo es %1</numerusform>
            <numerusform>Terminado en %n movimientos; el mínimo es %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1: disc %2 from peg %3 to peg %4</source>
        <extracomment>What a screen reader says of a move of a game played by hand: move %1 moved disc %2 (its size) from peg %3 to peg %4.</extracomment>
        <translation>Movimiento %1: disco %2 del poste %3 al poste %4</translation>
    </message>
    <message>
        <source>The disc is already on peg %1.</source>
        <extracomment>A move by hand refused: the disc was put back on the peg it was taken from.</extracomment>
        <translation>El disco ya está en el poste %1.</translation>
    </message>
    <message>
        <source>There is no disc on peg %1.</source>
        <extracomment>A move by hand refused: the peg to take from holds no disc.</extracomment>
        <translation>No hay ningún disco en el poste %1.</translation>
    </message>
    <message>
        <source>Disc %1 from peg %2 cannot go on the smaller disc %3 on peg %4.</source>
        <extracomment>A move by hand refused: disc %1 from peg %2 is larger than disc %3 on top of peg %4.</extracomment>
        <translation>El disco %1 del poste %2 no puede ir sobre el disco %3, más pequeño, del poste %4.</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3</source>
        <extracomment>A hint in a game by hand: the first of the fewest moves from the position shown.</extracomment>
        <translation>Pista: disco %1 del poste %2 al poste %3</translation>
    </message>
    <message>
        <source>From peg %1 to which peg?</source>
        <extracomment>A game by hand: the user has picked the peg to take a disc from, and picks the peg to put it on next.</extracomment>
        <translation>Del poste %1, ¿a qué poste?</translation>
    </message>
    <message numerus="yes">
        <source>Run started: %1 moves</source>
        <extracomment>What a screen reader says when a run starts; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Partida iniciada: %1 movimiento</numerusform>
            <numerusform>Partida iniciada: %1 movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <extracomment>What a screen reader says now and then of a running run: move %1 of %2 moves.</extracomment>
        <translation>Movimiento %1 de %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the move and the time left (the time-left text) in a screen reader&apos;s sentence.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Going on from move %1 of %2</source>
        <extracomment>What a screen reader says when a held run goes on from move %1 of %2 moves.</extracomment>
        <translation>Se reanuda en el movimiento %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>The end: %1 moves made</source>
        <extracomment>What a screen reader says at the run&apos;s closing display; %1 is its number of moves.</extracomment>
        <translation>
            <numerusform>Fin: %1 movimiento hecho</numerusform>
            <numerusform>Fin: %1 movimientos hechos</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 0 of %1: the start</source>
        <extracomment>What a screen reader says at the run&apos;s first display, before move 1 of %1 moves.</extracomment>
        <translation>Movimiento 0 de %1: el comienzo</translation>
    </message>
    <message>
        <source>Working out the fewest moves… (%1&#xa0;%)</source>
        <extracomment>A hint or a solution asked for in a game by hand waits while the program works out the fewest moves; %1 is how much of that is done, in per cent. The space before the per cent sign does not break.</extracomment>
        <translation>Calculando el menor número de movimientos… (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Stopped at move %1 of %2</source>
        <extracomment>The run was given up (Stop) with move %1 of %2 moves shown; a new run starts afresh.</extracomment>
        <translation>Detenido en el movimiento %1 de %2</translation>
    </message>
    <message>
        <source>Hint: disc %1 from peg %2 to peg %3, on the way to peg 4 (not always by the fewest moves)</source>
        <extracomment>A hint in a game by hand of more discs than the fewest moves are known for: a move that leads on to every disc on peg 4, but not always by the fewest moves.</extracomment>
        <translation>Pista: disco %1 del poste %2 al poste %3, camino del poste 4 (no siempre con el menor número de movimientos)</translation>
    </message>
    <message>
        <source>Move %1; at most %2 from here (%3 in all)</source>
        <extracomment>How far a game played by hand of more discs than the fewest moves are known for has got: %1 moves made, %2 the moves of a way that finishes the game from the position shown (the fewest may be fewer), %3 the two together.</extracomment>
        <translation>Movimiento %1; desde aquí, como mucho %2 (%3 en total)</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>Please enter the number of discs.</source>
        <translation>Introduzca el número de discos.</translation>
    </message>
    <message>
        <source>The number of discs must be a whole number.</source>
        <translation>El número de discos debe ser un número entero.</translation>
    </message>
    <message>
        <source>The number of discs is out of range.</source>
        <translation>El número de discos está fuera de rango.</translation>
    </message>
    <message>
        <source>Enter a whole number from 1 to 100.</source>
        <translation>Introduzca un número entero de 1 a 100.</translation>
    </message>
    <message>
        <source>Please enter the delay time.</source>
        <translation>Introduzca el tiempo de espera.</translation>
    </message>
    <message>
        <source>The delay time must be a whole number.</source>
        <translation>El tiempo de espera debe ser un número entero.</translation>
    </message>
    <message>
        <source>The delay time is out of range.</source>
        <translation>El tiempo de espera está fuera de rango.</translation>
    </message>
    <message>
        <source>Enter a whole number from -32768 to 32767; 0 or less means no wait.</source>
        <extracomment>The delay is a count of rounds of a computed wait, not a time in a unit.</extracomment>
        <translation>Introduzca un número entero de -32768 a 32767; 0 o menos significa sin espera.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Not a whole number: type a number of discs from 1 to %1.</source>
        <translation>No es un número entero: escriba un número de discos de 1 a %1.</translation>
    </message>
    <message>
        <source>Out of range: type a number of discs from 1 to %1.</source>
        <translation>Fuera de rango: escriba un número de discos de 1 a %1.</translation>
    </message>
    <message>
        <source>Type a number of discs from 1 to %1.</source>
        <translation>Escriba un número de discos de 1 a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>%1 is a number of discs, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 disco</numerusform>
            <numerusform>%1 discos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <extracomment>%1 is a number of moves, written with the user&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 movimiento</numerusform>
            <numerusform>%1 movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 (fewest possible: %3)</source>
        <extracomment>What a run of that many discs takes: %1 is &quot;5 discs&quot;, %2 &quot;13 moves&quot;, and %3 the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1: %2 (mínimo posible: %3)</translation>
    </message>
    <message>
        <source>The delay is a computed wait, not a timed one:
its length depends on the speed of the machine.
On this machine %1 takes about %2 and %3 about %4.</source>
        <extracomment>Keep the three lines: a tooltip does not wrap them. %1 and %3 are delays, %2 and %4 how long they wait, such as &quot;2.8 ms&quot;.</extracomment>
        <translation>La espera es calculada, no cronometrada:
su duración depende de la velocidad de la máquina.
En esta máquina, %1 tarda unos %2 y %3 unos %4.</translation>
    </message>
    <message>
        <source>%1: %2, the fewest possible</source>
        <extracomment>What a run by the fewest-moves method takes: %1 is &quot;10 discs&quot;, %2 &quot;49 moves&quot;, which are the fewest moves that four pegs allow for that many discs.</extracomment>
        <translation>%1: %2, el mínimo posible</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::Form1</name>
    <message>
        <source>Tower of Hanoi with 4 Pegs</source>
        <extracomment>The window&apos;s heading: the puzzle&apos;s name and its number of pegs (rods).</extracomment>
        <translation>Torres de Hanói con 4 postes</translation>
    </message>
    <message>
        <source>Enter number of discs (1-100):</source>
        <extracomment>Beside the field for the number of discs; the label shows on two short lines.</extracomment>
        <translation>Número de discos (1-100):</translation>
    </message>
    <message>
        <source>Enter the delay time (1-500):</source>
        <extracomment>Beside the field for the wait after each move; the label shows on two short lines.</extracomment>
        <translation>Tiempo de espera (1-500):</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Button that ends the program at once; written in capitals, on a small button.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a run of the tower.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button that asks, at the end of the current move, whether to go on.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Tower of Hanoi</source>
        <extracomment>The window&apos;s title: the puzzle&apos;s usual name.</extracomment>
        <translation>Torres de Hanói</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader calls the printed board: the playing area of the puzzle.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Show discs</source>
        <extracomment>Board menu: draw the board as a picture of discs on pegs.</extracomment>
        <translation>Mostrar discos</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Board menu: show the board as the printed grid of numbers.</extracomment>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Method: split of three</source>
        <extracomment>Board menu: the program&apos;s own method, which moves the three bottom discs with three pegs.</extracomment>
        <translation>Método: división en tres</translation>
    </message>
    <message>
        <source>Method: fewest moves</source>
        <extracomment>Board menu: the method that needs the fewest moves four pegs allow.</extracomment>
        <translation>Método: menos movimientos</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>Board menu: stop the running tower where it is, to step through its moves by hand.</extracomment>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Board menu: let the held tower run on from the move shown.</extracomment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Previous move</source>
        <extracomment>Board menu: show the position one move (one disc moved) earlier.</extracomment>
        <translation>Movimiento anterior</translation>
    </message>
    <message>
        <source>Next move</source>
        <extracomment>Board menu: show the position one move (one disc moved) later.</extracomment>
        <translation>Movimiento siguiente</translation>
    </message>
    <message>
        <source>Go to move…</source>
        <extracomment>Board menu: asks for a move number and shows the position after that move.</extracomment>
        <translation>Ir al movimiento…</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Board menu: give up the held run; the board stays as shown until the next Start.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Go to move (0 to %1):</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Ir al movimiento (0 a %1):</translation>
    </message>
    <message>
        <source>Enter a whole number from 0 to %1.</source>
        <extracomment>%1 is the run&apos;s last move, written with the user&apos;s digit grouping.</extracomment>
        <translation>Introduzca un número entero de 0 a %1.</translation>
    </message>
    <message>
        <source>Please enter a move.</source>
        <translation>Introduzca un movimiento.</translation>
    </message>
    <message>
        <source>There is no such move in this run.</source>
        <translation>Ese movimiento no existe en esta partida.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Board menu, a switch: every move beeps while it is checked.</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>The move number must be a whole number.</source>
        <translation>El número de movimiento debe ser un número entero.</translation>
    </message>
    <message>
        <source>%1: the choices could not be saved in %2.</source>
        <extracomment>On standard error when the settings file cannot be written; %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: no se pudieron guardar las opciones en %2.</translation>
    </message>
    <message>
        <source>Play by hand</source>
        <extracomment>Board menu: set up the tower of the typed number of discs on peg 1 and move the discs by hand.</extracomment>
        <translation>Jugar a mano</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Board menu, in a game by hand: take the last move back.</extracomment>
        <translation>Deshacer el movimiento</translation>
    </message>
    <message>
        <source>Redo move</source>
        <extracomment>Board menu, in a game by hand: make the move taken back again.</extracomment>
        <translation>Rehacer el movimiento</translation>
    </message>
    <message>
        <source>Give up the game you are playing?</source>
        <extracomment>Asked when Start or Play by hand would throw away a game in which moves have been made.</extracomment>
        <translation>¿Abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>The method</source>
        <extracomment>What a screen reader calls the pane that lists the calls of the method under way.</extracomment>
        <translation>El método</translation>
    </message>
    <message>
        <source>The calls of the method under way at the move shown, the whole tower&apos;s first, one a line, down to the move itself. Return goes to the end of a line&apos;s call, Shift+Return to its start.</source>
        <translation>Las llamadas del método en curso en el movimiento mostrado, primero la de toda la torre, una por línea, hasta el propio movimiento. Intro va al final de la llamada de una línea, Mayús+Intro a su comienzo.</translation>
    </message>
    <message>
        <source>Show the method</source>
        <extracomment>Board menu, a switch: a pane below the board lists the calls of the method under way.</extracomment>
        <translation>Mostrar el método</translation>
    </message>
    <message>
        <source>Highlight the last move</source>
        <extracomment>Board menu, a switch: the disc and pegs, or the numbers, of the last move are marked.</extracomment>
        <translation>Resaltar el último movimiento</translation>
    </message>
    <message>
        <source>Solve from here</source>
        <extracomment>Board menu, in a game by hand: the program moves the discs on from the position shown.</extracomment>
        <translation>Resolver desde aquí</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Board menu, in a game by hand: mark the next move to make from here, the first of the fewest where they are known.</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The step count, then one row per level, top first, and a column per peg. Each number is a disc&apos;s size, 0 an empty place.</source>
        <extracomment>What a screen reader says of the board when it first reaches it: how to read its rows.</extracomment>
        <translation>El número de movimientos, luego una fila por nivel, la de arriba primero, y una columna por poste. Cada número es el tamaño de un disco, 0 un lugar vacío.</translation>
    </message>
    <message>
        <source>The move number cannot be negative.</source>
        <extracomment>Go to move was given a number below 0; the run&apos;s moves are numbered from 0.</extracomment>
        <translation>El número de movimiento no puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>hanoi4::window::SurfaceView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
</TS>
