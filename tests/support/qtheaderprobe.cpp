// Compiled with the usage requirements of a library that must not see Qt: this include has to fail.
#include <QObject>
