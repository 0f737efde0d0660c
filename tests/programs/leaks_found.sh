#!/bin/bash
# The leak check of a sanitized build, with the suppressions of the system's libraries, still reports memory of ours
# that was lost where its stack passes through one of them: here SDL. Takes the build folder.
source "$(dirname "$0")/expect.sh"
export LSAN_OPTIONS=suppressions=$(dirname "$0")/../support/leaks.supp:print_suppressions=0

lost_bytes_status=1  # the sanitizer's exit status for what it reports
for leak in "Direct leak of 1234 byte(s)" "Direct leak of 321 byte(s)"; do
    expect $lost_bytes_status "$leak" "$build/leaks_through_sdl"
done

exit $((failures > 0))
