# bash completion for numeral: its options, the modes of --invalid, the
# kinds of --kinds and the forms of --concise; other values are free text.

# _numeral_value OPTION VALUES...: completes the value of OPTION given after
# "=", as --invalid=w, or as --invalid = w once bash has split the word at
# "=" (as it does unless COMP_WORDBREAKS lacks it), or as the next word
# for an option whose value is required (not --concise's); false when the
# word is not such a value. Of --kinds' comma list the last kind is
# completed (--kinds=regnal,y). It reads the words of _numeral, which calls
# it.
_numeral_value() {
  local option=$1
  shift
  local prefix="" value
  if [[ $word == "$option"=* ]]; then
    prefix="$option="
    value=${word#"$option"=}
  elif [[ $word == = && $previous == "$option" ]]; then
    value=""
  elif [[ $previous == = && $before == "$option" ]]; then
    value=$word
  elif [[ $previous == "$option" && $option != --concise ]]; then
    value=$word
  else
    return 1
  fi
  if [[ $option == --kinds && $value == *,* ]]; then
    prefix+=${value%,*},
    value=${value##*,}
  fi
  COMPREPLY=($(compgen -P "$prefix" -W "$*" -- "$value"))
}

_numeral() {
  local word=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]}
  local before=${COMP_WORDS[COMP_CWORD - 2]}
  local modes="abort fail warn ignore" forms="0 1 2 3 4"
  local kinds="regnal section title year page ordinal"
  local i
  # After "--" every word is a value.
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return 0
  done
  # --invalid and --kinds take their value as the next word too;
  # --concise's form is optional and follows only "=": in numeral
  # --concise 4, 4 is a value.
  if _numeral_value --invalid $modes || _numeral_value --kinds $kinds ||
    _numeral_value --concise $forms; then
    return 0
  elif [[ $word == -* ]]; then
    # --concise stops at its "=": alone it is form 4, and the next word
    # would be a value, not its form.
    local options="--additive --apostrophus --concise= --delimiter --explain
      --field --header --help --in-text --invalid --kinds --lower --strict
      --to-number --to-roman --unicode --version --vinculum --words
      --zero-terminated
      -d -e -h -n -r -s -z --"
    COMPREPLY=($(compgen -W "$options" -- "$word"))
    if [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]]; then
      compopt -o nospace 2>/dev/null
    fi
  fi
  return 0
}
complete -F _numeral numeral
