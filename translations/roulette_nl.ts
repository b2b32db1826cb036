<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rood</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 zwart</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <translation>%1, saldo %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <translation>%1 € ingezet</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <translation>%1 op 1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <translation>%1 op 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <translation>%1 op 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <translation>%1 op 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <translation>%1 op 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <translation>%1 op 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <translation>%1 op 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <translation>%1 op 8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <translation>%1 op 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <translation>%1 op 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <translation>%1 op 11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <translation>%1 op 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <translation>%1 op 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <translation>%1 op 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <translation>%1 op 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <translation>%1 op 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <translation>%1 op 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <translation>%1 op 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <translation>%1 op 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <translation>%1 op 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <translation>%1 op 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <translation>%1 op 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <translation>%1 op 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <translation>%1 op 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <translation>%1 op 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <translation>%1 op 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <translation>%1 op 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <translation>%1 op 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <translation>%1 op 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <translation>%1 op 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <translation>%1 op 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <translation>%1 op 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <translation>%1 op 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <translation>%1 op 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <translation>%1 op 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <translation>%1 op 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <translation>%1 op rood</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 op zwart</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <translation>%1 op 1-18</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <translation>%1 op 19-36</translation>
    </message>
    <message>
        <source>%1 on Even</source>
        <translation>%1 op even</translation>
    </message>
    <message>
        <source>%1 on Odd</source>
        <translation>%1 op oneven</translation>
    </message>
    <message>
        <source>%1 on 1-12</source>
        <translation>%1 op 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <translation>%1 op 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <translation>%1 op 25-36</translation>
    </message>
    <message>
        <source>%1 on Column 1</source>
        <translation>%1 op kolom 1</translation>
    </message>
    <message>
        <source>%1 on Column 2</source>
        <translation>%1 op kolom 2</translation>
    </message>
    <message>
        <source>%1 on Column 3</source>
        <translation>%1 op kolom 3</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <translation>%1 op nul</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <translation>Onvoldoende saldo</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <translation>Totaal: %1 euro</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Geen inzet</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanjebruin</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblauw</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>zilver</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limoengroen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roulette [OPTION]...</source>
        <translation>Gebruik: roulette [OPTIE]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <translation>Roulette met één nul voor één speler, in één venster: zet fiches in op
