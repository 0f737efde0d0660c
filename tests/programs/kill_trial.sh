#!/bin/bash
# A kill trial in steps draws the same lifetimes from the same seed, so that a failure can be played again. A stand-in
# for the driver notes each lifetime and ends as a killed life does. Takes the build folder.
source "$(dirname "$0")/expect.sh"
trial=$(dirname "$0")/../../tools/survive

cat >"$work/drive" <<'END'
#!/bin/bash
echo "${@: -2:1}" >>"$LIVES"
exit 137
END
chmod +x "$work/drive"

# lifetimes SEED: those that a trial of eight kills draws.
lifetimes() {
    rm -f "$work/lives"
    LIVES=$work/lives SKERRY_DRIVE=$work/drive "$trial" kills 8 "$1" steps >/dev/null && tr '\n' ' ' <"$work/lives"
}
first=$(lifetimes 1)
expect 0 "$first" lifetimes 1
[ "$(wc -w <<<"$first")" -eq 8 ] || { echo "FAILED: eight lifetimes wanted, got: $first" && failures=$((failures + 1)); }
[ "$(lifetimes 2)" != "$first" ] || { echo "FAILED: seeds 1 and 2 draw the same lifetimes: $first" && failures=$((failures + 1)); }

# A life that fails before it has made the save ends the trial.
printf '#!/bin/sh\necho "error: no game"\nexit 1\n' >"$work/drive"
expect 1 "failed after 0 kills" timeout 20 env SKERRY_DRIVE="$work/drive" "$trial" kills 8 1 steps

exit $((failures > 0))
