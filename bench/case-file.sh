#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# case-file.sh CASE FILE [STEP]: writes a benchmark case as a .n_p file, Si,
# 1 to 1000 K in steps of STEP K (default 0.01: 99,901 points).
#   1+1  one donor and one acceptor: Sb 1e16 39 meV, B 1e10 45 meV
#   5+5  five donors and five acceptors
#   100+100  the most a run takes: a hundred of each, levels 20 to 119 meV
set -euo pipefail
kind="$1"
file="$2"
step="${3:-0.01}"
case "$kind" in
  1+1)
    donors=(Sb 1e16 39)
    acceptors=(B 1e10 45) ;;
  5+5)
    donors=(Sb 1e16 39 Li 2e15 33 P 3e15 45 As 4e15 54 Bi 5e15 69)
    acceptors=(B 1e15 45 Al 2e14 67 Ga 3e14 72 In 4e14 300 Tl 5e14 160) ;;
  100+100)
    donors=() acceptors=()
    for i in $(seq 1 100); do
      donors+=("D$i" 1e14 $((19 + i)))
      acceptors+=("A$i" 1e12 $((19 + i)))
    done ;;
  *)
    echo "unknown case $kind (1+1, 5+5 or 100+100)" >&2
    exit 2 ;;
esac
{
  printf '%s\r\n' '----------試料-----------' 'Si' '----------ドナー-----------'
  printf '%s \r\n' "${donors[@]}"
  printf '%s\r\n' '----------アクセプタ-----------'
  printf '%s \r\n' "${acceptors[@]}"
  printf '%s\r\n' '----------温度設定-----------'
  printf '%s \r\n' 1 1000 "$step"
  printf '%s\r\n' '----------試料詳細-----------' 1.17 4.73 636 0.33 0.55 6
} | iconv -f UTF-8 -t CP932 > "$file"
