// Must not build: the tables of the fewest moves are plain C++, read by the window and the
// transcript tool alike.
#include <QString>
