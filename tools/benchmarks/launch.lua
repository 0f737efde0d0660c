-- Ends as soon as the first frame of the loading screen has been drawn.
game.boot()
game.wait_until(function() return game.shown "UILoading" end, 1)
game.draw()
game.kill()
