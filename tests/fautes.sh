# Sourced by the checks written in sh: each fault is said on standard error and counted, and
# the check ends by the count.
#   . fautes.sh; faute MESSAGE; ...; bilan "WHAT THE FAULTS ARE IN" "WHAT HOLDS WHEN THERE IS NONE"
fautes=0
faute() {
  echo "$1" >&2
  fautes=$((fautes + 1))
}

# Status 1 with the number of faults, or 0 saying what holds.
bilan() {
  if [ "$fautes" -gt 0 ]; then
    echo "${0##*/}: $fautes fault(s) in $1" >&2
    exit 1
  fi
  echo "${0##*/}: $2"
}
