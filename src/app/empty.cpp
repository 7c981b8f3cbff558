// Keeps the game library non-empty while subsystems land.
