<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcements</name>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rouge</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 noir</translation>
    </message>
    <message>
        <source>%1, Bank %2</source>
        <translation>%1, solde %2</translation>
    </message>
    <message>
        <source>%1 € staked</source>
        <translation>%1&#xa0;€ misés</translation>
    </message>
</context>
<context>
    <name>BetLog</name>
    <message>
        <source>%1 on one</source>
        <translation>%1 sur le 1</translation>
    </message>
    <message>
        <source>%1 on two</source>
        <translation>%1 sur le 2</translation>
    </message>
    <message>
        <source>%1 on three</source>
        <translation>%1 sur le 3</translation>
    </message>
    <message>
        <source>%1 on four</source>
        <translation>%1 sur le 4</translation>
    </message>
    <message>
        <source>%1 on five</source>
        <translation>%1 sur le 5</translation>
    </message>
    <message>
        <source>%1 on six</source>
        <translation>%1 sur le 6</translation>
    </message>
    <message>
        <source>%1 on seven</source>
        <translation>%1 sur le 7</translation>
    </message>
    <message>
        <source>%1 on eight</source>
        <translation>%1 sur le 8</translation>
    </message>
    <message>
        <source>%1 on nine</source>
        <translation>%1 sur le 9</translation>
    </message>
    <message>
        <source>%1 on ten</source>
        <translation>%1 sur le 10</translation>
    </message>
    <message>
        <source>%1 on eleven</source>
        <translation>%1 sur le 11</translation>
    </message>
    <message>
        <source>%1 on twelve</source>
        <translation>%1 sur le 12</translation>
    </message>
    <message>
        <source>%1 on thirteen</source>
        <translation>%1 sur le 13</translation>
    </message>
    <message>
        <source>%1 on fourteen</source>
        <translation>%1 sur le 14</translation>
    </message>
    <message>
        <source>%1 on fifteen</source>
        <translation>%1 sur le 15</translation>
    </message>
    <message>
        <source>%1 on sixteen</source>
        <translation>%1 sur le 16</translation>
    </message>
    <message>
        <source>%1 on seventeen</source>
        <translation>%1 sur le 17</translation>
    </message>
    <message>
        <source>%1 on eighteen</source>
        <translation>%1 sur le 18</translation>
    </message>
    <message>
        <source>%1 on nineteen</source>
        <translation>%1 sur le 19</translation>
    </message>
    <message>
        <source>%1 on twenty</source>
        <translation>%1 sur le 20</translation>
    </message>
    <message>
        <source>%1 on twenty-one</source>
        <translation>%1 sur le 21</translation>
    </message>
    <message>
        <source>%1 on twentytwo</source>
        <translation>%1 sur le 22</translation>
    </message>
    <message>
        <source>%1 on twentythree</source>
        <translation>%1 sur le 23</translation>
    </message>
    <message>
        <source>%1 on twentyfour</source>
        <translation>%1 sur le 24</translation>
    </message>
    <message>
        <source>%1 on twentyfive</source>
        <translation>%1 sur le 25</translation>
    </message>
    <message>
        <source>%1 on twentysix</source>
        <translation>%1 sur le 26</translation>
    </message>
    <message>
        <source>%1 on twentyseven</source>
        <translation>%1 sur le 27</translation>
    </message>
    <message>
        <source>%1 on twentyeight</source>
        <translation>%1 sur le 28</translation>
    </message>
    <message>
        <source>%1 on twentynine</source>
        <translation>%1 sur le 29</translation>
    </message>
    <message>
        <source>%1 on thirty</source>
        <translation>%1 sur le 30</translation>
    </message>
    <message>
        <source>%1 on thirtyone</source>
        <translation>%1 sur le 31</translation>
    </message>
    <message>
        <source>%1 on thirtytwo</source>
        <translation>%1 sur le 32</translation>
    </message>
    <message>
        <source>%1 on thirtythree</source>
        <translation>%1 sur le 33</translation>
    </message>
    <message>
        <source>%1 on thirtyfour</source>
        <translation>%1 sur le 34</translation>
    </message>
    <message>
        <source>%1 on thirtfive</source>
        <translation>%1 sur le 35</translation>
    </message>
    <message>
        <source>%1 on thirtysix</source>
        <translation>%1 sur le 36</translation>
    </message>
    <message>
        <source>%1 on Red</source>
        <translation>%1 sur rouge</translation>
    </message>
    <message>
        <source>%1 on Black</source>
        <translation>%1 sur noir</translation>
    </message>
    <message>
        <source>%1 on 1-18</source>
        <translation>%1 sur manque</translation>
    </message>
    <message>
        <source>%1 on 19-36</source>
        <translation>%1 sur passe</translation>
    </message>
    <message>
        <source>%1 on Even</source>
        <translation>%1 sur pair</translation>
    </message>
    <message>
        <source>%1 on Odd</source>
        <translation>%1 sur impair</translation>
    </message>
    <message>
        <source>%1 on 1-12</source>
        <translation>%1 sur 1-12</translation>
    </message>
    <message>
        <source>%1 on 13-24</source>
        <translation>%1 sur 13-24</translation>
    </message>
    <message>
        <source>%1 on 25-36</source>
        <translation>%1 sur 25-36</translation>
    </message>
    <message>
        <source>%1 on Column 1</source>
        <translation>%1 sur colonne 1</translation>
    </message>
    <message>
        <source>%1 on Column 2</source>
        <translation>%1 sur colonne 2</translation>
    </message>
    <message>
        <source>%1 on Column 3</source>
        <translation>%1 sur colonne 3</translation>
    </message>
    <message>
        <source>%1 on Zero</source>
        <translation>%1 sur le zéro</translation>
    </message>
    <message>
        <source>Not enought Money</source>
        <translation>Solde insuffisant</translation>
    </message>
    <message>
        <source>Total: %1 Euro</source>
        <translation>Total&#xa0;: %1&#xa0;€</translation>
    </message>
    <message>
        <source>No bet placed</source>
        <translation>Aucune mise</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roulette [OPTION]...</source>
        <translation>Utilisation&#xa0;: roulette [OPTION]...</translation>
    </message>
    <message>
        <source>Single-player roulette with a single zero, in one window: bet chips on
