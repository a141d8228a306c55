#!/usr/bin/env bash
# five-by-five.sh FILE: writes the benchmark case as a .n_p file: Si, five
# donors and five acceptors, 1 to 1000 K in steps of 0.01 K.
set -euo pipefail
{
  printf '%s\r\n' '----------試料-----------' 'Si' '----------ドナー-----------'
  printf '%s \r\n' Sb 1e16 39 Li 2e15 33 P 3e15 45 As 4e15 54 Bi 5e15 69
  printf '%s\r\n' '----------アクセプタ-----------'
  printf '%s \r\n' B 1e15 45 Al 2e14 67 Ga 3e14 72 In 4e14 300 Tl 5e14 160
  printf '%s\r\n' '----------温度設定-----------'
  printf '%s \r\n' 1 1000 0.01
  printf '%s\r\n' '----------試料詳細-----------' 1.17 4.73 636 0.33 0.55 6
} | iconv -f UTF-8 -t CP932 > "$1"
