-- The driver's own calls, with no game booted: values survive a kill with their types, and time moves only by steps.
-- runs: killed restarted
local check = require "check"
local run = ...

if run == "killed" then
  game.set_pref("whole", 1 << 40)
  game.set_pref("real", 2.0)
  game.set_pref("text", "7")
  game.set_pref("gone", 1)
  game.set_pref("gone", nil)
  game.kill()
  error("kill returned")
end

check.equal(game.pref("whole"), 1 << 40)
check.equal(math.type(game.pref("real")), "float")
check.equal(game.prefs().text, "7")
check.equal(game.pref("gone"), nil)

check.equal(game.clock(), 1700000000)
game.wait(2)
game.step(59)
game.step()
game.away(3600)
check.equal(game.clock(), 1700003603)

game.clock(1000)
game.wait_until(function() return game.clock() >= 1001 end, 5)
check.equal(game.clock(), 1001)
check.fails("timed out", game.wait_until, function() return false end, 0.5)
check.fails("from inside", game.wait_until, function() error("from inside") end, 1)

check.equal(game.asset("Tables/NoSuchTable"), nil)
game.set_asset("Tables/Global", "replaced")
check.equal(game.asset("tables/global"), "replaced")

check.fails("no field 'langauge'", game.device, { langauge = "German" })
check.fails("'online' has the wrong type", game.device, { online = "yes" })
check.fails("no setting 'remote'", game.setting, "remote", "")
check.fails("number expected", game.wait, "soon")
check.fails("NoSuchClass", game.find, "NoSuchClass")
assert(game.stats().rss_mb > 0)

-- Commands run as with the standard library, also after a call that failed and left its error behind.
assert(not io.open("/no/such/file"))
for _, case in ipairs { { "exit 0", "true exit 0" }, { "exit 3", "nil exit 3" }, { "kill -TERM $$", "nil signal 15" } } do
  check.equal(("%s %s %s"):format(os.execute(case[1])), case[2], case[1])
end
check.equal(os.execute(), true, "whether there is a shell")
