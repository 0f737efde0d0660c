-- Writes the text of a table from Lua rows, and derives a cohort's table from its base.
local kit = {}

local function split(line, separator)
  local pieces = {}
  for piece in (line .. separator):gmatch("(.-)" .. separator) do pieces[#pieces + 1] = piece end
  return pieces
end

local function cell(value)
  if type(value) ~= "number" then return value or "" end
  local whole = math.tointeger(value)
  return whole and string.format("%d", whole) or string.format("%.6g", value)
end

--- Joins values into one cell: `list({1, 2}, ",")`.
function kit.list(values, separator)
  local cells = {}
  for i, value in ipairs(values) do cells[i] = cell(value) end
  return table.concat(cells, separator)
end

--- Joins lists into one cell: `{{1, 70}, {2, 30}}` gives "1,70;2,30".
function kit.lists(lists, inner, outer)
  local cells = {}
  for i, values in ipairs(lists) do cells[i] = kit.list(values, inner or ",") end
  return table.concat(cells, outer or ";")
end

--- `columns` is the field names separated by blanks. Each row has its cells by name; a missing one stays empty.
function kit.sheet(title, columns, rows)
  local names, known = split(columns, " "), {}
  for _, name in ipairs(names) do known[name] = true end
  local lines = { title, table.concat(names, "\t") }
  for _, row in ipairs(rows) do
    for name in pairs(row) do assert(known[name], "no column " .. name) end
    local cells = {}
    for i, name in ipairs(names) do cells[i] = cell(row[name]) end
    lines[#lines + 1] = table.concat(cells, "\t")
  end
  return table.concat(lines, "\n") .. "\n"
end

--- One row for each of `outer` times `inner`, from `make(outer, inner)`. A row without an id gets its position.
function kit.grid(outer, inner, make)
  local rows = {}
  for a = 1, outer do
    for b = 1, inner do
      local row = make(a, b)
      row.id = row.id or #rows + 1
      rows[#rows + 1] = row
    end
  end
  return rows
end

--- The rows of another table, with numbers as numbers, and its columns as `sheet` takes them.
function kit.rows(name)
  local lines = {}
  for line in text("Tables/" .. name):gmatch("[^\r\n]+") do lines[#lines + 1] = line end
  local names, rows = split(lines[2], "\t"), {}
  for i = 3, #lines do
    local row = {}
    for column, value in ipairs(split(lines[i], "\t")) do
      if names[column] and value ~= "" then row[names[column]] = tonumber(value) or value end
    end
    rows[#rows + 1] = row
  end
  return rows, table.concat(names, " ")
end

--- The base table with the cells that `change(row)` returns for each row, if any.
function kit.variant(base, change)
  local rows, columns = kit.rows(base)
  for i, row in ipairs(rows) do rows[i] = with(row, change(row) or {}) end
  return kit.sheet("A cohort's " .. base, columns, rows)
end

--- "Global" with other values for some names.
function kit.global_variant(values)
  local known = {}
  for _, row in ipairs(kit.rows "Global") do known[row.name] = true end
  for name in pairs(values) do assert(known[name], "Global has no " .. name) end
  return kit.variant("Global", function(row) return { value = values[row.name] } end)
end

return kit
