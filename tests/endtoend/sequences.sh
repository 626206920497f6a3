#!/usr/bin/env bash
# Typed sequences in the real program: each starts with Clear, and the display is read back
# through the Copy key once every key has run. The voice plays in real time, so keys typed
# while equals waits for its clips queue and run afterwards in order.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop
StartCalculator "$1"

# keys typed | display | what the sequence shows
Sequences=(
  "7+3=|10|digits, an operator and equals"
  "5+3==|11|repeated equals"
  "5+3+4+2=|14|chain mode"
  "8+2+5*3=|150|chain mode applies each key's own operator"
  "10/4==|0.625|divide, then repeated"
  "2y10=|1024|power by its caption letter"
  "1>5_1=|0.5|the other point and minus keys"
  "9q1|31|square root, then a digit appended"
  "3i|0.333333333333333|reciprocal"
  "50+10p=|50.1|percent"
  "5N|-5|sign change by its capital letter"
  "12.5b|12.|backspace"
  "5+3e4=|9|clear entry"
  "42sc7r|42|store, then recall"
  "42sl7lr|0|memory clear"
  "123456789012345678901234567|1234567890123456789012345|a typed entry stops at 25 characters"
)
for sequence in "${Sequences[@]}"; do
  IFS='|' read -r keys expected what <<<"$sequence"
  TypeText "c$keys"
  ReadDisplay
  [ "$Shown" = "$expected" ] || Fail "$what: $keys showed '$Shown', not '$expected'"
done

# Enter is equals too.
TypeText "c6*7"
PressKeys Return
ReadDisplay
[ "$Shown" = 42 ] || Fail "Enter as equals: '$Shown'"

# Paste takes another program's text as it is; a digit is then appended to it.
OfferClipboard "12"
TypeText "cv3"
ReadDisplay
[ "$Shown" = 123 ] || Fail "paste, then a digit: '$Shown'"

echo "sequences: ${#Sequences[@]} typed sequences, Enter and paste read back through Copy"
