# bash completion for numeral: its options; values are free text.
_numeral() {
  local word=${COMP_WORDS[COMP_CWORD]}
  local i
  # After "--" every word is a value.
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return 0
  done
  if [[ $word == -* ]]; then
    local options="--additive --apostrophus --concise --explain --help --lower
      --strict --to-number --to-roman --unicode --version --vinculum -e -h
      -n -r -s --"
    COMPREPLY=($(compgen -W "$options" -- "$word"))
  fi
  return 0
}
complete -F _numeral numeral