numbers, colours, dozens and columns, spin the wheel, keep your bank.</source>
        <translation>Roulette à un seul zéro pour un joueur, dans une fenêtre&#xa0;: misez des jetons sur
les numéros, les couleurs, les douzaines et les colonnes, lancez la roue,
gardez votre solde.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
  -v, --version  print the version and exit</source>
        <translation>  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter</translation>
    </message>
    <message>
        <source>Qt&apos;s window options, such as -display DISPLAY, -geometry WxH+X+Y,
-style STYLE or -platform NAME, are passed on to Qt.</source>
        <translation>Les options de fenêtre de Qt, comme -display DISPLAY, -geometry WxH+X+Y,
-style STYLE ou -platform NOM, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>The game keeps the player&apos;s name in index.txt and the bank in money.txt,
in the folder it runs in; the installed roulette command runs it in
$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).</source>
        <translation>Le jeu garde le nom du joueur dans index.txt et le solde dans money.txt,
dans le dossier où il tourne&#xa0;; la commande roulette installée le lance dans
$XDG_DATA_HOME/roulette (par défaut ~/.local/share/roulette).</translation>
    </message>
    <message>
        <source>Report bugs to: %1</source>
        <translation>Signaler les bogues à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; there is NO warranty.</source>
        <translation>Logiciel libre sous licence MIT&#xa0;; il n&apos;y a AUCUNE garantie.</translation>
    </message>
    <message>
        <source>unexpected argument %1; the game takes no files</source>
        <translation>argument inattendu %1&#xa0;; le jeu n&apos;ouvre aucun fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>Try &apos;roulette --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;roulette --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun affichage trouvé&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Could not save the name: %1</source>
        <translation>Impossible d&apos;enregistrer le nom&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start   </source>
        <translation>Jouer   </translation>
    </message>
    <message>
        <source>Player1</source>
        <translation>Joueur1</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Enter Name...</source>
        <translation>Votre nom...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Even - Odd</source>
        <translation>Pair - Impair</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Dozen</source>
        <translation>Douzaines</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Manque - Passe</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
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
        <translation>12P</translation>
    </message>
    <message>
        <source>2nd 12</source>
        <translation>12M</translation>
    </message>
    <message>
        <source>3rd 12</source>
        <translation>12D</translation>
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
        <translation>Miser sur le 1</translation>
    </message>
    <message>
        <source>Bet on 2</source>
        <translation>Miser sur le 2</translation>
    </message>
    <message>
        <source>Bet on 3</source>
        <translation>Miser sur le 3</translation>
    </message>
    <message>
        <source>Bet on 4</source>
        <translation>Miser sur le 4</translation>
    </message>
    <message>
        <source>Bet on 5</source>
        <translation>Miser sur le 5</translation>
    </message>
    <message>
        <source>Bet on 6</source>
        <translation>Miser sur le 6</translation>
    </message>
    <message>
        <source>Bet on 7</source>
        <translation>Miser sur le 7</translation>
    </message>
    <message>
        <source>Bet on 8</source>
        <translation>Miser sur le 8</translation>
    </message>
    <message>
        <source>Bet on 9</source>
        <translation>Miser sur le 9</translation>
    </message>
    <message>
        <source>Bet on 10</source>
        <translation>Miser sur le 10</translation>
    </message>
    <message>
        <source>Bet on 11</source>
        <translation>Miser sur le 11</translation>
    </message>
    <message>
        <source>Bet on 12</source>
        <translation>Miser sur le 12</translation>
    </message>
    <message>
        <source>Bet on 13</source>
        <translation>Miser sur le 13</translation>
    </message>
    <message>
        <source>Bet on 14</source>
        <translation>Miser sur le 14</translation>
    </message>
    <message>
        <source>Bet on 15</source>
        <translation>Miser sur le 15</translation>
    </message>
    <message>
        <source>Bet on 16</source>
        <translation>Miser sur le 16</translation>
    </message>
    <message>
        <source>Bet on 17</source>
        <translation>Miser sur le 17</translation>
    </message>
    <message>
        <source>Bet on 18</source>
        <translation>Miser sur le 18</translation>
    </message>
    <message>
        <source>Bet on 19</source>
        <translation>Miser sur le 19</translation>
    </message>
    <message>
        <source>Bet on 20</source>
        <translation>Miser sur le 20</translation>
    </message>
    <message>
        <source>Bet on 21</source>
        <translation>Miser sur le 21</translation>
    </message>
    <message>
        <source>Bet on 22</source>
        <translation>Miser sur le 22</translation>
    </message>
    <message>
        <source>Bet on 23</source>
        <translation>Miser sur le 23</translation>
    </message>
    <message>
        <source>Bet on 24</source>
        <translation>Miser sur le 24</translation>
    </message>
    <message>
        <source>Bet on 25</source>
        <translation>Miser sur le 25</translation>
    </message>
    <message>
        <source>Bet on 28</source>
        <translation>Miser sur le 28</translation>
    </message>
    <message>
        <source>Bet on 26</source>
        <translation>Miser sur le 26</translation>
    </message>
    <message>
        <source>Bet on 27</source>
        <translation>Miser sur le 27</translation>
    </message>
    <message>
        <source>Bet on 31</source>
        <translation>Miser sur le 31</translation>
    </message>
    <message>
        <source>Bet on 32</source>
        <translation>Miser sur le 32</translation>
    </message>
    <message>
        <source>Bet on 33</source>
        <translation>Miser sur le 33</translation>
    </message>
    <message>
        <source>Bet on 34</source>
        <translation>Miser sur le 34</translation>
    </message>
    <message>
        <source>Bet on 35</source>
        <translation>Miser sur le 35</translation>
    </message>
    <message>
        <source>Bet on 36</source>
        <translation>Miser sur le 36</translation>
    </message>
    <message>
        <source>Bet on column 1</source>
        <translation>Miser sur la colonne 1</translation>
    </message>
    <message>
        <source>Bet on column 2</source>
        <translation>Miser sur la colonne 2</translation>
    </message>
    <message>
        <source>Bet on column 3</source>
        <translation>Miser sur la colonne 3</translation>
    </message>
    <message>
        <source>Bet on 29</source>
        <translation>Miser sur le 29</translation>
    </message>
    <message>
        <source>Bet on 30</source>
        <translation>Miser sur le 30</translation>
    </message>
    <message>
        <source>Bet on 0</source>
        <translation>Miser sur le zéro</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Miser sur rouge</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Miser sur noir</translation>
    </message>
    <message>
        <source>Bet on 1 to 18</source>
        <translation>Miser sur manque</translation>
    </message>
    <message>
        <source>Bet on even</source>
        <translation>Miser sur pair</translation>
    </message>
    <message>
        <source>Bet on odd</source>
        <translation>Miser sur impair</translation>
    </message>
    <message>
        <source>Bet on 19 to 36</source>
        <translation>Miser sur passe</translation>
    </message>
    <message>
        <source>Bet on 2nd 12</source>
        <translation>Miser sur la deuxième douzaine</translation>
    </message>
    <message>
        <source>Bet on 3rd 12</source>
        <translation>Miser sur la troisième douzaine</translation>
    </message>
    <message>
        <source>Bet on 1st 12</source>
        <translation>Miser sur la première douzaine</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>500 € chip</source>
        <translation>Jeton de 500&#xa0;€</translation>
    </message>
    <message>
        <source>100 € chip</source>
        <translation>Jeton de 100&#xa0;€</translation>
    </message>
    <message>
        <source>50 € chip</source>
        <translation>Jeton de 50&#xa0;€</translation>
    </message>
    <message>
        <source>10 € chip</source>
        <translation>Jeton de 10&#xa0;€</translation>
    </message>
    <message>
        <source>5 € chip</source>
        <translation>Jeton de 5&#xa0;€</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Mises</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Red numbers</source>
        <translation>Numéros rouges</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zéros</translation>
    </message>
    <message>
        <source>Black numbers</source>
        <translation>Numéros noirs</translation>
    </message>
    <message>
        <source>No chip</source>
        <translation>Aucun jeton</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Solde %1</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>One Number 35:1</source>
        <translation>Plein 35:1</translation>
    </message>
    <message>
        <source>Column 2:1</source>
        <translation>Colonne 2:1</translation>
    </message>
    <message>
        <source>Dozen 2:1</source>
        <translation>Douzaine 2:1</translation>
    </message>
    <message>
        <source>Red/Black 1:1</source>
        <translation>Rouge/Noir 1:1</translation>
    </message>
    <message>
        <source>Even/Odd 1:1</source>
        <translation>Pair/Impair 1:1</translation>
    </message>
    <message>
        <source>Low/High 1:1</source>
        <translation>Manque/Passe 1:1</translation>
    </message>
    <message>
        <source>Roulette Game</source>
        <translation>Jeu de roulette</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Version bêta</translation>
    </message>
    <message>
        <source>Created by Halvorn</source>
        <translation>Créé par Halvorn</translation>
    </message>
    <message>
        <source>Report Bugs to:</source>
        <translation>Signaler les bogues à&#xa0;:</translation>
    </message>
    <message>
        <source>Tab: next control</source>
        <translation>Tab&#xa0;: élément suivant</translation>
    </message>
    <message>
        <source>Arrows: move on the table</source>
        <translation>Flèches&#xa0;: sur la table</translation>
    </message>
    <message>
        <source>Home/End: ends of a row</source>
        <translation>Début/Fin&#xa0;: bouts d’une rangée</translation>
    </message>
    <message>
        <source>Space/Return: bet or press</source>
        <translation>Espace/Entrée&#xa0;: miser, appuyer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Start</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Random Numbers</source>
        <translation>Numéros aléatoires</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Payoffs</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Info: Please restart application first</source>
        <translation>Info&#xa0;: veuillez d&apos;abord redémarrer le jeu</translation>
    </message>
    <message>
        <source>Error: Can not load file. Please restart program</source>
        <translation>Erreur&#xa0;: impossible de charger le fichier. Veuillez redémarrer le jeu</translation>
    </message>
    <message>
        <source>Error: Nothing to Save</source>
        <translation>Erreur&#xa0;: rien à enregistrer</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Info: Save file failed, Application Closed</source>
        <translation>Info&#xa0;: échec de l&apos;enregistrement, jeu fermé</translation>
    </message>
</context>
</TS>
