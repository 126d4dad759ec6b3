#!/usr/bin/env bash
# The examples of a document run as they are written: every fenced block of
# the README (``` to ```) and every .EX to .EE block of a manual page's
# EXAMPLES section that holds a line beginning with "$ " is an example. Each
# "$ " line is a command, and the lines after it, up to the next command or
# the block's end, are what it writes, standard output and standard error
# together. Each block runs in a fresh temporary folder, with bash, the
# built numeral and roman first on the PATH; "$ cat FILE" for a FILE that
# the folder does not hold yet makes it, from the lines that it shows, so
# that an example shows every input it reads.
#   examples_test.sh markdown|man DOCUMENT NUMERAL ROMAN [LAUNCHER...]
# LAUNCHER runs the programs (an emulator), when they need one.
set -u
kind=$1 document=$2 numeral=$3 roman=$4
shift 4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for program in numeral roman; do
  target=$numeral
  [[ $program == roman ]] && target=$roman
  printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$*" "$target" >"$work/bin/$program"
  chmod +x "$work/bin/$program"
done

# The example lines of the document, a line "@@" between two blocks, with
# the manual page's escapes read as groff reads them.
examples() {
  if [[ $kind == markdown ]]; then
    awk '/^```/ { if (inside) print "@@"; inside = !inside; next }
         inside' "$document"
  else
    awk '/^\.SH/ { examples = $0 ~ /^\.SH EXAMPLES/ }
         examples && /^\.EX/ { inside = 1; next }
         examples && /^\.EE/ { inside = 0; print "@@"; next }
         inside' "$document" |
      perl -CS -pe 's/\\\[u([0-9A-Fa-f]{4,6})\]/chr(hex($1))/ge;
        s/\\\[mu\]/\x{d7}/g; s/\\\(aq|\\\[aq\]/\x27/g; s/\\-/-/g;
        s/\\&//g; s/\\e/\\/g'
  fi
}

status=0
blocks=0
folder=""
command=""
expected=()
# Runs the command held, in the block's folder, and compares what it wrote.
finish_command() {
  [[ -z $command ]] && return
  local want="$work/want" got="$work/got"
  if ((${#expected[@]} > 0)); then
    printf '%s\n' "${expected[@]}" >"$want"
  else
    : >"$want"
  fi
  local file=""
  [[ $command =~ ^cat\ ([A-Za-z0-9._-]+)$ ]] && file=${BASH_REMATCH[1]}
  if [[ -n $file && ! -e $folder/$file ]]; then
    cp "$want" "$folder/$file"
  fi
  (cd "$folder" && PATH="$work/bin:$PATH" bash -c "$command") >"$got" 2>&1
  if ! cmp -s "$want" "$got"; then
    echo "$document: the example \$ $command writes:"
    diff "$want" "$got" | sed 's/^/  /'
    status=1
  fi
  command=""
  expected=()
}
finish_block() {
  finish_command
  [[ -n $folder ]] && rm -rf "$folder"
  folder=""
}

while IFS= read -r line; do
  if [[ $line == @@ ]]; then
    finish_block
  elif [[ $line == '$ '* ]]; then
    finish_command
    if [[ -z $folder ]]; then
      folder=$(mktemp -d "$work/example.XXXXXX") || exit 1
      blocks=$((blocks + 1))
    fi
    command=${line#'$ '}
  elif [[ -n $command ]]; then
    expected+=("$line")
  fi
done < <(examples)
finish_block
if ((blocks == 0)); then
  echo "$document: no example found"
  exit 1
fi
exit $status
