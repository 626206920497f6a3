#!/usr/bin/env bash
# What a screen reader learns of the program over the desktop's accessibility bus (AT-SPI on
# a private D-Bus session): the windows as frames, the main window's parts in reading order
# with their names and keys, the display's text and its changes, the memory in use, and the
# Help and About windows with their buttons. The checking is in accessibility.py.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# The buses' sockets go to a folder of this test's own, so that tests beside it keep theirs.
RuntimeFolder=$(mktemp -d)
trap 'StopAll; rm -rf "$RuntimeFolder"' EXIT
export XDG_RUNTIME_DIR=$RuntimeFolder

# NameOwned BUS_ADDRESS NAME: someone holds NAME on the bus; asking does not start it.
NameOwned() {
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner "string:$2"
}

# A session bus of its own, then the accessibility bus beside it and its registry.
StartAccessibilityBus() {
  local address launcher
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$RuntimeFolder/session" &
  StartedPids+=($!)
  WaitUntil 20 test -s "$RuntimeFolder/session"
  export DBUS_SESSION_BUS_ADDRESS=$(cat "$RuntimeFolder/session")

  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  StartedPids+=($launcher)
  WaitUntil 20 NameOwned "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus
  # Answered once the launcher's bus runs.
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  # That bus is ended before the launcher, so that the launcher reaps it.
  StartedPids+=($(pgrep -P "$launcher" dbus-daemon))
  /usr/libexec/at-spi2-registryd --use-gnome-session=false >/dev/null 2>&1 &
  StartedPids+=($!)
  WaitUntil 20 NameOwned "$address" org.a11y.atspi.Registry
}

StartDesktop
StartAccessibilityBus

# Debian's own Python, which python3-pyatspi serves.
ready="$RuntimeFolder/listening"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility.py" "$ready" &
checker=$!
StartedPids+=($checker)
WaitUntil 20 test -e "$ready"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 StartCalculator "$1"
wait "$checker" || Fail "the accessibility bus did not show the program as expected"
