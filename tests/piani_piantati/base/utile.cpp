#include <sys/stat.h>
#include <calc/percorsi.h>
#include "calc/percorsi.h"
