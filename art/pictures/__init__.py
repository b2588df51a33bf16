"""Every picture of the game: one module or package per screen, each offering `assets()`."""
