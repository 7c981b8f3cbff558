// Compiled with one layer's include paths to check what that layer can see.
#include BC_PROBE_HEADER
