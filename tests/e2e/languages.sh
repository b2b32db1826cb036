#!/usr/bin/env bash
# The real program in the desktop's language: under each language its window's
# menus, as a screen reader reads them on the accessibility bus, the first line
# of --help, and its line when there is no display; the C locale and a
# language the game does not speak give today's English; LANGUAGE, LC_ALL and
# LC_MESSAGES choose as they do for every Qt program.
#   languages.sh path/to/roulette
set -uo pipefail
program=$(realpath "${1:?usage: languages.sh path/to/roulette}")
here=$(dirname "$(realpath "$0")")

source "$here/private-desktop.sh"
require_tools /usr/libexec/at-spi-bus-launcher /usr/bin/python3
# An X server, and a private session bus with the accessibility bus on it.
in_private_display "$program"
in_private_session "$program"
work=$(mktemp -d)
launcher=
pid=
trap 'kill $pid $launcher 2>/dev/null; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
cd "$work"

english="Start: New, Load, Save, Reduced Motion, Close
Statistics: Show, Hide, Random Numbers (Create, Stop)
Info: Payoffs, About, Keys"
german="Spiel: Neu, Laden, Speichern, Weniger Bewegung, Beenden
Statistik: Anzeigen, Ausblenden, Zufallszahlen (Erzeugen, Anhalten)
Info: Auszahlungen, Über, Tasten"
french="Jeu: Nouveau, Charger, Enregistrer, Mouvements réduits, Quitter
Statistiques: Afficher, Masquer, Numéros aléatoires (Générer, Arrêter)
Infos: Paiements, À propos, Touches"
spanish="Juego: Nuevo, Cargar, Guardar, Movimiento reducido, Salir
Estadísticas: Mostrar, Ocultar, Números aleatorios (Generar, Detener)
Info: Pagos, Acerca de, Teclas"
italian="Gioco: Nuovo, Carica, Salva, Movimento ridotto, Esci
Statistiche: Mostra, Nascondi, Numeri casuali (Genera, Ferma)
Info: Pagamenti, Informazioni, Tasti"
dutch="Spel: Nieuw, Laden, Opslaan, Minder beweging, Afsluiten
Statistieken: Tonen, Verbergen, Willekeurige getallen (Genereren, Stoppen)
Info: Uitbetalingen, Over, Toetsen"

# French sets a no-break space before its colons.
french_usage=$'Utilisation\xc2\xa0: roulette [OPTION]...'

passed=0 failed=0
# check NAME EXPECTED-MENUS EXPECTED-USAGE VARIABLE=VALUE...: the menus of a
# window started with only these of the language variables set, and the first
# line of --help under the same.
check() {
    local name=$1 menus=$2 usage=$3 got help fault=
    shift 3
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
    pid=$!
    got=$(/usr/bin/python3 "$here/menu_names.py" "$pid" 2>&1)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$program" --help | head -n 1)
    [[ $got == "$menus" ]] || fault+=" menus: $(tr '\n' '|' <<<"$got")"
    [[ $help == "$usage" ]] || fault+=" --help begins: $help"
    if [[ -z $fault ]]; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name:$fault"
        failed=$((failed + 1))
    fi
}

check "C" "$english" "Usage: roulette [OPTION]..." LANG=C
check "German" "$german" "Aufruf: roulette [OPTION]..." LANG=de_DE.UTF-8
check "French" "$french" "$french_usage" LANG=fr_FR.UTF-8
check "Spanish" "$spanish" "Uso: roulette [OPCIÓN]..." LANG=es_ES.UTF-8
check "Italian" "$italian" "Uso: roulette [OPZIONE]..." LANG=it_IT.UTF-8
check "Dutch" "$dutch" "Gebruik: roulette [OPTIE]..." LANG=nl_NL.UTF-8
check "a language the game does not speak" "$english" "Usage: roulette [OPTION]..." LANG=ja_JP.UTF-8
check "LANGUAGE under LANG=C" "$french" "$french_usage" LANG=C LANGUAGE=fr
check "English first in LANGUAGE" "$english" "Usage: roulette [OPTION]..." LANG=de_DE.UTF-8 LANGUAGE=en:de
check "LC_MESSAGES over LANG" "$dutch" "Gebruik: roulette [OPTIE]..." LANG=de_DE.UTF-8 LC_MESSAGES=nl_NL.UTF-8
check "LC_ALL over all" "$spanish" "Uso: roulette [OPCIÓN]..." LANG=fr_FR.UTF-8 LC_MESSAGES=it_IT.UTF-8 LC_ALL=es_ES.UTF-8

# Without a display the program says so in the player's language too.
line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
    -u LC_MESSAGES LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$work" "$program" 2>&1)
if [[ $line == "roulette: keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY gesetzt" ]]; then
    echo "PASS German, no display"
    passed=$((passed + 1))
else
    echo "FAIL German, no display: $line"
    failed=$((failed + 1))
fi
# Nor when the display named does not answer.
line=$(env -u DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=de_DE.UTF-8 XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=nope "$program" 2>&1)
if [[ $line == "roulette: Anzeige nope kann nicht geöffnet werden" ]]; then
    echo "PASS German, a display that does not answer"
    passed=$((passed + 1))
else
    echo "FAIL German, a display that does not answer: $line"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
