<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <extracomment>The zero, drawn.</extracomment>
        <translation>Zero</translation>
    </message>
    <message>
        <source>%1 red</source>
        <extracomment>A red number drawn: %1 is the number.</extracomment>
        <translation>%1 rot</translation>
    </message>
    <message>
        <source>%1 black</source>
        <extracomment>A black number drawn: %1 is the number.</extracomment>
        <translation>%1 schwarz</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <extracomment>%1 is what happened (the number drawn, a bet&apos;s line of the bet log, or a chip refused), %2 the bank after it, in euros.</extracomment>
        <translation>%1, Guthaben %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <extracomment>Said after a field&apos;s name when chips lie on it: %1 is their sum in euros.</extracomment>
        <translation>%1 € gesetzt</translation>
    </message>
    <message>
        <source>Only the %1 € chip until the number falls</source>
        <extracomment>Said when a chip&apos;s key asks for a chip that is hidden because another is chosen: %1 is the value in euros of the one chip that can be chosen until the next draw.</extracomment>
        <translation>Nur der Chip zu %1 €, bis die Zahl fällt</translation>
    </message>
    <message>
        <source>%1, the ball is rolling</source>
        <extracomment>SPIN was pressed: %1 is the bet log&apos;s line for the stakes (&quot;Total: 20 Euro&quot; or &quot;No bet placed&quot;).</extracomment>
        <translation>%1, die Kugel rollt</translation>
    </message>
    <message>
        <source>Random numbers started</source>
        <extracomment>Statistics &gt; Random Numbers &gt; Create: numbers are now drawn by themselves, one every 400 ms.</extracomment>
        <translation>Zufallszahlen gestartet</translation>
    </message>
    <message>
        <source>Random numbers stopped</source>
        <extracomment>Statistics &gt; Random Numbers &gt; Stop: no more numbers are drawn by themselves.</extracomment>
        <translation>Zufallszahlen angehalten</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <comment>a player starts</comment>
        <extracomment>A player sits down at the table: %1 is the player&apos;s name, %2 the bank, in euros.</extracomment>
        <translation>%1, Guthaben %2</translation>
    </message>
    <message>
        <source>Roulette: open the %1 menu with Alt for %2 or %3</source>
        <extracomment>Said once when the window first opens, before any player: how to begin. %1 is the Start menu&apos;s caption, %2 and %3 its New and Load items, as the menu bar shows them in your language.</extracomment>
        <translation>Roulette: Öffnen Sie das Menü %1 mit Alt für %2 oder %3</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>The stake on a number, said by the key that tells the stakes on the table: %1 is the stake in euros, %2 the number, in digits.</extracomment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Nothing staked</source>
        <extracomment>The key that tells the stakes on the table, when none lie there.</extracomment>
        <translation>Nichts gesetzt</translation>
    </message>
    <message>
        <source>%1; %2 staked</source>
        <extracomment>The key that tells the stakes on the table: %1 is each field with its stake (&quot;100 on Red, 50 on 17&quot;), %2 their sum in euros.</extracomment>
        <translation>%1; %2 gesetzt</translation>
    </message>
    <message>
        <source>No number drawn yet</source>
        <extracomment>The key that tells the numbers drawn last, before any was drawn.</extracomment>
        <translation>Noch keine Zahl gezogen</translation>
    </message>
    <message>
        <source>Last numbers: %1</source>
        <extracomment>The key that tells the numbers drawn last: %1 is up to five of them, the newest first, each with its colour (&quot;26 black, zero, 7 red&quot;).</extracomment>
        <translation>Letzte Zahlen: %1</translation>
    </message>
    <message>
        <source>No spin yet</source>
        <extracomment>The key that tells the last spin&apos;s result, before the player&apos;s first spin.</extracomment>
        <translation>Noch nicht gedreht</translation>
    </message>
    <message>
        <source>%1: nothing won, Bank %2</source>
        <extracomment>The key that tells the last spin&apos;s result, when it won nothing: %1 is the number drawn with its colour (&quot;26 black&quot;), %2 the bank it left, in euros.</extracomment>
        <translation>%1: nichts gewonnen, Guthaben %2</translation>
    </message>
    <message>
        <source>%1: %2 won, Bank %3</source>
        <extracomment>The key that tells the last spin&apos;s result: %1 is the number drawn with its colour (&quot;26 black&quot;), %2 what its settlement credited, %3 the bank it left, both in euros.</extracomment>
        <translation>%1: %2 gewonnen, Guthaben %3</translation>
    </message>
    <message>
        <source>No bets from the last round</source>
        <extracomment>The key that places the last round&apos;s bets again, when there are none: no spin yet, or a spin with nothing on the table.</extracomment>
        <translation>Keine Einsätze aus der letzten Runde</translation>
    </message>
    <message>
        <source>Not enough for the same bets: %1 needed, Bank %2</source>
        <extracomment>The key that places the last round&apos;s bets again, when the bank cannot cover them: %1 is what they cost together, %2 the bank, both in euros.</extracomment>
        <translation>Zu wenig für dieselben Einsätze: %1 nötig, Guthaben %2</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <extracomment>A bet on 1, %1 being the stake: write 1 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <extracomment>A bet on 2, %1 being the stake: write 2 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <extracomment>A bet on 3, %1 being the stake: write 3 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <extracomment>A bet on 4, %1 being the stake: write 4 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <extracomment>A bet on 5, %1 being the stake: write 5 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <extracomment>A bet on 6, %1 being the stake: write 6 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <extracomment>A bet on 7, %1 being the stake: write 7 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <extracomment>A bet on 8, %1 being the stake: write 8 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <extracomment>A bet on 9, %1 being the stake: write 9 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <extracomment>A bet on 10, %1 being the stake: write 10 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <extracomment>A bet on 11, %1 being the stake: write 11 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <extracomment>A bet on 12, %1 being the stake: write 12 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <extracomment>A bet on 13, %1 being the stake: write 13 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <extracomment>A bet on 14, %1 being the stake: write 14 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <extracomment>A bet on 15, %1 being the stake: write 15 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <extracomment>A bet on 16, %1 being the stake: write 16 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <extracomment>A bet on 17, %1 being the stake: write 17 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <extracomment>A bet on 18, %1 being the stake: write 18 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <extracomment>A bet on 19, %1 being the stake: write 19 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <extracomment>A bet on 20, %1 being the stake: write 20 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <extracomment>A bet on 21, %1 being the stake: write 21 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <extracomment>A bet on 22, %1 being the stake: write 22 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <extracomment>A bet on 23, %1 being the stake: write 23 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <extracomment>A bet on 24, %1 being the stake: write 24 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <extracomment>A bet on 25, %1 being the stake: write 25 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <extracomment>A bet on 26, %1 being the stake: write 26 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <extracomment>A bet on 27, %1 being the stake: write 27 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <extracomment>A bet on 28, %1 being the stake: write 28 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <extracomment>A bet on 29, %1 being the stake: write 29 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <extracomment>A bet on 30, %1 being the stake: write 30 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <extracomment>A bet on 31, %1 being the stake: write 31 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <extracomment>A bet on 32, %1 being the stake: write 32 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <extracomment>A bet on 33, %1 being the stake: write 33 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <extracomment>A bet on 34, %1 being the stake: write 34 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <extracomment>A bet on 35, %1 being the stake: write 35 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <extracomment>A bet on 36, %1 being the stake: write 36 in digits. The English word is the game&apos;s own spelling.</extracomment>
        <translation>%1 auf 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <extracomment>A bet on red: %1 is the stake. A line of the bet log is 18 characters wide with a stake of 500.</extracomment>
        <translation>%1 auf Rot</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 auf Schwarz</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <extracomment>A bet on the low half, the numbers 1 to 18: %1 is the stake.</extracomment>
        <translation>%1 auf 1-18</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <extracomment>A bet on the high half, the numbers 19 to 36: %1 is the stake.</extracomment>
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
        <extracomment>A bet on the first dozen, the numbers 1 to 12: %1 is the stake.</extracomment>
        <translation>%1 auf 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <extracomment>A bet on the second dozen, the numbers 13 to 24: %1 is the stake.</extracomment>
        <translation>%1 auf 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <extracomment>A bet on the third dozen, the numbers 25 to 36: %1 is the stake.</extracomment>
        <translation>%1 auf 25-36</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <extracomment>A bet on the zero: %1 is the stake.</extracomment>
        <translation>%1 auf Zero</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <extracomment>A chip the bank cannot cover. &quot;enought&quot; is the game&apos;s own misspelling in English: write your language&apos;s words for &quot;not enough money&quot;, spelled right.</extracomment>
        <translation>Nicht genug Geld</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <extracomment>The sum of the chips placed since the last SPIN: %1, in euros.</extracomment>
        <translation>Gesamt: %1 Euro</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Kein Einsatz</translation>
    </message>
    <message>
        <source>%1 on Column %2</source>
        <extracomment>A bet on a column: %1 is the stake, %2 the column&apos;s number (1, 2 or 3).</extracomment>
        <translation>%1 auf Kolonne %2</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <extracomment>The name of a colour, as a screen reader names a pie&apos;s slice of that colour (the red and black numbers drawn).</extracomment>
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
        <extracomment>The first line of the help, and of a refusal. &quot;roulette&quot; is the command; OPTION, in capitals, stands for any option.</extracomment>
        <translation>Aufruf: roulette [OPTION]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <extracomment>The help&apos;s lines are at most 79 characters wide: break them where your language needs.</extracomment>
        <translation>Roulette mit einer einzigen Null für einen Spieler, in einem Fenster: Chips auf
