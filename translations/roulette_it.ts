<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rosso</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 nero</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <translation>%1, saldo %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <translation>%1 € puntati</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <translation>%1 sull&apos;1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <translation>%1 sul 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <translation>%1 sul 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <translation>%1 sul 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <translation>%1 sul 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <translation>%1 sul 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <translation>%1 sul 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <translation>%1 sull&apos;8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <translation>%1 sul 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <translation>%1 sul 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <translation>%1 sull&apos;11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <translation>%1 sul 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <translation>%1 sul 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <translation>%1 sul 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <translation>%1 sul 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <translation>%1 sul 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <translation>%1 sul 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <translation>%1 sul 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <translation>%1 sul 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <translation>%1 sul 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <translation>%1 sul 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <translation>%1 sul 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <translation>%1 sul 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <translation>%1 sul 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <translation>%1 sul 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <translation>%1 sul 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <translation>%1 sul 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <translation>%1 sul 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <translation>%1 sul 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <translation>%1 sul 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <translation>%1 sul 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <translation>%1 sul 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <translation>%1 sul 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <translation>%1 sul 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <translation>%1 sul 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <translation>%1 sul 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <translation>%1 sul rosso</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 sul nero</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <translation>%1 su manque</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <translation>%1 su passe</translation>
    </message>
    <message>
        <source>%1 on Even</source>
        <translation>%1 su pari</translation>
    </message>
    <message>
        <source>%1 on Odd</source>
        <translation>%1 su dispari</translation>
    </message>
    <message>
        <source>%1 on 1-12</source>
        <translation>%1 su 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <translation>%1 su 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <translation>%1 su 25-36</translation>
    </message>
    <message>
        <source>%1 on Column 1</source>
        <translation>%1 su colonna 1</translation>
    </message>
    <message>
        <source>%1 on Column 2</source>
        <translation>%1 su colonna 2</translation>
    </message>
    <message>
        <source>%1 on Column 3</source>
        <translation>%1 su colonna 3</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <translation>%1 sullo zero</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <translation>Saldo troppo basso</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <translation>Totale: %1 euro</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Nessuna puntata</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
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
        <translation>blu marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roulette [OPTION]...</source>
        <translation>Uso: roulette [OPZIONE]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <translation>Roulette a zero singolo per un giocatore, in una finestra: punta le fiches su
