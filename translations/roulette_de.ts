<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rot</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 schwarz</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <translation>%1, Guthaben %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <translation>%1 € gesetzt</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <translation>%1 auf 1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <translation>%1 auf 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <translation>%1 auf 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <translation>%1 auf 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <translation>%1 auf 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <translation>%1 auf 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <translation>%1 auf 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <translation>%1 auf 8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <translation>%1 auf 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <translation>%1 auf 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <translation>%1 auf 11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <translation>%1 auf 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <translation>%1 auf 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <translation>%1 auf 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <translation>%1 auf 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <translation>%1 auf 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <translation>%1 auf 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <translation>%1 auf 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <translation>%1 auf 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <translation>%1 auf 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <translation>%1 auf 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <translation>%1 auf 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <translation>%1 auf 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <translation>%1 auf 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <translation>%1 auf 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <translation>%1 auf 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <translation>%1 auf 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <translation>%1 auf 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <translation>%1 auf 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <translation>%1 auf 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <translation>%1 auf 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <translation>%1 auf 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <translation>%1 auf 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <translation>%1 auf 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <translation>%1 auf 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <translation>%1 auf 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <translation>%1 auf Rot</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 auf Schwarz</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <translation>%1 auf 1-18</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <translation>%1 auf 19-36</translation>
    </message>
    <message>
        <source>%1 on Even</source>
        <translation>%1 auf Gerade</translation>
    </message>
    <message>
        <source>%1 on Odd</source>
        <translation>%1 auf Ungerade</translation>
    </message>
    <message>
        <source>%1 on 1-12</source>
        <translation>%1 auf 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <translation>%1 auf 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <translation>%1 auf 25-36</translation>
    </message>
    <message>
        <source>%1 on Column 1</source>
        <translation>%1 auf Kolonne 1</translation>
    </message>
    <message>
        <source>%1 on Column 2</source>
        <translation>%1 auf Kolonne 2</translation>
    </message>
    <message>
        <source>%1 on Column 3</source>
        <translation>%1 auf Kolonne 3</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <translation>%1 auf Zero</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <translation>Nicht genug Geld</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <translation>Gesamt: %1 Euro</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Kein Einsatz</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivgrün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silbergrau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roulette [OPTION]...</source>
        <translation>Aufruf: roulette [OPTION]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <translation>Roulette mit einer einzigen Null für einen Spieler, in einem Fenster: Chips auf
Zahlen, Farben, Dutzende und Kolonnen setzen, das Rad drehen, das Guthaben
behalten.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <translation>  -h, --help     diese Hilfe ausgeben und beenden
  -v, --version  die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <translation>Die Fensteroptionen von Qt, etwa -display DISPLAY, -geometry WxH+X+Y,
