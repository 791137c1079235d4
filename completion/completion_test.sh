#!/usr/bin/env bash
# Tests the bash completion of orvane: each case is a command line typed up
# to the cursor, and the completions that bash's compgen, called from the
# completion function, must offer for its last word, in a folder of lessons.
#
#   completion_test.sh [COMPLETION_FILE [ORVANE_BINARY]]
#
# With a binary, also checks that the long options offered after "--" are
# those that its --help shows.
set -u
here=$(cd "$(dirname "$0")" && pwd)
completion=${1:-$here/orvane}
binary=${2:-}

# shellcheck source=/dev/null
source "$completion"
function=$(complete -p orvane | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
if [[ -z $function ]]; then
  echo "FAIL completion: $completion registers no function for orvane"
  exit 1
fi

lessons=$(mktemp -d)
trap 'rm -rf "$lessons"' EXIT
cd "$lessons" || exit 2
mkdir -p lessons 'more lessons'
touch -- hello.p quiz.p notes.txt -odd.p 'with space.p' lessons/menu.p lessons/menu.txt \
  first.session

# The completions offered for the last word of a command line (the words are
# given as separate arguments), sorted, one per line.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" orvane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

failures=0
passes=0
expect() {
  local description=$1 expected=$2
  shift 2
  local actual
  actual=$(complete_words "$@")
  expected=$(printf '%s' "$expected" | tr '|' '\n' | sed '/^$/d' | sort)
  if [[ "$actual" == "$expected" ]]; then
    ((passes++))
  else
    ((failures++))
    echo "FAIL completion: $description: 'orvane ${*:2}'"
    echo "  expected: $(echo "$expected" | paste -sd'|')"
    echo "  offered:  $(echo "$actual" | paste -sd'|')"
  fi
}

testing_options='--test|--record|--answers|--coverage|--max-statements'
checking_options='--disable|--enable|--warnings|--format|--columns|--fix'
all_options="-h|--help|-V|--version|-c|--check|-t|--trace|-e|--echo|--seed|--no-shell|$testing_options|$checking_options|--"
long_options="--help|--version|--check|--trace|--echo|--seed|--no-shell|$testing_options|$checking_options|--"
lessons_here='hello.p|quiz.p|with space.p|lessons|more lessons'

expect 'lessons and folders, nothing else' "$lessons_here" orvane ''
expect 'a lesson by its first letters' 'hello.p' orvane h
expect 'a name with a blank' 'with space.p' orvane 'wi'
expect 'inside a folder' 'lessons/menu.p' orvane lessons/
expect 'every option' "$all_options" orvane -
expect 'the long options' "$long_options" orvane --
expect 'an option by its first letters' '--trace' orvane --tr
expect 'no lesson for a seed' '' orvane --seed ''
expect 'no lesson in --seed=' '' orvane --seed=4
expect 'a lesson after the seed' 'quiz.p' orvane --seed 5 q
expect 'options after options' '--check' orvane --trace --ch
expect 'a run takes one lesson' '' orvane hello.p ''
expect 'a check takes more' "$lessons_here" orvane --check hello.p ''
expect 'short --check takes more' 'quiz.p' orvane -c hello.p q
expect 'bundled short options with c check' 'quiz.p' orvane -tc hello.p q
expect 'c first among bundled options' 'quiz.p' orvane -ct hello.p q
expect 'bundled short options without c run one lesson' '' orvane -te hello.p ''
# Where "=" breaks words (bash's default COMP_WORDBREAKS), --seed=4 reaches
# the completion as three words.
expect 'no lesson right after --seed=' '' orvane --seed =
expect 'no lesson in --seed= as bash splits it' '' orvane --seed = 4
expect 'a lesson after --seed=N as bash splits it' 'quiz.p' orvane --seed = 4 q
expect 'a lesson after --seed=N as one word' 'quiz.p' orvane --seed=4 q
expect 'a run takes one lesson after --seed=N' '' orvane --seed = 4 hello.p ''
expect 'a check after --seed=N takes more' 'quiz.p' orvane --seed = 4 -c hello.p q
expect 'after --, a lesson that begins with -' '-odd.p' orvane -- -
expect 'after --, one lesson' '' orvane -- hello.p ''

# Testing lessons: --test takes a lesson and then sessions; --record names
# a session, --answers any file, --coverage a form, --max-statements a
# number.
sessions_here='first.session|lessons|more lessons'
expect 'a lesson for --test' "$lessons_here" orvane --test ''
expect 'sessions after the lesson' "$sessions_here" orvane --test hello.p ''
expect 'more sessions' "$sessions_here" orvane --test hello.p first.session ''
expect 'sessions after options between' 'first.session' orvane --test --coverage hello.p f
expect 'a session to record' "$sessions_here" orvane --record ''
expect 'a session to record after =' 'first.session' orvane --record = f
expect 'a lesson after the session recorded' 'hello.p' orvane --record first.session h
expect 'any file of answers' 'notes.txt' orvane --answers n
expect 'any file of answers as one word' '--answers=notes.txt' orvane --answers=n
expect 'coverage forms after =' 'summary|annotated|json' orvane --coverage = ''
# The kinds offered are the manual's, which its own test holds to the
# checker's registry.
manual=$here/../man/orvane.1
if [[ -f $manual ]]; then
  documented=$(sed -n '/^\.SH DIAGNOSTICS/,/^\.SH /p' "$manual" |
               sed -n 's/^\.BR \([a-z-]*\) "[^"]*"$/\1/p' | sort | paste -sd' ')
  offered=$(orvane_kinds | tr ' ' '\n' | grep . | sort | paste -sd' ')
  if [[ $documented == "$offered" ]]; then
    ((passes++))
  else
    echo "FAIL the kinds offered are not the manual's"
    echo "  manual:  $documented"
    echo "  offered: $offered"
    ((failures++))
  fi
fi
expect 'the forms of findings' 'text|json' orvane --check --format = ''
expect 'a kind of finding in one word' '--disable=unused-label' orvane --check --disable=unu
expect 'a lesson after --warnings' 'hello.p' orvane --check --warnings error h
expect 'coverage forms in one word' '--coverage=json' orvane --coverage=j
expect 'a lesson after --coverage' 'hello.p' orvane --coverage h
expect 'a lesson after --coverage=json' 'hello.p' orvane --coverage = json h
expect 'no number offered' '' orvane --max-statements ''

if [[ -n $binary ]]; then
  # The long options offered are those that the interpreter's --help shows.
  documented=$(set -o pipefail; "$binary" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  status=$?
  offered=$(complete_words orvane -- | grep -v -x -- '--' | sort -u)
  if ((status != 0)); then
    echo "FAIL completion: $binary --help ended with status $status"
    ((failures++))
  elif [[ "$documented" != "$offered" ]]; then
    echo "FAIL completion: the long options offered differ from those in --help:"
    diff <(echo "$documented") <(echo "$offered") | sed -n 's/^[<>]/ &/p'
    ((failures++))
  else
    ((passes++))
  fi
fi

echo "completion: $passes passed, $failures failed"
((failures == 0))
