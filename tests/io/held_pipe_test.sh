#!/bin/bash
# numeral with its standard input a pipe that this shell holds open, as a
# coprocess does: it answers what it was given before any more comes,
# stops at the first failed write without waiting for more input, and
# writes a line's messages after the line, also when the input pauses
# inside it. Under Wine the pipe is one made outside Wine, on which
# PeekNamedPipe fails.
#
#   held_pipe_test.sh answers|stops|messages PROGRAM [LAUNCHER...]
set -u
mode=$1 program=$2
shift 2
# A program that waits for the end of its input waits here for ever; the
# limit only turns that into a failure, and is long enough for any machine
# (the first Wine program also creates the Wine prefix).
patience=300

case $mode in
  answers)
    coproc NUMERAL { "$@" "$program"; }
    to=${NUMERAL[1]} from=${NUMERAL[0]} pid=$NUMERAL_PID
    echo 12 >&"$to"
    if ! read -r -t $patience answer <&"$from"; then
      echo "no answer to 12 while the input stayed open"
      exit 1
    fi
    [[ $answer == XII ]] || { echo "answer '$answer', not XII"; exit 1; }
    ;;
  stops)
    # Standard error comes back through the pipe; standard output is full.
    coproc NUMERAL { "$@" "$program" 2>&1 >/dev/full; }
    to=${NUMERAL[1]} from=${NUMERAL[0]} pid=$NUMERAL_PID
    echo 1 >&"$to"
    if ! read -r -t $patience line <&"$from"; then
      echo "no write error while the input stayed open"
      exit 1
    fi
    [[ $line == "numeral: write error: "* ]] || { echo "said '$line'"; exit 1; }
    ;;
  messages)
    # Both streams through one pipe, as in a log. The answer to 12 comes
    # once numeral has read the refused word after it and is about to wait
    # in the middle of that word's line; the message must wait for the
    # line's end, and then come at once.
    coproc NUMERAL { "$@" "$program" 2>&1; }
    to=${NUMERAL[1]} from=${NUMERAL[0]} pid=$NUMERAL_PID
    printf '12\nfoo ' >&"$to"
    lines=(XII 'foo 14'
      "numeral: -:2: 'foo' is not a numeral: 'f' is not a numeral character")
    for ((i = 0; i < ${#lines[@]}; ++i)); do
      if ! read -r -t $patience line <&"$from"; then
        echo "no line $((i + 1)) while the input stayed open"
        exit 1
      fi
      [[ $line == "${lines[i]}" ]] || {
        echo "line $((i + 1)) '$line', not '${lines[i]}'"
        exit 1
      }
      ((i == 0)) && printf 'XIV\n' >&"$to"
    done
    ;;
  *)
    echo "usage: held_pipe_test.sh answers|stops|messages PROGRAM [LAUNCHER...]"
    exit 2
    ;;
esac
exec {to}>&-
wait "$pid"
status=$?
expected=0
[[ $mode == answers ]] || expected=1
[[ $status == "$expected" ]] || { echo "status $status, not $expected"; exit 1; }