-style STIL oder -platform NAME, werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <translation>Das Spiel speichert den Namen des Spielers in index.txt und das Guthaben in
money.txt, im Ordner, in dem es läuft; der installierte Befehl roulette startet
es in $XDG_DATA_HOME/roulette (standardmäßig ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <translation>Fehler bitte melden an: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Freie Software unter der MIT-Lizenz; es gibt KEINE Garantie.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <translation>unerwartetes Argument %1; das Spiel öffnet keine Dateien</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <translation>„roulette --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY gesetzt</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>Could not save the name: %1</source>
        <translation>Der Name konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start   </source>
        <translation>Start   </translation>
    </message>
    <message>
        <source>Player1</source>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <translation>Dein Name...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <translation>Gerade - Ungerade</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnen</translation>
    </message>
    <message>
        <source>Dozen</source>
        <translation>Dutzende</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Niedrig - Hoch</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Ger.</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ung.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>1st 12</source>
        <translation>1. 12</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2. 12</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3. 12</translation>
    </message>
    <message>
        <source>1to18</source>
        <translation>1-18</translation>
    </message>
    <message>
        <source>19to36</source>
        <translation>19-36</translation>
    </message>
    <message>
        <source>Bet on 1</source>
        <translation>Auf 1 setzen</translation>
    </message>
    <message>
        <source>Bet on 2</source>
        <translation>Auf 2 setzen</translation>
    </message>
    <message>
        <source>Bet on 3</source>
        <translation>Auf 3 setzen</translation>
    </message>
    <message>
        <source>Bet on 4</source>
        <translation>Auf 4 setzen</translation>
    </message>
    <message>
        <source>Bet on 5</source>
        <translation>Auf 5 setzen</translation>
    </message>
    <message>
        <source>Bet on 6</source>
        <translation>Auf 6 setzen</translation>
    </message>
    <message>
        <source>Bet on 7</source>
        <translation>Auf 7 setzen</translation>
    </message>
    <message>
        <source>Bet on 8</source>
        <translation>Auf 8 setzen</translation>
    </message>
    <message>
        <source>Bet on 9</source>
        <translation>Auf 9 setzen</translation>
    </message>
    <message>
        <source>Bet on 10</source>
        <translation>Auf 10 setzen</translation>
    </message>
    <message>
        <source>Bet on 11</source>
        <translation>Auf 11 setzen</translation>
    </message>
    <message>
        <source>Bet on 12</source>
        <translation>Auf 12 setzen</translation>
    </message>
    <message>
        <source>Bet on 13</source>
        <translation>Auf 13 setzen</translation>
    </message>
    <message>
        <source>Bet on 14</source>
        <translation>Auf 14 setzen</translation>
    </message>
    <message>
        <source>Bet on 15</source>
        <translation>Auf 15 setzen</translation>
    </message>
    <message>
        <source>Bet on 16</source>
        <translation>Auf 16 setzen</translation>
    </message>
    <message>
        <source>Bet on 17</source>
        <translation>Auf 17 setzen</translation>
    </message>
    <message>
        <source>Bet on 18</source>
        <translation>Auf 18 setzen</translation>
    </message>
    <message>
        <source>Bet on 19</source>
        <translation>Auf 19 setzen</translation>
    </message>
    <message>
        <source>Bet on 20</source>
        <translation>Auf 20 setzen</translation>
    </message>
    <message>
        <source>Bet on 21</source>
        <translation>Auf 21 setzen</translation>
    </message>
    <message>
        <source>Bet on 22</source>
        <translation>Auf 22 setzen</translation>
    </message>
    <message>
        <source>Bet on 23</source>
        <translation>Auf 23 setzen</translation>
    </message>
    <message>
        <source>Bet on 24</source>
        <translation>Auf 24 setzen</translation>
    </message>
    <message>
        <source>Bet on 25</source>
        <translation>Auf 25 setzen</translation>
    </message>
    <message>
        <source>Bet on 28</source>
        <translation>Auf 28 setzen</translation>
    </message>
    <message>
        <source>Bet on 26</source>
        <translation>Auf 26 setzen</translation>
    </message>
    <message>
        <source>Bet on 27</source>
        <translation>Auf 27 setzen</translation>
    </message>
    <message>
        <source>Bet on 31</source>
        <translation>Auf 31 setzen</translation>
    </message>
    <message>
        <source>Bet on 32</source>
        <translation>Auf 32 setzen</translation>
    </message>
    <message>
        <source>Bet on 33</source>
        <translation>Auf 33 setzen</translation>
    </message>
    <message>
        <source>Bet on 34</source>
        <translation>Auf 34 setzen</translation>
    </message>
    <message>
        <source>Bet on 35</source>
        <translation>Auf 35 setzen</translation>
    </message>
    <message>
        <source>Bet on 36</source>
        <translation>Auf 36 setzen</translation>
    </message>
    <message>
        <source>Bet on column 1</source>
        <translation>Auf Kolonne 1 setzen</translation>
    </message>
    <message>
        <source>Bet on column 2</source>
        <translation>Auf Kolonne 2 setzen</translation>
    </message>
    <message>
        <source>Bet on column 3</source>
        <translation>Auf Kolonne 3 setzen</translation>
    </message>
    <message>
        <source>Bet on 29</source>
        <translation>Auf 29 setzen</translation>
    </message>
    <message>
        <source>Bet on 30</source>
        <translation>Auf 30 setzen</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <translation>Auf Zero setzen</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Auf Rot setzen</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Auf Schwarz setzen</translation>
    </message>
    <message>
        <source>Bet on 1 to 18</source>
        <translation>Auf 1 bis 18 setzen</translation>
    </message>
    <message>
        <source>Bet on even</source>
        <translation>Auf Gerade setzen</translation>
    </message>
    <message>
        <source>Bet on odd</source>
        <translation>Auf Ungerade setzen</translation>
    </message>
    <message>
        <source>Bet on 19 to 36</source>
        <translation>Auf 19 bis 36 setzen</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <translation>Auf das zweite Dutzend setzen</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <translation>Auf das dritte Dutzend setzen</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <translation>Auf das erste Dutzend setzen</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>500 € chip</source>
        <translation>Chip zu 500 €</translation>
    </message>
    <message>
        <source>100 € chip</source>
        <translation>Chip zu 100 €</translation>
    </message>
    <message>
        <source>50 € chip</source>
        <translation>Chip zu 50 €</translation>
    </message>
    <message>
        <source>10 € chip</source>
        <translation>Chip zu 10 €</translation>
    </message>
    <message>
        <source>5 € chip</source>
        <translation>Chip zu 5 €</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <translation>Rote Zahlen</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zeros</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <translation>Schwarze Zahlen</translation>
    </message>
    <message>
        <source>No chip</source>
        <translation>Kein Chip</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Guthaben %1</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>One Number 35:1</source>
        <translation>Einzelzahl 35:1</translation>
    </message>
    <message>
        <source>Column 2:1</source>
        <translation>Kolonne 2:1</translation>
    </message>
    <message>
        <source>Dozen 2:1</source>
        <translation>Dutzend 2:1</translation>
    </message>
    <message>
        <source>Red/Black 1:1</source>
        <translation>Rot/Schwarz 1:1</translation>
    </message>
    <message>
        <source>Even/Odd 1:1</source>
        <translation>Gerade/Ungerade 1:1</translation>
    </message>
    <message>
        <source>Low/High 1:1</source>
        <translation>Niedrig/Hoch 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <translation>Roulette-Spiel</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Betaversion</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <translation>Erstellt von Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <translation>Fehler melden an:</translation>
    </message>
    <message>
        <source>Tab: next control</source>
        <translation>Tab: nächstes Element</translation>
    </message>
    <message>
        <source>Arrows: move on the table</source>
        <translation>Pfeile: über den Tisch</translation>
    </message>
    <message>
        <source>Home/End: ends of a row</source>
        <translation>Pos1/Ende: Enden einer Reihe</translation>
    </message>
    <message>
        <source>Space/Return: bet or press</source>
        <translation>Leertaste/Eingabe: setzen, drücken</translation>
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
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>Zufallszahlen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <translation>Info: Bitte zuerst das Spiel neu starten</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <translation>Fehler: Datei kann nicht geladen werden. Bitte das Spiel neu starten</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <translation>Fehler: Nichts zu speichern</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <translation>Info: Speichern fehlgeschlagen, Spiel beendet</translation>
    </message>
</context>
</TS>
