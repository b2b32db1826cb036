<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rojo</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 negro</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <translation>%1, saldo %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <translation>%1 € apostados</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <translation>%1 al 1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <translation>%1 al 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <translation>%1 al 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <translation>%1 al 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <translation>%1 al 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <translation>%1 al 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <translation>%1 al 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <translation>%1 al 8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <translation>%1 al 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <translation>%1 al 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <translation>%1 al 11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <translation>%1 al 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <translation>%1 al 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <translation>%1 al 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <translation>%1 al 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <translation>%1 al 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <translation>%1 al 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <translation>%1 al 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <translation>%1 al 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <translation>%1 al 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <translation>%1 al 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <translation>%1 al 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <translation>%1 al 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <translation>%1 al 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <translation>%1 al 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <translation>%1 al 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <translation>%1 al 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <translation>%1 al 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <translation>%1 al 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <translation>%1 al 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <translation>%1 al 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <translation>%1 al 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <translation>%1 al 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <translation>%1 al 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <translation>%1 al 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <translation>%1 al 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <translation>%1 al rojo</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 al negro</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <translation>%1 a falta</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <translation>%1 a pasa</translation>
    </message>
    <message>
        <source>%1 on Even</source>
        <translation>%1 a par</translation>
    </message>
    <message>
        <source>%1 on Odd</source>
        <translation>%1 a impar</translation>
    </message>
    <message>
        <source>%1 on 1-12</source>
        <translation>%1 a 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <translation>%1 a 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <translation>%1 a 25-36</translation>
    </message>
    <message>
        <source>%1 on Column 1</source>
        <translation>%1 a la columna 1</translation>
    </message>
    <message>
        <source>%1 on Column 2</source>
        <translation>%1 a la columna 2</translation>
    </message>
    <message>
        <source>%1 on Column 3</source>
        <translation>%1 a la columna 3</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <translation>%1 al cero</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <translation>Saldo insuficiente</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <translation>Total: %1 euros</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Ninguna apuesta</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roulette [OPTION]...</source>
        <translation>Uso: roulette [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <translation>Ruleta de un solo cero para un jugador, en una ventana: apuesta fichas a
números, colores, docenas y columnas, gira la rueda y conserva tu saldo.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <translation>  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <translation>Las opciones de ventana de Qt, como -display DISPLAY, -geometry WxH+X+Y,
-style ESTILO o -platform NOMBRE, se pasan a Qt.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <translation>El juego guarda el nombre del jugador en index.txt y el saldo en money.txt,
en la carpeta donde se ejecuta; la orden roulette instalada lo ejecuta en
$XDG_DATA_HOME/roulette (por omisión, ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <translation>Informa de los errores a: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Software libre bajo la licencia MIT; NO hay ninguna garantía.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <translation>argumento inesperado %1; el juego no abre archivos</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no admite ningún valor</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <translation>Prueba «roulette --help» para más información.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla: ni DISPLAY ni WAYLAND_DISPLAY están definidas</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Could not save the name: %1</source>
        <translation>No se pudo guardar el nombre: %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Start   </source>
        <translation>Jugar   </translation>
    </message>
    <message>
        <source>Player1</source>
        <translation>Jugador1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <translation>Tu nombre...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <translation>Par - Impar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Dozen</source>
        <translation>Docenas</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Falta - Pasa</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1ª 12</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2ª 12</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3ª 12</translation>
    </message>
    <message>
        <source>1to18</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>19to36</source>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Bet on 1</source>
        <translation>Apostar al 1</translation>
    </message>
    <message>
        <source>Bet on 2</source>
        <translation>Apostar al 2</translation>
    </message>
    <message>
        <source>Bet on 3</source>
        <translation>Apostar al 3</translation>
    </message>
    <message>
        <source>Bet on 4</source>
        <translation>Apostar al 4</translation>
    </message>
    <message>
        <source>Bet on 5</source>
        <translation>Apostar al 5</translation>
    </message>
    <message>
        <source>Bet on 6</source>
        <translation>Apostar al 6</translation>
    </message>
    <message>
        <source>Bet on 7</source>
        <translation>Apostar al 7</translation>
    </message>
    <message>
        <source>Bet on 8</source>
        <translation>Apostar al 8</translation>
    </message>
    <message>
        <source>Bet on 9</source>
        <translation>Apostar al 9</translation>
    </message>
    <message>
        <source>Bet on 10</source>
        <translation>Apostar al 10</translation>
    </message>
    <message>
        <source>Bet on 11</source>
        <translation>Apostar al 11</translation>
    </message>
    <message>
        <source>Bet on 12</source>
        <translation>Apostar al 12</translation>
    </message>
    <message>
        <source>Bet on 13</source>
        <translation>Apostar al 13</translation>
    </message>
    <message>
        <source>Bet on 14</source>
        <translation>Apostar al 14</translation>
    </message>
    <message>
        <source>Bet on 15</source>
        <translation>Apostar al 15</translation>
    </message>
    <message>
        <source>Bet on 16</source>
        <translation>Apostar al 16</translation>
    </message>
    <message>
        <source>Bet on 17</source>
        <translation>Apostar al 17</translation>
    </message>
    <message>
        <source>Bet on 18</source>
        <translation>Apostar al 18</translation>
    </message>
    <message>
        <source>Bet on 19</source>
        <translation>Apostar al 19</translation>
    </message>
    <message>
        <source>Bet on 20</source>
        <translation>Apostar al 20</translation>
    </message>
    <message>
        <source>Bet on 21</source>
        <translation>Apostar al 21</translation>
    </message>
    <message>
        <source>Bet on 22</source>
        <translation>Apostar al 22</translation>
    </message>
    <message>
        <source>Bet on 23</source>
        <translation>Apostar al 23</translation>
    </message>
    <message>
        <source>Bet on 24</source>
        <translation>Apostar al 24</translation>
    </message>
    <message>
        <source>Bet on 25</source>
        <translation>Apostar al 25</translation>
    </message>
    <message>
        <source>Bet on 28</source>
        <translation>Apostar al 28</translation>
    </message>
    <message>
        <source>Bet on 26</source>
        <translation>Apostar al 26</translation>
    </message>
    <message>
        <source>Bet on 27</source>
        <translation>Apostar al 27</translation>
    </message>
    <message>
        <source>Bet on 31</source>
        <translation>Apostar al 31</translation>
    </message>
    <message>
        <source>Bet on 32</source>
        <translation>Apostar al 32</translation>
    </message>
    <message>
        <source>Bet on 33</source>
        <translation>Apostar al 33</translation>
    </message>
    <message>
        <source>Bet on 34</source>
        <translation>Apostar al 34</translation>
    </message>
    <message>
        <source>Bet on 35</source>
        <translation>Apostar al 35</translation>
    </message>
    <message>
        <source>Bet on 36</source>
        <translation>Apostar al 36</translation>
    </message>
    <message>
        <source>Bet on column 1</source>
        <translation>Apostar a la columna 1</translation>
    </message>
    <message>
        <source>Bet on column 2</source>
        <translation>Apostar a la columna 2</translation>
    </message>
    <message>
        <source>Bet on column 3</source>
        <translation>Apostar a la columna 3</translation>
    </message>
    <message>
        <source>Bet on 29</source>
        <translation>Apostar al 29</translation>
    </message>
    <message>
        <source>Bet on 30</source>
        <translation>Apostar al 30</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <translation>Apostar al cero</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Apostar al rojo</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Apostar al negro</translation>
    </message>
    <message>
        <source>Bet on 1 to 18</source>
        <translation>Apostar a falta</translation>
    </message>
    <message>
        <source>Bet on even</source>
        <translation>Apostar a par</translation>
    </message>
    <message>
        <source>Bet on odd</source>
        <translation>Apostar a impar</translation>
    </message>
    <message>
        <source>Bet on 19 to 36</source>
        <translation>Apostar a pasa</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <translation>Apostar a la segunda docena</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <translation>Apostar a la tercera docena</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <translation>Apostar a la primera docena</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>500 € chip</source>
        <translation>Ficha de 500 €</translation>
    </message>
    <message>
        <source>100 € chip</source>
        <translation>Ficha de 100 €</translation>
    </message>
    <message>
        <source>50 € chip</source>
        <translation>Ficha de 50 €</translation>
    </message>
    <message>
        <source>10 € chip</source>
        <translation>Ficha de 10 €</translation>
    </message>
    <message>
        <source>5 € chip</source>
        <translation>Ficha de 5 €</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <translation>Números rojos</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Ceros</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <translation>Números negros</translation>
    </message>
    <message>
        <source>No chip</source>
        <translation>Ninguna ficha</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Saldo %1</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>One Number 35:1</source>
        <translation>Pleno 35:1</translation>
    </message>
    <message>
        <source>Column 2:1</source>
        <translation>Columna 2:1</translation>
    </message>
    <message>
        <source>Dozen 2:1</source>
        <translation>Docena 2:1</translation>
    </message>
    <message>
        <source>Red/Black 1:1</source>
        <translation>Rojo/Negro 1:1</translation>
    </message>
    <message>
        <source>Even/Odd 1:1</source>
        <translation>Par/Impar 1:1</translation>
    </message>
    <message>
        <source>Low/High 1:1</source>
        <translation>Falta/Pasa 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <translation>Juego de ruleta</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Versión beta</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <translation>Creado por Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <translation>Informa de errores a:</translation>
    </message>
    <message>
        <source>Tab: next control</source>
        <translation>Tab: siguiente control</translation>
    </message>
    <message>
        <source>Arrows: move on the table</source>
        <translation>Flechas: por la mesa</translation>
    </message>
    <message>
        <source>Home/End: ends of a row</source>
        <translation>Inicio/Fin: extremos de una fila</translation>
    </message>
    <message>
        <source>Space/Return: bet or press</source>
        <translation>Espacio/Intro: apostar, pulsar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Start</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>Números aleatorios</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <translation>Info: primero reinicia el juego</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <translation>Error: no se puede cargar el archivo. Reinicia el juego</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <translation>Error: no hay nada que guardar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <translation>Info: no se pudo guardar, juego cerrado</translation>
    </message>
</context>
</TS>
