#!/bin/sh
# Prepares the next visit of the merge screens play: a first visit of the
# board (no cats, 10 charges, nothing reached) in the language after the one
# just played (RUN is the script's name, merge_screens_<code>).
# Usage: fresh_board.sh SAVE_TOOL DATA_DIR RUN
set -e
save=$1 data=$2 run=$3
for key in GuardarJuego CargasDisponiblesParaSpawn MaximoNivelMergeDesbloqueado; do
  "$save" --data-dir "$data" delete "$key" >/dev/null 2>&1 || true
done
case "$run" in
  "") next=0 ;;
  *_en) next=1 ;; *_es) next=2 ;; *_pt) next=3 ;; *_ar) next=4 ;; *_zh) next=5 ;; *_ru) next=6 ;; *) next=0 ;;
esac
"$save" --data-dir "$data" set ESTA_BLECER_IDIOMA "<?xml version=\"1.0\" encoding=\"utf-16\"?>
<int>$next</int>" >/dev/null
