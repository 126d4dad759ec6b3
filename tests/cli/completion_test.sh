#!/usr/bin/env bash
# The bash completion of numeral, sourced in bash as bash-completion would:
# it completes option prefixes, the modes of --invalid, the kinds of
# --kinds and the forms of --concise, and leaves values and words after -- alone.
#   completion_test.sh <completion file>
set -u
source "$1"
status=0
# expect "WORDS..." "EXPECTED": completes the last of WORDS.
expect() {
  local -a COMP_WORDS=($1)
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _numeral
  local got="${COMPREPLY[*]}"
  if [[ $got != "$2" ]]; then
    echo "completing '$1': got '$got', expected '$2'"
    status=1
  fi
}
expect "numeral --v" "--version --vinculum"
expect "numeral --vi" "--vinculum"
expect "numeral -s --to" "--to-number --to-roman"
expect "numeral --a" "--additive --apostrophus"
expect "numeral --ap" "--apostrophus"
expect "numeral --e" "--explain"
expect "numeral --inv" "--invalid"
expect "numeral --invalid=" "--invalid=abort --invalid=fail --invalid=warn --invalid=ignore"
expect "numeral --invalid=w" "--invalid=warn"
expect "numeral --invalid =" "abort fail warn ignore"
expect "numeral --invalid = a" "abort"
expect "numeral --invalid i" "ignore"
expect "numeral --k" "--kinds"
expect "numeral --in-text --kinds=t" "--kinds=title"
expect "numeral --in-text --kinds=regnal,y" "--kinds=regnal,year"
expect "numeral --in-text --kinds p" "page"
expect "numeral --in-text --kinds = s" "section"
expect "numeral --in-text --kinds o,s" "o,section"
expect "numeral --z" "--zero-terminated"
expect "numeral --c" "--concise="
expect "numeral --concise=" "--concise=0 --concise=1 --concise=2 --concise=3 --concise=4"
expect "numeral --concise=3" "--concise=3"
expect "numeral --concise =" "0 1 2 3 4"
expect "numeral --concise = 1" "1"
# --concise's form is optional: the next word is a value.
expect "numeral --concise " ""
expect "numeral XIV" ""
expect "numeral -- --v" ""
[[ $(complete -p numeral) == "complete -F _numeral numeral" ]] || {
  echo "numeral has no completion"; status=1; }
exit $status