numeri, colori, dozzine e colonne, gira la ruota e conserva il tuo saldo.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <translation>  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <translation>Le opzioni di finestra di Qt, come -display DISPLAY, -geometry WxH+X+Y,
-style STILE o -platform NOME, vengono passate a Qt.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <translation>Il gioco tiene il nome del giocatore in index.txt e il saldo in money.txt,
nella cartella in cui viene eseguito; il comando roulette installato lo esegue
in $XDG_DATA_HOME/roulette (in mancanza, ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <translation>Segnala i bug a: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Software libero con licenza MIT; NON c&apos;è alcuna garanzia.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <translation>argomento inatteso %1; il gioco non apre file</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;opzione %1 non accetta valori</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <translation>Prova «roulette --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nessuno schermo trovato: DISPLAY e WAYLAND_DISPLAY non sono impostate</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossibile aprire lo schermo %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome del file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valore numerico non valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Could not save the name: %1</source>
        <translation>Impossibile salvare il nome: %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Start   </source>
        <translation>Gioca   </translation>
    </message>
    <message>
        <source>Player1</source>
        <translation>Giocatore1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>GIRA</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <translation>Pari - Dispari</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Dozen</source>
        <translation>Dozzine</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Manque - Passe</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Disp</translation>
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
        <translation>Manque</translation>
    </message>
    <message>
        <source>19to36</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Bet on 1</source>
        <translation>Punta sull&apos;1</translation>
    </message>
    <message>
        <source>Bet on 2</source>
        <translation>Punta sul 2</translation>
    </message>
    <message>
        <source>Bet on 3</source>
        <translation>Punta sul 3</translation>
    </message>
    <message>
        <source>Bet on 4</source>
        <translation>Punta sul 4</translation>
    </message>
    <message>
        <source>Bet on 5</source>
        <translation>Punta sul 5</translation>
    </message>
    <message>
        <source>Bet on 6</source>
        <translation>Punta sul 6</translation>
    </message>
    <message>
        <source>Bet on 7</source>
        <translation>Punta sul 7</translation>
    </message>
    <message>
        <source>Bet on 8</source>
        <translation>Punta sull&apos;8</translation>
    </message>
    <message>
        <source>Bet on 9</source>
        <translation>Punta sul 9</translation>
    </message>
    <message>
        <source>Bet on 10</source>
        <translation>Punta sul 10</translation>
    </message>
    <message>
        <source>Bet on 11</source>
        <translation>Punta sull&apos;11</translation>
    </message>
    <message>
        <source>Bet on 12</source>
        <translation>Punta sul 12</translation>
    </message>
    <message>
        <source>Bet on 13</source>
        <translation>Punta sul 13</translation>
    </message>
    <message>
        <source>Bet on 14</source>
        <translation>Punta sul 14</translation>
    </message>
    <message>
        <source>Bet on 15</source>
        <translation>Punta sul 15</translation>
    </message>
    <message>
        <source>Bet on 16</source>
        <translation>Punta sul 16</translation>
    </message>
    <message>
        <source>Bet on 17</source>
        <translation>Punta sul 17</translation>
    </message>
    <message>
        <source>Bet on 18</source>
        <translation>Punta sul 18</translation>
    </message>
    <message>
        <source>Bet on 19</source>
        <translation>Punta sul 19</translation>
    </message>
    <message>
        <source>Bet on 20</source>
        <translation>Punta sul 20</translation>
    </message>
    <message>
        <source>Bet on 21</source>
        <translation>Punta sul 21</translation>
    </message>
    <message>
        <source>Bet on 22</source>
        <translation>Punta sul 22</translation>
    </message>
    <message>
        <source>Bet on 23</source>
        <translation>Punta sul 23</translation>
    </message>
    <message>
        <source>Bet on 24</source>
        <translation>Punta sul 24</translation>
    </message>
    <message>
        <source>Bet on 25</source>
        <translation>Punta sul 25</translation>
    </message>
    <message>
        <source>Bet on 28</source>
        <translation>Punta sul 28</translation>
    </message>
    <message>
        <source>Bet on 26</source>
        <translation>Punta sul 26</translation>
    </message>
    <message>
        <source>Bet on 27</source>
        <translation>Punta sul 27</translation>
    </message>
    <message>
        <source>Bet on 31</source>
        <translation>Punta sul 31</translation>
    </message>
    <message>
        <source>Bet on 32</source>
        <translation>Punta sul 32</translation>
    </message>
    <message>
        <source>Bet on 33</source>
        <translation>Punta sul 33</translation>
    </message>
    <message>
        <source>Bet on 34</source>
        <translation>Punta sul 34</translation>
    </message>
    <message>
        <source>Bet on 35</source>
        <translation>Punta sul 35</translation>
    </message>
    <message>
        <source>Bet on 36</source>
        <translation>Punta sul 36</translation>
    </message>
    <message>
        <source>Bet on column 1</source>
        <translation>Punta sulla colonna 1</translation>
    </message>
    <message>
        <source>Bet on column 2</source>
        <translation>Punta sulla colonna 2</translation>
    </message>
    <message>
        <source>Bet on column 3</source>
        <translation>Punta sulla colonna 3</translation>
    </message>
    <message>
        <source>Bet on 29</source>
        <translation>Punta sul 29</translation>
    </message>
    <message>
        <source>Bet on 30</source>
        <translation>Punta sul 30</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <translation>Punta sullo zero</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Punta sul rosso</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Punta sul nero</translation>
    </message>
    <message>
        <source>Bet on 1 to 18</source>
        <translation>Punta su manque</translation>
    </message>
    <message>
        <source>Bet on even</source>
        <translation>Punta su pari</translation>
    </message>
    <message>
        <source>Bet on odd</source>
        <translation>Punta su dispari</translation>
    </message>
    <message>
        <source>Bet on 19 to 36</source>
        <translation>Punta su passe</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <translation>Punta sulla seconda dozzina</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <translation>Punta sulla terza dozzina</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <translation>Punta sulla prima dozzina</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>500 € chip</source>
        <translation>Fiche da 500 €</translation>
    </message>
    <message>
        <source>100 € chip</source>
        <translation>Fiche da 100 €</translation>
    </message>
    <message>
        <source>50 € chip</source>
        <translation>Fiche da 50 €</translation>
    </message>
    <message>
        <source>10 € chip</source>
        <translation>Fiche da 10 €</translation>
    </message>
    <message>
        <source>5 € chip</source>
        <translation>Fiche da 5 €</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Puntate</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <translation>Numeri rossi</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zeri</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <translation>Numeri neri</translation>
    </message>
    <message>
        <source>No chip</source>
        <translation>Nessuna fiche</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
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
        <translation>Pieno 35:1</translation>
    </message>
    <message>
        <source>Column 2:1</source>
        <translation>Colonna 2:1</translation>
    </message>
    <message>
        <source>Dozen 2:1</source>
        <translation>Dozzina 2:1</translation>
    </message>
    <message>
        <source>Red/Black 1:1</source>
        <translation>Rosso/Nero 1:1</translation>
    </message>
    <message>
        <source>Even/Odd 1:1</source>
        <translation>Pari/Dispari 1:1</translation>
    </message>
    <message>
        <source>Low/High 1:1</source>
        <translation>Manque/Passe 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <translation>Gioco di roulette</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Versione beta</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <translation>Creato da Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <translation>Segnala i bug a:</translation>
    </message>
    <message>
        <source>Tab: next control</source>
        <translation>Tab: controllo successivo</translation>
    </message>
    <message>
        <source>Arrows: move on the table</source>
        <translation>Frecce: sul tavolo</translation>
    </message>
    <message>
        <source>Home/End: ends of a row</source>
        <translation>Home/Fine: estremi di una fila</translation>
    </message>
    <message>
        <source>Space/Return: bet or press</source>
        <translation>Spazio/Invio: puntare, premere</translation>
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
        <translation>Gioco</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>Numeri casuali</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Pagamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <translation>Info: prima riavvia il gioco</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <translation>Errore: impossibile caricare il file. Riavvia il gioco</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <translation>Errore: niente da salvare</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <translation>Info: salvataggio non riuscito, gioco chiuso</translation>
    </message>
</context>
</TS>
