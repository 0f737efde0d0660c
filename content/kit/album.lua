-- The album's pages in order, each with its category, its title's text key and the pictures of its pieces.
local sheets = import "kit/table"

local titles, pages = {}, {}
for _, find in ipairs(sheets.rows "submarine") do titles[find.name] = find.lem end
for _, piece in ipairs(sheets.rows "collector") do
  pages[piece.tabid] = pages[piece.tabid] or { category = piece.Their, title = titles[piece.Their], pictures = {} }
  pages[piece.tabid].pictures[piece.place] = "pictures/album/" .. piece.name
end

return pages