Zahlen, Farben, Dutzende und Kolonnen setzen, das Rad drehen, das Guthaben
behalten.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <extracomment>The options stay as they are, and so do the columns: only what each does is translated.</extracomment>
        <translation>  -h, --help     diese Hilfe ausgeben und beenden
  -v, --version  die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <extracomment>The options stay as they are; the words in capitals stand for their values.</extracomment>
        <translation>Die Fensteroptionen von Qt, etwa -display DISPLAY, -geometry WxH+X+Y,
-style STIL oder -platform NAME, werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <extracomment>index.txt, money.txt, the roulette command and the paths stay as they are.</extracomment>
        <translation>Das Spiel speichert den Namen des Spielers in index.txt und das Guthaben in
money.txt, im Ordner, in dem es läuft; der installierte Befehl roulette startet
es in $XDG_DATA_HOME/roulette (standardmäßig ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <extracomment>%1 is the address that takes fault reports.</extracomment>
        <translation>Fehler melden: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Freie Software unter der MIT-Lizenz; es gibt KEINE Garantie.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <extracomment>%1 is the argument as it was given, in quotes.</extracomment>
        <translation>unerwartetes Argument %1; das Spiel öffnet keine Dateien</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as it was given, in quotes.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <extracomment>%1 is the option as it was given, in quotes.</extracomment>
        <translation>Option %1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <extracomment>%1 is the option as it was given, in quotes.</extracomment>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <extracomment>&apos;roulette --help&apos; is the command to type: it stays as it is, in your language&apos;s quotation marks.</extracomment>
        <translation>„roulette --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of variables of the environment: they stay as they are.</extracomment>
        <translation>keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY gesetzt</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <extracomment>%1 is the display&apos;s name, as DISPLAY or WAYLAND_DISPLAY gives it.</extracomment>
        <translation>Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot open display %1: %2</source>
        <extracomment>%1 is the display&apos;s name, as DISPLAY gives it; %2 is what its X server said when it refused the game, in the server&apos;s own words (often English), such as &quot;Authorization required, but no authorization protocol specified&quot;.</extracomment>
        <translation>Anzeige %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the platform %1 is not installed; installed are: %2</source>
        <extracomment>%1 is the name of a window platform of Qt&apos;s, as -platform or QT_QPA_PLATFORM chose it (&quot;nosuch&quot;); %2 lists the names of those installed (&quot;offscreen, wayland, xcb&quot;). The names stay as they are.</extracomment>
        <translation>die Plattform %1 ist nicht installiert; installiert sind: %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <extracomment>A failure of no known kind, shown in the error box.</extracomment>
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
        <extracomment>A file error of another kind: %1 is the system&apos;s error number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A file holds something other than a number where a number belongs.</extracomment>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text that should have been a whole number, as it was found.</extracomment>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Start</source>
        <extracomment>The caption of the two Start labels beside the name, which start the game, and what a screen reader calls them: 5 characters at most (the labels have a fixed width).</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>The player label&apos;s caption until a player is seated: one word with the digit, as the game writes it.</extracomment>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <extracomment>The caption of the button that spins the wheel: 4 characters at most, in capitals (SPIN stays where your language has no word that short).</extracomment>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <extracomment>The name box&apos;s prompt, and the name of a player who starts without typing one: 13 characters at most.</extracomment>
        <translation>Dein Name...</translation>
    </message>
    <message>
        <source>Colors</source>
        <extracomment>The title of the pie of red and black numbers drawn (&quot;Colors&quot; is the game&apos;s own spelling). A pie&apos;s title ends before its labels: 21 characters at most.</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <extracomment>The title of the pie of even and odd numbers drawn: 21 characters at most.</extracomment>
        <translation>Gerade - Ungerade</translation>
    </message>
    <message>
        <source>Columns</source>
        <extracomment>The title of the pie of the columns drawn: 21 characters at most.</extracomment>
        <translation>Kolonnen</translation>
    </message>
    <message>
        <source>Dozen</source>
        <extracomment>The title of the pie of the dozens drawn (a singular on purpose, as the game writes it): 21 characters at most.</extracomment>
        <translation>Dutzende</translation>
    </message>
    <message>
        <source>Low - High</source>
        <extracomment>The title of the pie of the low (1 to 18) and high (19 to 36) numbers drawn: 21 characters at most.</extracomment>
        <translation>Manque - Passe</translation>
    </message>
    <message>
        <source>Even</source>
        <extracomment>The label of the even numbers in their pie: 4 characters at most; shorten a longer word with a full stop (&quot;Ger.&quot;).</extracomment>
        <translation>Ger.</translation>
    </message>
    <message>
        <source>Odd</source>
        <extracomment>The label of the odd numbers in their pie: 4 characters at most; shorten a longer word with a full stop (&quot;Ung.&quot;).</extracomment>
        <translation>Ung.</translation>
    </message>
    <message>
        <source>1st 12</source>
        <extracomment>The first dozen&apos;s label (1 to 12) in the Dozen pie: 6 characters at most.</extracomment>
        <translation>1-12</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <extracomment>The second dozen&apos;s label (13 to 24) in the Dozen pie: 6 characters at most.</extracomment>
        <translation>13-24</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <extracomment>The third dozen&apos;s label (25 to 36) in the Dozen pie: 6 characters at most.</extracomment>
        <translation>25-36</translation>
    </message>
    <message>
        <source>1to18</source>
        <extracomment>The low half&apos;s label in its pie, squeezed without blanks as the game writes it: 6 characters at most.</extracomment>
        <translation>1-18</translation>
    </message>
    <message>
        <source>19to36</source>
        <extracomment>The high half&apos;s label in its pie, squeezed without blanks as the game writes it: 6 characters at most.</extracomment>
        <translation>19-36</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <extracomment>What a screen reader calls the zero&apos;s field: name the zero as your players do.</extracomment>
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
        <extracomment>The low half&apos;s field: the numbers 1 to 18, both included.</extracomment>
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
        <extracomment>The high half&apos;s field: the numbers 19 to 36, both included.</extracomment>
        <translation>Auf 19 bis 36 setzen</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <extracomment>The second dozen&apos;s field: the numbers 13 to 24.</extracomment>
        <translation>Auf das zweite Dutzend setzen</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <extracomment>The third dozen&apos;s field: the numbers 25 to 36.</extracomment>
        <translation>Auf das dritte Dutzend setzen</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <extracomment>The first dozen&apos;s field: the numbers 1 to 12.</extracomment>
        <translation>Auf das erste Dutzend setzen</translation>
    </message>
    <message>
        <source>Spin</source>
        <extracomment>What a screen reader calls the SPIN button.</extracomment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Bets</source>
        <extracomment>What a screen reader calls the bet log.</extracomment>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <extracomment>What a screen reader calls the history column of the red numbers drawn.</extracomment>
        <translation>Rote Zahlen</translation>
    </message>
    <message>
        <source>Zeros</source>
        <extracomment>What a screen reader calls the history column of the zeros drawn.</extracomment>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <extracomment>What a screen reader calls the history column of the black numbers drawn.</extracomment>
        <translation>Schwarze Zahlen</translation>
    </message>
    <message>
        <source>No chip</source>
        <extracomment>What a screen reader calls the hidden button that holds no chip; it is said when a field is clicked without a chip.</extracomment>
        <translation>Kein Chip</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>What a screen reader calls the player label: %1 is the name it shows.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <extracomment>What a screen reader calls the money label: %1 is the bank it shows, in euros.</extracomment>
        <translation>Guthaben %1</translation>
    </message>
    <message>
        <source>Bet on column %1</source>
        <extracomment>What a screen reader calls the field of a column on the table: %1 is its number, 1 to 3.</extracomment>
        <translation>Auf Kolonne %1 setzen</translation>
    </message>
    <message>
        <source>%1 € chip</source>
        <extracomment>What a screen reader calls a chip&apos;s button: %1 is the chip&apos;s value in euros.</extracomment>
        <translation>Chip zu %1 €</translation>
    </message>
    <message>
        <source>C%1</source>
        <extracomment>The label of a column (%1 is 1, 2 or 3) in the Columns pie: 2 characters at most.</extracomment>
        <translation>K%1</translation>
    </message>
    <message>
        <source>Bet on %1, red</source>
        <extracomment>What a screen reader calls the field of a red number on the table: %1 is the number, 1 to 36, in digits.</extracomment>
        <translation>Auf %1 setzen, rot</translation>
    </message>
    <message>
        <source>Bet on %1, black</source>
        <extracomment>What a screen reader calls the field of a black number on the table: %1 is the number, 1 to 36, in digits.</extracomment>
        <translation>Auf %1 setzen, schwarz</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>One Number 35:1</source>
        <extracomment>The payouts, one line each: a bet on one number (a plein) pays 35 to 1. The odds stay as they are; name the bet with your players&apos; word.</extracomment>
        <translation>Plein 35:1</translation>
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
        <extracomment>A bet on the low (1 to 18) or the high half (19 to 36) pays 1 to 1.</extracomment>
        <translation>Manque/Passe 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <extracomment>The first line of the About text: what the program is.</extracomment>
        <translation>Roulettespiel</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Betaversion</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <extracomment>Halvorn is the maker&apos;s name: it stays as it is.</extracomment>
        <translation>Erstellt von Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <extracomment>The address follows on the next line.</extracomment>
        <translation>Fehler melden:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of Info &gt; Keys: a key (%1) and what it does (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tab: next</source>
        <extracomment>The keys, one line each: a key, then what it does. Name the key as it is printed on your language&apos;s keyboards. Each line of Keys fits one row of the bet log: 16 characters at most.</extracomment>
        <translation>Tab: weiter</translation>
    </message>
    <message>
        <source>Arrows: move</source>
        <extracomment>The arrow keys move over the table, the chips, and the lines of the bet log and the history.</extracomment>
        <translation>Pfeile: bewegen</translation>
    </message>
    <message>
        <source>Home: first</source>
        <extracomment>Home goes to the first field of a row on the table, or the first line of a log.</extracomment>
        <translation>Pos1: erstes</translation>
    </message>
    <message>
        <source>End: last</source>
        <translation>Ende: letztes</translation>
    </message>
    <message>
        <source>Space: press</source>
        <extracomment>Space presses what the keyboard is on: it bets on a field, chooses a chip, spins on SPIN.</extracomment>
        <translation>Leertaste: Klick</translation>
    </message>
    <message>
        <source>Return: press</source>
        <translation>Eingabe: Klick</translation>
    </message>
    <message>
        <source>0-36: to number</source>
        <extracomment>A number typed on the table (0 to 36) takes the keyboard to its field.</extracomment>
        <translation>0-36: zur Zahl</translation>
    </message>
    <message>
        <source>Held key: once</source>
        <extracomment>A key held down acts once: one bet, one spin.</extracomment>
        <translation>Gehalten: einmal</translation>
    </message>
    <message>
        <source>Arrows repeat</source>
        <extracomment>... but the arrow keys repeat while held down.</extracomment>
        <translation>Pfeile: mehrfach</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Info &gt; Keys: the Return key, as your language&apos;s keyboards name it.</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>%1 € chip</source>
        <extracomment>Info &gt; Keys: a chip&apos;s key chooses it: %1 is its value in euros.</extracomment>
        <translation>Chip %1 €</translation>
    </message>
    <message>
        <source>spin</source>
        <extracomment>Info &gt; Keys: Ctrl+Return spins.</extracomment>
        <translation>drehen</translation>
    </message>
    <message>
        <source>no chip</source>
        <extracomment>Info &gt; Keys: Ctrl+0 lays the chip down: none is chosen.</extracomment>
        <translation>kein Chip</translation>
    </message>
    <message>
        <source>bank</source>
        <extracomment>Info &gt; Keys: Ctrl+B says the bank.</extracomment>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>stakes</source>
        <extracomment>Info &gt; Keys: Ctrl+T says the stakes on the table.</extracomment>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>last numbers</source>
        <extracomment>Info &gt; Keys: Ctrl+L says the last five numbers drawn.</extracomment>
        <translation>letzte Zahlen</translation>
    </message>
    <message>
        <source>result</source>
        <extracomment>Info &gt; Keys: Ctrl+W says the last spin&apos;s result: its number, what it won and the bank.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>same bets</source>
        <extracomment>Info &gt; Keys: Ctrl+R places the last round&apos;s bets again.</extracomment>
        <translation>erneut setzen</translation>
    </message>
    <message>
        <source>With Ctrl:</source>
        <extracomment>Info &gt; Keys: the keys on the lines that follow are pressed with Ctrl (named as your language&apos;s keyboards name it). Each line of Keys fits one row of the bet log: 16 characters at most.</extracomment>
        <translation>Mit Strg:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu of the game itself: New, Load, Save and Close.</extracomment>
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
        <extracomment>Writes the payout odds of the bets into the bet log.</extracomment>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Writes the keyboard&apos;s keys into the bet log.</extracomment>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <extracomment>New, refused once a game has started. A box&apos;s text begins with &quot;Info: &quot; or &quot;Error: &quot;, in your language.</extracomment>
        <translation>Info: Bitte zuerst das Spiel neu starten</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <extracomment>Load, refused once a game has started.</extracomment>
        <translation>Fehler: Datei kann nicht geladen werden. Bitte das Spiel neu starten</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <extracomment>Save before a game has started.</extracomment>
        <translation>Fehler: Nichts zu speichern</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <extracomment>Close before a game has started: there is no bank to save, and the game closes. The English wording is the game&apos;s own.</extracomment>
        <translation>Info: Speichern fehlgeschlagen, Spiel beendet</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>option %1 takes on or off</source>
        <extracomment>%1 is the option as it was given, in quotes; on and off stay as they are.</extracomment>
        <translation>Option %1 erwartet on oder off</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <extracomment>A menu item the player checks to keep the wheel still while it spins, for players whom flicker and motion trouble; the name the desktop gives such a setting, if it has one.</extracomment>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>      --reduced-motion[=on|off]
                 keep the wheel still and the ball from gliding while it runs
                 (on, as without a value) or not (off), from the start of this
                 run, whatever the desktop asks or the game remembers; the
                 game&apos;s menu can still change it</source>
        <extracomment>The option, its values on and off and the columns stay as they are; the lines are at most 79 characters wide.</extracomment>
        <translation>      --reduced-motion[=on|off]
                 das Rad ruhig halten und die Kugel nicht gleiten lassen,
                 solange sie läuft (on, wie ohne Wert), oder nicht (off); ab
                 dem Start dieses Laufs, gleich was der Desktop wünscht oder
                 das Spiel sich gemerkt hat; das Spielmenü kann es noch ändern</translation>
    </message>
</context>
<context>
    <name>Pies</name>
    <message>
        <source>Even</source>
        <extracomment>The even numbers&apos; slice of their pie, as a screen reader names it before its share: in full words.</extracomment>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>First column</source>
        <translation>Erste Kolonne</translation>
    </message>
    <message>
        <source>Second column</source>
        <translation>Zweite Kolonne</translation>
    </message>
    <message>
        <source>Third column</source>
        <translation>Dritte Kolonne</translation>
    </message>
    <message>
        <source>First dozen</source>
        <translation>Erstes Dutzend</translation>
    </message>
    <message>
        <source>Second dozen</source>
        <translation>Zweites Dutzend</translation>
    </message>
    <message>
        <source>Third dozen</source>
        <translation>Drittes Dutzend</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The slice of the low half, the numbers 1 to 18, in the pie titled Low - High.</extracomment>
        <translation>Manque</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The slice of the high half, the numbers 19 to 36, in the pie titled Low - High.</extracomment>
        <translation>Passe</translation>
    </message>
</context>
</TS>
