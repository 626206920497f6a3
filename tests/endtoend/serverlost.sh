#!/usr/bin/env bash
# The sound server ends while the program reads a result aloud: the window answers at once, no
# key waits for a clip that nobody hears, and once the server is back the next key is heard.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pulseserver.sh"
MonitorTrace=$2

# Longer than any wait for a clip's own end would let a key through; a clip waited for in
# vain would hold a key for at least the equals clip, 675 ms.
Immediate=500

StartSoundServer
MakeFile
Heard=$MadeFile
StartRecording "$Heard"
export SDL_AUDIODRIVER=pulseaudio
# The program reports how long each key held its window.
export OSTAVIN_TRACE=1
MakeFile
Trace=$MadeFile

# KeyLines: how many keys the program has reported.
KeyLines() {
  grep -c '^ostavin-trace key ' "$Trace" || true
}

StartDesktop
StartCalculator "$1" 2>"$Trace"
WaitUntilHeard "$Heard" 29

# Nine digits to read aloud after the equals clip: about 4 s of waited clips.
OfferClipboard 123456789
TypeText v
WaitUntilHeard "$Heard" "29 25"
TypeText =
WaitUntilHeard "$Heard" "29 25 20 1 *"
KillSoundServer
killed=$(date +%s%N)
ReadDisplay
answered=$((($(date +%s%N) - killed) / 1000000))
[ "$Shown" = 123456789 ] || Fail "the display shows '$Shown'"
# Waiting for the rest of the read-out, digits 2 to 9, would take 3.7 s.
[ $answered -lt 2000 ] || Fail "the window answered $answered ms after the server ended"

# A calculation and its read-out with no server: nothing holds a key.
before=$(KeyLines)
TypeText c2+3=
ReadDisplay
[ "$Shown" = 5 ] || Fail "2 + 3 = showed '$Shown'"
longest=$(grep '^ostavin-trace key ' "$Trace" | tail -n +$((before + 1)) |
  awk '{ held = ($4 - $3) / 1000; if (held > most) most = held } END { printf "%d", most }')
[ "$longest" -lt $Immediate ] || Fail "a key held the window $longest ms with no server"

# The server back: the next key opens the device again and is heard.
RunSoundServer
MakeFile
HeardAgain=$MadeFile
StartRecording "$HeardAgain"
TypeText 7
WaitUntilHeard "$HeardAgain" 7
echo "server lost: the window answered $answered ms after; keys held it at most $longest ms;" \
  "heard again"
