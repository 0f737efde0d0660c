return object "home_intro" { HomeInitCamera {} }