getallen, kleuren, dozijnen en kolommen, draai het wiel en houd je saldo.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <translation>  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <translation>De vensteropties van Qt, zoals -display DISPLAY, -geometry WxH+X+Y,
-style STIJL of -platform NAAM, worden aan Qt doorgegeven.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <translation>Het spel bewaart de naam van de speler in index.txt en het saldo in money.txt,
in de map waarin het draait; de geïnstalleerde opdracht roulette start het in
$XDG_DATA_HOME/roulette (standaard ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <translation>Meld fouten aan: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Vrije software onder de MIT-licentie; er is GEEN garantie.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <translation>onverwacht argument %1; het spel opent geen bestanden</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>optie %1 neemt geen waarde</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>optie %1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <translation>Probeer &apos;roulette --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>geen beeldscherm gevonden: DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>kan beeldscherm %1 niet openen</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ongeldige numerieke invoer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Could not save the name: %1</source>
        <translation>De naam kon niet worden opgeslagen: %1</translation>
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
        <translation>Speler1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <translation>Je naam...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <translation>Even - Oneven</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Dozen</source>
        <translation>Dozijnen</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Laag - Hoog</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Onev</translation>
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
        <translation>1e 12</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>2e 12</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>3e 12</translation>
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
        <translation>Inzetten op 1</translation>
    </message>
    <message>
        <source>Bet on 2</source>
        <translation>Inzetten op 2</translation>
    </message>
    <message>
        <source>Bet on 3</source>
        <translation>Inzetten op 3</translation>
    </message>
    <message>
        <source>Bet on 4</source>
        <translation>Inzetten op 4</translation>
    </message>
    <message>
        <source>Bet on 5</source>
        <translation>Inzetten op 5</translation>
    </message>
    <message>
        <source>Bet on 6</source>
        <translation>Inzetten op 6</translation>
    </message>
    <message>
        <source>Bet on 7</source>
        <translation>Inzetten op 7</translation>
    </message>
    <message>
        <source>Bet on 8</source>
        <translation>Inzetten op 8</translation>
    </message>
    <message>
        <source>Bet on 9</source>
        <translation>Inzetten op 9</translation>
    </message>
    <message>
        <source>Bet on 10</source>
        <translation>Inzetten op 10</translation>
    </message>
    <message>
        <source>Bet on 11</source>
        <translation>Inzetten op 11</translation>
    </message>
    <message>
        <source>Bet on 12</source>
        <translation>Inzetten op 12</translation>
    </message>
    <message>
        <source>Bet on 13</source>
        <translation>Inzetten op 13</translation>
    </message>
    <message>
        <source>Bet on 14</source>
        <translation>Inzetten op 14</translation>
    </message>
    <message>
        <source>Bet on 15</source>
        <translation>Inzetten op 15</translation>
    </message>
    <message>
        <source>Bet on 16</source>
        <translation>Inzetten op 16</translation>
    </message>
    <message>
        <source>Bet on 17</source>
        <translation>Inzetten op 17</translation>
    </message>
    <message>
        <source>Bet on 18</source>
        <translation>Inzetten op 18</translation>
    </message>
    <message>
        <source>Bet on 19</source>
        <translation>Inzetten op 19</translation>
    </message>
    <message>
        <source>Bet on 20</source>
        <translation>Inzetten op 20</translation>
    </message>
    <message>
        <source>Bet on 21</source>
        <translation>Inzetten op 21</translation>
    </message>
    <message>
        <source>Bet on 22</source>
        <translation>Inzetten op 22</translation>
    </message>
    <message>
        <source>Bet on 23</source>
        <translation>Inzetten op 23</translation>
    </message>
    <message>
        <source>Bet on 24</source>
        <translation>Inzetten op 24</translation>
    </message>
    <message>
        <source>Bet on 25</source>
        <translation>Inzetten op 25</translation>
    </message>
    <message>
        <source>Bet on 28</source>
        <translation>Inzetten op 28</translation>
    </message>
    <message>
        <source>Bet on 26</source>
        <translation>Inzetten op 26</translation>
    </message>
    <message>
        <source>Bet on 27</source>
        <translation>Inzetten op 27</translation>
    </message>
    <message>
        <source>Bet on 31</source>
        <translation>Inzetten op 31</translation>
    </message>
    <message>
        <source>Bet on 32</source>
        <translation>Inzetten op 32</translation>
    </message>
    <message>
        <source>Bet on 33</source>
        <translation>Inzetten op 33</translation>
    </message>
    <message>
        <source>Bet on 34</source>
        <translation>Inzetten op 34</translation>
    </message>
    <message>
        <source>Bet on 35</source>
        <translation>Inzetten op 35</translation>
    </message>
    <message>
        <source>Bet on 36</source>
        <translation>Inzetten op 36</translation>
    </message>
    <message>
        <source>Bet on column 1</source>
        <translation>Inzetten op kolom 1</translation>
    </message>
    <message>
        <source>Bet on column 2</source>
        <translation>Inzetten op kolom 2</translation>
    </message>
    <message>
        <source>Bet on column 3</source>
        <translation>Inzetten op kolom 3</translation>
    </message>
    <message>
        <source>Bet on 29</source>
        <translation>Inzetten op 29</translation>
    </message>
    <message>
        <source>Bet on 30</source>
        <translation>Inzetten op 30</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <translation>Inzetten op nul</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Inzetten op rood</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Inzetten op zwart</translation>
    </message>
    <message>
        <source>Bet on 1 to 18</source>
        <translation>Inzetten op 1 tot 18</translation>
    </message>
    <message>
        <source>Bet on even</source>
        <translation>Inzetten op even</translation>
    </message>
    <message>
        <source>Bet on odd</source>
        <translation>Inzetten op oneven</translation>
    </message>
    <message>
        <source>Bet on 19 to 36</source>
        <translation>Inzetten op 19 tot 36</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <translation>Inzetten op het tweede dozijn</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <translation>Inzetten op het derde dozijn</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <translation>Inzetten op het eerste dozijn</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>500 € chip</source>
        <translation>Fiche van 500 €</translation>
    </message>
    <message>
        <source>100 € chip</source>
        <translation>Fiche van 100 €</translation>
    </message>
    <message>
        <source>50 € chip</source>
        <translation>Fiche van 50 €</translation>
    </message>
    <message>
        <source>10 € chip</source>
        <translation>Fiche van 10 €</translation>
    </message>
    <message>
        <source>5 € chip</source>
        <translation>Fiche van 5 €</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Inzetten</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Naam van de speler</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <translation>Rode getallen</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <translation>Zwarte getallen</translation>
    </message>
    <message>
        <source>No chip</source>
        <translation>Geen fiche</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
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
        <translation>Eén getal 35:1</translation>
    </message>
    <message>
        <source>Column 2:1</source>
        <translation>Kolom 2:1</translation>
    </message>
    <message>
        <source>Dozen 2:1</source>
        <translation>Dozijn 2:1</translation>
    </message>
    <message>
        <source>Red/Black 1:1</source>
        <translation>Rood/Zwart 1:1</translation>
    </message>
    <message>
        <source>Even/Odd 1:1</source>
        <translation>Even/Oneven 1:1</translation>
    </message>
    <message>
        <source>Low/High 1:1</source>
        <translation>Laag/Hoog 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <translation>Roulettespel</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Bètaversie</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <translation>Gemaakt door Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <translation>Meld fouten aan:</translation>
    </message>
    <message>
        <source>Tab: next control</source>
        <translation>Tab: volgend element</translation>
    </message>
    <message>
        <source>Arrows: move on the table</source>
        <translation>Pijlen: over de tafel</translation>
    </message>
    <message>
        <source>Home/End: ends of a row</source>
        <translation>Home/End: einden van een rij</translation>
    </message>
    <message>
        <source>Space/Return: bet or press</source>
        <translation>Spatie/Enter: inzetten, drukken</translation>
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
        <translation>Spel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>Willekeurige getallen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Uitbetalingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <translation>Info: start het spel eerst opnieuw</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <translation>Fout: kan het bestand niet laden. Start het spel opnieuw</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <translation>Fout: niets om op te slaan</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <translation>Info: opslaan mislukt, spel gesloten</translation>
    </message>
</context>
</TS>
