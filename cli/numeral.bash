# bash completion for numeral: its options, and the modes of --invalid;
# values are free text.
_numeral() {
  local word=${COMP_WORDS[COMP_CWORD]}
  local previous=${COMP_WORDS[COMP_CWORD - 1]}
  local modes="abort fail warn ignore"
  local i
  # After "--" every word is a value.
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return 0
  done
  # --invalid=MODE: bash splits the word at "=" unless COMP_WORDBREAKS
  # lacks it; and --invalid MODE.
  if [[ $word == --invalid=* ]]; then
    COMPREPLY=($(compgen -P --invalid= -W "$modes" -- "${word#--invalid=}"))
  elif [[ $word == = && $previous == --invalid ]]; then
    COMPREPLY=($modes)
  elif [[ $previous == --invalid ||
    ($previous == = && ${COMP_WORDS[COMP_CWORD - 2]} == --invalid) ]]; then
    COMPREPLY=($(compgen -W "$modes" -- "$word"))
  elif [[ $word == -* ]]; then
    local options="--additive --apostrophus --concise --delimiter --explain
      --field --header --help --in-text --invalid --lower --strict
      --to-number --to-roman --unicode --version --vinculum --zero-terminated
      -d -e -h -n -r -s -z --"
    COMPREPLY=($(compgen -W "$options" -- "$word"))
  fi
  return 0
}
complete -F _numeral numeral
