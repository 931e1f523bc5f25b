// Must not build: the run's method knows nothing of positions set up or the tables of the fewest
// moves, which are built on it.
#include "tables/exact_tables.h"
