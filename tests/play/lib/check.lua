-- Assertions for scenarios that say what they found.
local check = {}

local function fail(what, text)
  error((what and what .. ": " or "") .. text, 3)
end

function check.equal(actual, expected, what)
  if actual ~= expected then fail(what, ("expected %s, found %s"):format(expected, actual)) end
end

function check.near(actual, expected, tolerance, what)
  if type(actual) ~= "number" or not (math.abs(actual - expected) <= tolerance) then
    fail(what, ("expected %s within %s, found %s"):format(expected, tolerance, actual))
  end
end

-- Calling `action` with the remaining arguments must raise an error that contains `text`.
function check.fails(text, action, ...)
  local succeeded, message = pcall(action, ...)
  if succeeded then fail(nil, ("expected an error with '%s'"):format(text)) end
  if not tostring(message):find(text, 1, true) then
    fail(nil, ("expected an error with '%s', found '%s'"):format(text, message))
  end
end

return check
